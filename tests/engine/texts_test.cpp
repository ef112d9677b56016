/*
 * Checks how program texts are loaded and shown. LoadLanguages fills state.Texts either from the
 * built-in English table or, for French, from the SVData text store. WindowTitle joins the title
 * text to a file name or to the untitled text. A message with no row in the store falls back to
 * English, and LocalizedMessage turns a DataError into a sentence in the program's language. An
 * SVData opened on a path that does not exist gives only English, while the default constructor
 * opens the store built beside the program.
 */
#include <gtest/gtest.h>

#include "core/appfile.h"
#include "core/fileio.h"
#include "text/svdata.h"
#include "text/texts.h"

using namespace sorvantis;

// The store path does not exist, so each text is the built-in English one, and leading and
// trailing blanks are kept as the table has them.
TEST(Texts, EnglishMessagesAsTheProgramShowsThem) {
    AppState state;
    SVData data("/nonexistent/MultiLang.db", "");
    LoadLanguages(state, data);
    EXPECT_EQ(state.Texts[40], " There will be no stroke for the cushions, is this acceptable? ");
    EXPECT_EQ(state.Texts[15], " Failed Force in Y");
    EXPECT_EQ(state.Texts[0], "Failed Load and Moment Combination Factor  ");
    EXPECT_EQ(state.Texts[65], "Force created by pressure is not geater than weight to move.");
    EXPECT_EQ(state.Texts[70], "Movistra Sorvantis Sizing and Selection");
    EXPECT_EQ(state.Texts[1], ""); // numbers the table does not name stay empty
    // An empty file name becomes the untitled text after " - ", and any other name is shown as
    // given.
    EXPECT_EQ(WindowTitle(state, ""), "Movistra Sorvantis Sizing and Selection - Untitled");
    EXPECT_EQ(WindowTitle(state, "/tmp/a.tsp"),
              "Movistra Sorvantis Sizing and Selection - /tmp/a.tsp");
}

TEST(Texts, FrenchMessagesFromTheTextStore) {
    AppState state;
    state.Settings.Language = Language::French;
    SVData data; // the text store built beside the program
    LoadLanguages(state, data);
    EXPECT_EQ(state.Texts[72], "Sans titre");
    EXPECT_EQ(state.Texts[54], state.Texts[55]);
    // Differing from EnglishText shows the text really came from the French store and not from the
    // fallback.
    EXPECT_NE(state.Texts[54], EnglishText(54));
    EXPECT_NE(state.Texts[60], EnglishText(60));
    // Texts joined to others keep their blanks.
    EXPECT_EQ(state.Texts[40].front(), ' ');
    EXPECT_EQ(state.Texts[40].back(), ' ');
    for (int m : {15, 16, 17, 18, 19})
        EXPECT_EQ(state.Texts[static_cast<size_t>(m)].front(), ' ') << m;
    EXPECT_EQ(WindowTitle(state, ""), state.Texts[70] + " - Sans titre");
}

// Each message number with an English text must map through FrenchTextNumber to a store row
// holding a non-empty text. Numbers with no English text are skipped.
TEST(Texts, EveryMessageHasAFrenchRow) {
    SVData data;
    for (int m = 0; m < TextCount; ++m) {
        if (EnglishText(m).empty())
            continue;
        const auto french = data.LangRetrieve(FrenchTextNumber(m));
        ASSERT_TRUE(french) << "message " << m;
        EXPECT_FALSE(french->empty()) << "message " << m;
    }
}

// With the store missing, a French state still gets the English texts. For a number with no row,
// LangRetrieve gives an empty result and Translate returns the text it was given.
TEST(Texts, MissingStoreOrRowFallsBackToEnglish) {
    AppState state;
    state.Settings.Language = Language::French;
    SVData missing("/nonexistent/MultiLang.db", "");
    LoadLanguages(state, missing);
    EXPECT_EQ(state.Texts[26], "Start a New Application?");
    EXPECT_FALSE(missing.LangRetrieve(497));

    SVData data;
    EXPECT_FALSE(data.LangRetrieve(-12345));
    EXPECT_EQ(data.Translate(-12345, "Done"), "Done");
    EXPECT_EQ(data.Translate(113, "Done"), "Terminer");
}

TEST(Texts, AFileFaultIsSaidInTheProgramsLanguage) {
    AppState english;
    AppState french;
    french.Settings.Language = Language::French;
    const std::string good = WriteApplicationText(AppInfo{}, {}, UnitSystem::English);
    // Parses the content and catches the refusal, setting Source to "job.tsp" so each expected
    // message starts with that name. Content that parses is reported as a failure.
    auto refusal = [&](const std::string& content) {
        try {
            ParseApplicationText(content, AppInfo{});
        } catch (DataError e) {
            e.Source = "job.tsp";
            return e;
        }
        ADD_FAILURE() << "accepted";
        return DataError{};
    };
    struct Case {
        DataError Error;
        const char* English;
        const char* French;
    };
    std::string stroke = good;
    stroke.replace(stroke.find("\"English\"\r\n0\r\n"), 14, "\"English\"\r\n1e15\r\n");
    std::string word = good;
    // Nine characters is the quoted "English", replaced by a unit word the parser does not accept.
    word.replace(word.find("\"English\""), 9, "\"Imperial\"");
    DataError missing;
    missing.Source = "job.tsp";
    try {
        ReadWholeFile("/nonexistent/job.tsp");
    } catch (const DataError& e) {
        // This copy replaces the whole error, Source included, so the message starts with the full
        // path the read error carries.
        missing = e;
    }
    const Case cases[] = {
        {refusal(stroke),
         "job.tsp, line 3: the stroke length is 1e+15; it must be from 0 to 100000",
         "job.tsp, ligne 3 : la course : 1e+15 ; la valeur doit être comprise entre 0 et 100000"},
        {refusal(word),
         "job.tsp, line 2: the unit system \"Imperial\" is not one the program knows",
         "job.tsp, ligne 2 : le système d'unités : \"Imperial\" n'est pas une valeur connue du "
         "programme"},
        {refusal(good.substr(0, good.find("\"English\"\r\n") + 11)),
         "job.tsp, line 3: the file ends where a number was expected",
         "job.tsp, ligne 3 : le fichier se termine là où était attendu(e) : un nombre"},
        {missing, "/nonexistent/job.tsp: cannot be read: the file or its folder does not exist",
         "/nonexistent/job.tsp : ne peut pas être lu : le fichier ou son dossier n'existe pas"},
    };
    SVData data; // the text store built beside the program
    // The same error and store are used for both renderings; only the state's language differs.
    for (const Case& c : cases) {
        EXPECT_EQ(LocalizedMessage(c.Error, english, data), c.English);
        EXPECT_EQ(LocalizedMessage(c.Error, french, data), c.French);
    }
}
