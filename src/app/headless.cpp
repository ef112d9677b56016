/*
 * Produces a quote PDF without a window. It reads the preferences, loads the texts, then opens and
 * sizes the application. It picks the actuator named by the saved position among the passed
 * results and writes every report page into one PDF. Each failure returns 1 through Fail after one
 * line on stderr, and StderrPrompter sends anything a page would ask to stderr and answers no.
 */
#include "app/headless.h"

#include <iostream>

#include "core/appfile.h"
#include "core/settings.h"
#include "reports/ReportOutput.h"
#include "sizing/sizing.h"
#include "text/svdata.h"
#include "text/texts.h"
#include "widgets/prompter.h"
#include "widgets/vectorstate.h"

namespace sorvantis {
namespace {

// Nothing is asked without a window; what a page would say goes to stderr.
class StderrPrompter : public Prompter {
public:
    void Message(const QString& text, Icon) override { Say(text); }
    bool YesNo(const QString& text, Icon) override {
        Say(text);
        return false;
    }
    bool OkCancel(const QString& text, Icon) override {
        Say(text);
        return false;
    }
    QString OpenFile(const QString&, int, const QString&) override { return {}; }
    QString SaveFile(const QString&, int, const QString&) override { return {}; }
    bool PrinterSetup() override { return false; }

private:
    static void Say(const QString& text) {
        std::cerr << "sorvantis: " << text.simplified().toStdString() << "\n";
    }
};

int Fail(const std::string& what) {
    std::cerr << "sorvantis: " << what << "\n";
    return 1;
}

} // namespace

int WriteQuotePdf(const QString& pdfPath, const QString& applicationPath,
                  const QString& settingsFile) {
    AppState state;
    // Whether the settings read was complete is not checked; the settings it yields are used as
    // they are.
    state.Settings = ReadSettingsFile(settingsFile.toStdString()).Settings;
    SVData data;
    LoadLanguages(state, data);
    const std::string application = applicationPath.toStdString();
    if (const auto error = OpenApplication(state, application))
        return Fail(LocalizedMessage(*error, state, data));

    try {
        ClearVectorState();
        // A nonzero refusal is an index into the loaded texts, printed after the file name.
        if (const int refusal = SizeApplication(state, data))
            return Fail(application + ": " + state.Texts[static_cast<size_t>(refusal)]);
    } catch (const DataError& e) {
        return Fail(LocalizedMessage(e, state, data));
    } catch (const CurrencyOverflow& e) {
        return Fail(application + ": " + e.what());
    }

    // The saved choice is a position in the matched list, which is ordered by price.
    SortByPrice(state);
    std::vector<int> matched;
    for (int i = 0; i <= state.LastResult(); ++i)
        if (state.Results[static_cast<size_t>(i)].Passed)
            matched.push_back(i);
    // SelectedIndex counts within the passed results only. With passed results at indices 2, 5 and
    // 9, position 1 picks result 5. The message below counts positions from 1.
    const int position = state.CurApp.SelectedIndex;
    if (position < 0)
        return Fail(application + ": no actuator was chosen in this application");
    if (position >= static_cast<int>(matched.size()))
        return Fail(application + ": the actuator chosen (position " +
                    std::to_string(position + 1) + ") is beyond the " +
                    std::to_string(matched.size()) + " matched actuators");
    ChooseResult(state, matched[static_cast<size_t>(position)]);
    // Keeps the application's saved actuator name in step with the result just chosen.
    state.CurApp.SelectedActuator = state.ChosenResult.DisplayName;

    StderrPrompter prompt;
    PageChoice all;
    all.fill(true);
    const QString error = WritePdf(state, prompt, pdfPath, all);
    if (!error.isEmpty())
        return Fail(error.simplified().toStdString());
    return 0;
}

} // namespace sorvantis
