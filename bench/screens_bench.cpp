// The screens at scale, offscreen: the profile editor on a profile of 200 segments with three
// loads and forces each (opening the screen, and an edit followed by the redraw of the list and
// the chart), and entering the results screen on the 1,000-row catalog (sizing, sorting and
// filling both lists), and writing the six report pages of an example into one PDF file.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <benchmark/benchmark.h>
#include <memory>

#include "benchapp.h"
#include "core/appfile.h"
#include "core/fileio.h"
#include "core/units.h"
#include "profile/AllAdvPrf.h"
#include "reports/ReportOutput.h"
#include "results/PneumResults.h"
#include "sizing/sizing.h"
#include "text/svdata.h"
#include "text/texts.h"
#include "widgets/flowscreen.h"
#include "widgets/prompter.h"

using namespace sorvantis;

namespace {

// Shows nothing, answers every question with no and every file dialog with an empty name, so a
// screen never waits on a person during a timed run.
class QuietPrompter : public Prompter {
public:
    void Message(const QString&, Icon) override {}
    bool YesNo(const QString&, Icon) override { return false; }
    bool OkCancel(const QString&, Icon) override { return false; }
    QString OpenFile(const QString&, int, const QString&) override { return {}; }
    QString SaveFile(const QString&, int, const QString&) override { return {}; }
    bool PrinterSetup() override { return false; }
};

// Ignores every navigation request, so a screen that asks to move on or update menus stays put and
// only its own work is measured.
class StillNavigator : public Navigator {
public:
    void OpenScreen(int) override {}
    void CloseScreen() override {}
    void UpdateMenus() override {}
    void StartNewApplication() override {}
    void ShowFlowControls(bool) override {}
};

// A load element weighs `value`, and a force element pushes `value` along the first axis. Every
// element sits at (1, 0.5, 2) and applies in full.
LoadForce Element(bool isLoad, float value) {
    LoadForce e;
    e.IsLoad = isLoad;
    e.Load = isLoad ? value : 0;
    e.Force = isLoad ? std::array<float, 3>{} : std::array<float, 3>{value, 0, 0};
    e.Centre = {1, 0.5f, 2};
    e.PercentLoad = 100;
    return e;
}

// Out and back with a dwell between, 200 segments.
AppState Application() {
    AppState state;
    LoadLanguages(state);
    NewApplication(state);
    SetUnitLabels(state);
    state.CurApp.StrokeLength = 48;
    state.CurApp.Orientation = Orientation::HorizontalUp;
    for (int i = 0; i < 200; ++i) {
        MotionSeg s;
        s.PressureAvail = 80;
        if (i % 2 == 1) {
            s.DwellTime = 0.5f;
        } else {
            s.IsMotion = true;
            // Moving segments alternate direction: i = 0 moves +24, i = 2 moves -24 and i = 4
            // moves +24 again, so the carriage is back at its start every four segments. MaxVel
            // takes the sign of the distance.
            s.MoveDistance = (i / 2) % 2 == 0 ? 24 : -24;
            s.MaxVel = s.MoveDistance > 0 ? 20 : -20;
        }
        s.Loads = {Element(true, 10), Element(true, 2), Element(false, 5)};
        state.Motions.push_back(s);
    }
    return state;
}

// Keeps the application, the prompter and the navigator in one object that lives across every
// screen Open makes.
struct Editor {
    AppState State = Application();
    QuietPrompter Prompt;
    StillNavigator Nav;
    std::unique_ptr<AllAdvPrf> Screen;

    void Open() {
        Screen = std::make_unique<AllAdvPrf>(ScreenContext{State, Prompt, Nav});
        Screen->show();
        // Runs the events queued by show before control returns, so their work falls inside the
        // timed part.
        QCoreApplication::processEvents();
    }
};

void BM_OpenEditor(benchmark::State& bench) {
    Editor editor;
    for (auto _ : bench) {
        editor.Open();
        // Destroying the screen is kept out of the measured time; only building and showing it
        // counts.
        bench.PauseTiming();
        editor.Screen.reset();
        bench.ResumeTiming();
    }
}

void BM_EditAndRedraw(benchmark::State& bench) {
    Editor editor;
    editor.Open();
    float distance = 24;
    for (auto _ : bench) {
        // Toggling between 23 and 24 changes the value on every iteration, so each Refresh sees a
        // real edit to segment 100, halfway through the 200.
        distance = distance == 24 ? 23 : 24;
        editor.State.Motions[100].MoveDistance = distance;
        editor.Screen->Refresh();
        QCoreApplication::processEvents();
    }
}

void BM_EnterResults(benchmark::State& bench) {
    AppState state = LargeApplication(Language::English);
    SetUnitLabels(state);
    QuietPrompter prompt;
    StillNavigator nav;
    const std::string catalog = LargeCatalog();
    int matched = 0;
    for (auto _ : bench) {
        // Puts the application back at the profile stage before each open, so every iteration
        // enters the results from the same place.
        state.CurApp.CurrentScreen = Screen::Profile;
        // A fresh SVData over the large catalog is built on each iteration, so opening the catalog
        // is timed too.
        SVData data(FindDataFile(TextDatabaseName), catalog);
        std::unique_ptr<PneumResults> screen(
            PneumResults::Open(ScreenContext{state, prompt, nav}, data));
        if (!screen) {
            bench.SkipWithError("the application was refused");
            break;
        }
        screen->show();
        QCoreApplication::processEvents();
        matched = screen->ListActuators()->count();
        bench.PauseTiming();
        screen.reset();
        bench.ResumeTiming();
    }
    bench.counters["results"] = static_cast<double>(state.Results.size());
    bench.counters["matched"] = matched;
}

// The pick-and-place example sized, its first matched actuator chosen: the six pages into one
// PDF, as `sorvantis --pdf` writes them.
void BM_SixPagesPdf(benchmark::State& bench) {
    AppState state;
    LoadLanguages(state);
    // A set result from OpenApplication is an error, so a true value means the example could not
    // be read.
    if (OpenApplication(state, SORVANTIS_EXAMPLES "/pick-and-place.tsp")) {
        bench.SkipWithError("the example cannot be read");
        return;
    }
    SVData data;
    if (SizeApplication(state, data) != 0) {
        bench.SkipWithError("the example was refused");
        return;
    }
    SortByPrice(state);
    // Chooses the first passed result in price order, the same actuator the window-free writer
    // takes for a saved position of 0.
    for (int i = 0; i <= state.LastResult(); ++i)
        if (state.Results[static_cast<size_t>(i)].Passed) {
            ChooseResult(state, i);
            break;
        }
    QuietPrompter prompt;
    PageChoice all;
    all.fill(true);
    const QString path = QDir::temp().filePath(QStringLiteral("sorvantis-bench.pdf"));
    for (auto _ : bench) {
        const QString error = WritePdf(state, prompt, path, all);
        if (!error.isEmpty()) {
            bench.SkipWithError(error.toStdString().c_str());
            break;
        }
    }
    // Reports the size of the last file written, then removes the file.
    bench.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
    QFile::remove(path);
}

} // namespace

BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditAndRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterResults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SixPagesPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The platform is chosen when QApplication is built, so it must be set before that line;
    // offscreen lets the screens run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
