// The report pages after the sizing report: the data report's values, orientation text, peak
// loading and notes in both unit systems and languages, its two fields written through without
// double quotes; the motion data table and the load table over a hand-made step table, their
// chart, headers, fixed cells and growth; the three pages' navigation and print header. A
// sized example checks the pages against a real run.
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QValueAxis>
#include <QtTest>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "core/appfile.h"
#include "core/datetime.h"
#include "core/fileio.h"
#include "core/units.h"
#include "profile/kinematics.h"
#include "reports/DataReport.h"
#include "reports/PrintLoads.h"
#include "reports/PrintMotion.h"
#include "reports/reportsheet.h"
#include "screenchecks.h"
#include "scriptedprompter.h"
#include "sizing/sizing.h"
#include "text/messages.h"
#include "text/svdata.h"
#include "text/texts.h"

using namespace sorvantis;

namespace {

// Builds a weight element: IsLoad is set, Load is the weight and Centre is where it acts. Every
// other member, Force included, keeps its default, so callers that also need a force (the peak
// "Part" in Chosen) set it afterwards.
LoadForce Load(float load, std::array<float, 3> centre, const char* description) {
    LoadForce element;
    element.IsLoad = true;
    element.Load = load;
    element.Centre = centre;
    element.Description = description;
    return element;
}

// Builds a pure force element. IsLoad and Load are left at their defaults, so the load table shows
// "0.00" in its Load column for these rows.
LoadForce Force(std::array<float, 3> force, const char* description) {
    LoadForce element;
    element.Force = force;
    element.Description = description;
    return element;
}

// A chosen actuator whose peak loading is the second segment: a load of 10 lb and a force of
// (4.5, 0, -1) beside the load's own (1, 2, 3), at 80 psi. Three segments; the third has two
// elements, the second none. Its step table: 10, 10 and 0 in/s over 1, 2 and 1 s, a dwell of
// 2 s, then a step of no duration that jumps to 5 in/s, and a last one back to 0 in 1 s.
std::unique_ptr<AppState> Chosen(UnitSystem units = UnitSystem::English,
                                 Language language = Language::English) {
    // The unit system, language and unit labels are all set here, before any page is built. Pages
    // are built from this state later, so they pick up whichever language and units the test asked
    // for.
    auto state = std::make_unique<AppState>();
    state->Settings.UnitSystem = units;
    state->Settings.Language = language;
    state->CurUnits = SetUnitLabels(units);
    LoadLanguages(*state);
    AppInfo& app = state->CurApp;
    app.CurrentScreen = Screen::SizingReport;
    app.StrokeLength = 36.5f;
    app.Orientation = Orientation::HorizontalUp;
    app.StrokeUsed = 30.1234f;
    app.HomeLoad = 12.5f;
    // PeakSegment is zero-based: 1 is the second segment, and the data report titles its frame
    // "#2" (PeakSegment + 1).
    app.PeakSegment = 1;
    app.Engineer = "Ann Lee";
    // Stored with CR LF. The description field shows it as a single "\n", and editing must write
    // CR LF back, as fieldsWriteThroughWithoutQuotes checks.
    app.Description = "Pick\r\nand place";
    app.FileRef = "cell-4.tsp";
    app.OrderString = "SVB20-36-S";

    // In segment 1 (the peak), the "Part" weight also carries a force of (1, 2, 3). Added to the
    // "Push" force (4.5, 0, -1), that gives the report's summed forces "5.50, 2.00, 2.00". Its
    // load stays "10.00" because the force element has no load.
    state->Motions.resize(3);
    state->Motions[0].Loads = {Load(12.5f, {1, 2, 3}, "Gripper")};
    MotionSeg& peak = state->Motions[1];
    peak.PressureAvail = 80;
    LoadForce weight = Load(10, {0, 0, 0}, "Part");
    weight.Force = {1, 2, 3};
    peak.Loads = {weight, Force({4.5f, 0, -1}, "Push")};
    state->Motions[2].Loads = {Load(3, {0.5f, 0, -1}, "Part"),
                               Force({10.25f, -2.5f, 0.125f}, "Push")};

    // The values are picked to test rounding, e.g. 3.456 s shows as "3.46", 25.25 as "25.3", 8.125
    // as "8.13", 1.25 s cool time as "1.3". PeakTension is kept in lbf, so 100 becomes "444.84" N
    // in metric.
    ActResult& r = state->ChosenResult;
    r.CycleTime = 3.456f;
    r.PeakSpeed = 25.25f;
    r.Moment = {12.34f, -5.06f, 0};
    r.UnitWeight = 8.125f;
    r.PeakTension = 100;
    r.ExtraCycleTime = 1.25f;
    r.AirUsage = 0.456f;
    // StepTableRow selects MotionTables[1], the "own" table. The decoy at index 0, with its 99
    // in/s and 9 s, would show up in the grid or chart if the wrong row were read.
    r.StepTableRow = 1;
    MotionTable other;
    other.Time = {0, 9};
    other.Speed = {0, 99};
    other.SegIndex = {0, 0};
    // Index 0 is the start point, so only indexes 1 to 6 become rows. SegIndex assigns steps 1–3
    // to segment 1 and steps 4–6 to segment 3. Segment 2 gets no step, so its load-table rows list
    // none, while segment 1 lists "1 2 3 ".
    MotionTable own;
    own.Time = {0, 1, 2, 1, 2, 0, 1};
    own.Speed = {0, 10, 10, 0, 0, 5, 0};
    own.SegIndex = {0, 0, 0, 0, 2, 2, 2};
    state->MotionTables = {other, own};
    return state;
}

// A missing label gives a "<no name>" marker instead of a null dereference. A wrongly named label
// then fails the comparison and shows which name was looked up.
QString Text(const QWidget* page, const char* name) {
    const auto* label = page->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Empty cells come back as empty strings, so a whole row can be compared as one list. Blank step
// lists in the load table compare as "".
QStringList Row(const QTableWidget* grid, int row) {
    QStringList cells;
    for (int c = 0; c < grid->columnCount(); ++c)
        cells << (grid->item(row, c) ? grid->item(row, c)->text() : QString());
    return cells;
}

// Expects every column to have a header item, because the result is dereferenced directly.
QStringList Headers(const QTableWidget* grid) {
    QStringList headers;
    for (int c = 0; c < grid->columnCount(); ++c)
        headers << grid->horizontalHeaderItem(c)->text();
    return headers;
}

} // namespace

// Each page under test is built on its own AppState, while the prompter and navigator are shared.
// init resets them, so every test starts with empty records of messages shown, screens opened and
// closed, and menu updates.
class ReportPagesTest : public QObject {
    Q_OBJECT

private:
    ScriptedPrompter prompter_;
    RecordingNavigator nav_;

