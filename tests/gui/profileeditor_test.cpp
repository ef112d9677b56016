// The profile editor: its rows and chart lines, selection by row and by line, Next's checks and
// the stroke-margin question, the buttons that add segments and their loads, and the segment
// list operations of the Profile Editing menu. The modal dialogs are answered through the
// editor's Modal() hooks; the main window is a recording navigator.
#include <QChart>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QValueAxis>
#include <QtTest>
#include <memory>
#include <vector>

#include "core/appdata.h"
#include "core/units.h"
#include "profile/AllAdvPrf.h"
#include "profile/InsertWhat.h"
#include "screenchecks.h"
#include "scriptedprompter.h"
#include "text/messages.h"
#include "text/texts.h"

using namespace sorvantis;

namespace {

// A forward trapezoid by speed: 12 in at 6 in/s takes 3 s, a third for each phase.
MotionSeg Trapezoid(float distance = 12, float speed = 6) {
    // The editor shows such a move as three rows, accelerating, constant and decelerating; with
    // the defaults each phase lasts 1.0 s and covers 3, 6 and 3 in, which
    // rowsAndLinesOfATrapezoidAndADwell checks row by row.
    MotionSeg s;
    s.IsMotion = true;
    s.MoveDistance = distance;
    s.MaxVel = speed;
    s.PressureAvail = 80;
    return s;
}

// IsMotion is not set here, and AccDecOrConst is 2, so the editor shows this as one row at zero
// speed lasting DwellTime seconds; Dwell(2) gives a 2.0 s row with no distance.
MotionSeg Dwell(float seconds) {
    MotionSeg s;
    s.DwellTime = seconds;
    s.AccDecOrConst = 2;
    s.PressureAvail = 80;
    return s;
}

// A segment told apart by its one load.
MotionSeg WithLoad(MotionSeg s, const char* name) {
    // Any loads the segment had are replaced by this single one, so after a copy, paste or insert
    // a segment's origin can be read from Loads.front().Description.
    LoadForce load;
    load.Description = name;
    load.IsLoad = true;
    load.Load = 1;
    s.Loads = {load};
    return s;
}

} // namespace

// Each test slot gets a fresh state, prompter and navigator from init(), fills state_->Motions,
// then calls Open(); cleanup() destroys the editor before init() replaces the objects it was built
// from.
class ProfileEditorTest : public QObject {
    Q_OBJECT

private:
    // All four are recreated for every test; Open() hands the first three to the editor through
    // ScreenContext.
    std::unique_ptr<AppState> state_;
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<RecordingNavigator> nav_;
    std::unique_ptr<AllAdvPrf> editor_;
    // What the hooks were asked, in order.
    QStringList asked_;

    // Looks a message up by its Msg index in the table LoadLanguages filled, so an expected prompt
    // follows whichever language the test loaded.
    QString Text(int message) const {
        return QString::fromStdString(state_->Texts[static_cast<size_t>(message)]);
    }

    // Dwells of 1, 2, ... seconds, each with a load named after it ("A", "B", ...).
    void Dwells(int count) {
        // With count 3 and an empty profile this appends dwells of 1, 2 and 3 s carrying loads A,
        // B and C; segments already present are kept in front.
        for (int i = 0; i < count; ++i)
            state_->Motions.push_back(
                WithLoad(Dwell(static_cast<float>(i + 1)), QByteArray(1, char('A' + i)).data()));
    }

    // The dwell times of the profile, which name its segments.
    std::vector<float> Order() const {
        // Distinct dwell times let a test compare the order of segments after delete, insert and
        // paste; a trapezoid reads 0 here, which the insert test's expected order relies on.
        std::vector<float> times;
        for (const MotionSeg& s : state_->Motions)
            times.push_back(s.DwellTime);
        return times;
    }
    // The selection lives in each segment's Selected flag, so this reads the profile rather than
    // the widgets.
    std::vector<bool> Selection() const {
        std::vector<bool> selected;
        for (const MotionSeg& s : state_->Motions)
            selected.push_back(s.Selected);
        return selected;
    }

