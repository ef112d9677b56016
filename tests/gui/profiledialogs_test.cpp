// The velocity-profile, dwell and "Insert What?" dialogs as the profile editor opens them: the
// checks of Done and View Profile with their messages in order, the moveable distance and the
// direction, what Cancel leaves behind, the read-outs and the preview, the outcome flags, the
// keyboard and screen-reader use, and the French captions.
#include <QAbstractButton>
#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QValueAxis>
#include <QWindow>
#include <QtTest>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "core/appdata.h"
#include "core/units.h"
#include "profile/AllBasPrf.h"
#include "profile/AllDwell.h"
#include "profile/InsertWhat.h"
#include "profile/kinematics.h"
#include "screenchecks.h"
#include "scriptedprompter.h"
#include "text/messages.h"
#include "text/texts.h"
#include "widgets/numericfield.h"

using namespace sorvantis;

namespace {

// Segments as an application file may hold them, for edit mode.
enum Preset {
    // The values from SpeedOfZero onward index Presets, so the array must keep this order. Added
    // is -1 and is never used as an index, because OpenProfile tests for it first.
    Added = -1,        // no segment: the dialog adds one
    SpeedOfZero,       // by speed, a speed of 0 (no field takes it)
    SpeedOfZeroNoRest, // the same with a constant-speed distance of 0 and no pressure
    ReverseConstant,   // reverse by speed, 4 of the 12 at constant speed
    ForwardAccelTime,  // by time, 1 s to accelerate and 1 s to decelerate
    ForwardTrapezoidByTime,
};

// A segment filled by `fill` over the defaults.
template <class Fill> MotionSeg Seg(Fill fill) {
    // Starts from a default-constructed MotionSeg and lets the lambda change only the fields a
    // preset needs.
    MotionSeg seg;
    fill(seg);
    return seg;
}

// IsMotion keeps its default here. dwellRules expects a completed dwell to have AccDecOrConst 2,
// and when this segment is edited its DwellTime of 2 is what the dwell field opens with.
MotionSeg Dwell() {
    return Seg([](MotionSeg& s) {
        s.PressureAvail = 80;
        s.AccDecOrConst = 2;
        s.DwellTime = 2;
    });
}

// One entry for each Preset value from SpeedOfZero on, in enum order.
const MotionSeg Presets[] = {
    Seg([](MotionSeg& s) {
        s.PressureAvail = 80;
        s.IsMotion = true;
        s.MoveDistance = 12;
    }),
    Seg([](MotionSeg& s) {
        s.IsMotion = true;
        s.Method = 2;
        s.MoveDistance = 12;
    }),
    Seg([](MotionSeg& s) {
        s.PressureAvail = 80;
        s.IsMotion = true;
        s.Method = 2;
        // Stored with signs: speed -6, constant-speed distance -4 and distance -12.
        // directionOnDone expects the dialog to show only the magnitudes and to put the signs back
        // on Done.
        s.MaxVel = -6;
        s.AccDecOrConst = -4;
        s.MoveDistance = -12;
    }),
    Seg([](MotionSeg& s) {
        s.PressureAvail = 80;
        s.IsMotion = true;
        s.ByTime = true;
        s.Method = 2;
        // By time, AccDecOrConst holds the 1 s accel/decel time. In ReverseConstant, by speed, the
        // same field holds the constant-speed distance, as fieldsWriteThrough shows for AccDecTime
        // and ConstantVel.
        s.AccDecOrConst = 1;
        s.MoveDistance = 12;
        s.MoveTime = 3;
    }),
    Seg([](MotionSeg& s) {
        s.PressureAvail = 80;
        s.IsMotion = true;
        s.ByTime = true;
        // A trapezoid of 12 in 3 s at a top speed of 6.
        s.MaxVel = 6;
        s.MoveDistance = 12;
        s.MoveTime = 3;
    }),
};

// Every field of a segment, for "exactly as it was".
auto Fields(const MotionSeg& s) {
    // std::tie builds a tuple of references, so == compares these fields one by one. A MotionSeg
    // member left out of this list is never compared by Same.
    return std::tie(s.PressureAvail, s.IsMotion, s.ByTime, s.Method, s.FinalVelocity, s.MaxVel,
                    s.AccDecOrConst, s.MoveDistance, s.DwellTime, s.SegDistance, s.SegAccel,
                    s.MoveTime, s.Loads, s.Selected);
}

bool Same(const std::vector<MotionSeg>& a, const std::vector<MotionSeg>& b) {
    // The four-iterator std::equal treats vectors of different lengths as unequal, so an added
    // segment that is left behind makes Same fail.
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const MotionSeg& x, const MotionSeg& y) { return Fields(x) == Fields(y); });
}

// The caption of a label, button, frame, or a window's title.
QString Caption(QObject* control) {
    // Any object that is not a label, button or group box is read as a widget's window title. That
    // is how a dialog itself, named by a null Control in frenchCaptions, has its caption checked.
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        return frame->title();
    return qobject_cast<QWidget*>(control)->windowTitle();
}

// Types `text` over what the field shows, key by key; "Name" alone clicks the button or option.
void Act(QWidget* dialog, const QStringList& actions) {
    // Trace: "MoveTime=4" selects all of the NumericField named MoveTime and types "4". "ByTime"
    // has no '=', so it clicks the button named ByTime.
    for (const QString& action : actions) {
        const qsizetype equals = action.indexOf(QLatin1Char('='));
        if (equals < 0) {
            auto* button = dialog->findChild<QAbstractButton*>(action);
            // A failed QVERIFY2 returns only from Act, so each caller checks
            // QTest::currentTestFailed() afterwards.
            QVERIFY2(button, qPrintable(action));
            button->click();
            continue;
        }
        auto* field = dialog->findChild<NumericField*>(action.left(equals));
        QVERIFY2(field, qPrintable(action));
        // selectAll works without focus, so Act also runs on dialogs that were never shown or
        // activated.
        field->selectAll();
        QTest::keyClicks(field, action.mid(equals + 1));
    }
}

