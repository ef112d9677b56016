// The results screen: sizing on entry (or not, coming back), the two lists and their views,
// the selection rules, Next and the windows it opens, the refusals that send the user back, and
// the Why Failed window. The shipped catalog sizes the example applications; the one-row
// fixture catalog gives a run without failures.
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>
#include <memory>
#include <vector>

#include "core/appfile.h"
#include "core/fileio.h"
#include "core/units.h"
#include "profile/kinematics.h"
#include "results/PneumResults.h"
#include "results/pnWhyFailed.h"
#include "screenchecks.h"
#include "scriptedprompter.h"
#include "sizing/sizing.h"
#include "text/messages.h"
#include "text/svdata.h"
#include "text/texts.h"

using namespace sorvantis;

namespace {

QStringList Entries(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

} // namespace

class ResultsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AppState> state_;
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<RecordingNavigator> nav_;
    std::unique_ptr<PneumResults> screen_;
    QStringList opened_;

    QString Text(int message) const {
        return QString::fromStdString(state_->Texts[static_cast<size_t>(message)]);
    }

    void Example(const char* name, Language language = Language::English) {
        state_ = std::make_unique<AppState>();
        state_->Settings.Language = language;
        LoadLanguages(*state_);
        QVERIFY(!OpenApplication(*state_, std::string(SORVANTIS_EXAMPLES "/") + name));
        RecomputeProfile(*state_);
        state_->CurApp.CurrentScreen = Screen::Profile;
    }

    // Enters the screen on `catalog` (the shipped one when empty); the windows it opens are
    // recorded instead of shown.
    bool Enter(const std::string& catalog = {}) {
        screen_.reset();
        SVData data(FindDataFile(TextDatabaseName),
                    catalog.empty() ? FindDataFile(CatalogDatabaseName) : catalog);
        screen_.reset(PneumResults::Open(ScreenContext{*state_, *prompter_, *nav_}, data));
        if (!screen_)
            return false;
        PneumResults::Windows& windows = screen_->Opened();
        windows.WhyFailed = [this] { opened_ << QStringLiteral("why"); };
        windows.Specs = [this] { opened_ << QStringLiteral("moments"); };
        windows.Thrust = [this] { opened_ << QStringLiteral("thrust"); };
        windows.Motion = [this] { opened_ << QStringLiteral("motion"); };
        return true;
    }

    // The record behind entry `row` of `list`.
    const ActResult& Record(QListWidget* list, int row) const {
        return state_->Results[static_cast<size_t>(list->item(row)->data(Qt::UserRole).toInt())];
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        prompter_ = std::make_unique<ScriptedPrompter>();
        nav_ = std::make_unique<RecordingNavigator>();
        opened_.clear();
    }
    void cleanup() { screen_.reset(); }

    void SizesOnEntryAndListsByPrice() {
        Example("pick-and-place.tsp");
        state_->CurApp.SelectedIndex = 3;
        state_->CurApp.SelectedActuator = "SVB25 2.5 inch bore with Single Carrier";
        QVERIFY(Enter());
        QVERIFY(prompter_->Shown.isEmpty());

        // The lists hold every record of the run, each in the list of its verdict, by price.
        QListWidget* matched = screen_->ListActuators();
        QListWidget* failed = screen_->NoMatch();
        QCOMPARE(matched->count() + failed->count(), static_cast<int>(state_->Results.size()));
        QCOMPARE(matched->count(), 7);
        QCOMPARE(matched->item(0)->text(),
                 QStringLiteral("SVD16 1.5 inch bore with Single Carrier"));
        for (QListWidget* list : {matched, failed})
            for (int row = 0; row < list->count(); ++row) {
                QCOMPARE(Record(list, row).Passed, list == matched);
                QCOMPARE(list->item(row)->text(),
                         QString::fromStdString(Record(list, row).DisplayName));
                if (row > 0)
                    QVERIFY(Record(list, row - 1).ListPrice <= Record(list, row).ListPrice);
            }

        // The matching view, nothing chosen: a fresh run forgets the last position.
        QVERIFY(screen_->MatchingView());
        QVERIFY(!matched->isHidden() && failed->isHidden());
        QVERIFY(!screen_->ViewNoMatch()->isHidden());
        QVERIFY(screen_->ViewMatching()->isHidden() && screen_->WhyNoGood()->isHidden());
        QVERIFY(matched->selectedItems().isEmpty());
        QCOMPARE(state_->CurApp.SelectedIndex, -1);
        QCOMPARE(screen_->LatestActText()->text(),
                 QStringLiteral("SVB25 2.5 inch bore with Single Carrier"));
        QCOMPARE(state_->CurApp.CurrentScreen, Screen::Results);
        QCOMPARE(state_->CurApp.FurthestStep, Screen::Results);
        QCOMPARE(screen_->Disclaimer()->text().count(QStringLiteral("\r\n")), 2);
        QVERIFY(
            screen_->Disclaimer()->text().contains(QStringLiteral("implies no Corvanex warranty")));
    }