    // Opens the editor on the profile as it stands; the dialogs append `added` (when given)
    // and end as `outcome` says.
    void Open() {
        // Every call builds a new editor, so hooks set on an earlier one are gone; the hooks below
        // must be in place before any click that would open a dialog.
        editor_ = std::make_unique<AllAdvPrf>(ScreenContext{*state_, *prompter_, *nav_});
        AllAdvPrf::Dialogs& modal = editor_->Modal();
        // Records only the mode and the segment and changes nothing; arg() prints a bool as 1 or
        // 0, so "loads 1 0" means edit mode starting at segment 0.
        modal.Loads = [this](bool editMode, int dialogSeg) {
            asked_ << QStringLiteral("loads %1 %2").arg(editMode).arg(dialogSeg);
        };
        // Returns choice_ as it is when the hook runs, so a test may change it after Open().
        modal.InsertChoice = [this] {
            asked_ << QStringLiteral("insert what");
            return choice_;
        };
        // Both segment dialogs end in Append(), so the segment added is added_ whichever dialog
        // was asked for; only the recorded line tells them apart.
        modal.Profile = [this](bool editMode, bool insertMode) {
            asked_ << QStringLiteral("profile %1 %2").arg(editMode).arg(insertMode);
            return Append();
        };
        modal.Dwell = [this](bool editMode) {
            asked_ << QStringLiteral("dwell %1").arg(editMode);
            return Append();
        };
    }

    // Defaults for the hooks, reset in init(); a test sets them after Open() since the hooks read
    // them only when called.
    int choice_ = InsertWhat::Dwell;
    MotionSeg added_ = Dwell(9);
    // Built as {cancelled, use previous loads, segment}; the third field reaches the Loads hook as
    // its segment, so with one segment before, the "second dwell" row expects "loads 0 1".
    SegmentDialogOutcome outcome_{false, false, -1};

    // A cancelled outcome leaves the profile as it was; otherwise added_ goes at the end, and the
    // insert tests expect the editor to place it before the selection afterwards.
    SegmentDialogOutcome Append() {
        if (!outcome_.Cancelled)
            state_->Motions.push_back(added_);
        return outcome_;
    }

    // Assumes every chart series is a QLineSeries; indices follow the segment order, one line per
    // segment.
    QLineSeries* Series(int index) const {
        return static_cast<QLineSeries*>(editor_->Chart()->series().at(index));
    }

private slots:
    // Test mode points QStandardPaths at test folders, so settings written by the editor stay out
    // of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Clipboard() is shared by every editor, so it is emptied here or a block copied in one test
    // could be pasted in the next; a 48 in stroke leaves room for the 12 in moves.
    void init() {
        state_ = std::make_unique<AppState>();
        state_->CurUnits = SetUnitLabels(UnitSystem::English);
        LoadLanguages(*state_);
        state_->CurApp.StrokeLength = 48;
        prompter_ = std::make_unique<ScriptedPrompter>();
        nav_ = std::make_unique<RecordingNavigator>();
        AllAdvPrf::Clipboard() = {};
        asked_.clear();
        choice_ = InsertWhat::Dwell;
        added_ = Dwell(9);
        outcome_ = {false, false, -1};
    }

    // The editor goes first, before init() replaces the state, prompter and navigator it was built
    // on.
    void cleanup() { editor_.reset(); }

