// The main window, start-up, the unit and orientation screens and the File commands, driven
// through their handlers with a scripted prompter.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <deque>

#include "app/screens.h"
#include "core/appfile.h"
#include "core/settings.h"
#include "loads/AllWhichisup.h"
#include "loads/SVOrient.h"
#include "profile/AllAdvPrf.h"
#include "results/PneumResults.h"
#include "screenchecks.h"
#include "scriptedprompter.h"
#include "shell/SVDisclaimer.h"
#include "shell/SVLanguage.h"
#include "shell/SVMDIForm.h"
#include "shell/SVUnits.h"
#include "text/messages.h"
#include "widgets/numericfield.h"
#include "widgets/prompter.h"

using namespace sorvantis;

namespace {

// findChild searches every descendant of the window for an action with that object name and
// returns null when none matches; callers dereference the result at once, so each name passed in
// must exist in the window.
QAction* Action(QWidget* window, const char* name) {
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

// A Qt Test fixture in which each test slot gets a fresh temporary folder, application state,
// scripted prompter and main window from init(), and cleanup() tears them down again in a fixed
// order.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Holds the settings file and every application file the tests write, so they all disappear
    // with the folder.
    std::unique_ptr<QTemporaryDir> folder_;
    // The application state shared by the window and its screens; tests set its fields directly to
    // reach a case and read them back to check the result.
    std::unique_ptr<AppState> state_;
    // Records each message shown (Shown) and each file filter asked for (Filters), and answers
    // questions from Answers and file dialogs from Files; as the tests use it, an unscripted
    // question answers No and an unscripted file dialog counts as cancelled.
    std::unique_ptr<ScriptedPrompter> prompter_;
    // The window is built over references to state_ and prompter_, which is why cleanup() destroys
    // it before either of them.
    std::unique_ptr<SVMDIForm> window_;

    // The window is given this path at construction, so its settings are read from and written to
    // the temporary folder.
    QString SettingsFile() const { return folder_->filePath(QStringLiteral("Settings.Txt")); }
    QString FilePath(const QString& name) const { return folder_->filePath(name); }

    // The program up to the unit screen, as a user who accepts the terms sees it.
    void StartAccepted(const QStringList& arguments = {}) {
        // The window is shown before the disclaimer; later checks on isVisible depend on this.
        window_->show();
        // The order is fixed: BeforeDisclaimer, then the dialog's answer, then AfterDisclaimer
        // with the command-line arguments.
        window_->BeforeDisclaimer();
        // The dialog is a local and is destroyed only when this helper returns, after
        // AfterDisclaimer has run.
        SVDisclaimer disclaimer(*state_, *window_, window_.get());
        disclaimer.Accept();
        // A path in arguments is opened as if it came from the command line, which
        // commandLineFileOpensOnItsScreen relies on.
        window_->AfterDisclaimer(arguments);
    }

    // dynamic_cast yields null when the active screen has a different type, so
    // QVERIFY(Active<X>()) checks which screen is showing.
    template <class Screen> Screen* Active() const {
        return dynamic_cast<Screen*>(window_->ActiveScreen());
    }

    // An application saved on `screen`, written as the program writes it.
    QString SavedApplication(const QString& name, int screen,
                             UnitSystem units = UnitSystem::English) {
        // A separate AppState is used so that building and saving this file leaves state_
        // untouched.
        AppState other;
        other.Settings.UnitSystem = units;
        // The unit system is set before NewApplication starts the application; the fields below
        // then override what the test needs.
        NewApplication(other);
        other.CurApp.StrokeLength = 48;
        other.CurApp.Orientation = Orientation::Vertical;
        other.CurApp.Incline = 90;
        other.CurApp.CurrentScreen = screen;
        // SaveApplication returns a false value on success, as every test here checks; any other
        // result stops the whole run, because later checks depend on this file.
        const QString path = FilePath(name);
        if (SaveApplication(other, path.toStdString()))
            qFatal("cannot write the test application");
        return path;
    }

private slots:
    // Test mode redirects QStandardPaths locations to test-only folders, so the user's own
    // locations are neither read nor written.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Runs before every test slot, so no window, prompter answer or file carries over from one
    // test to the next.
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        state_ = std::make_unique<AppState>();
        prompter_ = std::make_unique<ScriptedPrompter>();
        window_ = std::make_unique<SVMDIForm>(*state_, *prompter_, SettingsFile());
        // The screens are registered before any test starts the flow.
        RegisterScreens(*window_);
    }