    void NextNeedsAMatchedChoiceAndKeepsIt() {
        Example("pick-and-place.tsp");
        QVERIFY(Enter());
        screen_->btnNext_Click();
        QCOMPARE(prompter_->Shown, QStringList{Text(Msg::SelectMatchingActuator)});
        QVERIFY(nav_->Opened.empty());

        // A choice in the failed list does not count for Next.
        screen_->ViewNoMatch_Click();
        QCOMPARE(screen_->NoMatch()->currentRow(), 0);
        QCOMPARE(state_->ChosenResult.DisplayName, Record(screen_->NoMatch(), 0).DisplayName);
        screen_->btnNext_Click();
        QCOMPARE(prompter_->Shown.size(), 2);

        // A click on the second matched actuator makes it the chosen one, its own worst
        // segment the application's.
        screen_->ViewMatching_Click();
        screen_->ListActuators()->setCurrentRow(2);
        const ActResult& third = Record(screen_->ListActuators(), 2);
        QCOMPARE(state_->ChosenResult.DisplayName, third.DisplayName);
        QCOMPARE(state_->CurApp.PeakSegment, third.PeakSegment);
        screen_->btnNext_Click();
        QCOMPARE(prompter_->Shown.size(), 2);
        QCOMPARE(state_->CurApp.SelectedIndex, 2);
        QCOMPARE(state_->CurApp.SelectedActuator, third.DisplayName);
        QCOMPARE(nav_->Opened, std::vector<int>{Screen::Accessories});

        screen_->btnPrevious_Click();
        QCOMPARE(nav_->Opened.back(), Screen::Profile);

        // Print takes the session's printer; without one the user is told.
        screen_->btnPrint_Click();
        QVERIFY(prompter_->Shown.last().contains(QStringLiteral("No printer")));
    }

    // Back from the accessories, the last run's records in the same order with the choice
    // selected again; from a file, a fresh run with the saved position; a position past the
    // list selects nothing.
    void ComingBackSelectsTheChoiceAgain() {
        Example("inclined-transfer.tsp");
        QVERIFY(Enter());
        screen_->ListActuators()->setCurrentRow(4);
        screen_->btnNext_Click();
        const QStringList matched = Entries(screen_->ListActuators());
        const QStringList failed = Entries(screen_->NoMatch());
        const std::string chosen = state_->CurApp.SelectedActuator;

        state_->CurApp.CurrentScreen = Screen::Accessories;
        state_->Results[0].OrderCode = "not sized again";
        QVERIFY(Enter());
        QCOMPARE(state_->Results[0].OrderCode, std::string("not sized again"));
        QCOMPARE(Entries(screen_->ListActuators()), matched);
        QCOMPARE(Entries(screen_->NoMatch()), failed);
        QCOMPARE(screen_->ListActuators()->currentRow(), 4);
        QCOMPARE(state_->ChosenResult.DisplayName, chosen);

        state_->CurApp.CurrentScreen = Screen::ResultsFromFile;
        QVERIFY(Enter());
        QVERIFY(state_->Results[0].OrderCode != "not sized again");
        QCOMPARE(Entries(screen_->ListActuators()), matched);
        QCOMPARE(screen_->ListActuators()->currentRow(), 4);
        QCOMPARE(state_->CurApp.SelectedIndex, 4);

        state_->CurApp.CurrentScreen = Screen::ResultsFromFile;
        state_->CurApp.SelectedIndex = static_cast<int>(matched.size());
        QVERIFY(Enter());
        QVERIFY(screen_->ListActuators()->selectedItems().isEmpty());
        QVERIFY(prompter_->Shown.isEmpty());
    }