    // Ties a state to the shared prompter and navigator. This lets pages report prompts and
    // navigation into the records the tests inspect.
    ScreenContext Context(AppState& state) { return {state, prompter_, nav_}; }

private slots:
    // Qt's test mode redirects the standard locations to test directories, so nothing the pages
    // read or write touches the user's real settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        // Fresh objects replace the previous test's records. Otherwise counts such as MenuUpdates
        // and Closed would add up across tests.
        prompter_ = ScriptedPrompter();
        nav_ = RecordingNavigator();
    }

    // Every value with its picture and unit label; the belt tension, kept in lbf, is shown in
    // newtons in metric units (100 x 4.4484).
    void dataReportValues() {
        // Both unit systems use the same stored numbers. Apart from the belt tension, the expected
        // values are identical; only the unit labels differ.
        for (UnitSystem units : {UnitSystem::English, UnitSystem::Metric}) {
            auto state = Chosen(units);
            DataReport page(Context(*state));
            const bool metric = units == UnitSystem::Metric;
            const struct {
                const char* Name;
                QString Value;
                QString Unit;
            } rows[] = {
                {"Stroke", "36.5", metric ? "mm" : "in"},
                {"HomeLoad", "12.50", metric ? "kg" : "lb"},
                {"Load", "10.00", metric ? "kg" : "lb"},
                {"Moments", "12.3, -5.1, 0.0", metric ? "N-m" : "lbin"},
                {"Forces", "5.50, 2.00, 2.00", metric ? "N" : "lbf"},
                {"Pressure", "80.0", metric ? "bars" : "psi"},
                {"StrokeUsed", "30.123", metric ? "mm" : "in"},
                {"CycleTime", "3.46", "s"},
                {"PeakSpeed", "25.3", metric ? "mm/s" : "in/s"},
                {"Weight", "8.13", metric ? "kg" : "lb"},
                {"BeltThrust", metric ? "444.84" : "100.00", metric ? "N" : "lbf"},
                {"CoolTime", "1.3", "s"},
                {"AirUsage", "0.46", metric ? "sccm" : "scfm"},
            };
            // Each entry names two labels, "txt" + name for the value and name + "Unit" for its
            // label, so both must exist on the page with exactly these names.
            for (const auto& row : rows) {
                const QByteArray name(row.Name);
                QCOMPARE(Text(&page, "txt" + name), row.Value);
                QCOMPARE(Text(&page, name + "Unit"), row.Unit);
            }
            QCOMPARE(page.fraPeakLoading()->title(), QStringLiteral("Peak Loading in Profile #2"));
            QCOMPARE(Text(&page, "txtOrientation"), QStringLiteral("Horizontal Up"));
            QCOMPARE(Text(&page, "txtFile"), QStringLiteral("cell-4.tsp"));
            QCOMPARE(Text(&page, "txtOrderString"), QStringLiteral("SVB20-36-S"));
            QCOMPARE(page.txtEngineer()->text(), QStringLiteral("Ann Lee"));
            QCOMPARE(page.txtDescription()->toPlainText(), QStringLiteral("Pick\nand place"));
            QCOMPARE(Text(&page, "lblVersion"), QStringLiteral("Vers. 3.017"));
            QCOMPARE(Text(&page, "lblSeeNote"), QStringLiteral("See Note Below"));
        }
    }