    void cleanup() {
        state_->QuitRequested = true; // no save question while tearing down
        // The window goes first because it refers to the state and prompter; the folder goes last,
        // after anything that writes into it.
        window_.reset();
        prompter_.reset();
        state_.reset();
        folder_.reset();
    }

    // Checks the state immediately after the terms are accepted: the units screen is active and
    // only commands that need no application are enabled.
    void menusAfterTheDisclaimer() {
        StartAccepted();
        QVERIFY(Active<SVUnits>());
        for (const char* name :
             {"mnuOpen", "mnuPrinterSetup", "mnuExit", "mnuLanguage", "mnuVersion"})
            QVERIFY2(Action(window_.get(), name)->isEnabled(), name);
        // These names cover both menu entries and toolbar actions ("New", "Save", "Actuator" and
        // the rest); each must be disabled before an application exists.
        for (const char* name :
             {"mnuNew", "mnuSave", "mnuSaveAs", "mnuPrint", "mnuSavePDF", "mnuReportSetup",
              "mnuOrientation", "mnuMotion", "mnuSize", "mnuDeleteMotion", "New", "Save", "Print",
              "Actuator", "Motion", "Results"})
            QVERIFY2(!Action(window_.get(), name)->isEnabled(), name);
        QVERIFY(window_->Toolbar()->isVisible());
        QVERIFY(window_->NextButton()->isVisible());
        // Previous is hidden on the first screen, which has nothing before it.
        QVERIFY(!window_->PreviousButton()->isVisible());
        QCOMPARE(window_->windowTitle(),
                 QStringLiteral("Movistra Sorvantis Sizing and Selection - Untitled"));
        // An accepted start shows no message at all.
        QVERIFY(prompter_->Shown.isEmpty());
    }

    void menusFollowTheScreenAndTheFurthestStep() {
        StartAccepted();
        // One table row: the screen and furthest step to set, and the expected states of Print,
        // Report Setup, the profile paste entry and the Next button.
        struct Case {
            int Screen;
            int Furthest;
            bool Print;
            bool ReportSetup;
            bool Profile;
            bool Next;
        };
        // Example rows: at screen 80 with furthest step 50, Print and Report Setup are both
        // enabled; at 100, Print stays but Report Setup goes; at 110, Next is hidden.
        const Case cases[] = {
            {10, 10, false, false, false, true}, {20, 20, false, false, true, true},
            {50, 50, false, false, false, true}, {80, 50, true, true, false, true},
            {100, 50, true, false, false, true}, {110, 50, true, false, false, false}};
        for (const Case& c : cases) {
            state_->CurApp.CurrentScreen = c.Screen;
            state_->CurApp.FurthestStep = c.Furthest;
            window_->UpdateMenus();
            // The screen code is used as the failure message, so a failed check names the row it
            // came from.
            const QByteArray at = QByteArray::number(c.Screen);
            QVERIFY2(Action(window_.get(), "mnuNew")->isEnabled(), at);
            QCOMPARE(Action(window_.get(), "mnuPrint")->isEnabled(), c.Print);
            QCOMPARE(Action(window_.get(), "mnuReportSetup")->isEnabled(), c.ReportSetup);
            QCOMPARE(Action(window_.get(), "mnuPasteEnd")->isEnabled(), c.Profile);
            // isVisibleTo judges the button relative to the window itself, regardless of whether
            // the window is mapped on screen.
            QCOMPARE(window_->NextButton()->isVisibleTo(window_.get()), c.Next);
            QVERIFY(window_->PreviousButton()->isVisibleTo(window_.get()));
            // Motion depends only on the furthest step (at least 20) and Results on a furthest
            // step of at least 50, whatever the current screen.
            QCOMPARE(Action(window_.get(), "mnuMotion")->isEnabled(), c.Furthest >= 20);
            QCOMPARE(Action(window_.get(), "Results")->isEnabled(), c.Furthest >= 50);
        }
        // A code outside the table leaves everything as it was.
        state_->CurApp.CurrentScreen = 200;
        // The step 7 is not in the table either; after this call, Next stays hidden and Size stays
        // enabled, as the row for screen 110 left them.
        state_->CurApp.FurthestStep = 7;
        window_->UpdateMenus();
        QVERIFY(!window_->NextButton()->isVisibleTo(window_.get()));
        QVERIFY(Action(window_.get(), "mnuSize")->isEnabled());
    }