    void NoMatchedActuatorSaysSoFirst() {
        Example("pick-and-place.tsp");
        for (MotionSeg& segment : state_->Motions)
            for (LoadForce& load : segment.Loads)
                load.Load *= 1000;
        QVERIFY(Enter());
        QCOMPARE(prompter_->Shown, QStringList{Text(Msg::NoMatchingActuators)});
        QVERIFY(!screen_->MatchingView());
        QVERIFY(!screen_->NoMatch()->isHidden() && !screen_->WhyNoGood()->isHidden());
        QVERIFY(screen_->ViewMatching()->isHidden());
        QCOMPARE(screen_->ListActuators()->count(), 0);
        screen_->btnNext_Click();
        QCOMPARE(prompter_->Shown.last(), Text(Msg::NoMatchingActuators));
        QVERIFY(nav_->Opened.empty());

        // Why Failed wants a failed actuator picked, then opens for it.
        screen_->WhyNoGood_Click();
        QCOMPARE(prompter_->Shown.last(), Text(Msg::SelectActuator));
        screen_->NoMatch()->setCurrentRow(1);
        screen_->WhyNoGood_Click();
        QCOMPARE(opened_, QStringList{QStringLiteral("why")});
        QCOMPARE(state_->ChosenResult.DisplayName, Record(screen_->NoMatch(), 1).DisplayName);
    }

    void NoFailedActuatorHidesItsList() {
        Example("pick-and-place.tsp");
        state_->CurApp.Carrier = {1, 0};
        for (MotionSeg& segment : state_->Motions) {
            segment.MaxVel = std::min(segment.MaxVel, 10.0f);
            segment.Loads.clear();
        }
        QVERIFY(Enter(SORVANTIS_FIXTURE_CATALOG));
        QCOMPARE(screen_->NoMatch()->count(), 0);
        QVERIFY(screen_->ListActuators()->count() > 0);
        QVERIFY(screen_->ViewNoMatch()->isHidden());
    }

    // The graphs and the approximate profile need a picked actuator in the list shown.
    void GraphButtonsNeedAChoice() {
        Example("pick-and-place.tsp");
        QVERIFY(Enter());
        screen_->ViewSpecs_Click();
        screen_->BeltThrust_Click();
        screen_->ViewProfile_Click();
        QCOMPARE(prompter_->Shown, QStringList(3, Text(Msg::SelectActuator)));
        QVERIFY(opened_.isEmpty());

        screen_->ListActuators()->setCurrentRow(1);
        screen_->ViewSpecs_Click();
        screen_->BeltThrust_Click();
        screen_->ViewProfile_Click();
        QCOMPARE(opened_, (QStringList{QStringLiteral("moments"), QStringLiteral("thrust"),
                                       QStringLiteral("motion")}));
        QCOMPARE(state_->ChosenResult.DisplayName, Record(screen_->ListActuators(), 1).DisplayName);

        // The failed view with its own choice: the graphs follow it.
        screen_->ViewNoMatch_Click();
        screen_->NoMatch()->setCurrentRow(2);
        screen_->ViewSpecs_Click();
        QCOMPARE(state_->ChosenResult.DisplayName, Record(screen_->NoMatch(), 2).DisplayName);
    }

