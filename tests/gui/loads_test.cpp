// The loads and forces of a segment: which elements a segment keeps, the refusal to leave a
// segment without one, the copy to the selected segments, the eight entry dialogs from their
// one table, every field written straight into the element, and the French of the captions.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/appdata.h"
#include "core/units.h"
#include "loads/AllLoadEntry.h"
#include "loads/AllLoading.h"
#include "screenchecks.h"
#include "scriptedprompter.h"
#include "text/texts.h"
#include "widgets/numericfield.h"

using namespace sorvantis;

// Reads one field of an element as text.
using ReadElement = std::function<QString(const sorvantis::LoadForce&)>;
// Registering the std::function type lets QTest hold a reader in a data column: addColumn<Read>
// and QFETCH(ReadElement, …) in everyFieldIsWrittenThrough need it.
Q_DECLARE_METATYPE(ReadElement)

namespace {

// Replaces what a field shows by `text`, typed key by key as a user would.
void Type(QLineEdit* field, const QString& text) {
    // A failed QVERIFY only returns from this helper. The calling test goes on with its next step,
    // so a missing field shows as a failure here and then further failures.
    QVERIFY(field);
    field->setFocus();
    // Selecting all first makes the first key replace what the field showed. For example, "12.5"
    // typed over with "-8.25" ends as "-8.25", not "12.5-8.25".
    field->selectAll();
    // Each key is its own edit. A field that stores as it changes therefore sees every prefix:
    // "95" arrives as "9" and then "95", which anglesFollowTheOrientation relies on.
    QTest::keyClicks(field, text);
}

// Builds a load element that is 100 percent carried. newElementsKeptOrDropped expects the same 100
// on a load made through the dialog.
LoadForce MakeLoad(float load, const char* description) {
    LoadForce e;
    e.IsLoad = true;
    e.Load = load;
    e.PercentLoad = 100;
    e.Description = description;
    return e;
}

// Builds a force element. IsLoad, Load and PercentLoad stay as a default LoadForce has them, and
// the tests below read them as false and zero.
LoadForce MakeForce(float fx, float fy, float fz, const char* description) {
    LoadForce e;
    e.Force = {fx, fy, fz};
    e.Description = description;
    return e;
}

// What an entry dialog showed when it was opened, and of which kind it was.
struct Opened {
    QString Name;
    int Count = 0;
};

} // namespace

// Every slot gets a fresh AppState and prompter from init. Each AllLoading or AllLoadEntry is
// built directly on those two, without a main window, and dies with the slot.
class LoadsTest : public QObject {
    Q_OBJECT

private:
    // Recreated before every test function and every data row, so what one row changes never
    // reaches the next.
    std::unique_ptr<AppState> state_;
    // Collects the messages the screen shows in Shown, so a test can check that nothing was asked
    // or that one refusal was given.
    std::unique_ptr<ScriptedPrompter> prompter_;

    // Segment 0 holds a load and a force; the others hold nothing yet.
    void Prepare(int orientation, UnitSystem units, Language language, int segments = 1) {
        state_->CurApp.Orientation = orientation;
        state_->Settings.UnitSystem = units;
        state_->Settings.Language = language;
        // Called only after the unit system and language are written, since the captions the tests
        // expect, "mm" or "pouces", follow those settings.
        SetUnitLabels(*state_);
        LoadLanguages(*state_);
        // assign replaces every segment with a default MotionSeg, so segments past 0 start with
        // empty Loads and any earlier segments are gone.
        state_->Motions.assign(static_cast<size_t>(segments), MotionSeg{});
        // Row 0 is the load "Gripper" of 12.5 and row 1 the force "Spring" of (5, 0, -2). The
        // tests select rows 0 and 1 by these positions.
        state_->Motions[0].Loads = {MakeLoad(12.5f, "Gripper"), MakeForce(5, 0, -2, "Spring")};
        state_->CurMotion = 0;
    }

    // The screen holds references to *state_ and *prompter_. The unique_ptr stays in the test
    // function, so the screen goes before init replaces them.
    std::unique_ptr<AllLoading> OpenScreen(bool editMode = false, int dialogSeg = 0) {
        return std::make_unique<AllLoading>(*state_, *prompter_, editMode, dialogSeg);
    }

    // Returns a live reference. Tests that must compare against the list as it was copy it into a
    // local vector first.
    const std::vector<LoadForce>& Elements(int segment = 0) const {
        return state_->Motions[static_cast<size_t>(segment)].Loads;
    }

private slots:
    // In test mode Qt's standard locations point at test-only folders, so settings written here
    // stay out of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Runs before each test function and each data row: one segment, horizontal-up, English units
    // and language.
    void init() {
        state_ = std::make_unique<AppState>();
        prompter_ = std::make_unique<ScriptedPrompter>();
        Prepare(Orientation::HorizontalUp, UnitSystem::English, Language::English);
    }