// Ends `dialog` without accepting it (by Cancel, Esc or the title bar), shown again first
// whatever was done in it.
void ShowThenEnd(QDialog* dialog, Way way, QAbstractButton* cancel, QWidget* inside) {
    // The dialog is shown again so End acts on a visible dialog, even if an earlier action hid it.
    dialog->show();
    End(dialog, way, cancel, inside);
}

} // namespace

// init() gives every test function, and every data row, a fresh AppState and ScriptedPrompter.
// Dialogs are built on state_ and send their messages to prompter_->Shown, which the tests compare
// with the texts of message ids.
class ProfileDialogsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AppState> state_;
    std::unique_ptr<ScriptedPrompter> prompter_;

    // The texts are loaded again after the language changes, so Texts() and the dialogs' captions
    // follow the new language.
    void UseLanguage(Language language) {
        state_->Settings.Language = language;
        LoadLanguages(*state_);
    }

    // Each message id is an index into state_->Texts, so the expected strings are in whatever
    // language is loaded.
    QStringList Texts(const QList<int>& messages) const {
        QStringList texts;
        for (int message : messages)
            texts << QString::fromStdString(state_->Texts[static_cast<size_t>(message)]);
        return texts;
    }

    // The profile as the editor holds it: `segments` recomputed, the last one selected when
    // it is to be edited.
    void Profile(std::vector<MotionSeg> segments, bool selectLast) {
        // Marking the last segment Selected is what makes it the one an edit-mode dialog works on.
        if (selectLast && !segments.empty())
            segments.back().Selected = true;
        state_->Motions = std::move(segments);
        // The recompute may change derived fields. dwellRules sets FinalVelocity again after
        // calling this for that reason.
        RecomputeProfile(*state_);
    }

    // A profile dialog on `preset` (edit mode) or adding to an empty profile.
    std::unique_ptr<AllBasPrf> OpenProfile(int preset) {
        // The third constructor argument is edit mode and the fourth is insert mode, as
        // moveableDistance passes them.
        if (preset == Added) {
            Profile({}, false);
            return std::make_unique<AllBasPrf>(*state_, *prompter_, false, false);
        }
        Profile({Presets[preset]}, true);
        return std::make_unique<AllBasPrf>(*state_, *prompter_, true, false);
    }