    // Opening resets the selection and the step bookkeeping before anything is drawn, so the
    // segment marked Selected here and the FurthestStep of 10 are both expected to be overwritten.
    void rowsAndLinesOfATrapezoidAndADwell() {
        state_->Motions = {Trapezoid(), Dwell(2)};
        state_->Motions[0].Selected = true; // an opening starts with no selection
        // A later step than Profile: opening is expected to bring FurthestStep back to Profile.
        state_->CurApp.FurthestStep = 10;
        Open();
        QCOMPARE(state_->CurApp.CurrentScreen, Screen::Profile);
        QCOMPARE(state_->CurApp.FurthestStep, Screen::Profile);
        QCOMPARE(editor_->SelectedCount(), 0);
        QVERIFY(prompter_->Shown.isEmpty());

        // Traced: 6 in/s reached in 1 s is 6.0 acceleration; the ramps cover 3 in each and the
        // constant part 6 in, ending at 12; the dwell adds 2 s and no distance, ending at 5.0 s.
        const QString a = QString::fromStdString(state_->CurUnits.AccelUnit);
        const QString v = QString::fromStdString(state_->CurUnits.VelocityUnit);
        const QString in = QString::fromStdString(state_->CurUnits.LengthUnit);
        const QStringList rows[] = {
            {"1", "6.0 " + a, "6.0 " + v, "1.0 s", "1.0 s", "3.00 " + in, "3.00 " + in, ""},
            {"2", "0.0 " + a, "6.0 " + v, "1.0 s", "2.0 s", "6.00 " + in, "9.00 " + in, ""},
            {"3", "-6.0 " + a, "0.0 " + v, "1.0 s", "3.0 s", "3.00 " + in, "12.00 " + in, ""},
            {"4", "0.0 " + a, "0.0 " + v, "2.0 s", "5.0 s", "0.00 " + in, "12.00 " + in, ""},
        };
        QTreeWidget* list = editor_->PrData();
        QCOMPARE(list->topLevelItemCount(), 4);
        QCOMPARE(list->headerItem()->text(1), QStringLiteral("Acceleraton"));
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 8; ++column)
                QCOMPARE(list->topLevelItem(row)->text(column), rows[row][column]);