    // A new element that is left empty is abandoned: a load of 0, or a force of 0 in all three
    // directions, whatever else was typed; anything else is kept as typed.
    void newElementsKeptOrDropped_data() {
        QTest::addColumn<bool>("load");
        // One string for a load, three for a force. For a load, every string is typed in turn into
        // the same field and only the last one counts.
        QTest::addColumn<QStringList>("typed"); // Load or Fx, Fy, Fz
        QTest::addColumn<bool>("kept");
        QTest::newRow("load left at 0") << true << QStringList{QStringLiteral("0")} << false;
        QTest::newRow("load typed") << true << QStringList{QStringLiteral("12.5")} << true;
        QTest::newRow("negative load") << true << QStringList{QStringLiteral("-3")} << true;
        // 7 then 0 ends at 0, so the element is dropped even though a non-zero value was stored on
        // the way.
        QTest::newRow("load typed, then 0 again")
            << true << QStringList{QStringLiteral("7"), QStringLiteral("0")} << false;
        QTest::newRow("forces left at 0")
            << false << QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}
            << false;
        // Any single non-zero axis keeps a force, and a negative value counts as non-zero too.
        QTest::newRow("Fy only") << false
                                 << QStringList{QStringLiteral("0"), QStringLiteral("4"),
                                                QStringLiteral("0")}
                                 << true;
        QTest::newRow("negative Fz only")
            << false
            << QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("-0.5")}
            << true;
    }

    void newElementsKeptOrDropped() {
        QFETCH(bool, load);
        QFETCH(QStringList, typed);
        QFETCH(bool, kept);
        auto screen = OpenScreen();
        const std::vector<LoadForce> before = Elements();
        // The runner stands in for the user at each entry dialog the screen opens. A description
        // and a centre are typed in every row, which shows that these alone never keep an element.
        screen->SetEntryRunner([&](AllLoadEntry& entry) {
            Type(entry.Description(), QStringLiteral("Clamp"));
            for (int axis = 0; axis < 3; ++axis)
                Type(entry.Centre(axis), QStringLiteral("1.5"));
            if (load) {
                for (const QString& text : typed)
                    Type(entry.Load(), text);
            } else {
                for (int axis = 0; axis < 3; ++axis)
                    Type(entry.Force(axis), typed[axis]);
            }
            entry.Done()->click();
        });
        (load ? screen->AddLoad() : screen->AddForce())->click();

        // Prepare left two elements, so the count is 3 when the new one is kept and 2 when it is
        // dropped.
        const int count = static_cast<int>(before.size()) + (kept ? 1 : 0);
        QCOMPARE(static_cast<int>(Elements().size()), count);
        // LoadLast and CurLoad both point at the last element: 2 after a kept element, 1 after a
        // dropped one.
        QCOMPARE(state_->Motions[0].LoadLast(), count - 1);
        QCOMPARE(state_->CurLoad, count - 1);
        QCOMPARE(screen->Loads()->topLevelItemCount(), count);
        // The two elements from Prepare must compare equal to the copy taken before. Neither
        // adding nor dropping touched them.
        QVERIFY(std::equal(before.begin(), before.end(), Elements().begin()));
        if (kept) {
            const LoadForce& made = Elements().back();
            QCOMPARE(made.IsLoad, load);
            // The dialog gives a new load 100 percent and a new force 0.
            QCOMPARE(made.PercentLoad, load ? 100.0f : 0.0f);
            QCOMPARE(made.Description, std::string("Clamp"));
            QCOMPARE(made.Centre, (std::array<float, 3>{1.5f, 1.5f, 1.5f}));
            // Column 8 of the list is Description, as the header list in listShowsEveryElement
            // shows.
            QCOMPARE(screen->Loads()->topLevelItem(count - 1)->text(8), QStringLiteral("Clamp"));
        }
    }

    // Editing never drops an element, even one taken down to nothing.
    void editedElementsStay_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("load to 0") << 0;
        QTest::newRow("force to 0, 0, 0") << 1;
    }

    // The runner clicks no Done; the dialog ends on its own return from the runner, and the
    // element must still be there.
    void editedElementsStay() {
        QFETCH(int, row);
        auto screen = OpenScreen();
        QString opened;
        screen->SetEntryRunner([&](AllLoadEntry& entry) {
            opened = entry.objectName();
            // A load dialog has no Force fields and a force dialog no Load field
            // (eachOrientationHasItsDialog checks both), so only the fields present are typed.
            if (entry.Load())
                Type(entry.Load(), QStringLiteral("0"));
            for (int axis = 0; axis < 3; ++axis)
                if (entry.Force(axis))
                    Type(entry.Force(axis), QStringLiteral("0"));
        });
        screen->SelectRow(row);
        screen->EditIt()->click();
        // With the orientation from init, row 0 opens the horizontal-up load dialog and row 1 the
        // horizontal-up force dialog.
        QCOMPARE(opened, row == 0 ? QStringLiteral("AllHUpL") : QStringLiteral("AllHUpF"));
        QCOMPARE(Elements().size(), size_t{2});
        QCOMPARE(state_->CurLoad, row);
        const LoadForce& e = Elements()[static_cast<size_t>(row)];
        // Both members are checked for either row: the typed one went to 0, and the other one the
        // element never set.
        QCOMPARE(e.Load, 0.0f);
        QCOMPARE(e.Force, (std::array<float, 3>{}));
        QCOMPARE(screen->Loads()->topLevelItemCount(), 2);
    }

    // Edit and Delete need a selected row of a segment that has elements.
    void editAndDeleteNeedASelectedRow_data() {
        QTest::addColumn<bool>("emptySegment");
        QTest::addColumn<QString>("button");
        for (const char* button : {"EditIt", "DeleteIt"}) {
            QTest::addRow("%s, nothing selected", button) << false << QString::fromLatin1(button);
            QTest::addRow("%s, no elements", button) << true << QString::fromLatin1(button);
        }
    }

    void editAndDeleteNeedASelectedRow() {
        QFETCH(bool, emptySegment);
        QFETCH(QString, button);
        if (emptySegment)
            state_->Motions[0].Loads.clear();
        const std::vector<LoadForce> before = Elements();
        auto screen = OpenScreen();
        int opened = 0;
        screen->SetEntryRunner([&](AllLoadEntry&) { ++opened; });
        // Selecting and then clearing makes sure nothing is selected even on a full segment. On an
        // empty one there is no row to select.
        screen->SelectRow(0); // nothing to select in an empty segment
        screen->Loads()->clearSelection();
        screen->findChild<QPushButton*>(button)->click();
        QCOMPARE(opened, 0);
        // For DeleteIt this also shows nothing was removed, and for EditIt that nothing was
        // changed.
        QCOMPARE(Elements(), before);
    }

    // Delete moves the following elements up without asking; deleting the last element leaves
    // the segment empty, and the screen then refuses to close however the user tries.
    void deleteThenDoneRefusesAnEmptySegment_data() {
        QTest::addColumn<Way>("way");
        QTest::newRow("Done") << Way::Button;
        QTest::newRow("Enter") << Way::Enter;
        QTest::newRow("Escape") << Way::Escape;
        QTest::newRow("title bar") << Way::TitleBar;
    }

    void deleteThenDoneRefusesAnEmptySegment() {
        QFETCH(Way, way);
        // A third element lets the test see a later element move up after a deletion in the
        // middle.
        state_->Motions[0].Loads.push_back(MakeLoad(3, "Third"));
        auto screen = OpenScreen();
        screen->show();
        // The window must be really shown for Enter, Esc or the title bar to reach it.
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        // Each way is tried twice, once with an empty segment and once with an element, with the
        // list as the widget inside the window.
        const auto end = [&] { End(screen.get(), way, screen->Done(), screen->Loads()); };

        screen->SelectRow(1);
        // Deleting row 1 removes "Spring", so "Third" moves from row 2 to row 1 and its # cell
        // becomes "2".
        screen->DeleteIt()->click();
        QCOMPARE(Elements().size(), size_t{2});
        QCOMPARE(Elements()[0].Description, std::string("Gripper"));
        QCOMPARE(Elements()[1].Description, std::string("Third"));
        QCOMPARE(screen->Loads()->topLevelItem(1)->text(0), QStringLiteral("2"));
        // Deleting row 1 before row 0 keeps both indices valid: after the first deletion only rows
        // 0 and 1 exist.
        for (int row : {1, 0}) {
            screen->SelectRow(row);
            screen->DeleteIt()->click();
        }
        QVERIFY(Elements().empty());
        // LoadLast is -1 once the segment has no elements.
        QCOMPARE(state_->Motions[0].LoadLast(), -1);
        QCOMPARE(screen->Loads()->topLevelItemCount(), 0);
        // No message was shown during the deletions, so Delete never asks.
        QVERIFY(prompter_->Shown.isEmpty());

        end();
        // Exactly one refusal whichever way was tried, and the screen stays open.
        QCOMPARE(prompter_->Shown,
                 QStringList{QStringLiteral("Need to have at least one load or force")});
        QVERIFY(screen->isVisible());

        // With an element again, the same way closes it.
        screen->SetEntryRunner(
            [](AllLoadEntry& entry) { Type(entry.Load(), QStringLiteral("2")); });
        screen->AddLoad()->click();
        // The entry dialog's typing took the focus. It goes back to the list so the keys of the
        // second try reach this screen.
        screen->Loads()->setFocus();
        end();
        QVERIFY(!screen->isVisible());
        // Even Escape and the title bar end the screen as Accepted once a segment has an element.
        QCOMPARE(screen->result(), int(QDialog::Accepted));
        // No second refusal was shown.
        QCOMPARE(prompter_->Shown.size(), 1);
    }

    // In edit mode the screen works on the first selected segment and, on closing, gives every
    // other selected segment a copy of its list; unselected segments, and every segment outside
    // edit mode, keep their own.
    void selectedSegmentsReceiveTheList_data() {
        QTest::addColumn<bool>("editMode");
        QTest::newRow("edit mode") << true;
        QTest::newRow("add mode") << false;
    }

    void selectedSegmentsReceiveTheList() {
        QFETCH(bool, editMode);
        // Five segments, so there are both selected and unselected segments besides the two the
        // screen can work on.
        Prepare(Orientation::HorizontalUp, UnitSystem::English, Language::English, 5);
        const std::vector<LoadForce> own = {MakeLoad(1, "Own")};
        for (size_t i = 0; i < 5; ++i)
            state_->Motions[i].Loads = {MakeLoad(static_cast<float>(i + 1), "Old")};
        state_->Motions[0].Loads = own;
        // Segments 1, 2 and 4 are selected; 0 and 3 are not. CurMotion is set to 3, the unselected
        // one, to tell the two modes apart.
        for (int i : {1, 2, 4})
            state_->Motions[static_cast<size_t>(i)].Selected = true;
        state_->CurMotion = 3;
        auto screen = OpenScreen(editMode, 1);
        // In edit mode the screen moves CurMotion to segment 1, the first selected. In add mode it
        // stays on 3.
        const int worked = editMode ? 1 : 3;
        QCOMPARE(state_->CurMotion, worked);
        screen->SetEntryRunner(
            [](AllLoadEntry& entry) { Type(entry.Load(), QStringLiteral("40")); });
        screen->AddLoad()->click();
        // Copied before Done: the worked segment now holds its "Old" load plus the new load of 40.
        const std::vector<LoadForce> edited = Elements(worked);
        QCOMPARE(edited.size(), size_t{2});
        screen->Done()->click();

        QCOMPARE(Elements(0), own);
        // Segments 2 and 4 receive that two-element list only in edit mode. In add mode they keep
        // their one "Old" load.
        for (int i : {2, 4})
            QCOMPARE(Elements(i) == edited, editMode);
        // The other of segments 1 and 3 keeps its single element: 3 in edit mode, as it is
        // unselected, and 1 in add mode, though selected.
        QCOMPARE(Elements(editMode ? 3 : 1).size(), size_t{1});
    }

    // Each orientation opens its own dialog for a load and for a force, all built from the one
    // table; the horizontal-down and side dialogs level the actuator and the vertical ones
    // stand it upright, even when only editing.
    void eachOrientationHasItsDialog_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("load");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("loadLabel");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<float>("incline");
        QTest::addColumn<QString>("centre");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("lengthUnit");
        QTest::addColumn<QString>("otherUnit"); // mass or force
        const QString gravity = QStringLiteral(" Define Center of Gravity ");
        const QString loads =
            QStringLiteral("Arrows show positive direction of loads and distances");
        const QString forces =
            QStringLiteral("Arrows show positive direction of forces and distances");
        // 37 is the incline set before each dialog opens. Rows that expect 37 leave it alone,
        // while 0 and 90 show that the dialog set it.
        const float kept = 37.0f;
        struct Row {
            const char* Tag;
            int Orientation;
            bool Load;
            bool Metric;
            const char* Name;
            const char* Caption;
            const char* LoadLabel;
            bool Percent;
            float Incline;
            QString Centre;
            QString Note;
            const char* Length;
            const char* Other;
        };
        // The Other orientation (4) opens the same horizontal-up dialogs as orientation 1. The
        // captions are compared exactly as the dialogs give them, trailing spaces included.
        const Row rows[] = {
            {"up, load", 1, true, false, "AllHUpL", "Horizontal Mounting", "Enter Wz", true, kept,
             gravity, loads, "in", "lb"},
            {"other, load", 4, true, true, "AllHUpL", "Horizontal Mounting", "Enter Wz", true, kept,
             gravity, loads, "mm", "kg"},
            {"down, load", 2, true, false, "AllHDnL", "Loads", "Enter Wz", true, 0, gravity,
             QStringLiteral("Arrows show positive direction of load and distances"), "in", "lb"},
            {"side, load", 3, true, true, "AllSideL", "Loads", "Enter Wy", true, 0, gravity,
             QStringLiteral("Arrows shows positive direction of loads and distances"), "mm", "kg"},
            {"vertical, load", 5, true, false, "AllVertL", "Loads", "Enter Wx", false, 90, gravity,
             loads, "inches", "lbs"},
            {"vertical, load, metric", 5, true, true, "AllVertL", "Loads", "Enter Wx", false, 90,
             gravity, loads, "mm", "kg"},
            {"up, force", 1, false, false, "AllHUpF", "Forces ", "", false, kept, gravity, forces,
             "in", "lbf"},
            {"other, force", 4, false, true, "AllHUpF", "Forces ", "", false, kept, gravity, forces,
             "mm", "N"},
            {"down, force", 2, false, false, "AllHDnF", "Forces", "", false, 0,
             QStringLiteral(" Define Center of Application "), forces, "in", "lbf"},
            {"side, force", 3, false, true, "AllSideF", "Forces", "", false, 0, gravity, forces,
             "mm", "N"},
            {"vertical, force", 5, false, false, "AllVertF", "Forces", "", false, 90, gravity,
             forces, "in", "lbf"},
        };
        // The tag of each row names its case, and the other fields follow in the column order
        // declared above.
        for (const Row& r : rows)
            QTest::newRow(r.Tag) << r.Orientation << r.Load << r.Metric
                                 << QString::fromLatin1(r.Name) << QString::fromLatin1(r.Caption)
                                 << QString::fromLatin1(r.LoadLabel) << r.Percent << r.Incline
                                 << r.Centre << r.Note << QString::fromLatin1(r.Length)
                                 << QString::fromLatin1(r.Other);
    }

    void eachOrientationHasItsDialog() {
        QFETCH(int, orientation);
        QFETCH(bool, load);
        QFETCH(bool, metric);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, loadLabel);
        QFETCH(bool, percent);
        QFETCH(float, incline);
        QFETCH(QString, centre);
        QFETCH(QString, note);
        QFETCH(QString, lengthUnit);
        QFETCH(QString, otherUnit);
        Prepare(orientation, metric ? UnitSystem::Metric : UnitSystem::English, Language::English);
        state_->CurApp.Incline = 37.0f;
        auto screen = OpenScreen();
        int opened = 0;
        screen->SetEntryRunner([&](AllLoadEntry& entry) {
            ++opened;
            QCOMPARE(entry.objectName(), name);
            QCOMPARE(entry.windowTitle(), caption);
            // The header says load or force, whatever the orientation.
            QCOMPARE(Plain(entry.Header()->text()),
                     load ? QStringLiteral("Define Load on Actuator")
                          : QStringLiteral("Define Force on Actuator"));
            // A force dialog has no load label, so the null case compares as an empty string with
            // the empty loadLabel of the force rows.
            QCOMPARE(entry.LoadLabel() ? Plain(entry.LoadLabel()->text()) : QString(), loadLabel);
            QCOMPARE(entry.Load() != nullptr, load);
            QCOMPARE(entry.Percent() != nullptr, percent);
            QCOMPARE(entry.CentreGroup()->title(), centre);
            QCOMPARE(entry.ArrowNote()->text(), note);
            // Read inside the runner, so it shows what opening the dialog did to the incline.
            QCOMPARE(state_->CurApp.Incline, incline);
            for (int axis = 0; axis < 3; ++axis) {
                QCOMPARE(entry.CentreUnit(axis)->text(), lengthUnit);
                // The rule names the unit shown beside the field. In metric, for example, it reads
                // "-9000 to 9000 mm, 2 decimals".
                QCOMPARE(entry.Centre(axis)->Rule(),
                         QStringLiteral("-9000 to 9000 %1, 2 decimals").arg(lengthUnit));
                QCOMPARE(entry.Force(axis) != nullptr, !load);
                if (!load) {
                    QCOMPARE(entry.ForceUnit(axis)->text(), otherUnit);
                    QCOMPARE(entry.Force(axis)->Rule(),
                             QStringLiteral("-9000 to 9000 %1, 2 decimals").arg(otherUnit));
                }
            }
            if (load) {
                QCOMPARE(entry.LoadUnit()->text(), otherUnit);
                QCOMPARE(entry.Load()->Rule(),
                         QStringLiteral("-9000 to 9000 %1, 2 decimals").arg(otherUnit));
            }
            if (percent)
                QCOMPARE(entry.Percent()->Rule(), QStringLiteral("0 to 100, whole numbers"));
        });
        // Both a new element and an existing one.
        (load ? screen->AddLoad() : screen->AddForce())->click();
        // Reset so the edit dialog must set the incline itself, as the new one did.
        state_->CurApp.Incline = 37.0f;
        // Row 0 is the load and row 1 the force from Prepare.
        screen->SelectRow(load ? 0 : 1);
        screen->EditIt()->click();
        // Both the new and the edited element opened the same dialog and passed every check.
        QCOMPARE(opened, 2);
    }

    // The Other group, with the angles, belongs to the "Other" orientation only; every other
    // orientation has no tilt.
    void anglesFollowTheOrientation_data() {
        QTest::addColumn<int>("orientation");
        for (int code = 1; code <= 5; ++code)
            QTest::addRow("%d", code) << code;
    }

    void anglesFollowTheOrientation() {
        QFETCH(int, orientation);
        Prepare(orientation, UnitSystem::English, Language::English);
        // The tilt and incline are set before opening so the test can see whether the screen keeps
        // or clears them.
        state_->CurApp.ActuatorTilt = -12.5f;
        state_->CurApp.Incline = 30;
        auto screen = OpenScreen();
        // A child reports visible only while its window is shown, so the screen is shown before
        // the Other group is checked.
        screen->show();
        const bool other = orientation == Orientation::Other;
        QCOMPARE(screen->Other()->isVisible(), other);
        // For any orientation but Other, the screen writes the tilt back to 0 in the state as well
        // as in the field.
        QCOMPARE(state_->CurApp.ActuatorTilt, other ? -12.5f : 0.0f);
        QCOMPARE(screen->ActuatorTilt()->text(),
                 other ? QStringLiteral("-12.5") : QStringLiteral("0"));
        // The incline is kept and shown in every orientation.
        QCOMPARE(screen->Incline()->text(), QStringLiteral("30"));
        if (!other)
            return;
        Type(screen->ActuatorTilt(), QStringLiteral("45.5"));
        QCOMPARE(state_->CurApp.ActuatorTilt, 45.5f);
        // "9" is accepted and stored; "95" passes 90, so the 5 is refused and the stored value
        // stays 9.
        Type(screen->Incline(), QStringLiteral("95")); // 9, then a 5 past the range
        QCOMPARE(state_->CurApp.Incline, 9.0f);
        // The refusal reports the field's rule.
        QCOMPARE(screen->Incline()->LastRefusal(), QStringLiteral("0 to 90 Degrees, 1 decimal"));
        Type(screen->Incline(), QStringLiteral("12.3"));
        QCOMPARE(state_->CurApp.Incline, 12.3f);
        QCOMPARE(screen->ActuatorTilt()->Rule(), QStringLiteral("-90 to 90 Degrees, 1 decimal"));
    }

    // The list: its captions by unit system and every element in one row of numbers.
    void listShowsEveryElement_data() {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QStringList>("headers");
        QTest::newRow("English") << false << QStringList{"#",         "Loads (lbs)", "Fx (lbf)",
                                                         "Fy (lbf)",  "Fz (lbf)",    "CA X (in)",
                                                         "CA Y (in)", "CA Z (in)",   "Description"};
        QTest::newRow("metric") << true << QStringList{"#",         "Loads (kg)", "Fx (N)",
                                                       "Fy (N)",    "Fz (N)",     "CA X (mm)",
                                                       "CA Y (mm)", "CA Z (mm)",  "Description"};
    }

    void listShowsEveryElement() {
        QFETCH(bool, metric);
        QFETCH(QStringList, headers);
        Prepare(Orientation::HorizontalUp, metric ? UnitSystem::Metric : UnitSystem::English,
                Language::English);
        // Row 0 is given values whose rounding shows in the cells.
        LoadForce& load = state_->Motions[0].Loads[0];
        load.Load = 1.005f;
        load.Centre = {0.0005f, -2, 12.3456f};
        auto screen = OpenScreen();
        QTreeWidget* list = screen->Loads();
        QStringList shown;
        for (int c = 0; c < list->columnCount(); ++c)
            shown << list->headerItem()->text(c);
        QCOMPARE(shown, headers);
        const auto row = [list](int r) {
            QStringList cells;
            for (int c = 0; c < list->columnCount(); ++c)
                cells << list->topLevelItem(r)->text(c);
            return cells;
        };
        // Loads and forces show two decimals and centre distances three: 0.0005 shows as 0.001 and
        // 12.3456 as 12.346.
        QCOMPARE(row(0), (QStringList{"1", "1.01", "0.00", "0.00", "0.00", "0.001", "-2.000",
                                      "12.346", "Gripper"}));
        // A force shows 0.00 in the load column, and its unset centre 0.000.
        QCOMPARE(row(1), (QStringList{"2", "0.00", "5.00", "0.00", "-2.00", "0.000", "0.000",
                                      "0.000", "Spring"}));
    }

    // Every field of an entry dialog is stored the moment it changes, before the dialog
    // closes; and an existing element shows what it holds when its dialog opens.
    void everyFieldIsWrittenThrough_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("control");
        // An empty string means the row clicks a check box instead of typing.
        QTest::addColumn<QString>("typed"); // empty: click the box
        QTest::addColumn<QString>("shownBefore");
        using Read = ReadElement;
        QTest::addColumn<Read>("stored");
        QTest::addColumn<QString>("expected");
        // Wraps a member reader into a Read that formats with QString::number. For example,
        // 8999.99 reads back as "8999.99", matching the expected text.
        const auto number = [](auto member) {
            return Read([member](const LoadForce& e) { return QString::number(member(e)); });
        };
        QTest::newRow("description")
            << 0 << "Description"
            << "Vise"
            << "Gripper"
            << Read([](const LoadForce& e) { return QString::fromStdString(e.Description); })
            << "Vise";
        QTest::newRow("load") << 0 << "Load"
                              << "-8.25"
                              << "12.5" << number([](const LoadForce& e) { return e.Load; })
                              << "-8.25";
        QTest::newRow("percent") << 0 << "PercentLoad"
                                 << "60"
                                 << "100"
                                 << number([](const LoadForce& e) { return e.PercentLoad; })
                                 << "60";
        QTest::newRow("Dist X") << 0 << "DistX"
                                << "8999.99"
                                << "0" << number([](const LoadForce& e) { return e.Centre[0]; })
                                << "8999.99";
        QTest::newRow("Dist Y") << 1 << "DistY"
                                << "-4.5"
                                << "0" << number([](const LoadForce& e) { return e.Centre[1]; })
                                << "-4.5";
        QTest::newRow("Dist Z") << 1 << "DistZ"
                                << "3"
                                << "0" << number([](const LoadForce& e) { return e.Centre[2]; })
                                << "3";
        QTest::newRow("Fx") << 1 << "ForceX"
                            << "-1.25"
                            << "5" << number([](const LoadForce& e) { return e.Force[0]; })
                            << "-1.25";
        QTest::newRow("Fy") << 1 << "ForceY"
                            << "7"
                            << "0" << number([](const LoadForce& e) { return e.Force[1]; }) << "7";
        QTest::newRow("Fz") << 1 << "ForceZ"
                            << "9000"
                            << "-2" << number([](const LoadForce& e) { return e.Force[2]; })
                            << "9000";
        // axis % 2 puts Prevent0 and Prevent2 on the load (row 0) and Prevent1 on the force (row
        // 1). A click on an unchecked box reads back as "1".
        for (int axis = 0; axis < 3; ++axis)
            QTest::addRow("Prevent(%d)", axis)
                << axis % 2 << QStringLiteral("Prevent%1").arg(axis) << QString() << QString()
                << number(
                       [axis](const LoadForce& e) { return e.Prevent[static_cast<size_t>(axis)]; })
                << "1";
    }

    void everyFieldIsWrittenThrough() {
        QFETCH(int, row);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, shownBefore);
        QFETCH(ReadElement, stored);
        QFETCH(QString, expected);
        auto screen = OpenScreen();
        bool checked = false;
        screen->SetEntryRunner([&](AllLoadEntry& entry) {
            // A reference into the element, so a read while the dialog is still open sees what the
            // dialog stored.
            const LoadForce& e = Elements()[static_cast<size_t>(row)];
            const LoadForce before = e;
            if (typed.isEmpty()) {
                auto* box = entry.findChild<QCheckBox*>(control);
                QVERIFY(box && !box->isChecked());
                // Clicks near the box's left edge at half its height rather than in the middle of
                // its caption.
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            } else {
                auto* field = entry.findChild<QLineEdit*>(control);
                QVERIFY(field);
                // Before any typing, the field shows the element's value.
                QCOMPARE(field->text(), shownBefore);
                Type(field, typed);
            }
            QCOMPARE(stored(e), expected);
            // The copy gets the one changed member reset to its old value. The comparison below
            // then fails if typing into one field touched any other member.
            LoadForce rest = e;
            // Nothing else changed.
            if (control == QLatin1String("Description"))
                rest.Description = before.Description;
            else if (control == QLatin1String("Load"))
                rest.Load = before.Load;
            else if (control == QLatin1String("PercentLoad"))
                rest.PercentLoad = before.PercentLoad;
            else if (control.startsWith(QLatin1String("Dist")))
                rest.Centre = before.Centre;
            else if (control.startsWith(QLatin1String("Force")))
                rest.Force = before.Force;
            else
                rest.Prevent = before.Prevent;
            QCOMPARE(rest, before);
            checked = true;
        });
        screen->SelectRow(row);
        screen->EditIt()->click();
        // The runner ran, so every check inside it was made.
        QVERIFY(checked);
        // The list shows the change once the dialog is closed.
        if (control == QLatin1String("Description"))
            QCOMPARE(screen->Loads()->topLevelItem(row)->text(8), expected);
    }

    // The double quote never gets into a description, typed or pasted, in any place; the rest
    // of the text and the place of the cursor are kept.
    void doubleQuoteIsDiscarded_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("typed in the middle") << "Arm \"A\" plate" << QString() << "Arm A plate";
        // A text of quotes only ends empty.
        QTest::newRow("only quotes") << "\"\"" << QString() << "";
        // Typed "Clamp " and then pasted "\"12\" jaws\"" join into "Clamp 12 jaws".
        QTest::newRow("pasted") << "Clamp "
                                << "\"12\" jaws\""
                                << "Clamp 12 jaws";
    }

    void doubleQuoteIsDiscarded() {
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        auto screen = OpenScreen();
        screen->SetEntryRunner([&](AllLoadEntry& entry) {
            Type(entry.Description(), typed);
            if (!pasted.isEmpty())
                entry.Description()->insert(pasted);
            QCOMPARE(entry.Description()->text(), expected);
            // The element holds the text without quotes too, not only the field.
            QCOMPARE(QString::fromStdString(Elements()[0].Description), expected);
            // Typing goes on where the text ends, not where the quotes were.
            QTest::keyClicks(entry.Description(), QStringLiteral("!"));
            // The "!" lands after the kept text, so the cursor ended at the end.
            QCOMPARE(QString::fromStdString(Elements()[0].Description),
                     expected + QStringLiteral("!"));
        });
        screen->SelectRow(0);
        // Row 0 is edited, so Type's select-all replaces "Gripper" with the typed text.
        screen->EditIt()->click();
    }

    // An entry dialog closes every way a dialog closes, keeping what was typed: there is no
    // cancel.
    void entryDialogsCloseKeepingTheirValues_data() {
        QTest::addColumn<Way>("way");
        QTest::newRow("Done") << Way::Button;
        QTest::newRow("Enter") << Way::Enter;
        QTest::newRow("Escape") << Way::Escape;
        QTest::newRow("title bar") << Way::TitleBar;
    }

    void entryDialogsCloseKeepingTheirValues() {
        QFETCH(Way, way);
        for (const LoadEntryKind& kind : LoadEntryKinds()) {
            // With CurLoad one past the last element, each dialog makes a new element at the end.
            state_->CurLoad = static_cast<int>(Elements().size());
            AllLoadEntry entry(*state_, kind);
            QVERIFY(entry.windowFlags().testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!entry.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            entry.show();
            QVERIFY(QTest::qWaitForWindowExposed(&entry));
            // Loads are typed into Load, forces into Fy.
            QLineEdit* field = kind.IsLoad ? entry.Load() : entry.Force(1);
            Type(field, QStringLiteral("3"));
            End(&entry, way, entry.Done(), field);
            QVERIFY2(!entry.isVisible(), kind.Name);
            // back() is the element this dialog has just made.
            const LoadForce& made = Elements().back();
            QCOMPARE(kind.IsLoad ? made.Load : made.Force[1], 3.0f);
        }
        // The two elements from Prepare plus one for each of the eight kinds: every close kept its
        // element, whichever way it was closed.
        QCOMPARE(Elements().size(), size_t{2 + 8});
    }

    // Keyboard and screen-reader users: in both languages every captioned button, box and
    // bound label has a mnemonic of its own, every input a name, and Tab goes row by row,
    // left to right, in every window.
    void keyboardAndNames_data() {
        QTest::addColumn<bool>("french");
        QTest::newRow("English") << false;
        QTest::newRow("French") << true;
    }

    void keyboardAndNames() {
        QFETCH(bool, french);
        // The Other orientation, so the Other group with its angle fields is visible and checked
        // too.
        Prepare(Orientation::Other, UnitSystem::English,
                french ? Language::French : Language::English);
        // One owner list for the screen and one entry dialog per kind, all checked the same way.
        std::vector<std::unique_ptr<QDialog>> windows;
        windows.push_back(OpenScreen());
        for (const LoadEntryKind& kind : LoadEntryKinds()) {
            // Each entry dialog opens on existing element 0, so no element is added.
            state_->CurLoad = 0;
            windows.push_back(std::make_unique<AllLoadEntry>(*state_, kind));
        }
        for (const auto& window : windows) {
            window->show();
            const QString at = window->objectName() + QStringLiteral(": ");
            // No mnemonics are taken beforehand: these windows share their keys with no other
            // window.
            CheckMnemonics(MnemonicCaptions(window.get()), {}, at);
            // A failure inside a helper does not stop this function, so it stops here before
            // checking the next window.
            if (QTest::currentTestFailed())
                return;
            for (QLineEdit* field : window->findChildren<QLineEdit*>())
                QVERIFY2(!AccessibleName(field).isEmpty(), qPrintable(at + field->objectName()));

            CheckTabOrder(window.get(), 6);
            if (QTest::currentTestFailed())
                return;
        }
        // The screen was pushed first, so the front entry is the AllLoading.
        auto* screen = static_cast<AllLoading*>(windows.front().get());
        QCOMPARE(AccessibleName(screen->Loads()),
                 french ? QStringLiteral("Charges et forces du segment")
                        : QStringLiteral("Loads and forces of the segment"));
        QCOMPARE(AccessibleName(screen->ActuatorTilt()),
                 french ? QStringLiteral("Rotation") : QStringLiteral("Tilt"));
    }

    // In French every caption comes from its text number, the system's own and ours.
    void frenchCaptions() {
        Prepare(Orientation::Vertical, UnitSystem::English, Language::French);
        auto screen = OpenScreen();
        // The load dialog opens on row 0 (the load) and the force dialog on row 1 (the force).
        state_->CurLoad = 0;
        // The entry kinds are taken for other orientations than the screen's vertical one, so the
        // captions of three different dialogs are checked.
        AllLoadEntry load(*state_, LoadEntryKindFor(Orientation::HorizontalUp, true));
        state_->CurLoad = 1;
        AllLoadEntry force(*state_, LoadEntryKindFor(Orientation::HorizontalDown, false));
        AllLoadEntry vertical(*state_, LoadEntryKindFor(Orientation::Vertical, true));
        enum class Part { Text, ToolTip };
        struct Case {
            QWidget* Window;
            // An empty name stands for the window, and its title is compared.
            const char* Control; // the window itself when empty
            Part Shown;
            QString French;
        };
        const Case cases[] = {
            {screen.get(), "", Part::Text, QStringLiteral("Charges et forces")},
            {screen.get(), "AddLoad", Part::Text, QStringLiteral("Ajouter une charge")},
            {screen.get(), "AddForce", Part::Text, QStringLiteral("Ajouter une force")},
            {screen.get(), "EditIt", Part::Text, QStringLiteral("Modifier")},
            {screen.get(), "DeleteIt", Part::Text, QStringLiteral("Supprimer")},
            {screen.get(), "Other", Part::Text, QStringLiteral("Autre")},
            {screen.get(), "Degrees1", Part::Text, QStringLiteral("Degrés")},
            {screen.get(), "Done", Part::Text, QStringLiteral("Terminer")},
            {screen.get(), "AddLoad", Part::ToolTip,
             QStringLiteral("Ajouter toute charge (masse) qui agit sur le mouvement de "
                            "l'actionneur")},
            {screen.get(), "Incline", Part::ToolTip,
             QStringLiteral("Si l'actionneur s'incline vers le bas, ajouter 90 degrés")},
            {&load, "", Part::Text, QStringLiteral("Charges")},
            {&load, "Header", Part::Text, QStringLiteral("Définir la charge sur l'actionneur")},
            {&load, "DescriptionLbl", Part::Text, QStringLiteral("Brève description")},
            {&load, "LoadLbl", Part::Text, QStringLiteral("Saisir la charge")},
            {&load, "PercentLbl", Part::Text,
             QStringLiteral("% de la charge supportée par l'actionneur")},
            {&load, "GuidesFrame", Part::Text, QStringLiteral("Guidages reprenant les moments")},
            {&load, "Prevent2", Part::Text, QStringLiteral("Reprendre le moment Mz")},
            {&load, "CentreFrame", Part::Text, QStringLiteral(" Définir le centre de gravité ")},
            {&load, "ArrowNote", Part::Text,
             QStringLiteral("Les flèches indiquent le sens positif des charges et des distances")},
            {&force, "", Part::Text, QStringLiteral("Forces")},
            {&force, "Header", Part::Text, QStringLiteral("Définir la force sur l'actionneur")},
            {&force, "ForceLine", Part::Text,
             QStringLiteral("Saisir les forces supplémentaires (hors charges) à vaincre")},
            {&force, "CentreFrame", Part::Text, QStringLiteral(" Définir le centre de gravité ")},
            {&force, "ArrowNote", Part::Text,
             QStringLiteral("Les flèches indiquent le sens positif des forces et des distances")},
            {&force, "Done", Part::Text, QStringLiteral("Terminer")},
            {&vertical, "LengthUnit0", Part::Text, QStringLiteral("pouces")},
            {&vertical, "MassUnit", Part::Text, QStringLiteral("lb")},
        };
        for (const Case& c : cases) {
            // The first character tells whether a name was given; an empty name checks the window
            // itself.
            QWidget* control = *c.Control
                                   ? c.Window->findChild<QWidget*>(QString::fromLatin1(c.Control))
                                   : c.Window;
            QVERIFY2(control, c.Control);
            QString shown;
            // The caption is read by the control's kind: label text, button text, group title, or
            // else the window title.
            if (c.Shown == Part::ToolTip)
                shown = control->toolTip();
            else if (auto* label = qobject_cast<QLabel*>(control))
                shown = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(control))
                shown = button->text();
            else if (auto* group = qobject_cast<QGroupBox*>(control))
                shown = group->title();
            else
                shown = control->windowTitle();
            QCOMPARE(Plain(shown), c.French);
        }
        // The load column's word is French; its unit stays.
        QCOMPARE(screen->Loads()->headerItem()->text(1), QStringLiteral("Charge (lbs)"));
    }
};

// Creates the application object that the widgets need and runs every private slot of LoadsTest in
// order.
QTEST_MAIN(LoadsTest)
#include "loads_test.moc"