private slots:
    void init() {
        state_ = std::make_unique<AppState>();
        prompter_ = std::make_unique<ScriptedPrompter>();
        state_->CurUnits = SetUnitLabels(UnitSystem::English);
        // A stroke of 100 leaves room for the 12-long presets. moveableDistance sets its own
        // stroke of 10.
        state_->CurApp.StrokeLength = 100;
        UseLanguage(Language::English);
    }

    void cleanup() {
        prompter_.reset();
        state_.reset();
    }

    // Done checks the fields shown in order and shows the message of every rule that fails;
    // View Profile does the same without the pressure, and shows the move only when all pass.
    void rulesAndTheirMessages_data() {
        // messages lists what Done should show, in order. View is expected to show the same list
        // without NoPressure.
        QTest::addColumn<int>("preset");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QList<int>>("messages");
        const QString pressure = QStringLiteral("PressureAvail=80");
        const QString distance = QStringLiteral("MoveDistance=12");
        QTest::newRow("nothing typed")
            << int(Added) << QStringList{} << QList<int>{Msg::ZeroMoveDistance, Msg::NoPressure};
        // Once the distance of 0 fails, the missing move time is not reported as well.
        QTest::newRow("a distance of 0 passes over the time")
            << int(Added) << QStringList{"ByTime", pressure} << QList<int>{Msg::ZeroMoveDistance};
        QTest::newRow("by time without a time")
            << int(Added) << QStringList{"ByTime", distance, pressure}
            << QList<int>{Msg::ZeroMoveTime};
        QTest::newRow("without a time nor an accel/decel time")
            << int(Added) << QStringList{"ByTime", "MethodTime2", distance, pressure}
            << QList<int>{Msg::ZeroMoveTime, Msg::BadAccelerationTime};
        const QStringList accelTime{"ByTime", "MethodTime2", distance, "MoveTime=3", pressure};
        // With a move time of 3, half is 1.5. The rows below reject 0, 1.5 and 1.6 and accept 1.4,
        // so the accel/decel time must be above 0 and strictly under half the move time.
        QTest::newRow("accel/decel time of 0")
            << int(Added) << accelTime << QList<int>{Msg::BadAccelerationTime};
        QTest::newRow("accel/decel time half the move time")
            << int(Added) << accelTime + QStringList{"AccDecTime=1.5"}
            << QList<int>{Msg::BadAccelerationTime};
        QTest::newRow("accel/decel time past half the move time")
            << int(Added) << accelTime + QStringList{"AccDecTime=1.6"}
            << QList<int>{Msg::BadAccelerationTime};
        QTest::newRow("accel/decel time under half the move time")
            << int(Added) << accelTime + QStringList{"AccDecTime=1.4"} << QList<int>{};
        const QStringList constant{"MethodSpeed2", distance, pressure};
        // Likewise the constant-speed distance must be above 0 and strictly less than the 12
        // moved: 0 and 12 fail, 11.999 passes.
        QTest::newRow("constant-speed distance of 0")
            << int(Added) << constant << QList<int>{Msg::BadConstantSpeedDistance};
        QTest::newRow("constant-speed distance the whole move")
            << int(Added) << constant + QStringList{"ConstantVel=12"}
            << QList<int>{Msg::BadConstantSpeedDistance};
        QTest::newRow("constant-speed distance part of the move")
            << int(Added) << constant + QStringList{"ConstantVel=11.999"} << QList<int>{};
        QTest::newRow("no pressure")
            << int(Added) << QStringList{distance} << QList<int>{Msg::NoPressure};
        QTest::newRow("a trapezoid by speed")
            << int(Added) << QStringList{distance, pressure} << QList<int>{};
        // This preset has a distance and a pressure but a default speed, so only the speed rule
        // fails.
        QTest::newRow("a loaded speed of 0")
            << int(SpeedOfZero) << QStringList{} << QList<int>{Msg::ZeroMaximumVelocity};
        // No pressure, constant-speed method and a default speed: three failures, listed in the
        // order the fields are checked.
        QTest::newRow("three rules at once")
            << int(SpeedOfZeroNoRest) << QStringList{}
            << QList<int>{Msg::ZeroMaximumVelocity, Msg::BadConstantSpeedDistance, Msg::NoPressure};
    }

    void rulesAndTheirMessages() {
        QFETCH(int, preset);
        QFETCH(QStringList, actions);
        QFETCH(QList<int>, messages);
        auto dialog = OpenProfile(preset);
        dialog->show();
        Act(dialog.get(), actions);
        // Act may have failed on a missing control. Going on would compare messages from a
        // half-filled dialog.
        if (QTest::currentTestFailed())
            return;

        // View does not check the pressure, so NoPressure is removed from what it should show.
        QList<int> onView = messages;
        onView.removeAll(Msg::NoPressure);
        const QString shownBefore = dialog->TotalTime()->text();
        dialog->btnView_Click();
        QCOMPARE(prompter_->Shown, Texts(onView));
        // A View that passes changes the total-time read-out away from "0". A failing View leaves
        // the read-out as it was.
        if (onView.isEmpty())
            QVERIFY(dialog->TotalTime()->text() != QStringLiteral("0"));
        else
            QCOMPARE(dialog->TotalTime()->text(), shownBefore);

        // Cleared so that Done's messages are compared on their own.
        prompter_->Shown.clear();
        QCOMPARE(dialog->btnDone_Click(), messages.isEmpty());
        QCOMPARE(prompter_->Shown, Texts(messages));
        // On failure the dialog stays open and its outcome counts as cancelled. On success it
        // closes.
        QCOMPARE(dialog->isVisible(), !messages.isEmpty());
        QCOMPARE(dialog->Outcome().Cancelled, !messages.isEmpty());
        // The profile still ends at index 0, whether the segment was added or edited.
        QCOMPARE(state_->MotionLast(), 0);
    }

    // The two messages of an empty Done, as the user reads them.
    void emptyDoneSaysWhy() {
        // The exact English wording, leading space included, as the user sees it.
        auto dialog = OpenProfile(Added);
        dialog->btnDone_Click();
        QCOMPARE(prompter_->Shown,
                 (QStringList{QStringLiteral(" Distance to move cannot be 0"),
                              QStringLiteral("Pressure must be greater than 0")}));
    }

    // Each field and choice is in the segment as soon as it changes.
    void fieldsWriteThrough_data() {
        // stored names an accessor in fieldsWriteThrough's map, value is the number expected
        // there, and timeFrame says whether the time frame should be visible instead of the speed
        // frame.
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("timeFrame");
        QTest::newRow("distance") << QStringList{"MoveDistance=3.5"} << "MoveDistance" << 3.5
                                  << false;
        QTest::newRow("speed") << QStringList{"MaxVel=7.25"} << "MaxVel" << 7.25 << false;
        QTest::newRow("pressure") << QStringList{"PressureAvail=87.5"} << "PressureAvail" << 87.5
                                  << false;
        // ByTime is read as 1.0 or 0.0 so it fits the same double column.
        QTest::newRow("by time") << QStringList{"ByTime"} << "ByTime" << 1.0 << true;
        QTest::newRow("by time, then by speed")
            << QStringList{"ByTime", "BySpeed"} << "ByTime" << 0.0 << false;
        QTest::newRow("move time")
            << QStringList{"ByTime", "MoveTime=4"} << "MoveTime" << 4.0 << true;
        // The accel/decel time and, in the last row, the constant-speed distance are both stored
        // in AccDecOrConst.
        QTest::newRow("accel/decel time")
            << QStringList{"ByTime", "MethodTime2", "MoveTime=4", "AccDecTime=1.5"}
            << "AccDecOrConst" << 1.5 << true;
        QTest::newRow("triangle") << QStringList{"ByTime", "MethodTime1"} << "Method" << 1.0
                                  << true;
        QTest::newRow("constant-speed distance")
            << QStringList{"MethodSpeed2", "MoveDistance=9", "ConstantVel=3"} << "AccDecOrConst"
            << 3.0 << false;
    }

    void fieldsWriteThrough() {
        QFETCH(QStringList, actions);
        QFETCH(QString, stored);
        QFETCH(double, value);
        QFETCH(bool, timeFrame);
        // Maps each stored name to the MotionSeg field it reads, so one test body serves every
        // row.
        const std::map<QString, std::function<double(const MotionSeg&)>> read = {
            {"MoveDistance", [](const MotionSeg& s) { return s.MoveDistance; }},
            {"MaxVel", [](const MotionSeg& s) { return s.MaxVel; }},
            {"PressureAvail", [](const MotionSeg& s) { return s.PressureAvail; }},
            {"ByTime", [](const MotionSeg& s) { return s.ByTime ? 1.0 : 0.0; }},
            {"MoveTime", [](const MotionSeg& s) { return s.MoveTime; }},
            {"AccDecOrConst", [](const MotionSeg& s) { return s.AccDecOrConst; }},
            {"Method", [](const MotionSeg& s) { return s.Method; }},
        };
        auto dialog = OpenProfile(Added);
        // Shown, so isVisible() reports the frames' real state. A child of a hidden window is
        // never visible.
        dialog->show();
        Act(dialog.get(), actions);
        if (QTest::currentTestFailed())
            return;
        // Motions.at(0) is the segment the dialog added to the empty profile, written as each
        // field changes and before any Done.
        QCOMPARE(read.at(stored)(state_->Motions.at(0)), value);
        QCOMPARE(dialog->TimeFrame()->isVisible(), timeFrame);
        QCOMPARE(dialog->SpeedFrame()->isVisible(), !timeFrame);
    }

    // How far the move may go: the rest of the stroke forward, back to 0 in reverse, the whole
    // stroke when inserting or editing. The distance field takes no more.
    void moveableDistance_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("end");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("refusal");
        const QString none;
        // Forward with 8 of the 10 already used, 10 - 8 = 2 remains, shown as "2.000".
        QTest::newRow("add after 8 of 10") << "add" << 8.0 << QStringList{} << "2.000"
                                           << "2" << 2.0 << none;
        // Trace: "2" is accepted. ".5" would make 2.5, over 2, so that key is refused and 2 is
        // stored.
        QTest::newRow("add beyond the end of the stroke")
            << "add" << 8.0 << QStringList{} << "2.000"
            << "2.5" << 2.0 << "0 to 2 in, 3 decimals";
        // In reverse the move may go back to 0, so the whole 8 travelled is available.
        QTest::newRow("add in reverse") << "add" << 8.0 << QStringList{"Reverse"} << "8.000"
                                        << "5" << 5.0 << none;
        // Turning forward again brings the limit back to 2. "5" is refused outright, so the new
        // segment keeps its 0.
        QTest::newRow("add in reverse, then forward again")
            << "add" << 8.0 << QStringList{"Reverse", "Forward"} << "2.000"
            << "5" << 0.0 << "0 to 2 in, 3 decimals";
        QTest::newRow("add to an empty profile") << "add" << 0.0 << QStringList{} << "10.000"
                                                 << "10" << 10.0 << none;
        // With nothing travelled, reverse allows 0 to 0, so even "1" is refused.
        QTest::newRow("add to an empty profile in reverse")
            << "add" << 0.0 << QStringList{"Reverse"} << "0.000"
            << "1" << 0.0 << "0 to 0 in, 3 decimals";
        // Insert and edit both allow the whole stroke of 10, whatever the direction.
        QTest::newRow("insert") << "insert" << 8.0 << QStringList{} << "10.000"
                                << "9" << 9.0 << none;
        QTest::newRow("insert in reverse") << "insert" << 8.0 << QStringList{"Reverse"} << "10.000"
                                           << "9" << 9.0 << none;
        QTest::newRow("edit in reverse") << "edit" << 8.0 << QStringList{"Reverse"} << "10.000"
                                         << "9" << 9.0 << none;
    }

    void moveableDistance() {
        QFETCH(QString, mode);
        QFETCH(double, end);
        QFETCH(QStringList, clicks);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(QString, refusal);
        // A short stroke keeps the distances small: at most 10.
        state_->CurApp.StrokeLength = 10;
        std::vector<MotionSeg> profile;
        // An end of 0 means an empty profile, with no earlier segment.
        if (end > 0)
            profile.push_back(Seg([end](MotionSeg& s) {
                s.PressureAvail = 80;
                s.IsMotion = true;
                s.MaxVel = 6;
                s.MoveDistance = static_cast<float>(end);
            }));
        // In edit mode the only segment is selected and is the one being edited.
        Profile(profile, mode == QLatin1String("edit"));
        AllBasPrf dialog(*state_, *prompter_, mode == QLatin1String("edit"),
                         mode == QLatin1String("insert"));
        dialog.show();
        Act(&dialog, clicks);
        QCOMPARE(dialog.Distance()->text(), shown);
        QCOMPARE(dialog.MoveableDistance(), shown.toDouble());
        Act(&dialog, {QStringLiteral("MoveDistance=") + typed});
        // DialogSeg indexes the segment the dialog works on, whether that segment was added,
        // inserted or edited.
        const MotionSeg& seg = state_->Motions.at(static_cast<size_t>(dialog.Outcome().DialogSeg));
        QCOMPARE(seg.MoveDistance, static_cast<float>(stored));
        QCOMPARE(dialog.MoveDistance()->LastRefusal(), refusal);
    }

    // The fields show magnitudes with the direction beside them; Done puts the signs back.
    void directionOnDone_data() {
        // reverseShown is read before the clicks. distance, speed, accDecOrConst and acceleration
        // are the values stored after Done.
        QTest::addColumn<int>("preset");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("reverseShown");
        QTest::addColumn<float>("distance");
        QTest::addColumn<float>("speed");
        QTest::addColumn<float>("accDecOrConst");
        QTest::addColumn<float>("acceleration");
        // Constant speed over 4 of 12 at 6: 4 to accelerate, a = 6 * 6 / 2 / 4.
        QTest::newRow("reverse by speed")
            << int(ReverseConstant) << QStringList{} << true << -12.f << -6.f << -4.f << -4.5f;
        // Turned forward, the same magnitudes come back positive, with acceleration 36 / 8 = 4.5.
        QTest::newRow("reverse by speed turned forward")
            << int(ReverseConstant) << QStringList{"Forward"} << true << 12.f << 6.f << 4.f << 4.5f;
        // 12 in 3 s with 1 s each way: V = 12 / (3 - 1), a = V / 1; the time keeps its sign.
        QTest::newRow("forward by time")
            << int(ForwardAccelTime) << QStringList{} << false << 12.f << 6.f << 1.f << 6.f;
        QTest::newRow("forward by time turned reverse")
            << int(ForwardAccelTime) << QStringList{"Reverse"} << false << -12.f << -6.f << 1.f
            << -6.f;
    }

    void directionOnDone() {
        QFETCH(int, preset);
        QFETCH(QStringList, clicks);
        QFETCH(bool, reverseShown);
        QFETCH(float, distance);
        QFETCH(float, speed);
        QFETCH(float, accDecOrConst);
        QFETCH(float, acceleration);
        // Never shown. Only the field texts and Done's result are checked.
        auto dialog = OpenProfile(preset);
        QCOMPARE(dialog->Reverse()->isChecked(), reverseShown);
        QCOMPARE(dialog->MoveDistance()->text(), QStringLiteral("12"));
        // By-time presets are not checked on the speed fields.
        if (!Presets[preset].ByTime) {
            QCOMPARE(dialog->MaxVel()->text(), QStringLiteral("6"));
            QCOMPARE(dialog->ConstantVel()->text(), QStringLiteral("4"));
        }
        Act(dialog.get(), clicks);
        QVERIFY(dialog->btnDone_Click());
        const MotionSeg& seg = state_->Motions.at(0);
        QCOMPARE(seg.MoveDistance, distance);
        QCOMPARE(seg.MaxVel, speed);
        QCOMPARE(seg.AccDecOrConst, accDecOrConst);
        QCOMPARE(seg.SegAccel, acceleration);
        // Each of these moves ends at rest.
        QCOMPARE(seg.FinalVelocity, 0.f);
        QCOMPARE(prompter_->Shown, QStringList{});
    }

    // View Profile shows the move as the frame on show defines it; Done stores its speed.
    void viewShowsTheMove_data() {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("totalTime");
        QTest::addColumn<QString>("maxSpeed");
        QTest::addColumn<QString>("maxAccel");
        QTest::addColumn<QList<QPointF>>("curve");
        QTest::addColumn<float>("storedSpeed");
        const QString pressure = QStringLiteral("PressureAvail=80");
        // Each curve is speed against time, and the area under it is the 12 moved. For the
        // trapezoid, 6 × (3 + 1) / 2 = 12; for the triangle, 8 × 3 / 2 = 12; for the last row, 5 ×
        // (3.6 + 1.2) / 2 = 12. Every curve repeats its end point (T, 0).
        const QList<QPointF> trapezoid{{0, 0}, {1, 6}, {2, 6}, {3, 0}, {3, 0}};
        // By speed with a top of 6, the ramps take 1 s each, so the move takes 3 s.
        QTest::newRow("trapezoid by speed")
            << int(Added) << QStringList{"MoveDistance=12", "MaxVel=6", pressure} << "3.00"
            << "6.00"
            << "6.00" << trapezoid << 6.f;
        // By time with no accel/decel time typed, the read-outs are expected to match the
        // trapezoid by speed.
        QTest::newRow("trapezoid by time")
            << int(Added) << QStringList{"ByTime", "MoveDistance=12", "MoveTime=3", pressure}
            << "3.00"
            << "6.00"
            << "6.00" << trapezoid << 6.f;
        // V = 12 / (3 - 1.5) = 8, a = 8 / 1.5.
        QTest::newRow("triangle by time")
            << int(Added)
            << QStringList{"ByTime", "MethodTime1", "MoveDistance=12", "MoveTime=3", pressure}
            << "3.00"
            << "8.00"
            << "5.33" << QList<QPointF>{{0, 0}, {1.5, 8}, {1.5, 8}, {3, 0}, {3, 0}} << 8.f;
        // The speed frame shows its opening 5, not the 6 the move by time had: T = 1.5 * 12 / 5,
        // a = 5 * 5 / 2 / (5 * 1.2 / 2).
        QTest::newRow("a move by time turned by speed")
            << int(ForwardTrapezoidByTime) << QStringList{"BySpeed"} << "3.60"
            << "5.00"
            << "4.17" << QList<QPointF>{{0, 0}, {1.2, 5}, {2.4, 5}, {3.6, 0}, {3.6, 0}} << 5.f;
    }

    // The checks compare View's read-outs and curve, then the speed stored by Done.
    void viewShowsTheMove() {
        QFETCH(int, preset);
        QFETCH(QStringList, actions);
        QFETCH(QString, totalTime);
        QFETCH(QString, maxSpeed);
        QFETCH(QString, maxAccel);
        QFETCH(QList<QPointF>, curve);
        QFETCH(float, storedSpeed);
        auto dialog = OpenProfile(preset);
        // Adding to an empty profile, the previous final velocity reads "0 ", trailing space
        // included.
        QCOMPARE(dialog->PrevVelocity()->text(), QStringLiteral("0 "));
        dialog->show();
        Act(dialog.get(), actions);
        dialog->btnView_Click();
        QCOMPARE(prompter_->Shown, QStringList{});
        QCOMPARE(dialog->TotalTime()->text(), totalTime);
        QCOMPARE(dialog->MaxSpeed()->text(), maxSpeed);
        QCOMPARE(dialog->MaxAccel()->text(), maxAccel);
        const QList<QPointF> shown = dialog->ProfileSeries()->points();
        // The sizes are compared first, so the index loop below stays in range.
        QCOMPARE(shown.size(), curve.size());
        for (qsizetype i = 0; i < curve.size(); ++i)
            QVERIFY2(std::abs(shown[i].x() - curve[i].x()) < 1e-6 &&
                         std::abs(shown[i].y() - curve[i].y()) < 1e-6,
                     qPrintable(QStringLiteral("point %1").arg(i)));
        // Done must pass without messages for the stored speed to be compared.
        QVERIFY(dialog->btnDone_Click());
        QCOMPARE(state_->Motions.at(0).MaxVel, storedSpeed);
    }

    // An added segment opens on the origin, after the previous move's final velocity.
    void addOpensFresh() {
        // A by-time move set to end at 2.5. Nothing is selected, so the dialog below adds after
        // it.
        MotionSeg running = Presets[ForwardTrapezoidByTime];
        running.FinalVelocity = 2.5f;
        Profile({running}, false);
        // Building the dialog alone appends the new segment at index 1. It is read below without
        // the dialog ever being shown.
        AllBasPrf dialog(*state_, *prompter_, false, false);
        QCOMPARE(dialog.PrevVelocity()->text(), QStringLiteral("2.5"));
        QCOMPARE(dialog.ProfileSeries()->points(), QList<QPointF>{QPointF(0, 0)});
        QVERIFY(dialog.BySpeed()->isChecked());
        QVERIFY(!dialog.Loads()->isHidden());
        const MotionSeg& added = state_->Motions.at(1);
        QVERIFY(added.IsMotion && !added.ByTime && !added.Selected);
        QCOMPARE(added.Method, 0);
        // The new segment starts at 5, not at the 6 of the move before it.
        QCOMPARE(added.MaxVel, 5.f);
        QCOMPARE(added.LoadLast(), -1);
        QCOMPARE(dialog.MaxVel()->text(), QStringLiteral("5"));
    }

    // Accepted in add mode: the editor learns the new segment and the loads choice.
    void addOutcome_data() {
        // loadsChoice is the option clicked, and usePrevLoads the outcome flag expected for it.
        QTest::addColumn<QString>("loadsChoice");
        QTest::addColumn<bool>("usePrevLoads");
        QTest::newRow("use previous") << "UsePrevious" << true;
        QTest::newRow("edit or add") << "EditPrevious" << false;
    }

    void addOutcome() {
        QFETCH(QString, loadsChoice);
        QFETCH(bool, usePrevLoads);
        Profile({Presets[ForwardTrapezoidByTime]}, false);
        // CurMotion points at the existing segment before the dialog opens.
        state_->CurMotion = 0;
        AllBasPrf dialog(*state_, *prompter_, false, false);
        // The dialog is never shown, because Act clicks and types without focus.
        Act(&dialog, {loadsChoice, "MoveDistance=10", "PressureAvail=80"});
        QVERIFY(dialog.btnDone_Click());
        const SegmentDialogOutcome outcome = dialog.Outcome();
        QVERIFY(!outcome.Cancelled);
        QCOMPARE(outcome.DialogSeg, 1);
        QCOMPARE(outcome.UsePrevLoads, usePrevLoads);
        // After Done, CurMotion moves to the new segment at index 1.
        QCOMPARE(state_->CurMotion, 1);
    }

    // Cancel, Esc and the title bar leave the profile as it was: an added segment goes, an
    // edited one comes back whatever was typed, chosen or computed.
    void cancelLeavesTheProfile_data() {
        // The three loops give 12 rows, such as "profile, add, Cancel" or "dwell, edit, title
        // bar".
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<Way>("way");
        const std::pair<const char*, Way> ways[] = {
            {"Cancel", Way::Button}, {"Esc", Way::Escape}, {"title bar", Way::TitleBar}};
        for (const char* dialog : {"profile", "dwell"})
            for (bool edit : {false, true})
                for (const auto& [name, way] : ways)
                    QTest::addRow("%s, %s, %s", dialog, edit ? "edit" : "add", name)
                        << QString::fromLatin1(dialog) << edit << way;
    }

    void cancelLeavesTheProfile() {
        QFETCH(QString, dialog);
        QFETCH(bool, edit);
        QFETCH(Way, way);
        // The dwell case puts a by-time move before the dwell, so the dwell dialog has a previous
        // move to follow.
        std::vector<MotionSeg> profile{Presets[ReverseConstant]};
        if (dialog == QLatin1String("dwell"))
            profile = {Presets[ForwardTrapezoidByTime], Dwell()};
        Profile(profile, edit);
        // The snapshot is taken after the recompute in Profile, so only the dialog's own changes
        // can make Same fail.
        const std::vector<MotionSeg> before = state_->Motions;

        SegmentDialogOutcome outcome;
        if (dialog == QLatin1String("profile")) {
            AllBasPrf profileDialog(*state_, *prompter_, edit, false);
            profileDialog.show();
            // These actions change a field of each kind, switch to by time and to reverse, and run
            // View, so the computed values change as well.
            Act(&profileDialog, {"MoveDistance=20", "MaxVel=9", "ByTime", "MoveTime=4",
                                 "AccDecTime=1", "Reverse", "PressureAvail=50", "View"});
            ShowThenEnd(&profileDialog, way, profileDialog.Cancel(), profileDialog.Forward());
            QVERIFY(!profileDialog.isVisible());
            outcome = profileDialog.Outcome();
        } else {
            AllDwell dwellDialog(*state_, *prompter_, edit);
            // The move before the dwell must leave the dwell dialog willing to open, or there
            // would be nothing to cancel.
            QVERIFY(!dwellDialog.Refused());
            dwellDialog.show();
            Act(&dwellDialog, {"DwellTime=5", "PressureAvail=60", "EditPrevious"});
            ShowThenEnd(&dwellDialog, way, dwellDialog.Cancel(), dwellDialog.UsePrevious());
            QVERIFY(!dwellDialog.isVisible());
            outcome = dwellDialog.Outcome();
        }
        // Every way out counts as cancelled, with no loads flag set.
        QVERIFY(outcome.Cancelled);
        QVERIFY(!outcome.UsePrevLoads);
        QVERIFY(Same(state_->Motions, before));
        QCOMPARE(prompter_->Shown, QStringList{});

        // The next dialog adds where the cancelled one did.
        if (!edit && dialog == QLatin1String("profile")) {
            // A new add dialog must take the index the cancelled segment had. Index before.size()
            // shows that the cancelled segment was removed.
            AllBasPrf again(*state_, *prompter_, false, false);
            QCOMPARE(again.Outcome().DialogSeg, static_cast<int>(before.size()));
            QCOMPARE(state_->Motions.back().MoveDistance, 0.f);
            // The new segment opens with fresh values of 0 and 5, not the 20 and 9 typed before
            // the cancel.
            QCOMPARE(state_->Motions.back().MaxVel, 5.f);
        }
    }

    // A dwell may only follow a segment that ends at rest; it needs a time and a pressure.
    void dwellRules_data() {
        // opens says whether the dialog agrees to open at all. usePrevLoads is the outcome flag
        // after Done.
        QTest::addColumn<float>("previousFinal"); // < 0: no segment before
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("usePrevLoads");
        const QStringList typed{"DwellTime=2", "PressureAvail=80"};
        // The loads flag is true only when a previous move exists, UsePrevious is left chosen and
        // Done passes.
        QTest::newRow("after a move at rest")
            << 0.f << false << typed << QList<int>{} << true << true;
        QTest::newRow("after a move at rest, loads to edit")
            << 0.f << false << typed + QStringList{"EditPrevious"} << QList<int>{} << true << false;
        // With no segment before, the flag stays false, though nothing else is chosen.
        QTest::newRow("first segment") << -1.f << false << typed << QList<int>{} << true << false;
        QTest::newRow("nothing typed")
            << 0.f << false << QStringList{} << QList<int>{Msg::DwellOfZero, Msg::NoPressure}
            << true << false;
        QTest::newRow("no dwell time") << 0.f << false << QStringList{"PressureAvail=80"}
                                       << QList<int>{Msg::DwellOfZero} << true << false;
        QTest::newRow("no pressure") << 0.f << false << QStringList{"DwellTime=2"}
                                     << QList<int>{Msg::NoPressure} << true << false;
        // A previous final velocity of 2.5 makes the dialog refuse as soon as it is built, before
        // any key.
        QTest::newRow("after a move still running")
            << 2.5f << false << QStringList{} << QList<int>{Msg::PreviousFinalVelocityNotZero}
            << false << false;
        QTest::newRow("edit after a move at rest")
            << 0.f << true << QStringList{"DwellTime=3"} << QList<int>{} << true << false;
        QTest::newRow("edit after a move still running")
            << 2.5f << true << QStringList{} << QList<int>{Msg::PreviousFinalVelocityNotZero}
            << false << false;
    }

    void dwellRules() {
        QFETCH(float, previousFinal);
        QFETCH(bool, edit);
        QFETCH(QStringList, actions);
        QFETCH(QList<int>, messages);
        QFETCH(bool, opens);
        QFETCH(bool, usePrevLoads);
        std::vector<MotionSeg> profile;
        // A previous final velocity of 0 or more means a previous move exists. A negative value
        // means there is none.
        if (previousFinal >= 0) {
            profile.push_back(Presets[ForwardTrapezoidByTime]);
            profile.back().FinalVelocity = previousFinal;
        }
        // In edit mode a dwell follows and is selected by Profile.
        if (edit)
            profile.push_back(Dwell());
        Profile(profile, edit);
        // The recompute reckons the final velocity of a move afresh; a file may hold another.
        if (previousFinal >= 0)
            state_->Motions.front().FinalVelocity = previousFinal;
        // Taken after the final velocity is set again, so the checks compare with the profile
        // exactly as the dialog meets it.
        const std::vector<MotionSeg> before = state_->Motions;

        // The refusal happens in the constructor. Refused() and the shown message are read without
        // showing the dialog.
        AllDwell dialog(*state_, *prompter_, edit);
        QCOMPARE(dialog.Refused(), !opens);
        if (!opens) {
            QCOMPARE(prompter_->Shown, Texts(messages));
            QVERIFY(dialog.Outcome().Cancelled);
            QVERIFY(Same(state_->Motions, before));
            return;
        }
        // Editing opens on the Dwell() preset's time of 2. Adding opens on 0.
        QCOMPARE(dialog.DwellTime()->Value(), edit ? 2.0 : 0.0);
        dialog.show();
        Act(&dialog, actions);
        QCOMPARE(dialog.btnDone_Click(), messages.isEmpty());
        QCOMPARE(prompter_->Shown, Texts(messages));
        const SegmentDialogOutcome outcome = dialog.Outcome();
        QCOMPARE(outcome.Cancelled, !messages.isEmpty());
        QCOMPARE(outcome.UsePrevLoads, usePrevLoads);
        if (!messages.isEmpty()) {
            QVERIFY(Same(state_->Motions, before));
            return;
        }
        // Adding grows the profile by one segment. Editing keeps its size.
        QCOMPARE(state_->Motions.size(), before.size() + (edit ? 0 : 1));
        QCOMPARE(outcome.DialogSeg, state_->MotionLast());
        const MotionSeg& dwell = state_->Motions.back();
        QVERIFY(!dwell.IsMotion);
        QCOMPARE(dwell.AccDecOrConst, 2.f);
        QCOMPARE(dwell.FinalVelocity, 0.f);
        QCOMPARE(dwell.DwellTime, edit ? 3.f : 2.f);
        // In the edit row only DwellTime is typed, so the pressure of 80 comes from Dwell().
        QCOMPARE(dwell.PressureAvail, 80.f);
        QCOMPARE(dwell.LoadLast(), -1);
    }

    // Profile or Dwell; closed without a choice, nothing is inserted.
    void insertWhatChoices_data() {
        // choice is an int compared with InsertWhat's values, where Nothing means no choice was
        // made.
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("choice");
        QTest::newRow("Profile") << "Choose0" << InsertWhat::Profile;
        QTest::newRow("Dwell") << "Choose2" << InsertWhat::Dwell;
        QTest::newRow("Esc") << "Escape" << InsertWhat::Nothing;
        QTest::newRow("title bar") << "title bar" << InsertWhat::Nothing;
    }

    void insertWhatChoices() {
        QFETCH(QString, press);
        QFETCH(int, choice);
        InsertWhat dialog(*state_);
        dialog.show();
        // The dialog shows no window title.
        QVERIFY(dialog.windowTitle().isEmpty());
        QVERIFY(dialog.Choose(0)->isVisible() && dialog.Choose(2)->isVisible());
        // The middle choice, Choose1, is hidden.
        QVERIFY(!dialog.Choose(1)->isVisible());
        // Esc is sent to a button inside the dialog, the way a keyboard user would press it.
        if (press == QLatin1String("Escape"))
            QTest::keyClick(dialog.Choose(0), Qt::Key_Escape);
        else if (press == QLatin1String("title bar"))
            dialog.windowHandle()->close();
        else
            dialog.findChild<QPushButton*>(press)->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.Choice(), choice);
        // Only a real choice leaves the dialog Accepted.
        QCOMPARE(dialog.result() == QDialog::Accepted, choice != InsertWhat::Nothing);
    }

    // Each dialog as a keyboard and screen-reader user meets it: every field named, every
    // caption with a mnemonic of its own, Tab in reading order, no minimise or maximise.
    void keyboardAndNames() {
        // The edit dialog is built while the only segment is selected. The flag is cleared before
        // the add dialog is built.
        Profile({Presets[ForwardTrapezoidByTime]}, true);
        AllBasPrf edit(*state_, *prompter_, true, false);
        state_->Motions.front().Selected = false;
        AllBasPrf add(*state_, *prompter_, false, false);
        AllDwell dwell(*state_, *prompter_, false);
        InsertWhat insert(*state_);
        for (QDialog* dialog : std::initializer_list<QDialog*>{&edit, &add, &dwell, &insert}) {
            dialog->show();
            // Prefixed to every failure message, to tell which dialog failed.
            const QString at = dialog->objectName() + QStringLiteral(": ");
            QVERIFY(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

            // Only visible line edits are checked, since fields in a hidden frame are not on the
            // screen.
            for (QLineEdit* field : dialog->findChildren<QLineEdit*>())
                if (field->isVisible())
                    QVERIFY2(!AccessibleName(field).isEmpty(),
                             qPrintable(at + field->objectName()));

            // Each dialog is expected to have at least two captions with mnemonics.
            const QStringList captions = MnemonicCaptions(dialog, true);
            QVERIFY2(captions.size() >= 2, qPrintable(at));
            CheckMnemonics(captions, {}, at);
            // The helpers' checks return only from the helpers, so a failure is caught here before
            // the next dialog is tested.
            if (QTest::currentTestFailed())
                return;

            // The dialog is shown, so what is visible to it is what is on the screen.
            CheckTabOrder(dialog, 2);
            if (QTest::currentTestFailed())
                return;
        }
        // The fields that have no label of their own are named by their shape options.
        QCOMPARE(AccessibleName(add.ConstantVel()), QStringLiteral("Constant Speed Distance"));
        QCOMPARE(AccessibleName(add.AccDecTime()), QStringLiteral("Accel/Decel Time"));
        QCOMPARE(AccessibleName(add.MoveDistance()), QStringLiteral("Move Distance"));
        // The edited segment's loads are not asked about.
        QVERIFY(edit.Loads()->isHidden());
    }

    // In French every caption comes from the text store, the chart's axis titles and our own
    // texts included; in English the chart has no axis titles.
    void frenchCaptions() {
        {
            // This dialog lives in its own scope, so it is destroyed before the French dialogs are
            // built.
            AllBasPrf english(*state_, *prompter_, false, false);
            const auto axes = english.Profile()->chart()->axes();
            for (QAbstractAxis* axis : axes)
                QVERIFY(axis->titleText().isEmpty());
        }
        // The English add dialog appended a segment, so the profile is emptied to let the French
        // dialogs start the same way.
        state_->Motions.clear();
        UseLanguage(Language::French);
        AllBasPrf profile(*state_, *prompter_, false, false);
        AllDwell dwell(*state_, *prompter_, false);
        InsertWhat insert(*state_);
        // Caption is checked as plain text, ToolTip as the tool tip, and Name as the accessible
        // name.
        enum class Part { Caption, ToolTip, Name };
        struct Case {
            QWidget* Dialog;
            const char* Control; // nullptr: the dialog itself
            Part Shown;
            QString French;
        };
        const Case cases[] = {
            {&profile, nullptr, Part::Caption, QStringLiteral("Ajouter/modifier un profil")},
            {&profile, "Reverse", Part::Caption, QStringLiteral("Arrière - à l'opposé du frein")},
            {&profile, "DistanceAvailable", Part::Caption,
             QStringLiteral("Distance disponible - ")},
            {&profile, "MoveDistance", Part::ToolTip,
             QStringLiteral("Distance à parcourir pendant ce mouvement uniquement")},
            {&profile, "MethodFrame", Part::Caption, QStringLiteral(" Méthode ")},
            {&profile, "ByTime", Part::Caption, QStringLiteral("Par le temps")},
            {&profile, "MaxVel", Part::ToolTip,
             QStringLiteral("La vitesse ne dépassera pas cette valeur")},
            {&profile, "TimeFrame", Part::Caption, QStringLiteral("Temps")},
            {&profile, "TimeUnit0", Part::Caption, QStringLiteral("s")},
            {&profile, "MethodTime2", Part::Caption, QStringLiteral("Temps d'accél./décél.")},
            {&profile, "AccDecTime", Part::Name, QStringLiteral("Temps d'accél./décél.")},
            {&profile, "UsePrevious", Part::ToolTip,
             QStringLiteral("Utilise les charges et forces du mouvement précédent")},
            {&profile, "PreviousMotion", Part::Caption,
             QStringLiteral("Vitesse finale du mouvement précédent")},
            {&profile, "msgPressure", Part::Caption,
             QStringLiteral("Pression disponible à l'orifice de l'actionneur")},
            {&profile, "View", Part::ToolTip, QStringLiteral("Montre l'allure du déplacement")},
            {&profile, "Profile", Part::Name,
             QStringLiteral("Aperçu du déplacement : vitesse en fonction du temps")},
            {&dwell, nullptr, Part::Caption,
             QStringLiteral("Ajouter ou modifier une temporisation")},
            {&dwell, "DwellTimelbl", Part::Caption, QStringLiteral("Temporisation")},
            {&dwell, "UsePrevious", Part::Caption,
             QStringLiteral("Utiliser les charges et forces précédentes")},
            {&dwell, "Cancel", Part::Caption, QStringLiteral("Annuler")},
            {&insert, "Insertlbl", Part::Caption, QStringLiteral("Insérer quoi ?")},
            {&insert, "Choose0", Part::Caption, QStringLiteral("Profil")},
            {&insert, "Choose2", Part::Caption, QStringLiteral("Temporisation")},
        };
        for (const Case& c : cases) {
            // A null Control means the check is on the dialog itself.
            QWidget* control = c.Control
                                   ? c.Dialog->findChild<QWidget*>(QString::fromLatin1(c.Control))
                                   : c.Dialog;
            QVERIFY2(control, c.Control);
            // Only the part a case names is compared, so one table covers captions, tool tips and
            // screen-reader names.
            const QString shown = c.Shown == Part::Caption   ? Plain(Caption(control))
                                  : c.Shown == Part::ToolTip ? control->toolTip()
                                                             : AccessibleName(control);
            QCOMPARE(shown, c.French);
        }
        // The units stay English, so the French speed axis title reads "in/s".
        QCOMPARE(profile.Profile()->chart()->axes(Qt::Vertical).at(0)->titleText(),
                 QStringLiteral("Vitesse  (in/s)"));
        QCOMPARE(profile.Profile()->chart()->axes(Qt::Horizontal).at(0)->titleText(),
                 QStringLiteral("Temps (s)"));
    }
};

QTEST_MAIN(ProfileDialogsTest)
#include "profiledialogs_test.moc"
