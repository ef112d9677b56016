// The accessories screen: the homing rule for shocks in both unit systems and catalog
// positions, the metric actuator's port, the switch list, and what the screen shows and stores
// when it opens.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QtTest>
#include <memory>
#include <vector>

#include "core/units.h"
#include "quote/SVAcc.h"
#include "screenchecks.h"
#include "scriptedprompter.h"
#include "text/svdata.h"
#include "text/texts.h"
#include "widgets/numericfield.h"

using namespace sorvantis;

// Each test slot starts from a fresh prompter, a recording navigator and an English state. The
// screen is built only when a test calls Open, after the state has been arranged.
class AccessoriesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AppState> state_;
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<RecordingNavigator> nav_;
    std::unique_ptr<SVAcc> screen_;

    // Also places the application at Results as both current and furthest step, so a test can see
    // that opening the accessories screen moves only the current step.
    void Prepare(UnitSystem units, Language language = Language::English) {
        state_ = std::make_unique<AppState>();
        state_->Settings.UnitSystem = units;
        state_->Settings.Language = language;
        state_->CurUnits = SetUnitLabels(units);
        LoadLanguages(*state_);
        state_->CurApp.CurrentScreen = Screen::Results;
        state_->CurApp.FurthestStep = Screen::Results;
    }
    // Builds the screen from the state, prompter and navigator. Calling it again replaces the
    // previous screen.
    void Open() { screen_ = std::make_unique<SVAcc>(ScreenContext{*state_, *prompter_, *nav_}); }
    // Types `text` into the homing load as a user would.
    void TypeLoad(const QString& text) {
        // Selecting first makes the typed text replace the field's contents instead of being added
        // to them.
        screen_->HomeLoad()->selectAll();
        QTest::keyClicks(screen_->HomeLoad(), text);
    }