        // One line per segment, starting where the one before ended.
        QCOMPARE(editor_->Chart()->series().size(), 2);
        // The move's line runs through its time and speed corners, and the dwell's starts at t = 3
        // where the move ended and stays at zero until t = 5.
        QCOMPARE(Series(0)->points(), QList<QPointF>({{0, 0}, {1, 6}, {2, 6}, {3, 0}}));
        QCOMPARE(Series(1)->points(), QList<QPointF>({{3, 0}, {5, 0}}));
        // An unselected move is drawn red and a dwell green; selecting a segment turns its line
        // blue, as the next test shows.
        QCOMPARE(Series(0)->pen().color(), QColor(255, 0, 0));
        QCOMPARE(Series(1)->pen().color(), QColor(0, 255, 0));
        // The speed label shows the profile's top speed, 6 in/s here.
        QCOMPARE(editor_->SpeedValue()->text(), QStringLiteral("6.0"));
        auto* velocityAxis =
            static_cast<QValueAxis*>(editor_->Chart()->axes(Qt::Vertical).constFirst());
        QCOMPARE(velocityAxis->titleText(), QStringLiteral("Velocity (") + v + ")");
        QVERIFY(editor_->Chart()->axes(Qt::Horizontal).constFirst()->titleText().isEmpty());
    }

    // With no segments the chart still holds one series with only the origin, the speed reads "0",
    // and Next stops at EnterProfile without opening any screen.
    void emptyProfileShowsTheOriginAndNextAsksForAProfile() {
        Open();
        QCOMPARE(editor_->PrData()->topLevelItemCount(), 0);
        QCOMPARE(editor_->Chart()->series().size(), 1);
        QCOMPARE(Series(0)->points(), QList<QPointF>({{0, 0}}));
        QCOMPARE(editor_->SpeedValue()->text(), QStringLiteral("0"));
        QVERIFY(!editor_->WarnMotion()->isVisibleTo(editor_.get()));
        editor_->btnNext_Click();
        QCOMPARE(prompter_->Shown, QStringList{Text(Msg::EnterProfile)});
        QVERIFY(nav_->Opened.empty());
    }

    // LoadLanguages runs again because init() loaded the texts before the language setting
    // changed.
    void frenchHeadersAndAxisTitles() {
        state_->Settings.Language = Language::French;
        LoadLanguages(*state_);
        state_->Motions = {Trapezoid()};
        Open();
        QCOMPARE(editor_->PrData()->headerItem()->text(1), QStringLiteral("Accélération"));
        QCOMPARE(editor_->PrData()->headerItem()->text(6), QStringLiteral("Distance absolue"));
        QCOMPARE(editor_->Chart()->axes(Qt::Vertical).constFirst()->titleText(),
                 QStringLiteral("Vitesse  (") +
                     QString::fromStdString(state_->CurUnits.VelocityUnit) + ")");
        QCOMPARE(editor_->Chart()->axes(Qt::Horizontal).constFirst()->titleText(),
                 QStringLiteral("Temps (s)"));
        // The & of the button's mnemonic is stripped before comparing.
        QCOMPARE(editor_->AddDwell()->text().remove('&'),
                 QStringLiteral("Ajouter une temporisation"));
        QCOMPARE(editor_->windowTitle(), QStringLiteral("Profil de mouvement théorique"));
    }

    // Row 1 is the move's constant-speed row; rows 0 to 2 belong to the move and row 3 to the
    // dwell.
    void rowAndLineClicksSelectWholeSegments() {
        state_->Motions = {Trapezoid(), Dwell(2)};
        Open();
        // The constant-speed row selects all three rows of its move, and its line turns blue.
        editor_->ClickRow(1);
        QVERIFY(state_->Motions[0].Selected);
        for (int row = 0; row < 3; ++row)
            QVERIFY(editor_->RowHighlighted(row));
        QVERIFY(!editor_->RowHighlighted(3));
        QCOMPARE(Series(0)->pen().color(), QColor(0, 0, 255));
        QVERIFY(editor_->EditMotion()->isEnabled());

        // A click on the dwell's line selects it too: two segments, one motion editable.
        emit Series(1)->clicked(QPointF(4, 0));
        // The point (4, 0) lies on the dwell's line between t = 3 and t = 5, selecting the dwell
        // as well.
        QCOMPARE(Selection(), std::vector<bool>({true, true}));
        QVERIFY(editor_->RowHighlighted(3));
        QCOMPARE(editor_->SelectedCount(), 2);
        // With two segments selected the motion cannot be edited, and WarnMotion shows instead.
        QVERIFY(!editor_->EditMotion()->isEnabled());
        QVERIFY(editor_->WarnMotion()->isVisibleTo(editor_.get()));

        // Loads still edit both, starting at the first.
        editor_->EditLoad_Click();
        // The loads dialog opens in edit mode at segment 0, the first selected one.
        QCOMPARE(asked_, QStringList{QStringLiteral("loads 1 0")});

        // The last row of the move deselects all of it again.
        editor_->ClickRow(2);
        // A click on any row of a selected move toggles the whole move off, while the dwell stays
        // selected.
        QCOMPARE(Selection(), std::vector<bool>({false, true}));
        for (int row = 0; row < 3; ++row)
            QVERIFY(!editor_->RowHighlighted(row));
        QCOMPARE(Series(0)->pen().color(), QColor(255, 0, 0));
        // One segment selected again: EditMotion comes back and the warning hides.
        QVERIFY(editor_->EditMotion()->isEnabled());
        QVERIFY(!editor_->WarnMotion()->isVisibleTo(editor_.get()));
    }

    // With nothing selected the editor only prompts; the loads hook is never called.
    void editLoadNeedsASelection() {
        state_->Motions = {Trapezoid()};
        Open();
        editor_->EditLoad_Click();
        QCOMPARE(prompter_->Shown, QStringList{Text(Msg::SelectSegment)});
        QVERIFY(asked_.isEmpty());
    }

    void nextRefusesAProfileWithErrorsUntilItIsCorrected() {
        // A reverse move from the start leaves the stroke at once.
        state_->Motions = {Trapezoid(-12, -6)};
        Open();
        QCOMPARE(prompter_->Shown, QStringList{Text(Msg::ExceedingStroke) + "0"});
        // Column 7 holds the error mark of the row.
        QCOMPARE(editor_->PrData()->topLevelItem(0)->text(7), QStringLiteral("!"));
        QVERIFY(editor_->StrokeExceeded());
        prompter_->Shown.clear();
        editor_->btnNext_Click();
        QCOMPARE(prompter_->Shown, QStringList{Text(Msg::ErrorsInProfile)});
        QVERIFY(nav_->Opened.empty());

        // The profile is changed behind the editor's back, so Refresh() recomputes before Next is
        // tried again.
        state_->Motions[0] = Trapezoid();
        editor_->Refresh();
        QVERIFY(!editor_->StrokeExceeded());
        prompter_->Shown.clear();
        editor_->btnNext_Click();
        QVERIFY(prompter_->Shown.isEmpty());
        QCOMPARE(nav_->Opened, std::vector<int>{Screen::Results});
    }

    // Both cases put the margin at 2 in: 300 - 249.2 = 50.8 mm = 2 x 25.4; 8.0004 and 8.0006 lie
    // either side of 8.0005, so used is compared after rounding to thousandths.
    void strokeMarginQuestion_data() {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<float>("stroke");
        QTest::addColumn<float>("used");
        QTest::addColumn<bool>("asked");
        QTest::newRow("in: exactly the margin") << false << 10.0f << 8.0f << false;
        QTest::newRow("in: rounds to the margin") << false << 10.0f << 8.0004f << false;
        QTest::newRow("in: just inside the margin") << false << 10.0f << 8.0006f << true;
        QTest::newRow("mm: exactly the margin") << true << 300.0f << 249.2f << false;
        QTest::newRow("mm: inside the margin") << true << 300.0f << 249.21f << true;
        // 300 - 275 = 25 mm, under the 50.8 mm that two inches make.
        QTest::newRow("mm: an inch margin is not enough") << true << 300.0f << 275.0f << true;
    }

    void strokeMarginQuestion() {
        QFETCH(bool, metric);
        QFETCH(float, stroke);
        QFETCH(float, used);
        QFETCH(bool, asked);
        // Both the setting and the unit labels are switched, so rows and prompts follow the chosen
        // system.
        state_->Settings.UnitSystem = metric ? UnitSystem::Metric : UnitSystem::English;
        state_->CurUnits = SetUnitLabels(state_->Settings.UnitSystem);
        state_->CurApp.StrokeLength = stroke;
        state_->Motions = {Trapezoid(1, 6)};
        Open();
        // Set after Open(), overriding whatever opening worked out, so Next checks exactly this
        // value.
        state_->CurApp.StrokeUsed = used;
        editor_->btnNext_Click(); // unscripted: No
        if (!asked) {
            QVERIFY(prompter_->Shown.isEmpty());
            QCOMPARE(nav_->Opened, std::vector<int>{Screen::Results});
            return;
        }
        // The question is four texts joined by CRLF, asked once; with No the screen stays.
        QCOMPARE(prompter_->Shown,
                 QStringList{Text(Msg::AlmostFullStroke) + "\r\n" + Text(Msg::NoStrokeForCushions) +
                             "\r\n" + Text(Msg::OrderLongerStroke) + "\r\n" +
                             Text(Msg::CushionMargin)});
        QVERIFY(nav_->Opened.empty());
        // A Yes to the same question goes on to Results.
        prompter_->Answers = {true};
        editor_->btnNext_Click();
        QCOMPARE(nav_->Opened, std::vector<int>{Screen::Results});
    }

    // Previous goes back to Orientation, and RemoteUnload closes the screen once.
    void previousAndRemoteUnload() {
        Open();
        editor_->btnPrevious_Click();
        QCOMPARE(nav_->Opened, std::vector<int>{Screen::Orientation});
        editor_->RemoteUnload();
        QCOMPARE(nav_->Closed, 1);
    }

    void addingSegmentsAndTheirLoads_data() {
        QTest::addColumn<int>("before"); // segments already there
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<bool>("usePrevious");
        QTest::addColumn<bool>("dwell");
        QTest::addColumn<QStringList>("asked");
        // With no segment before, there are no previous loads to take, so the loads dialog opens
        // even though the outcome asks for them.
        QTest::newRow("first move: loads screen even with previous loads")
            << 0 << false << true << false << QStringList{"profile 0 0", "loads 0 0"};
        QTest::newRow("cancelled: no loads screen")
            << 1 << true << true << false << QStringList{"profile 0 0"};
        QTest::newRow("second move with previous loads")
            << 1 << false << true << false << QStringList{"profile 0 0"};
        // A dwell whose outcome declines previous loads opens the loads dialog on segment 1, the
        // outcome's third field.
        QTest::newRow("second dwell, loads to edit")
            << 1 << false << false << true << QStringList{"dwell 0", "loads 0 1"};
    }

    void addingSegmentsAndTheirLoads() {
        QFETCH(int, before);
        QFETCH(bool, cancelled);
        QFETCH(bool, usePrevious);
        QFETCH(bool, dwell);
        QFETCH(QStringList, asked);
        Dwells(before);
        Open();
        // Set after Open(): the hooks read added_ and outcome_ only when a button calls them.
        added_ = dwell ? Dwell(9) : Trapezoid(6, 6);
        outcome_ = {cancelled, usePrevious, before};
        dwell ? editor_->AddDwell_Click() : editor_->AddVel_Click();
        QCOMPARE(asked_, asked);
        // MotionLast() is the index of the last segment, so a cancelled add leaves it at before -
        // 1.
        QCOMPARE(state_->MotionLast(), cancelled ? before - 1 : before);
        // A move adds three rows to the list and a dwell one.
        QCOMPARE(editor_->PrData()->topLevelItemCount(), before + (cancelled ? 0 : dwell ? 1 : 3));
        if (!cancelled && before > 0) // the new segment starts with the loads of the one before
            QCOMPARE(state_->Motions.back().Loads.front().Description, std::string("A"));
    }

    void deleteRemovesTheSelectedSegments() {
        Dwells(4);
        Open();
        editor_->SeriesClicked(1);
        editor_->SeriesClicked(3);
        editor_->btnDeleteMotion(); // unscripted: Cancel
        QCOMPARE(prompter_->Shown, QStringList{Text(Msg::ConfirmDeletion)});
        // Cancel at the confirmation keeps all four.
        QCOMPARE(Order(), std::vector<float>({1, 2, 3, 4}));
        prompter_->Answers = {true};
        editor_->btnDeleteMotion();
        QCOMPARE(Order(), std::vector<float>({1, 3}));
        QCOMPARE(editor_->PrData()->topLevelItemCount(), 2);

        // Nothing selected: nothing removed.
        prompter_->Answers = {true};
        // Answered Yes, yet with nothing selected the profile keeps both segments.
        editor_->btnDeleteMotion();
        QCOMPARE(Order(), std::vector<float>({1, 3}));

        editor_->SeriesClicked(0);
        editor_->SeriesClicked(1);
        prompter_->Answers = {true};
        editor_->btnDeleteMotion();
        QVERIFY(state_->Motions.empty());
        // Removing every segment also empties the profile's points, and Next then asks for a
        // profile again.
        QCOMPARE(state_->ProfilePoints.LastPoint(), 0);
        prompter_->Shown.clear();
        editor_->btnNext_Click();
        QCOMPARE(prompter_->Shown, QStringList{Text(Msg::EnterProfile)});
    }

    // Without a selection the editor prompts SelectSegment and opens no dialog; with one, a Cancel
    // at ConfirmInsertion stops it before the insert-what choice.
    void insertRefusals() {
        Dwells(2);
        Open();
        editor_->btnInsertMotion();
        QCOMPARE(prompter_->Shown, QStringList{Text(Msg::SelectSegment)});
        QVERIFY(asked_.isEmpty());

        editor_->SeriesClicked(1);
        prompter_->Shown.clear();
        editor_->btnInsertMotion(); // unscripted: Cancel
        QCOMPARE(prompter_->Shown, QStringList{Text(Msg::ConfirmInsertion)});
        QVERIFY(asked_.isEmpty());

        // Choosing Nothing, or a dwell whose dialog is cancelled, leaves both segments in place
        // and never opens the loads dialog.
        for (const auto& [choice, cancelled] :
             {std::pair{InsertWhat::Nothing, false}, std::pair{InsertWhat::Dwell, true}}) {
            choice_ = choice;
            outcome_.Cancelled = cancelled;
            prompter_->Answers = {true};
            editor_->btnInsertMotion();
            QCOMPARE(Order(), std::vector<float>({1, 2}));
            QVERIFY(asked_.filter(QStringLiteral("loads")).isEmpty());
        }
    }

    void insertPlacesTheNewSegmentBeforeTheSelection_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("usePrevious");
        QTest::addColumn<int>("choice");
        QTest::addColumn<std::string>("loads"); // of the inserted segment
        QTest::addColumn<QStringList>("asked");
        // The new segment's loads are its neighbour's at the insertion point, never the last
        // segment's (D).
        QTest::newRow("dwell before C, previous loads")
            << 2 << true << InsertWhat::Dwell << std::string("B")
            << QStringList{"insert what", "dwell 0"};
        // The move dialog is asked in insert mode, shown by the second flag of "profile 0 1".
        QTest::newRow("move before A, previous loads")
            << 0 << true << InsertWhat::Profile << std::string("A")
            << QStringList{"insert what", "profile 0 1"};
        // The loads dialog gets segment 4, the third field of the outcome set below.
        QTest::newRow("dwell before C, loads to edit")
            << 2 << false << InsertWhat::Dwell << std::string("B")
            << QStringList{"insert what", "dwell 0", "loads 0 4"};
    }

    // The segment appended by the hook is expected to end up at the selected position, with the
    // loads of the segment before it.
    void insertPlacesTheNewSegmentBeforeTheSelection() {
        QFETCH(int, selected);
        QFETCH(bool, usePrevious);
        QFETCH(int, choice);
        QFETCH(std::string, loads);
        QFETCH(QStringList, asked);
        Dwells(4);
        Open();
        editor_->SeriesClicked(selected);
        choice_ = choice;
        // A trapezoid has no dwell time, so it reads 0 in Order().
        added_ = choice == InsertWhat::Dwell ? Dwell(9) : Trapezoid(1, 6);
        outcome_ = {false, usePrevious, 4};
        prompter_->Answers = {true};
        editor_->btnInsertMotion();
        QCOMPARE(asked_, asked);
        std::vector<float> order = {1, 2, 3, 4};
        // Example: selected 2 with a dwell gives 1, 2, 9, 3, 4.
        order.insert(order.begin() + selected, choice == InsertWhat::Dwell ? 9.0f : 0.0f);
        QCOMPARE(Order(), order);
        // The selection stays on the segment that was selected, now one place later.
        std::vector<bool> selection(5, false);
        selection[static_cast<size_t>(selected + 1)] = true;
        QCOMPARE(Selection(), selection);
        QCOMPARE(state_->Motions[static_cast<size_t>(selected)].Loads.front().Description, loads);
        // An inserted move adds three rows, so 4 dwell rows + 3.
        QCOMPARE(editor_->PrData()->topLevelItemCount(), choice == InsertWhat::Dwell ? 5 : 4 + 3);
    }

    void copyAndPaste() {
        Dwells(3);
        Open();
        // Nothing copied yet: a paste does nothing.
        editor_->btnPasteEnd();
        QCOMPARE(Order(), std::vector<float>({1, 2, 3}));

        // The 1 s and 2 s dwells are selected and copied through the popup menu's action, found by
        // its object name.
        editor_->SeriesClicked(0);
        editor_->SeriesClicked(1);
        editor_->PopupMenu()->findChild<QAction*>(QStringLiteral("mnuCopySegs"))->trigger();
        editor_->btnPasteEnd();
        QCOMPARE(Order(), std::vector<float>({1, 2, 3, 1, 2}));
        // Index 4 is the pasted copy of the 2 s dwell, and it keeps its load B.
        QCOMPARE(state_->Motions[4].Loads.front().Description, std::string("B"));
        // A paste at the end clears the selection.
        QCOMPARE(Selection(), std::vector<bool>(5, false));
        QCOMPARE(editor_->PrData()->topLevelItemCount(), 5);

        // The clipboard stays: the same block again, before the selected third segment.
        editor_->SeriesClicked(2);
        editor_->btnPasteSegs();
        QCOMPARE(Order(), std::vector<float>({1, 2, 1, 2, 3, 1, 2}));
        QVERIFY(prompter_->Shown.isEmpty());
    }

    // The copied block is only the 5 s segment, which starts and ends at speed 4 since the one
    // before it ends moving.
    void pasteMatchesTheVelocitiesAtThePastePoint() {
        // Non-motion segments that end moving, as an older file can hold: a block copied from
        // the second one starts and ends at 4.
        MotionSeg moving = Dwell(1);
        moving.FinalVelocity = 4;
        MotionSeg second = moving;
        second.DwellTime = 5;
        state_->Motions = {moving, second, Dwell(3)};
        Open();
        editor_->SeriesClicked(1);
        editor_->btnCopySegs();
        struct Case {
            int Selected; // -1: paste at the end
            std::vector<float> Order;
        };
        const Case cases[] = {
            {-1, {1, 5, 3}},   // at the end the velocity counts as 0
            {0, {1, 5, 3}},    // before the first segment too
            {1, {1, 5, 5, 3}}, // after the first, which ends at 4: it fits
        };
        // Each case pastes the same block; only a paste where the speed before it is 4 fits.
        for (const Case& c : cases) {
            prompter_->Shown.clear();
            if (c.Selected >= 0)
                editor_->SeriesClicked(c.Selected);
            c.Selected < 0 ? editor_->btnPasteEnd() : editor_->btnPasteSegs();
            QCOMPARE(Order(), c.Order);
            // A paste that fits grows the profile beyond its three segments.
            const bool fits = c.Order.size() > 3;
            QCOMPARE(prompter_->Shown,
                     fits ? QStringList{} : QStringList{Text(Msg::PastedVelocitiesMustMatch)});
            if (!fits) // a refused paste changes nothing, the selection included
                for (MotionSeg& segment : state_->Motions)
                    segment.Selected = false;
            // Refresh() makes the editor draw the selection cleared by hand above.
            editor_->Refresh();
        }
    }

    // The block copied before the delete has no place to go once the profile is empty.
    void pasteIntoAnEmptyProfileDoesNothing() {
        Dwells(1);
        Open();
        editor_->SeriesClicked(0);
        editor_->btnCopySegs();
        prompter_->Answers = {true};
        editor_->btnDeleteMotion();
        editor_->btnPasteEnd();
        QVERIFY(state_->Motions.empty());
    }
};

QTEST_MAIN(ProfileEditorTest)
#include "profileeditor_test.moc"