    // The refusal path: the program ends without any save question, yet still writes the language
    // chosen on the dialog.
    void refusingEndsWithoutAQuestionAndWritesTheSettings() {
        window_->show();
        window_->BeforeDisclaimer();
        {
            // Unlike in StartAccepted, the dialog lives in its own block and is destroyed before
            // AfterDisclaimer runs.
            SVDisclaimer disclaimer(*state_, *window_, window_.get());
            // French is chosen before refusing so the test can see that this choice reaches the
            // written settings file.
            disclaimer.ChooseFrench();
            disclaimer.Refuse();
        }
        state_->CurApp.StrokeLength = 5; // even a changed application is not asked about
        // AfterDisclaimer acts on the refusal: it sets QuitRequested and hides the window,
        // skipping the usual question about a changed application.
        window_->AfterDisclaimer({});
        QVERIFY(state_->QuitRequested);
        QVERIFY(!window_->isVisible());
        QVERIFY(prompter_->Shown.isEmpty());
        // The settings file must have been written in full, with the language taken from the
        // dialog.
        const SettingsRead written = ReadSettingsFile(SettingsFile().toStdString());
        QVERIFY(written.Complete);
        QCOMPARE(written.Settings.Language, Language::French);
    }

    // The dialog's captions, title and notice switch whenever a language option is chosen.
    void disclaimerLanguageTexts() {
        window_->BeforeDisclaimer();
        SVDisclaimer disclaimer(*state_, *window_, window_.get());
        // The caption before any choice is "&Agree", which differs from the "Accept" caption shown
        // after choosing English again.
        QCOMPARE(disclaimer.AcceptButton()->text(), QStringLiteral("&Agree"));
        QVERIFY(disclaimer.EnglishOption()->isChecked());
        disclaimer.ChooseFrench();
        QCOMPARE(Plain(disclaimer.AcceptButton()->text()), QStringLiteral("Accepter"));
        QCOMPARE(Plain(disclaimer.RefuseButton()->text()), QStringLiteral("Refuser"));
        // The keyboard reaches both answers in either language.
        CheckMnemonics(MnemonicCaptions(&disclaimer), {}, QStringLiteral("SVDisclaimer: "));
        QCOMPARE(disclaimer.windowTitle(), QStringLiteral("Conditions d'utilisation du logiciel"));
        // The notice is matched with its double space exactly as it appears.
        QVERIFY(disclaimer.Notice()->text().contains(QStringLiteral("détermination  des")));
        disclaimer.ChooseEnglish();
        QCOMPARE(Plain(disclaimer.AcceptButton()->text()), QStringLiteral("Accept"));
        QCOMPARE(Plain(disclaimer.RefuseButton()->text()), QStringLiteral("Disagree"));
        CheckMnemonics(MnemonicCaptions(&disclaimer), {}, QStringLiteral("SVDisclaimer: "));
        QCOMPARE(disclaimer.windowTitle(), QStringLiteral("Corvanex Disclaimer"));
        // After choosing French and then English, the stored language is English, so the state
        // follows the last choice made.
        QCOMPARE(state_->Settings.Language, Language::English);
    }