    // The orientation column is an int, so the Orientation values are streamed in as integers and
    // assigned back unchanged.
    void orientationText_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("french");
        QTest::addColumn<QString>("text");
        QTest::newRow("horizontal up") << Orientation::HorizontalUp << false << "Horizontal Up";
        QTest::newRow("horizontal down, French")
            << Orientation::HorizontalDown << true << "Horizontal, chariot en bas";
        QTest::newRow("side") << Orientation::Side << false << "Side";
        QTest::newRow("vertical, French") << Orientation::Vertical << true << "Vertical";
        // Only Other spells out the incline and tilt set by the test (30 and 0), and its spacing
        // differs between the English and French forms. None gives an empty text.
        QTest::newRow("other") << Orientation::Other << false << "Incline  30.0   Tilt  0.0";
        QTest::newRow("other, French")
            << Orientation::Other << true << "Inclinaison 30.0 Rotation 0.0";
        QTest::newRow("none") << Orientation::None << false << "";
    }

    // An "Other" orientation is told by its angles, not by a name.
    void orientationText() {
        // Incline and tilt are set on every row. The rows that are not "Other" then show the
        // orientation's name is used instead of the angles.
        QFETCH(int, orientation);
        QFETCH(bool, french);
        QFETCH(QString, text);
        auto state = Chosen(UnitSystem::English, french ? Language::French : Language::English);
        state->CurApp.Orientation = orientation;
        state->CurApp.Incline = 30;
        state->CurApp.ActuatorTilt = 0;
        DataReport page(Context(*state));
        QCOMPARE(Text(&page, "txtOrientation"), text);
    }

    // The test appends a dwell segment at index 3, with 60 psi and no elements. Index 3 therefore
    // shows "#4" and 60.0. Index 7 lies past the end, so pressure is 0.0. With -1 the title
    // becomes "#0", which is -1 + 1.
    void peakSegmentWithoutElements_data() {
        QTest::addColumn<int>("segment");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("pressure");
        QTest::newRow("no elements") << 3 << "Peak Loading in Profile #4"
                                     << "60.0";
        QTest::newRow("past the last") << 7 << "Peak Loading in Profile #8"
                                       << "0.0";
        QTest::newRow("none") << -1 << "Peak Loading in Profile #0"
                              << "0.0";
    }

    // A peak segment without elements, or one the profile does not have, shows nothing loaded.
    void peakSegmentWithoutElements() {
        // In each case the load and summed forces come out as zero, whether the segment exists but
        // is empty or does not exist.
        QFETCH(int, segment);
        QFETCH(QString, frame);
        QFETCH(QString, pressure);
        auto state = Chosen();
        MotionSeg dwell;
        dwell.PressureAvail = 60;
        state->Motions.push_back(dwell);
        state->CurApp.PeakSegment = segment;
        DataReport page(Context(*state));
        QCOMPARE(page.fraPeakLoading()->title(), frame);
        QCOMPARE(Text(&page, "txtLoad"), QStringLiteral("0.00"));
        QCOMPARE(Text(&page, "txtForces"), QStringLiteral("0.00, 0.00, 0.00"));
        QCOMPARE(Text(&page, "txtPressure"), pressure);
    }

    // SupportsRequired is always 3. Ordering 3 raises no note, while ordering 2 or 0 raises the
    // tube-support line, in French for the French row.
    void notes_data() {
        QTest::addColumn<bool>("coolTime");
        QTest::addColumn<int>("ordered");
        QTest::addColumn<bool>("french");
        QTest::addColumn<QStringList>("notes");
        const QString fewer =
            QStringLiteral("Remarque : le nombre de supports intermédiaires commandés est "
                           "inférieur au nombre requis");
        QTest::newRow("nothing to say") << false << 3 << false << QStringList();
        QTest::newRow("cooling") << true << 3 << false << QStringList{"cooling"};
        QTest::newRow("supports") << false << 2 << false
                                  << QStringList{"Order at least 3 tube supports"};
        QTest::newRow("supports, French") << false << 0 << true << QStringList{fewer};
        QTest::newRow("both") << true << 2 << false
                              << QStringList{"cooling", "Order at least 3 tube supports"};
    }

    // Brake cooling (message 71) and too few tube supports each add a line; "cooling" stands
    // for the message in the language of the page.
    void notes() {
        QFETCH(bool, coolTime);
        QFETCH(int, ordered);
        QFETCH(bool, french);
        QFETCH(QStringList, notes);
        auto state = Chosen(UnitSystem::English, french ? Language::French : Language::English);
        state->ChosenResult.NeedsCoolTime = coolTime;
        state->ChosenResult.SupportsRequired = 3;
        state->CurApp.TubeSupports = ordered;
        // Swaps the "cooling" placeholder for the brake-cooling message from the state's own
        // texts. Since the state was built in the row's language, the expected text matches the
        // page.
        notes.replaceInStrings(
            QStringLiteral("cooling"),
            QString::fromStdString(state->Texts[static_cast<size_t>(Msg::BrakeCoolingNote)]));
        DataReport page(Context(*state));
        // The notes are joined with "\n", one per line. An empty list has to give an empty label.
        QCOMPARE(page.txtNotes()->text(), notes.join(QLatin1Char('\n')));
    }

    // Both fields store each change at once, typed or pasted, without the double quote; the
    // description keeps its line breaks as CR LF. Opening the page changes neither.
    void fieldsWriteThroughWithoutQuotes() {
        // Before any edits, the state still holds exactly what Chosen stored, which shows that
        // building the page writes nothing back.
        auto state = Chosen();
        DataReport page(Context(*state));
        const AppInfo& app = state->CurApp;
        QCOMPARE(app.Engineer, std::string("Ann Lee"));
        QCOMPARE(app.Description, std::string("Pick\r\nand place"));

        QLineEdit* engineer = page.txtEngineer();
        // With everything selected, typing replaces the old name. The stored value drops both
        // double quotes: "Bo \"B\" Ek" is stored as "Bo B Ek".
        engineer->selectAll();
        QTest::keyClicks(engineer, QStringLiteral("Bo \"B\" Ek"));
        QCOMPARE(app.Engineer, std::string("Bo B Ek"));
        // Pasting " \"Jr\"" adds " Jr". The quotes are removed from both the stored value and the
        // text the field shows.
        QApplication::clipboard()->setText(QStringLiteral(" \"Jr\""));
        engineer->paste();
        QCOMPARE(app.Engineer, std::string("Bo B Ek Jr"));
        QCOMPARE(engineer->text(), QStringLiteral("Bo B Ek Jr"));

        QPlainTextEdit* description = page.txtDescription();
        // Return at the end of the text becomes CR LF in the stored description, and the quote in
        // 12" is dropped. The value then ends "\r\n12 tray".
        description->moveCursor(QTextCursor::End);
        QTest::keyClick(description, Qt::Key_Return);
        QTest::keyClicks(description, QStringLiteral("12\" tray"));
        QCOMPARE(app.Description, std::string("Pick\r\nand place\r\n12 tray"));
        QApplication::clipboard()->setText(QStringLiteral("\"x\""));
        description->paste();
        QCOMPARE(app.Description, std::string("Pick\r\nand place\r\n12 trayx"));
    }

    // The captions without a French text of the system's have one of ours.
    void dataReportFrenchCaptions() {
        // Metric and French together. The belt tension row also checks the 444.84 N conversion
        // under the French page.
        auto state = Chosen(UnitSystem::Metric, Language::French);
        DataReport page(Context(*state));
        const std::pair<QString, QString> cases[] = {
            {page.windowTitle(), QStringLiteral("Rapport de données")},
            {Text(&page, "lblEngineer"), QStringLiteral("Calcul effectué par :")},
            {Text(&page, "lblEntered"), QStringLiteral("Données saisies de l'application")},
            {Text(&page, "lblBeltThrust"), QStringLiteral("Effort de pointe sur la courroie")},
            {Text(&page, "lblSeeNote"), QStringLiteral("Voir la remarque ci-dessous")},
            {Text(&page, "lblComputed"), QStringLiteral("Résultats calculés")},
            {page.fraPeakLoading()->title(), QStringLiteral("Chargement de pointe au profil #2")},
            {page.txtEngineer()->toolTip(),
             QStringLiteral("Nom de la personne ayant effectué le calcul")},
            {page.txtDescription()->toolTip(), QStringLiteral("Description de l'application")},
            {AccessibleName(page.findChild<QLabel*>(QStringLiteral("txtBeltThrust"))),
             QStringLiteral("Effort de pointe sur la courroie")},
            {Text(&page, "txtBeltThrust"), QStringLiteral("444.84")},
        };
        // Each pair puts what the page shows next to the French text it should have, and the first
        // mismatch fails the test.
        for (const auto& [shown, french] : cases)
            QCOMPARE(shown, french);
    }

    // One row per step after the start point: the acceleration into it, its ending speed and
    // time, the distance it covers, and the totals. A step of no duration shows no
    // acceleration. The chart runs along the elapsed time at the end of each step.
    void motionTable() {
        // The rows follow from the step table. Step 1 goes from 0 to 10 in/s in 1 s, giving
        // acceleration 10, distance 5 (mean speed × time), totals 5 in and 1 s. Step 2 cruises for
        // 2 s: 20 in, totals 25 and 3. Step 5 lasts 0 s, so acceleration reads 0.00 and distance
        // 0.0 while the speed jumps to 5.
        auto state = Chosen();
        PrintMotion page(Context(*state));
        QTableWidget* grid = page.Tabled();
        const QStringList rows[] = {
            {"1", "10.00", "10.00", "1.0", "5.0", "5.00", "1.00"},
            {"2", "0.00", "10.00", "2.0", "20.0", "25.00", "3.00"},
            {"3", "-10.00", "0.00", "1.0", "5.0", "30.00", "4.00"},
            {"4", "0.00", "0.00", "2.0", "0.0", "30.00", "6.00"},
            {"5", "0.00", "5.00", "0.0", "0.0", "30.00", "6.00"},
            {"6", "-5.00", "0.00", "1.0", "2.5", "32.50", "7.00"},
        };
        QCOMPARE(grid->rowCount(), static_cast<int>(std::size(rows)));
        for (int r = 0; r < grid->rowCount(); ++r)
            QCOMPARE(Row(grid, r), rows[r]);
        QCOMPARE(Headers(grid),
                 (QStringList{"Segment Number", "Acceleration        (in/s^2)",
                              "Ending Velocity (in/s)", "Time         (s)", "Distance Moved (in)",
                              "Absolute Distance (in)", "Absolute Time (s)"}));

        // The chart has one point per table entry, start point included: 7 points for 6 rows. The
        // zero-length step 5 repeats x = 6, which draws the jump as a vertical line.
        QList<qreal> times;
        for (const QPointF& point : page.Motion()->points())
            times << point.x();
        QCOMPARE(times, (QList<qreal>{0, 1, 3, 4, 6, 6, 7}));
        QCOMPARE(page.TimeAxis()->titleText(), QStringLiteral("Time (s)"));
        QCOMPARE(page.VelocityAxis()->titleText(), QStringLiteral("Velocity (in/s)"));

        // Only the last row's last cell keeps the normal look.
        const int last = grid->rowCount() - 1;
        QVERIFY(!IsFixedCell(grid, last, 6));
        for (auto [row, column] : {std::pair{0, 0}, {0, 6}, {last, 5}, {last - 1, 6}})
            QVERIFY(IsFixedCell(grid, row, column));
    }

    // A row per element with the steps of its segment; the segment without elements has none.
    void loadTable() {
        // Five rows, one per element and in segment order. Both rows of segment 3 repeat its step
        // list "4 5 6 ". Segment 2 has no steps in the table, so its cells are blank. The columns
        // are: segment, steps, load, Fx Fy Fz, centre X Y Z, description.
        for (UnitSystem units : {UnitSystem::English, UnitSystem::Metric}) {
            auto state = Chosen(units);
            PrintLoads page(Context(*state));
            QTableWidget* grid = page.TabledLoads();
            const QStringList rows[] = {
                {"1", "1 2 3 ", "12.50", "0.0", "0.0", "0.0", "1.0", "2.0", "3.0", "Gripper"},
                {"2", "", "10.00", "1.0", "2.0", "3.0", "0.0", "0.0", "0.0", "Part"},
                {"2", "", "0.00", "4.5", "0.0", "-1.0", "0.0", "0.0", "0.0", "Push"},
                {"3", "4 5 6 ", "3.00", "0.0", "0.0", "0.0", "0.5", "0.0", "-1.0", "Part"},
                {"3", "4 5 6 ", "0.00", "10.3", "-2.5", "0.13", "0.0", "0.0", "0.0", "Push"},
            };
            QCOMPARE(grid->rowCount(), static_cast<int>(std::size(rows)));
            for (int r = 0; r < grid->rowCount(); ++r)
                QCOMPARE(Row(grid, r), rows[r]);
            const bool metric = units == UnitSystem::Metric;
            // Columns 2 to 6 carry the unit labels, Load, the three forces and centre X, so only
            // these change with the unit system.
            QCOMPARE(Headers(grid).mid(2, 5),
                     metric ? QStringList({"Load     (kg)", "Fx       (N)", "Fy       (N)",
                                           "Fz       (N)", "CA X     (mm)"})
                            : QStringList({"Load       (lbs)", "Fx       (lbf)", "Fy       (lbf)",
                                           "Fz       (lbf)", "CA X     (in)"}));
            // In the last row, the description column is the one cell left in the normal look,
            // while the centre Z cell before it is fixed.
            QVERIFY(!IsFixedCell(grid, grid->rowCount() - 1, 9));
            QVERIFY(IsFixedCell(grid, grid->rowCount() - 1, 8));
        }

        // The segment without elements adds no row.
        auto state = Chosen();
        state->Motions[1].Loads.clear();
        PrintLoads page(Context(*state));
        QCOMPARE(page.TabledLoads()->rowCount(), 3);
        QCOMPARE(page.TabledLoads()->item(1, 0)->text(), QStringLiteral("3"));
    }

    // Metric and French: the headers, titles and axis captions of both grids use French text with
    // metric units.
    void frenchGridAndChart() {
        auto state = Chosen(UnitSystem::Metric, Language::French);
        PrintMotion motion(Context(*state));
        QCOMPARE(
            Headers(motion.Tabled()),
            (QStringList{"Numéro de segment", "Accélération        (mm/s^2)",
                         "Vitesse finale (mm/s)", "Temps         (s)", "Distance parcourue (mm)",
                         "Distance absolue (mm)", "Temps absolu (s)"}));
        QCOMPARE(motion.windowTitle(), QStringLiteral("Données de mouvement"));
        QCOMPARE(motion.Motionlbl()->text(),
                 QStringLiteral("Données de mouvement par segment du profil de mouvement"));
        QCOMPARE(motion.SVCycle()->text(),
                 QStringLiteral("Ajoutez 1 seconde par mouvement pour tenir compte du temps de "
                                "positionnement, du temps de réponse des distributeurs, etc."));
        QCOMPARE(motion.TimeAxis()->titleText(), QStringLiteral("Temps (s)"));
        QCOMPARE(motion.VelocityAxis()->titleText(), QStringLiteral("Vitesse mm/s"));
        PrintLoads loads(Context(*state));
        QCOMPARE(Headers(loads.TabledLoads()).mid(0, 3),
                 (QStringList{"Profil n°", "Segments", "Charge     (kg)"}));
        QCOMPARE(Headers(loads.TabledLoads()).last(), QStringLiteral("Description"));
    }

    // A run that left no step table for the choice gives empty step lists, not a crash.
    void noStepTable() {
        // Index 5 is past the two tables. The motion grid and chart stay empty, and the load table
        // still has one row per element (five) with blank step lists.
        auto state = Chosen();
        state->ChosenResult.StepTableRow = 5;
        PrintMotion motion(Context(*state));
        QCOMPARE(motion.Tabled()->rowCount(), 0);
        QVERIFY(motion.Motion()->points().isEmpty());
        PrintLoads loads(Context(*state));
        QCOMPARE(loads.TabledLoads()->rowCount(), 5);
        QCOMPARE(loads.TabledLoads()->item(0, 1)->text(), QString());
    }

    // Every row is on the page: the grid shows them all and the sheet grows around it.
    void longTableGrowsThePage() {
        // Adds 80 half-second steps that alternate between 4 and 0 in/s, for 86 rows in all, far
        // more than fit on a normal sheet.
        auto state = Chosen();
        MotionTable& table = state->MotionTables[1];
        for (int i = 0; i < 80; ++i) {
            table.Time.push_back(0.5f);
            table.Speed.push_back(i % 2 ? 0.0f : 4.0f);
            table.SegIndex.push_back(0);
        }
        PrintMotion page(Context(*state));
        // Giving the page a page number lays it out as it would be printed.
        page.SetPrintPage(5);
        // Laid out as a print run lays it out, without a window on the screen.
        page.setAttribute(Qt::WA_DontShowOnScreen);
        page.show();
        // Handles the pending layout and resize events immediately, so the geometry checked below
        // is final.
        QCoreApplication::sendPostedEvents();
        QWidget* sheet = page.PrintArea();
        // The printed area is the Picture1 widget, and it must hold both the grid and the profile
        // chart.
        QCOMPARE(sheet, page.Picture1());
        QTableWidget* grid = page.Tabled();
        QCOMPARE(grid->rowCount(), table.LastPoint());
        QVERIFY(sheet->isAncestorOf(grid) && sheet->isAncestorOf(page.Profile()));
        const int bottom = grid->mapTo(sheet, QPoint(0, grid->height())).y();
        QVERIFY2(bottom <= sheet->height(), qPrintable(QString::number(bottom)));
        // The sheet must become taller than SheetHeight. The grid must have no vertical scroll
        // range, and its last row must fit inside its viewport, so no row is hidden on paper.
        QVERIFY(sheet->height() > SheetHeight);
        QCOMPARE(grid->verticalScrollBar()->maximum(), 0);
        QVERIFY(grid->rowViewportPosition(grid->rowCount() - 1) + grid->rowHeight(0) <=
                grid->viewport()->height());
    }

    // page indexes the open array in navigation, and code is the screen it should record. next is
    // -1 where the page does not go forward.
    void navigation_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("previous");
        QTest::newRow("data report")
            << 0 << Screen::DataReport << Screen::MotionData << Screen::SizingReport;
        QTest::newRow("motion data")
            << 1 << Screen::MotionData << Screen::LoadTable << Screen::DataReport;
        // The last page: the main window hides Next there.
        QTest::newRow("load table") << 2 << Screen::LoadTable << -1 << Screen::MotionData;
    }

    // Opening sets the screen code and the menus; Next and Previous go on, Print says it is not
    // there yet, and the page line heads the sheet only when printed.
    void navigation() {
        QFETCH(int, page);
        QFETCH(int, code);
        QFETCH(int, next);
        QFETCH(int, previous);
        auto state = Chosen();
        const std::function<std::unique_ptr<FlowScreen>()> open[] = {
            [&] { return std::make_unique<DataReport>(Context(*state)); },
            [&] { return std::make_unique<PrintMotion>(Context(*state)); },
            [&] { return std::make_unique<PrintLoads>(Context(*state)); },
        };
        // Building the page alone must set the screen code, update the menus once and leave
        // FormLoading cleared.
        std::unique_ptr<FlowScreen> screen = open[page]();
        QCOMPARE(state->CurApp.CurrentScreen, code);
        QCOMPARE(nav_.MenuUpdates, 1);
        QVERIFY(!state->FormLoading);

        // Next, Previous and RemoteUnload run one after another. The navigator should record the
        // next screen (if there is one) followed by the previous one, and count a single close.
        screen->btnNext_Click();
        screen->btnPrevious_Click();
        screen->RemoteUnload();
        std::vector<int> expected{previous};
        if (next >= 0)
            expected.insert(expected.begin(), next);
        QCOMPARE(nav_.Opened, expected);
        QCOMPARE(nav_.Closed, 1);
        // Print opens the print options, modal; Cancel prints nothing.
        QString shown;
        // Queued with a zero delay, the callback runs inside the modal loop that btnPrint_Click
        // starts. It records which dialog is open and rejects it, so the call returns.
        QTimer::singleShot(0, this, [&shown] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = dialog->objectName();
                dialog->reject();
            }
        });
        screen->btnPrint_Click();
        QCOMPARE(shown, QStringLiteral("PrintForms"));
        QVERIFY(prompter_.Shown.isEmpty());

        // Every page in open is also a PrintablePage, and its print area has a "Header" label that
        // stays empty until a page number is set.
        auto* printable = dynamic_cast<PrintablePage*>(screen.get());
        auto* header = printable->PrintArea()->findChild<QLabel*>(QStringLiteral("Header"));
        QVERIFY(header);
        QCOMPARE(header->text(), QString());
        // The date is read before and after, so the check still passes if the day changes between
        // the two reads.
        const QString before = QString::fromStdString(GeneralDate(Date::Now()));
        printable->SetPrintPage(4);
        const QString after = QString::fromStdString(GeneralDate(Date::Now()));
        QVERIFY2(header->text() == QStringLiteral("p. 4  ") + before ||
                     header->text() == QStringLiteral("p. 4  ") + after,
                 qPrintable(header->text()));
    }

    // The pages of a sized example: the steps of the chosen actuator's own table, each listed
    // under its segment once.
    void sizedExample() {
        // The profile is recomputed before sizing, and the first result that passed is chosen.
        // This assumes the example yields at least one result that passes.
        AppState state;
        LoadLanguages(state);
        QVERIFY(!OpenApplication(state, SORVANTIS_EXAMPLES "/pick-and-place.tsp"));
        RecomputeProfile(state);
        SVData data(FindDataFile(TextDatabaseName), FindDataFile(CatalogDatabaseName));
        QCOMPARE(SizeApplication(state, data), 0);
        int chosen = 0;
        while (!state.Results[static_cast<size_t>(chosen)].Passed)
            ++chosen;
        ChooseResult(state, chosen);
        const MotionTable& table =
            state.MotionTables[static_cast<size_t>(state.ChosenResult.StepTableRow)];

        DataReport report(Context(state));
        QCOMPARE(report.fraPeakLoading()->title(),
                 QStringLiteral("Peak Loading in Profile #%1").arg(state.CurApp.PeakSegment + 1));
        PrintMotion motion(Context(state));
        QCOMPARE(motion.Tabled()->rowCount(), table.LastPoint());
        // The chart holds one point more than the grid has rows, because the start point is
        // plotted but not listed.
        QCOMPARE(motion.Motion()->count(), table.LastPoint() + 1);
        PrintLoads loads(Context(state));
        // Each segment's rows repeat its step list, so only the first row of each segment is read.
        // segments records which segments appear in the table.
        std::multiset<int> listed;
        std::set<int> segments;
        for (int r = 0; r < loads.TabledLoads()->rowCount(); ++r) {
            const int segment = loads.TabledLoads()->item(r, 0)->text().toInt() - 1;
            if (!segments.insert(segment).second)
                continue;
            for (const QString& step : loads.TabledLoads()->item(r, 1)->text().split(
                     QLatin1Char(' '), Qt::SkipEmptyParts))
                listed.insert(step.toInt());
        }
        // Every step from 1 to LastPoint must be listed exactly once if its segment has a row, and
        // not at all if it has none.
        for (int i = 1; i <= table.LastPoint(); ++i)
            QCOMPARE(static_cast<int>(listed.count(i)),
                     segments.count(table.SegIndex[static_cast<size_t>(i)]) ? 1 : 0);
    }
};

// QTEST_MAIN creates the application object that the widgets, clipboard and modal dialogs need,
// then runs every private slot in order.
QTEST_MAIN(ReportPagesTest)
#include "reportpages_test.moc"