    void RefusalsSendTheUserBack() {
        // A stroke that is not above 0: the orientation screen's own words, and that screen.
        Example("pick-and-place.tsp");
        state_->CurApp.StrokeLength = 0;
        QVERIFY(!Enter());
        QCOMPARE(prompter_->Shown, QStringList{Text(Msg::SelectOrientationAndStroke)});
        QCOMPARE(nav_->Opened, std::vector<int>{Screen::Orientation});

        // A catalog that cannot be read: its name, and back to the profile, nothing lost.
        Example("pick-and-place.tsp");
        const size_t segments = state_->Motions.size();
        prompter_->Shown.clear();
        nav_->Opened.clear();
        QVERIFY(!Enter("/nonexistent/Sorvant.db"));
        QCOMPARE(prompter_->Shown.size(), 1);
        QVERIFY(prompter_->Shown[0].contains(QStringLiteral("could not be read")));
        QVERIFY(prompter_->Shown[0].contains(QStringLiteral("/nonexistent/Sorvant.db")));
        QCOMPARE(nav_->Opened, std::vector<int>{Screen::Profile});
        QCOMPARE(state_->Motions.size(), segments);
        QCOMPARE(state_->CurApp.CurrentScreen, Screen::Profile);
        QVERIFY(!state_->FormLoading);
    }

    void FrenchCaptions() {
        Example("pick-and-place.tsp", Language::French);
        QVERIFY(Enter());
        QCOMPARE(screen_->windowTitle(), QStringLiteral("Résultats"));
        QCOMPARE(screen_->WhyNoGood()->text().remove(QLatin1Char('&')),
                 QStringLiteral("Raisons de l'échec"));
        QCOMPARE(screen_->ViewSpecs()->toolTip(),
                 QStringLiteral("Graphiques des moments et des charges"));
        // The disclaimer is the same in every language.
        QVERIFY(screen_->Disclaimer()->text().startsWith(QStringLiteral("The listed actuators")));
        // French captions that start alike still get keys of their own.
        CheckMnemonics(MnemonicCaptions(screen_.get()), {}, QStringLiteral("PneumResults: "));
    }

    void WhyFailedListsEveryCheck() {
        Example("pick-and-place.tsp");
        QVERIFY(Enter());
        screen_->ViewNoMatch_Click();
        // SVA06 fails three checks; the other eight texts are pass texts.
        const ActResult& record = Record(screen_->NoMatch(), 0);
        pnWhyFailed window(*state_);
        QCOMPARE(window.LookingAt()->text(), QString::fromStdString(record.DisplayName));
        const QStringList lines = window.Reasons()->toPlainText().split(QStringLiteral("\n"));
        QCOMPARE(lines.size(), CheckCount);
        QCOMPARE(lines[1].trimmed(), QStringLiteral("Failed Moment in Y  22.2 lbin > 20.0 lbin"));
        QCOMPARE(lines[0].trimmed(), QStringLiteral("Passed Moment in X"));
        QVERIFY(window.LoadFactor()->text().endsWith(QStringLiteral(" > 1.0  Failed")));
        QVERIFY(window.Reasons()->isReadOnly());
    }

    void LoadFactorLineLeavesOutZeroRatings() {
        AppState state;
        LoadLanguages(state);
        ActResult r;
        r.Moment = {10, 20, 30};
        r.Force = {0, 5, 40};
        r.Rating = {100, 100, 100, 0, 100};
        r.LoadFactorLimit = 1.5f;
        r.LoadFactorText = "Passed Load Factor";
        QCOMPARE(LoadFactorLine(r, state),
                 QStringLiteral("Mx 0.1 + My 0.2 + Mz 0.3 + Fz 0.4 <= 1.5  Passed"));
        r.Rating[3] = 50;
        r.LoadFactorText = "FAILED Load and Moment Combination Factor    1.1 > 1";
        QCOMPARE(LoadFactorLine(r, state),
                 QStringLiteral("Mx 0.1 + My 0.2 + Mz 0.3 + Fy 0.1 + Fz 0.4 > 1.5  Failed"));
    }
};

QTEST_MAIN(ResultsTest)
#include "results_test.moc"