    void frenchCaptionsFromTheTextStore() {
        // An immediately invoked lambda builds default settings with only the language changed,
        // and writes them before the program starts so it starts in French.
        WriteSettingsFile(SettingsFile().toStdString(), [] {
            ProgSettings s;
            s.Language = Language::French;
            return s;
        }());
        StartAccepted();
        QCOMPARE(window_->findChild<QMenu*>(QStringLiteral("mnuFile"))->title(),
                 QStringLiteral("&Fichier")); // the French caption keeps a mnemonic
        // In French the toolbar shows icons only.
        QCOMPARE(window_->Toolbar()->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QVERIFY(window_->windowTitle().endsWith(QStringLiteral(" - Sans titre")));
        auto* units = Active<SVUnits>();
        QVERIFY(units);
        QVERIFY(units->MetricOption()->text() != QStringLiteral("Metric"));

        // A screen's French keys leave the main window's.
        AppState sized;
        // Opening returns a false value on success; SORVANTIS_EXAMPLES is a build-supplied folder
        // of sample applications.
        QVERIFY(!OpenApplication(sized, SORVANTIS_EXAMPLES "/pick-and-place.tsp"));
        // The saved screen is forced to Results so that OpenFile opens the results screen.
        sized.CurApp.CurrentScreen = Screen::Results;
        const QString results = FilePath(QStringLiteral("results.tsp"));
        QVERIFY(!SaveApplication(sized, results.toStdString()));
        QVERIFY(window_->OpenFile(results, false));
        // Collects the mnemonic keys of Next, Previous and each menu-bar title, so the results
        // screen's own keys are checked against them.
        QList<QKeySequence> mainKeys{QKeySequence::mnemonic(window_->NextButton()->text()),
                                     QKeySequence::mnemonic(window_->PreviousButton()->text())};
        for (const QAction* menu : window_->menuBar()->actions())
            mainKeys << QKeySequence::mnemonic(menu->text());
        QVERIFY(Active<PneumResults>());
        CheckMnemonics(MnemonicCaptions(Active<PneumResults>()), mainKeys,
                       QStringLiteral("PneumResults: "));

        // The program's own messages and Qt's own dialogs speak French too.
        QCOMPARE(Action(window_.get(), "Actuator")->toolTip(),
                 QStringLiteral("Charge et orientation"));
        // Qt's own translations are loaded as well, so standard dialog texts come out in French.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Ouvrir"));
    }

    void unitsThenOrientation() {
        StartAccepted();
        // The click stores the unit system at once, before Next is pressed.
        Active<SVUnits>()->MetricOption()->click();
        QCOMPARE(state_->Settings.UnitSystem, UnitSystem::Metric);
        window_->NextButton()->click();
        auto* orient = Active<SVOrient>();
        QVERIFY(orient);
        QCOMPARE(orient->findChild<QLabel*>(QStringLiteral("LengthUnit0"))->text(),
                 QStringLiteral("mm"));
        // Next from the units screen leads to screen 10 and also records 10 as the furthest step,
        // which enables Orientation but not yet Motion.
        QCOMPARE(state_->CurApp.CurrentScreen, 10);
        QCOMPARE(state_->CurApp.FurthestStep, 10);
        QVERIFY(Action(window_.get(), "mnuOrientation")->isEnabled());
        QVERIFY(!Action(window_.get(), "mnuMotion")->isEnabled());
        QVERIFY(window_->PreviousButton()->isVisible());
        // An exact float comparison with the default that a new metric application receives.
        QCOMPARE(state_->CurApp.AllowedDeflection, 0.381f); // the new application is metric
    }

    void orientationNextMessagesAndButtons() {
        StartAccepted();
        window_->NextButton()->click();
        auto* orient = Active<SVOrient>();
        QVERIFY(orient);

        // Calling the handler with nothing chosen produces the validation message; takeLast
        // removes it so that later isEmpty checks see only new messages.
        orient->btnNext_Click();
        QCOMPARE(prompter_->Shown.takeLast(),
                 QStringLiteral(
                     "An orientation needs to be selected and stroke must be greater than 0"));

        // Choosing Vertical stores orientation code 5 and an incline of 90 and opens a gravity
        // dialog, whose WhereGoing options set BrakeEndPosition.
        orient->OrientationButton(Orientation::Vertical)->click();
        QCOMPARE(state_->CurApp.Orientation, 5);
        QCOMPARE(state_->CurApp.Incline, 90.0f);
        QVERIFY(orient->GravityDialog());
        QVERIFY(orient->GravityDialog()->WhereGoing(1)->isChecked()); // a new application's choice
        orient->GravityDialog()->WhereGoing(0)->click();
        QCOMPARE(state_->CurApp.BrakeEndPosition, 0);

        // Other stores code 4, leaves the incline as it was, and keeps the gravity choice made
        // above.
        orient->OrientationButton(Orientation::Other)->click();
        QCOMPARE(state_->CurApp.Orientation, 4);
        QCOMPARE(state_->CurApp.Incline, 90.0f); // kept until the loads screen changes it
        QVERIFY(orient->GravityDialog()->WhereGoing(0)->isChecked());
        // Horizontal-up resets the incline to 0.
        orient->OrientationButton(Orientation::HorizontalUp)->click();
        QCOMPARE(state_->CurApp.Incline, 0.0f);

        // A stroke typed in: out of range is refused, in range is stored.
        QTest::keyClicks(orient->Stroke(), QStringLiteral("0.5"));
        QCOMPARE(state_->CurApp.StrokeLength, 0.0f);
        // The field is cleared first; otherwise the new keys would append to the text already
        // typed.
        orient->Stroke()->clear();
        QTest::keyClicks(orient->Stroke(), QStringLiteral("36.25"));
        QCOMPARE(state_->CurApp.StrokeLength, 36.25f);

        // With no carrier series selected, Next is refused even when orientation and stroke are
        // valid.
        state_->CurApp.Carrier = {0, 0};
        orient->btnNext_Click();
        QCOMPARE(prompter_->Shown.takeLast(),
                 QStringLiteral("At least one actuator series needs to be selected"));
        state_->CurApp.Carrier = {1, 0};

        // Everything chosen: the flow goes on to the profile screen.
        orient->btnNext_Click();
        // The switch to the profile screen is checked only after pending events have been
        // processed.
        QApplication::processEvents();
        QVERIFY(prompter_->Shown.isEmpty());
        QVERIFY(Active<AllAdvPrf>());
        QCOMPARE(state_->CurApp.CurrentScreen, Screen::Profile);
    }

    // Edits a saved file to have no orientation and the second carrier flag set, then starts the
    // program on it.
    void orientationLoadsWhatTheFileHolds() {
        const QString path = SavedApplication(QStringLiteral("aux.tsp"), Screen::Orientation);
        AppState edited;
        // The return values are not checked here; the file was written a moment earlier by
        // SavedApplication.
        OpenApplication(edited, path.toStdString());
        edited.CurApp.Orientation = Orientation::None;
        edited.CurApp.Carrier = {0, 1};
        SaveApplication(edited, path.toStdString());
        StartAccepted({path});
        auto* orient = Active<SVOrient>();
        QVERIFY(orient);
        QCOMPARE(state_->CurApp.Orientation, 0);
        // Orientation 0 means that none of the five buttons, codes 1 to 5, may be checked.
        for (int code = 1; code <= 5; ++code)
            QVERIFY(!orient->OrientationButton(code)->isChecked());
        // For this file the distance frame shows and the carrier frame is hidden, with the default
        // distance chosen.
        QVERIFY(orient->DistanceFrame()->isVisible());
        QVERIFY(!orient->CarrierFrame()->isVisible());
        QVERIFY(orient->UseDefault()->isChecked());
        // Choosing to define the distance clears UseDefaultDistance in the state at once.
        orient->DefineDistance()->click();
        QVERIFY(!state_->CurApp.UseDefaultDistance);
    }

    // Going back from the orientation screen asks first; No keeps everything, Yes starts a new
    // application on the units screen.
    void previousAsksAndYesStartsANewApplication() {
        StartAccepted();
        window_->NextButton()->click();
        state_->CurApp.StrokeLength = 12;
        window_->PreviousButton()->click(); // unscripted: No
        QVERIFY(prompter_->Shown.takeLast().startsWith(
            QStringLiteral("If you go back all the information on the current application will be "
                           "lost.\r\n\r\nDo you still")));
        QVERIFY(Active<SVOrient>());
        QCOMPARE(state_->CurApp.StrokeLength, 12.0f);
        // One scripted Yes, consumed by the confirmation on the next Previous click.
        prompter_->Answers = {true};
        window_->PreviousButton()->click();
        QApplication::processEvents();
        QVERIFY(Active<SVUnits>());
        QCOMPARE(state_->CurApp.StrokeLength, 0.0f);
        // The fresh application counts as unchanged, so leaving it will not prompt to save.
        QVERIFY(!AppChanged(*state_));
    }

    void commandLineFileOpensOnItsScreen() {
        const QString path =
            SavedApplication(QStringLiteral("orient.tsp"), Screen::Orientation, UnitSystem::Metric);
        StartAccepted({path});
        QVERIFY(Active<SVOrient>());
        QCOMPARE(window_->windowTitle(),
                 QStringLiteral("Movistra Sorvantis Sizing and Selection - ") + path);
        QVERIFY(window_->CurrentPath().isEmpty()); // the command line leaves the dialog's name
        // The current units follow the unit system stored in the file, here metric, giving "mm".
        QCOMPARE(state_->CurUnits.LengthUnit, std::string("mm"));
        QCOMPARE(Active<SVOrient>()->OrientationButton(Orientation::Vertical)->isChecked(), true);
        QVERIFY(Action(window_.get(), "mnuOrientation")->isEnabled());
        QVERIFY(!Action(window_.get(), "mnuMotion")->isEnabled());
    }

    void fileSavedOnTheProfileScreenReopensIt() {
        // SavedApplication writes the file and its path goes straight onto the command line.
        StartAccepted({SavedApplication(QStringLiteral("profile.tsp"), Screen::Profile)});
        QVERIFY(prompter_->Shown.isEmpty());
        QVERIFY(Active<AllAdvPrf>());

        // Opening recomputes the summaries from the file's own profile, not the last one's.
        AppState other;
        NewApplication(other);
        other.CurApp.StrokeLength = 48;
        other.CurApp.Orientation = Orientation::HorizontalUp;
        other.CurApp.CurrentScreen = Screen::Orientation;
        MotionSeg move;
        move.IsMotion = true;
        move.MoveDistance = 12;
        move.MaxVel = 10;
        move.PressureAvail = 80;
        other.Motions = {move};
        const QString moved = FilePath(QStringLiteral("moved.tsp"));
        QVERIFY(!SaveApplication(other, moved.toStdString()));
        // 99 is planted so that a value left over from before would show; after opening,
        // StrokeUsed is 12 (the segment's MoveDistance) and PeakSpeed is 10 (its MaxVel).
        state_->CurApp.StrokeUsed = 99;
        QVERIFY(window_->OpenFile(moved, false));
        QCOMPARE(state_->CurApp.StrokeUsed, 12.0f);
        QCOMPARE(state_->CurApp.PeakSpeed, 10.0f);
        QVERIFY(Action(window_.get(), "mnuMotion")->isEnabled());
        QVERIFY(Action(window_.get(), "mnuPasteEnd")->isEnabled());
        // A file saved at the results stage or later opens on the results, sized again, with
        // its last choice selected.
        AppState sized;
        QVERIFY(!OpenApplication(sized, SORVANTIS_EXAMPLES "/pick-and-place.tsp"));
        // Accessories comes after Results; SelectedIndex 2 is the choice the list should show
        // again.
        sized.CurApp.CurrentScreen = Screen::Accessories;
        sized.CurApp.SelectedIndex = 2;
        const QString results = FilePath(QStringLiteral("results.tsp"));
        QVERIFY(!SaveApplication(sized, results.toStdString()));
        // The message count is recorded so the check below proves that opening this file added no
        // message.
        const size_t shown = prompter_->Shown.size();
        QVERIFY(window_->OpenFile(results, false));
        QApplication::processEvents();
        QCOMPARE(static_cast<size_t>(prompter_->Shown.size()), shown);
        auto* screen = Active<PneumResults>();
        QVERIFY(screen);
        QCOMPARE(screen->ListActuators()->currentRow(), 2);
        // The keyboard is on the screen just opened, so its mnemonics work at once.
        window_->show();
        // The window must be active before the focus check, since focus is only reported for an
        // active window.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QCOMPARE(QApplication::focusWidget(), screen->ListActuators());
        // The screen becomes Results even though the file was saved on Accessories.
        QCOMPARE(state_->CurApp.CurrentScreen, Screen::Results);
        QVERIFY(Action(window_.get(), "mnuSize")->isEnabled());

        // One that cannot be sized says why and goes back to where it can be put right.
        sized.CurApp.StrokeLength = 0;
        const QString strokeless = FilePath(QStringLiteral("strokeless.tsp"));
        QVERIFY(!SaveApplication(sized, strokeless.toStdString()));
        QVERIFY(window_->OpenFile(strokeless, false));
        QApplication::processEvents();
        QCOMPARE(prompter_->Shown.takeLast(),
                 QString::fromStdString(state_->Texts[Msg::SelectOrientationAndStroke]));
        QVERIFY(Active<SVOrient>());
    }

    void saveSaveAsOpenAndNew() {
        StartAccepted();
        window_->NextButton()->click();
        state_->CurApp.StrokeLength = 24;
        state_->CurApp.Orientation = 1;
        QVERIFY(AppChanged(*state_));

        // Save without a file asks for a name; a cancelled dialog writes nothing.
        QVERIFY(!window_->Save());
        // The Save filter has no space before "Sizing"; the Open filter checked below has one, and
        // each is compared exactly as written.
        QCOMPARE(prompter_->Filters.takeLast(),
                 QStringLiteral("All Files (*.*) |*.*|Sizing Files (*.tsp) |*.tsp"));
        // A name without an extension gets ".tsp".
        const QString path = FilePath(QStringLiteral("job.tsp"));
        // The extension is added to the name given, so the file written is job.tsp.
        prompter_->Files = {FilePath(QStringLiteral("job"))};
        QVERIFY(window_->Save());
        QVERIFY(QFile::exists(path));
        QCOMPARE(window_->CurrentPath(), path);
        QVERIFY(window_->windowTitle().endsWith(path));
        // A successful save clears the changed flag, and the path goes into the title.
        QVERIFY(!AppChanged(*state_));
        prompter_->Filters.clear();
        state_->CurApp.Description = "changed";
        // With a current path set, Save writes straight to it without asking.
        QVERIFY(window_->Save()); // no dialog this time
        QVERIFY(prompter_->Filters.isEmpty());

        // A file that cannot be read is refused with its name and changes nothing.
        const QString bad = FilePath(QStringLiteral("bad.tsp"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\"Sorvantis Sizing 3.015\"\r\n\"English\"\r\nlong\r\n");
        file.close();
        prompter_->Files = {bad};
        window_->Open();
        QCOMPARE(prompter_->Filters.takeLast(),
                 QStringLiteral("All Files (*.*) |*.*| Sizing Files (*.tsp) |*.tsp"));
        // last() leaves the message in Shown, unlike takeLast elsewhere.
        QVERIFY(prompter_->Shown.last().contains(bad + QStringLiteral(", line 3")));
        QCOMPARE(state_->CurApp.Description, std::string("changed"));
        QCOMPARE(window_->CurrentPath(), path);

        // Save As over an existing file asks; No keeps the file and the application as they were.
        const QString other = FilePath(QStringLiteral("other.tsp"));
        QFile existing(other);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
        existing.close();
        prompter_->Files = {other};
        // The overwrite question is answered No, so SaveAs returns false and neither the file nor
        // the current path changes.
        prompter_->Answers = {false};
        QVERIFY(!window_->SaveAs());
        QVERIFY(prompter_->Shown.takeLast().startsWith(other + QStringLiteral(" already exists.")));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("keep me"));
        existing.close();
        QCOMPARE(window_->CurrentPath(), path);

        // A save that cannot be written keeps the application and says so.
        prompter_->Files = {FilePath(QStringLiteral("missing/folder/job.tsp"))};
        state_->CurApp.Description = "unsaved";
        QVERIFY(!window_->SaveAs());
        QVERIFY(prompter_->Shown.last().contains(QStringLiteral("missing/folder/job.tsp")));
        QCOMPARE(window_->CurrentPath(), path);
        QVERIFY(AppChanged(*state_));

        // New: save first? Yes, but the save fails (the file became read-only): nothing else
        // happens.
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        prompter_->Answers = {true};
        const QString beforeNew = window_->CurrentPath();
        window_->New();
        // Write permission is restored straight away so that later saves to this path work.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Shown holds the save question and then the failure, so the newest message is taken
        // first.
        QVERIFY(prompter_->Shown.takeLast().startsWith(
            QStringLiteral("The application could not be saved")));
        QCOMPARE(prompter_->Shown.takeLast(),
                 QStringLiteral("Do you want to save your application?"));
        QVERIFY(Active<SVOrient>());
        QCOMPARE(state_->CurApp.Description, std::string("unsaved"));
        QCOMPARE(window_->CurrentPath(), beforeNew);

        // New: save first? No. Start a new one? Yes.
        prompter_->Answers = {false, true};
        window_->New();
        QApplication::processEvents();
        QCOMPARE(prompter_->Shown.takeLast(), QStringLiteral("Start a New Application?"));
        QCOMPARE(prompter_->Shown.takeLast(),
                 QStringLiteral("Do you want to save your application?"));
        QVERIFY(Active<SVUnits>());
        // The new application has no path, so a later Save will ask for a name again.
        QVERIFY(window_->CurrentPath().isEmpty());
        QCOMPARE(state_->CurApp.StrokeLength, 0.0f);

        // Open the saved file through the dialog: it becomes the current path.
        prompter_->Files = {path};
        window_->Open();
        QApplication::processEvents();
        QCOMPARE(window_->CurrentPath(), path);
        // The description is the one last saved to job.tsp; the later "unsaved" edit never reached
        // the file.
        QCOMPARE(state_->CurApp.Description, std::string("changed"));
    }

    void exitAsksToSaveAndACancelledSaveKeepsTheWindow() {
        StartAccepted();
        window_->NextButton()->click();
        state_->CurApp.StrokeLength = 24;
        prompter_->Answers = {true}; // save? yes - then the save dialog is cancelled
        // The Yes answer leads to a cancelled save dialog, so close() returns false and the window
        // stays.
        QVERIFY(!window_->close());
        QVERIFY(window_->isVisible());
        // The settings file is written only once a close actually goes through.
        QVERIFY(!QFile::exists(SettingsFile()));

        // No to saving lets the close go through; the settings are then written in full.
        prompter_->Answers = {false};
        QVERIFY(window_->close());
        QCOMPARE(prompter_->Shown.last(), QStringLiteral("Do you want to save your application?"));
        QVERIFY(ReadSettingsFile(SettingsFile().toStdString()).Complete);
    }

    void languageAndMonetaryTakeEffectAsTyped() {
        StartAccepted();
        Action(window_.get(), "mnuLanguage")->trigger();
        // The language dialog is a child of the main window, so findChild finds it after the menu
        // action.
        auto* dialog = window_->findChild<SVLanguage*>();
        QVERIFY(dialog);
        dialog->Rate()->clear();
        // Each keystroke is stored as it is typed, with no confirm step needed.
        QTest::keyClicks(dialog->Rate(), QStringLiteral("1.375"));
        QCOMPARE(state_->Settings.ExchangeRate, 1.375f);
        // The double quote is dropped from the stored currency name.
        dialog->Currency()->setText(QStringLiteral("Euro\"s"));
        QCOMPARE(state_->Settings.CurrencyName, std::string("Euros"));
    }
};

// QTEST_MAIN supplies a main() that creates the QApplication and runs each slot; the .moc include
// is needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