private slots:
    // Qt test mode points QStandardPaths at test locations, so the user's own locations are not
    // used.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        prompter_ = std::make_unique<ScriptedPrompter>();
        nav_ = std::make_unique<RecordingNavigator>();
        Prepare(UnitSystem::English);
    }
    // Destroys the screen before the next init replaces the objects it was built with.
    void cleanup() { screen_.reset(); }

    // Shocks are needed only above a limit that depends on the catalog row and the unit system: 60
    // lb or 27.2 kg for row 0, and 150 lb or 68 kg for row 1. A load equal to the limit needs
    // none, and row 2 needs none even at 5000.
    void ShockRuleByUnitsAndCatalogPosition_data() {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("load");
        QTest::addColumn<bool>("needed");
        QTest::newRow("lb, first row, at the limit") << false << 0 << "60" << false;
        QTest::newRow("lb, first row, above") << false << 0 << "60.1" << true;
        QTest::newRow("lb, second row, at the limit") << false << 1 << "150" << false;
        QTest::newRow("lb, second row, above") << false << 1 << "150.1" << true;
        QTest::newRow("kg, first row, at the limit") << true << 0 << "27.2" << false;
        QTest::newRow("kg, first row, above") << true << 0 << "27.3" << true;
        QTest::newRow("kg, second row, at the limit") << true << 1 << "68" << false;
        QTest::newRow("kg, second row, above") << true << 1 << "68.1" << true;
        QTest::newRow("third row, any load") << false << 2 << "5000" << false;
    }
    void ShockRuleByUnitsAndCatalogPosition() {
        QFETCH(bool, metric);
        QFETCH(int, row);
        QFETCH(QString, load);
        QFETCH(bool, needed);
        Prepare(metric ? UnitSystem::Metric : UnitSystem::English);
        state_->ChosenResult.CatalogRow = row;
        Open();
        // The shock options stay hidden until a load has been typed.
        QVERIFY(screen_->ShockOptions()->isHidden());
        TypeLoad(load);
        QCOMPARE(state_->CurApp.HomeLoad, load.toFloat());
        QCOMPARE(!screen_->ShockOptions()->isHidden(), needed);
        // When shocks become needed, option 1 is stored and its button is checked without a click.
        QCOMPARE(state_->CurApp.ShockOption, needed ? 1 : 0);
        QCOMPARE(screen_->NeedShock(1)->isChecked(), needed);
    }

    void ChosenShockStaysWhileNeeded() {
        state_->ChosenResult.CatalogRow = 0;
        Open();
        TypeLoad(QStringLiteral("70"));
        screen_->NeedShock(2)->click();
        QCOMPARE(state_->CurApp.ShockOption, 2);
        // A load raised on (70 to 700) keeps the choice.
        screen_->HomeLoad()->end(false);
        QTest::keyClicks(screen_->HomeLoad(), QStringLiteral("0"));
        QCOMPARE(state_->CurApp.HomeLoad, 700.0f);
        QCOMPARE(state_->CurApp.ShockOption, 2);
        QVERIFY(screen_->NeedShock(2)->isChecked());
        // 10 is below the limit, so the choice resets to 0 and the options hide.
        TypeLoad(QStringLiteral("10"));
        QCOMPARE(state_->CurApp.ShockOption, 0);
        QVERIFY(screen_->ShockOptions()->isHidden());
    }

    // Choosing the metric actuator stores port 2 and shows the ports. Clearing it stores 0, hides
    // the ports and unchecks both.
    void MetricActuatorPorts() {
        Open();
        QVERIFY(screen_->MetricPorts()->isHidden());
        screen_->ChooseMetric()->click();
        QCOMPARE(state_->CurApp.MetricPort, 2);
        QVERIFY(!screen_->MetricPorts()->isHidden());
        QVERIFY(screen_->MetricPort(2)->isChecked());
        screen_->MetricPort(1)->click();
        QCOMPARE(state_->CurApp.MetricPort, 1);
        screen_->ChooseMetric()->click();
        QCOMPARE(state_->CurApp.MetricPort, 0);
        QVERIFY(screen_->MetricPorts()->isHidden());
        QVERIFY(!screen_->MetricPort(1)->isChecked() && !screen_->MetricPort(2)->isChecked());

        // A stored port shows as it was.
        state_->CurApp.MetricPort = 1;
        // Reopening with port 1 stored checks the metric actuator and keeps port 1.
        Open();
        QVERIFY(screen_->ChooseMetric()->isChecked());
        QVERIFY(screen_->MetricPort(1)->isChecked());
        QCOMPARE(state_->CurApp.MetricPort, 1);
    }

    // Add needs both a switch and a lead type chosen. A stored record holds the two list indexes,
    // so {1, 1} is switch 1 with lead 1.
    void SwitchesAreAddedAndRemoved() {
        Open();
        // Nothing chosen yet: Add does nothing.
        screen_->AddSwitch()->click();
        screen_->SwitchSelection()->setCurrentIndex(1);
        screen_->AddSwitch()->click();
        QVERIFY(state_->CurApp.Switches.empty());
        QCOMPARE(screen_->SwitchesAdded()->count(), 0);

        screen_->LeadTypes()->setCurrentIndex(1);
        screen_->AddSwitch()->click();
        screen_->AddSwitch()->click();
        const QString line = QStringLiteral("Reed Switch - Form A with a 5 m (16.4 ft) Lead QD");
        QCOMPARE(screen_->SwitchesAdded()->count(), 2);
        QCOMPARE(screen_->SwitchesAdded()->item(0)->text(), line);
        QCOMPARE(screen_->SwitchesAdded()->item(1)->text(), line);
        QCOMPARE(state_->CurApp.Switches, (std::vector<SwitchChoice>{{1, 1}, {1, 1}}));

        screen_->SwitchSelection()->setCurrentIndex(4);
        screen_->LeadTypes()->setCurrentIndex(0);
        screen_->AddSwitch()->click();
        // Remove needs a highlighted line; then the records after it move down.
        screen_->RemoveSwitch()->click();
        QCOMPARE(state_->CurApp.Switches.size(), size_t{3});
        screen_->SwitchesAdded()->setCurrentRow(0);
        screen_->RemoveSwitch()->click();
        QCOMPARE(state_->CurApp.Switches, (std::vector<SwitchChoice>{{1, 1}, {4, 0}}));
        QCOMPARE(screen_->SwitchesAdded()->item(1)->text(),
                 QStringLiteral("Hall -Effect - Sourcing with a 5 m (16.4 ft) Lead"));
    }

    // Opening copies the stored counts into the fields and shows the required supports and
    // included T-nuts from the chosen result as text.
    void OpeningShowsTheApplication() {
        AppInfo& app = state_->CurApp;
        app.MountingPlates = 2;
        app.TubeSupports = 3;
        app.TNuts = 8;
        app.Keypad = 1;
        app.Cable = 0;
        app.Switches = {{0, 0}, {3, 2}}; // an older file's third lead type
        state_->ChosenResult.SupportsRequired = 4;
        state_->ChosenResult.TNutsIncluded = 6;
        Open();
        QCOMPARE(screen_->MPs()->Value(), 2.0);
        QCOMPARE(screen_->TubeSupports()->Value(), 3.0);
        QCOMPARE(screen_->TNuts()->Value(), 8.0);
        QCOMPARE(screen_->SupportsRequired()->text(), QStringLiteral("4"));
        QCOMPARE(screen_->TNutsIncluded()->text(), QStringLiteral("6"));
        QVERIFY(screen_->Keypad()->isChecked() && !screen_->Cable()->isChecked());
        // Opening rewrites the older lead type 2 as 1 in the stored application.
        QCOMPARE(app.Switches[1].LeadType, 1);
        QCOMPARE(screen_->SwitchesAdded()->item(1)->text(),
                 QStringLiteral("Hall -Effect - Sinking with a 5 m (16.4 ft) Lead QD"));
        // The lists show the last stored switch.
        QCOMPARE(screen_->SwitchSelection()->currentIndex(), 3);
        QCOMPARE(screen_->LeadTypes()->currentIndex(), 1);
        QCOMPARE(app.CurrentScreen, Screen::Accessories);
        QCOMPARE(app.FurthestStep, Screen::Results);
        // Opening updates the menu once and clears FormLoading.
        QCOMPARE(nav_->MenuUpdates, 1);
        QVERIFY(!state_->FormLoading);

        // Every choice is written through.
        QTest::keyClicks(screen_->MPs(), QStringLiteral("5"));
        QCOMPARE(app.MountingPlates, 25);
        screen_->Cable()->click();
        QCOMPARE(app.Cable, 1);

        // Next and Previous each ask the navigator for a screen, and the navigator records the
        // order.
        screen_->btnNext_Click();
        screen_->btnPrevious_Click();
        QCOMPARE(nav_->Opened, (std::vector<int>{Screen::SizingReport, Screen::Results}));
    }

    // In French with metric units, the title, the switch line and the captions come from the
    // store, and the load unit is the metric label. The captions are compared with their &
    // mnemonic markers removed.
    void FrenchTextsAndKeys() {
        Prepare(UnitSystem::Metric, Language::French);
        state_->CurApp.Switches = {{1, 0}};
        Open();
        QCOMPARE(screen_->windowTitle(), QStringLiteral("Fixations, accessoires et détecteurs"));
        QCOMPARE(
            screen_->SwitchesAdded()->item(0)->text(),
            QString::fromStdString(Translated(269) + " " + Translated(422) + " " + Translated(19)));
        QCOMPARE(screen_->findChild<QLabel*>(QStringLiteral("LoadUnit"))->text(),
                 QStringLiteral("kg"));
        QCOMPARE(screen_->ChooseMetric()->text().remove(QLatin1Char('&')),
                 QStringLiteral("Actionneur métrique"));
        QCOMPARE(screen_->NeedShock(2)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Deux amortisseurs"));
        CheckMnemonics(MnemonicCaptions(screen_.get()), {}, QStringLiteral("SVAcc: "));
    }

private:
    // Opens the default store for each call and gives "?" when the number has no row.
    static std::string Translated(int number) {
        SVData store;
        return store.Translate(number, "?");
    }
};

// QTEST_MAIN supplies main for the slots. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(AccessoriesTest)
#include "accessories_test.moc"
