/*
 * Holds a fixed table in which each entry gives a message number, the number of its French text in
 * the text store, and its English text. Find scans that table, and EnglishText and
 * FrenchTextNumber answer from the matching entry. LoadLanguages rebuilds state.Texts, indexed by
 * message number, from the same table, translating through SVData when the language setting asks
 * for French. WindowTitle reads entries 70 and 72 of state.Texts, so it relies on LoadLanguages
 * having run first.
 */
#include "text/texts.h"

#include <array>
#include <utility>

#include "text/svdata.h"

namespace sorvantis {
namespace {

// Number is the message's index in state.Texts. FrenchNumber is the key passed to
// SVData::Translate.
struct Message {
    int Number;
    int FrenchNumber;
    std::string_view English;
};

// The numbers have gaps. Each Number is used directly as an index into state.Texts, so the
// largest, 72, must fit that container. Leading and trailing blanks are part of the text.
constexpr Message Messages[] = {
    {0, 467, "Failed Load and Moment Combination Factor  "},
    {6, 471, "Failed Belt Max Linear Speed.  "},
    {7, 363, "Failed Belt Max Thrust.  "},
    {15, 366, " Failed Force in Y"},
    {16, 231, " Failed Force in Z"},
    {17, 367, " Failed Moment in X"},
    {18, 368, " Failed Moment in Y"},
    {19, 369, " Failed Moment in Z"},
    {20, 478, "Failed Load Combination Factor  "},
    {21, 479, "Failed Moment Combination Factor  "},
    {23, 481, "Distance between Carriers is less than minimum"},
    {25, 482, "Do you want to save your application?"},
    {26, 483, "Start a New Application?"},
    {30, 487, "If you go back all the information on the current application will be lost."},
    {31, 488, "Do you still want to go back?"},
    {32, 489, "At least one actuator series needs to be selected"},
    {33, 490, "An orientation needs to be selected and stroke must be greater than 0"},
    {34, 491, "Previous Final Velocity must be 0"},
    {35, 492, "Cannot have a dwell of 0"},
    {36, 493, "Apply the Default Settings into the current application"},
    {37, 494, "Need to Enter a Profile by adding a profile or a segment"},
    {38, 495, "Errors in Profile : Check Error Column for Exclamation Points"},
    {39, 496, "Almost all of the full length of stroke is being used."},
    {40, 497, " There will be no stroke for the cushions, is this acceptable? "},
    {41, 498, "If it is not, either order longer stroke or shorten moves."},
    {42, 499, "Corvanex recommends having a 1 inch (25 mm) margin on both ends for cushions"},
    {43, 443, "Need to select a segment"},
    {44, 501, "Exceeding Stroke on Motion"},
    {45, 502,
     "Final Velocity cannot start positive and end negative or vice versa at motion, move is not "
     "valid"},
    {46, 503, "Confirm deletion of all selected motions"},
    {47, 504, "Confirm Insertion Before Selected Segments"},
    {49, 506,
     "Beginning and Final Velocities of segments copied or cut must match the place where it will "
     "be placed"},
    {51, 508, "There were no matching actuators based upon given criteria"},
    {54, 512, "Need to select a matching actuator"},
    {55, 512, "Need to select an actuator"},
    {56, 513, " Distance to move cannot be 0"},
    {57, 514, "Time to Move cannot be 0"},
    {58, 515, "Acceleration/Deceleration Time cannot be 0 and cannot be equal to move time"},
    {59, 516, "Maximum Velocity cannot be 0"},
    {60, TextNumberMessage60, "Constant Speed Distance cannot be 0 or be equal to move distance"},
    {62, 518, "Need to have at least one load or force"},
    {64, 624, "Pressure must be greater than 0"},
    {65, 621, "Force created by pressure is not geater than weight to move."},
    {68, 420, "Passed"},
    {69, 419, "Failed"},
    {70, 625, "Movistra Sorvantis Sizing and Selection"},
    {71, 627, "Note the time stated above between cycle for heat dissipation for brake"},
    {72, 597, "Untitled"},
};

// A linear scan that returns the first entry with that number, or null for any number not in the
// table.
const Message* Find(int message) {
    for (const Message& m : Messages)
        if (m.Number == message)
            return &m;
    return nullptr;
}

} // namespace

std::string_view EnglishText(int message) {
    const Message* m = Find(message);
    // Unlisted numbers give a default-constructed, empty string_view.
    return m ? m->English : std::string_view();
}

int FrenchTextNumber(int message) {
    const Message* m = Find(message);
    return m ? m->FrenchNumber : 0;
}

void LoadLanguages(AppState& state, SVData& data) {
    // Clearing first leaves every number missing from the table as an empty text. It also removes
    // texts from an earlier language.
    state.Texts = {};
    // Only the exact value "French" selects French; any other value, including an empty one, gives
    // English.
    const bool french = state.Settings.Language == "French";
    for (const Message& m : Messages)
        state.Texts[static_cast<size_t>(m.Number)] =
            french ? data.Translate(m.FrenchNumber, m.English) : std::string(m.English);
}

// Builds a fresh SVData, so each call looks up the database files again and reopens the store.
void LoadLanguages(AppState& state) {
    SVData data;
    LoadLanguages(state, data);
}

std::string WindowTitle(const AppState& state, const std::string& path) {
    // With path "a.tsp" the result is message 70, then " - a.tsp". With an empty path it is
    // message 70, then " - ", then message 72.
    return state.Texts[70] + " - " + (path.empty() ? state.Texts[72] : path);
}

} // namespace sorvantis
