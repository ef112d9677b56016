/*
 * Adds or edits one motion segment of the profile in the AppState, with a small velocity-over-time
 * preview. In add mode the constructor appends a new motion segment to state_.Motions and edits it
 * in place; in edit mode it edits the first selected segment and keeps a copy of it. Each numeric
 * field writes its value into the segment as soon as it changes (FieldChanged), while View and
 * Done first copy the frame on show (StoreShownFrame), validate (CheckFields), and run
 * ComputeSegment. Done also applies the direction as a sign, and Cancel or closing undoes the work
 * by restoring the copy or erasing the appended segment. The opening_ flag mutes every handler
 * while the constructor fills the widgets, and finished_ mutes them once Done or Cancel has run.
 */
#include "profile/AllBasPrf.h"

#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "core/numfmt.h"
#include "profile/kinematics.h"
#include "text/svdata.h"
#include "widgets/frenchcaptions.h"
#include "widgets/numericfield.h"
#include "widgets/placeform.h"
#include "widgets/prompter.h"

namespace sorvantis {
namespace {

// The fixed width given to every field that NewField creates.
constexpr int FieldWidth = 90;
// These are keys for the French caption lookup in ApplyCaptions, like the literal numbers there.
constexpr int TextPreviewName = 9220;
constexpr int TextMaxVelTip = 9221;
constexpr int TextSeconds = 9222;

// Returns the lowest index of a selected motion segment, or -1 when none is selected.
int FirstSelected(const AppState& state) {
    for (int i = 0; i <= state.MotionLast(); ++i)
        if (state.Motions[static_cast<size_t>(i)].Selected)
            return i;
    return -1;
}

// Where the profile ends now: the last point of the editor's last recompute.
double ProfileEnd(const AppState& state) {
    // With no computed points yet, the end counts as 0, so the first move of an empty profile
    // starts from the origin.
    return state.ProfilePoints.Dist.empty() ? 0.0 : state.ProfilePoints.Dist.back();
}

// A caption without its mnemonic mark.
QString Plain(QString caption) {
    // Strips the mnemonic mark, e.g. "Co&nstant Speed Distance" becomes "Constant Speed Distance".
    return caption.remove(QLatin1Char('&'));
}

// The name is optional: a null name leaves the object unnamed, as with the unit labels of the
// read-outs.
QLabel* NewLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The name is always set. The shape options pass an empty name and are renamed right after.
QRadioButton* NewOption(const QString& text, const char* name, QWidget* parent) {
    auto* option = new QRadioButton(text, parent);
    option->setObjectName(QString::fromLatin1(name));
    return option;
}

} // namespace

// Closing by the title bar or Esc is Cancel: the close button is named on purpose, as a window
// manager offers every button to a window that names none.
AllBasPrf::AllBasPrf(AppState& state, Prompter& prompt, bool editMode, bool insertMode,
                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state), prompt_(prompt), editMode_(editMode), insertMode_(insertMode),
      lengthUnit_(QString::fromStdString(state.CurUnits.LengthUnit)) {
    setObjectName(QStringLiteral("AllBasPrf"));
    setWindowTitle(QStringLiteral("Add/Edit Profile"));
    // Build must come first, because ApplyCaptions and every later step use the widgets it
    // creates.
    Build();
    ApplyCaptions();
    PlaceWhenShown(this);

    // The read-outs show 0 until a preview fills them.
    for (QLabel* readOut : {totalTime_, maxSpeed_, maxAccel_})
        readOut->setText(QStringLiteral("0"));
    // The speed frame is on show by default. The edit branch switches to the time frame for a
    // by-time segment.
    ShowFrame(false);
    if (editMode_) {
        // The loads choice is only read on Done for a new segment, so editing hides it. The whole
        // stroke is moveable.
        loads_->hide();
        SetMoveable(state_.CurApp.StrokeLength);
        dialogSeg_ = FirstSelected(state_);
        // An edit starting on a dwell, or with nothing selected, ends here with dialogSeg_ at -1.
        // The fields keep Build's defaults, and Open checks Usable() before showing anything.
        if (dialogSeg_ >= 0 && !Segment().IsMotion)
            dialogSeg_ = -1; // a dwell has its own dialog
        if (dialogSeg_ < 0) {
            opening_ = false;
            return;
        }
        // The untouched copy that reject restores if the edit is cancelled.
        original_ = Segment();
        const MotionSeg& seg = Segment();
        const int method = seg.Method;
        // Only methods 0 to 2 map to a shape option. Any other value leaves no option checked.
        const bool knownShape = method >= 0 && method <= 2;
        if (seg.ByTime) {
            byTime_->setChecked(true);
            ShowFrame(true);
            if (knownShape)
                methodTime_[static_cast<size_t>(method)]->setChecked(true);
            moveTime_->SetValue(seg.MoveTime);
            // Done stores reversed moves with negative values, so the fields show magnitudes and
            // the direction is read back from the sign of MoveDistance below.
            accDecTime_->SetValue(std::abs(seg.AccDecOrConst));
        } else {
            bySpeed_->setChecked(true);
            if (knownShape)
                methodSpeed_[static_cast<size_t>(method)]->setChecked(true);
            maxVel_->SetValue(std::abs(seg.MaxVel));
            constantVel_->SetValue(std::abs(seg.AccDecOrConst));
        }
        // The extra field is enabled only for method 2, and only in the frame that matches the
        // segment.
        constantVel_->setEnabled(!seg.ByTime && method == 2);
        accDecTime_->setEnabled(seg.ByTime && method == 2);
        reverse_->setChecked(seg.MoveDistance < 0);
        moveDistance_->SetValue(std::abs(seg.MoveDistance));
        // The constant-speed distance cannot exceed the move distance, and the accel/decel time
        // cannot exceed the move time.
        constantVel_->SetMaximum(moveDistance_->Value());
        accDecTime_->SetMaximum(moveTime_->Value());
        ShowPreview(ComputeSegment(state_, dialogSeg_));
    } else {
        // The moveable room is measured from the current profile end. With a stroke of 10 and an
        // end at 4, forward allows 6 and reverse allows 4.
        DirectionChanged(false);
        // A single point at the origin gives the empty chart axes of 0..1.
        ShowCurve({QPointF(0, 0)});
        // The new segment is pushed at the end of Motions, whatever insertMode says. Cancel erases
        // it from that same index.
        MotionSeg seg;
        seg.IsMotion = true;
        seg.MaxVel = 5;
        state_.Motions.push_back(seg);
        dialogSeg_ = state_.MotionLast();
        // Both frames start on the trapezoid. These toggles reach ShapeChosen, which ignores them
        // while opening_ is true.
        bySpeed_->setChecked(true);
        methodSpeed_[0]->setChecked(true);
        methodTime_[0]->setChecked(true);
        constantVel_->setEnabled(false);
        accDecTime_->setEnabled(false);
    }
    // Shows the final velocity of the segment before this one, e.g. 2.5 as "2.5" and 3 as "3.0".
    // The first segment shows "0 ".
    prevVelocity_->setText(
        dialogSeg_ > 0
            ? QString::fromStdString(FormatNumber(
                  state_.Motions[static_cast<size_t>(dialogSeg_ - 1)].FinalVelocity, "0.0#"))
            : QStringLiteral("0 "));
    // Both branches leave dialogSeg_ pointing at a real segment by this point. In add mode this is
    // the default pressure of the new segment.
    pressure_->SetValue(Segment().PressureAvail);
    // Cleared last, so the values set above never write back into the segment through
    // FieldChanged.
    opening_ = false;
}

SegmentDialogOutcome AllBasPrf::Open(AppState& state, Prompter& prompt, bool editMode,
                                     bool insertMode, QWidget* parent) {
    // The dialog lives on the stack. An unusable one is never shown, yet still reports its
    // Outcome.
    AllBasPrf dialog(state, prompt, editMode, insertMode, parent);
    if (dialog.Usable())
        dialog.exec();
    return dialog.Outcome();
}

void AllBasPrf::Build() {
    const QString velocityUnit = QString::fromStdString(state_.CurUnits.VelocityUnit);
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    // The two direction options share this box, which makes them exclusive. Forward is the
    // default.
    directionFrame_ = new QGroupBox(QStringLiteral("Direction"), this);
    directionFrame_->setObjectName(QStringLiteral("DirectionFrame"));
    auto* direction = new QVBoxLayout(directionFrame_);
    forward_ = NewOption(QStringLiteral("&Forward - toward brake"), "Forward", directionFrame_);
    reverse_ = NewOption(QStringLiteral("&Reverse- away from brake"), "Reverse", directionFrame_);
    forward_->setChecked(true);
    direction->addWidget(forward_);
    direction->addWidget(reverse_);
    left->addWidget(directionFrame_);

    auto* distances = new QGridLayout;
    moveDist_ = NewLabel(QStringLiteral("&Move Distance"), "MoveDist", this);
    // Its maximum stays 0 until SetMoveable runs from the constructor or DirectionChanged.
    moveDistance_ = NewField(0, 0, 3, "MoveDistance", lengthUnit_, this);
    moveDistance_->setToolTip(QStringLiteral("Distance to move during this motion only"));
    moveDist_->setBuddy(moveDistance_);
    distanceAvailable_ =
        NewLabel(QStringLiteral("Moveable Distance - "), "DistanceAvailable", this);
    distance_ = NewLabel(QStringLiteral("0.000"), "Distance", this);
    distance_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    distances->addWidget(moveDist_, 0, 0);
    distances->addWidget(moveDistance_, 0, 1);
    distances->addWidget(NewLabel(lengthUnit_, "LengthUnit0", this), 0, 2);
    distances->addWidget(distanceAvailable_, 1, 0);
    distances->addWidget(distance_, 1, 1);
    distances->addWidget(NewLabel(lengthUnit_, "LengthUnit1", this), 1, 2);
    distances->setColumnStretch(3, 1);
    left->addLayout(distances);

    methodFrame_ = new QGroupBox(QStringLiteral(" Method "), this);
    methodFrame_->setObjectName(QStringLiteral("MethodFrame"));
    auto* method = new QGridLayout(methodFrame_);
    bySpeed_ = NewOption(QStringLiteral("By &Speed"), "BySpeed", methodFrame_);
    byTime_ = NewOption(QStringLiteral("By &Time"), "ByTime", methodFrame_);
    method->addWidget(bySpeed_, 0, 0);
    method->addWidget(byTime_, 0, 1);

    // The two frames take the same place; one shows at a time. Their shape options and extra
    // fields are kept hidden: a new move is always a trapezoid, a loaded one keeps its shape.
    const QString shapeTexts[2][3] = {
        {QStringLiteral("Trape&zoidal Profile"), QStringLiteral("Tri&angle Profile"),
         QStringLiteral("Co&nstant Speed Distance")},
        {QStringLiteral("Trape&zoidal Profile"), QStringLiteral("Tri&angle Profile"),
         QStringLiteral("Acce&l/Decel Time")}};
    speedFrame_ = new QGroupBox(QStringLiteral(" Speed "), methodFrame_);
    speedFrame_->setObjectName(QStringLiteral("SpeedFrame"));
    auto* speed = new QGridLayout(speedFrame_);
    maxSpeedLabel_ = NewLabel(QStringLiteral("Ma&x Speed"), "MaxSpeedlbl", speedFrame_);
    maxVel_ = NewField(4.99, 9000, 3, "MaxVel", velocityUnit, speedFrame_);
    maxVel_->setToolTip(QStringLiteral("Velocity will not go beyond this value"));
    // Matches the MaxVel of 5 that the constructor gives a new segment.
    maxVel_->SetValue(5);
    maxSpeedLabel_->setBuddy(maxVel_);
    speed->addWidget(maxSpeedLabel_, 0, 0);
    speed->addWidget(maxVel_, 0, 1);
    speed->addWidget(NewLabel(velocityUnit, "VelocityUnit0", speedFrame_), 0, 2);
    // The button ids 0 to 2 are the segment's Method values, which ShapeChosen stores directly.
    auto* speedShapes = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* option = NewOption(shapeTexts[0][i], "", speedFrame_);
        option->setObjectName(QStringLiteral("MethodSpeed%1").arg(i));
        option->hide();
        methodSpeed_[static_cast<size_t>(i)] = option;
        speedShapes->addButton(option, i);
        speed->addWidget(option, i + 1, 0, 1, 3);
    }
    // Its maximum starts at 0 and follows the move distance through FieldChanged and the
    // constructor.
    constantVel_ = NewField(0, 0, 3, "ConstantVel", lengthUnit_, speedFrame_);
    constantVel_->hide();
    speed->addWidget(constantVel_, 4, 1);
    method->addWidget(speedFrame_, 1, 0, 1, 2);

    timeFrame_ = new QGroupBox(QStringLiteral(" Time "), methodFrame_);
    timeFrame_->setObjectName(QStringLiteral("TimeFrame"));
    auto* time = new QGridLayout(timeFrame_);
    moveTimeLabel_ = NewLabel(QStringLiteral("Move T&ime"), "MoveTimelbl", timeFrame_);
    moveTime_ = NewField(0, 9000, 3, "MoveTime", QStringLiteral("s"), timeFrame_);
    moveTimeLabel_->setBuddy(moveTime_);
    time->addWidget(moveTimeLabel_, 0, 0);
    time->addWidget(moveTime_, 0, 1);
    time->addWidget(NewLabel(QStringLiteral("Sec."), "TimeUnit0", timeFrame_), 0, 2);
    auto* timeShapes = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* option = NewOption(shapeTexts[1][i], "", timeFrame_);
        option->setObjectName(QStringLiteral("MethodTime%1").arg(i));
        option->hide();
        methodTime_[static_cast<size_t>(i)] = option;
        timeShapes->addButton(option, i);
        time->addWidget(option, i + 1, 0, 1, 3);
    }
    // Its maximum starts at 0 and follows the move time.
    accDecTime_ = NewField(0, 0, 3, "AccDecTime", QStringLiteral("s"), timeFrame_);
    accDecTime_->hide();
    time->addWidget(accDecTime_, 4, 1);
    method->addWidget(timeFrame_, 1, 0, 1, 2);
    left->addWidget(methodFrame_);

    loads_ = new QGroupBox(QStringLiteral("Loads and Forces"), this);
    loads_->setObjectName(QStringLiteral("Loads"));
    auto* loads = new QVBoxLayout(loads_);
    usePrevious_ =
        NewOption(QStringLiteral("&Use Previous Loads and Forces"), "UsePrevious", loads_);
    usePrevious_->setToolTip(
        QStringLiteral("This will use the previous motion's loads and forces"));
    // The default is reusing the previous loads. Done reads this choice only when adding a
    // segment.
    usePrevious_->setChecked(true);
    editPrevious_ =
        NewOption(QStringLiteral("&Edit or Add Load and Forces"), "EditPrevious", loads_);
    editPrevious_->setToolTip(QStringLiteral("Edit or add loads and forces"));
    loads->addWidget(usePrevious_);
    loads->addWidget(editPrevious_);
    left->addWidget(loads_);

    auto* pressure = new QHBoxLayout;
    msgPressure_ =
        NewLabel(QStringLiteral("&Pressure Available at Port of Actuator"), "msgPressure", this);
    const QString pressureUnit = QString::fromStdString(state_.CurUnits.PressureUnit);
    // The upper limit depends on the unit system: 6.9 for metric, 100 otherwise.
    pressure_ = NewField(0, state_.IsMetric() ? 6.9 : 100, 2, "PressureAvail", pressureUnit, this);
    msgPressure_->setBuddy(pressure_);
    pressure->addWidget(msgPressure_);
    pressure->addWidget(pressure_);
    pressure->addWidget(NewLabel(pressureUnit, "PressureUnit", this));
    pressure->addStretch(1);
    left->addLayout(pressure);
    left->addStretch(1);

    series_ = new QLineSeries(this);
    series_->setName(QStringLiteral("Profile"));
    series_->setPen(QPen(QColor(255, 0, 0), 2));
    // The series and axes are added to the chart before the series is attached, as attachAxis
    // needs both in the same chart. The view below takes ownership of the chart.
    chart_ = new QChart;
    chart_->addSeries(series_);
    chart_->legend()->hide();
    chart_->setBackgroundRoundness(0);
    chart_->setMargins(QMargins(2, 2, 2, 2));
    timeAxis_ = new QValueAxis(chart_);
    velocityAxis_ = new QValueAxis(chart_);
    for (QValueAxis* axis : {timeAxis_, velocityAxis_})
        axis->setLabelFormat(QStringLiteral("%g"));
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(velocityAxis_, Qt::AlignLeft);
    series_->attachAxis(timeAxis_);
    series_->attachAxis(velocityAxis_);
    profile_ = new QChartView(chart_, this);
    profile_->setObjectName(QStringLiteral("Profile"));
    profile_->setRenderHint(QPainter::Antialiasing);
    // A picture to look at, not a stop for Tab.
    profile_->setFocusPolicy(Qt::NoFocus);
    profile_->viewport()->setFocusPolicy(Qt::NoFocus);
    // A fixed size, so showing or hiding frames never resizes the preview.
    profile_->setFixedSize(340, 240);
    right->addWidget(profile_);

    auto* readOuts = new QGridLayout;
    // Builds one caption, value and unit row and hands the caption and value back. The value can
    // be selected with the mouse so it can be copied, and the unit label stays unnamed.
    const auto addReadOut = [&](int row, const QString& caption, const char* name,
                                const char* valueName, const QString& unit) {
        auto* label = NewLabel(caption, name, this);
        auto* value = NewLabel(QStringLiteral("0"), valueName, this);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(70);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        readOuts->addWidget(label, row, 0);
        readOuts->addWidget(value, row, 1);
        readOuts->addWidget(NewLabel(unit, nullptr, this), row, 2);
        return std::pair{label, value};
    };
    std::tie(totalTimeLabel_, totalTime_) = addReadOut(
        0, QStringLiteral("Total Move Time"), "TotalTimelbl", "TotalTime", QStringLiteral("s"));
    std::tie(speedLabel_, maxSpeed_) =
        addReadOut(1, QStringLiteral("Max Speed"), "Speedlbl", "MaxSpeed", velocityUnit);
    std::tie(maxAccelLabel_, maxAccel_) =
        addReadOut(2, QStringLiteral("Max Acceleration"), "MaxAccellbl", "MaxAccel",
                   QString::fromStdString(state_.CurUnits.AccelUnit));
    std::tie(previousMotion_, prevVelocity_) =
        addReadOut(3, QStringLiteral("Previous Motion's Final Velocity"), "PreviousMotion",
                   "PrevVelocity", velocityUnit);
    readOuts->setColumnStretch(3, 1);
    right->addLayout(readOuts);
    right->addStretch(1);

    auto* buttons = new QHBoxLayout;
    view_ = new QPushButton(QStringLiteral("&View Profile"), this);
    view_->setObjectName(QStringLiteral("View"));
    view_->setToolTip(QStringLiteral("Shows what the move will look like"));
    done_ = new QPushButton(QStringLiteral("&Done"), this);
    done_->setObjectName(QStringLiteral("Done"));
    done_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Cancel"));
    buttons->addWidget(view_);
    buttons->addStretch(1);
    buttons->addWidget(done_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    // The dialog resizes to its layout, so it follows as the speed and time frames swap.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Called only here, after every widget in the chain exists.
    FixTabOrder();

    // Checking either direction option toggles reverse_, so this one signal covers every change,
    // with reverse true or false.
    connect(reverse_, &QRadioButton::toggled, this, &AllBasPrf::DirectionChanged);
    // The same single-signal pattern for By Speed and By Time.
    connect(byTime_, &QRadioButton::toggled, this, &AllBasPrf::MethodChanged);
    // idToggled also fires for the option being unchecked, so only the newly checked id is passed
    // on.
    connect(speedShapes, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            ShapeChosen(false, id);
    });
    connect(timeShapes, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            ShapeChosen(true, id);
    });
    connect(view_, &QPushButton::clicked, this, &AllBasPrf::btnView_Click);
    connect(done_, &QPushButton::clicked, this, &AllBasPrf::btnDone_Click);
    connect(cancel_, &QPushButton::clicked, this, &AllBasPrf::btnCancel_Click);
}

void AllBasPrf::ApplyCaptions() {
    if (state_.IsFrench()) {
        // Each entry below pairs a widget, or a ToolTip of a widget, with a text number from this
        // store.
        SVData store;
        ApplyFrenchCaptions(state_, store,
                            {{this, 49},
                             {directionFrame_, 105},
                             {forward_, 606},
                             {reverse_, 607},
                             {moveDist_, 208},
                             {distanceAvailable_, 210},
                             ToolTip(moveDistance_, 582),
                             {methodFrame_, 187},
                             {bySpeed_, 79},
                             {byTime_, 80},
                             {speedFrame_, 313},
                             {maxSpeedLabel_, 102},
                             ToolTip(maxVel_, TextMaxVelTip),
                             {methodSpeed_[0], 344},
                             {methodSpeed_[1], 345},
                             {methodSpeed_[2], 89},
                             {timeFrame_, 332},
                             {moveTimeLabel_, 209},
                             {findChild<QLabel*>(QStringLiteral("TimeUnit0")), TextSeconds},
                             {methodTime_[0], 344},
                             {methodTime_[1], 345},
                             {methodTime_[2], 28},
                             {loads_, 180},
                             {usePrevious_, 384},
                             ToolTip(usePrevious_, 574),
                             {editPrevious_, 127},
                             ToolTip(editPrevious_, 575),
                             {totalTimeLabel_, 342},
                             {speedLabel_, 102},
                             {maxAccelLabel_, 103},
                             {previousMotion_, 126},
                             {msgPressure_, 605},
                             {done_, 113},
                             {cancel_, 128},
                             {view_, 387},
                             ToolTip(view_, 583)});
        // The chart has axis titles in French only.
        const QString velocityUnit = QString::fromStdString(state_.CurUnits.VelocityUnit);
        // The axis titles are built from the store's text plus the unit. Velocity has two spaces
        // before the bracketed unit, and time always uses seconds.
        velocityAxis_->setTitleText(QString::fromStdString(store.Translate(386, "Velocity")) +
                                    QStringLiteral("  (") + velocityUnit + QStringLiteral(")"));
        timeAxis_->setTitleText(QString::fromStdString(store.Translate(332, "Time")) +
                                QStringLiteral(" (s)"));
        profile_->setAccessibleName(QString::fromStdString(
            store.Translate(TextPreviewName, "Preview of the move: velocity over time")));
    } else {
        profile_->setAccessibleName(QStringLiteral("Preview of the move: velocity over time"));
    }
    // The extra fields have no label of their own: their shape options name them.
    constantVel_->setAccessibleName(Plain(methodSpeed_[2]->text()));
    accDecTime_->setAccessibleName(Plain(methodTime_[2]->text()));
}

NumericField* AllBasPrf::NewField(double minimum, double maximum, int decimals, const char* name,
                                  const QString& unit, QWidget* parent) {
    auto* field = new NumericField(minimum, maximum, decimals, parent);
    field->setObjectName(QString::fromLatin1(name));
    field->SetUnit(unit);
    field->SetLanguage(state_.Settings.Language);
    field->setFixedWidth(FieldWidth);
    // Every field is wired to FieldChanged, so typing updates the segment at once, before any
    // validation.
    connect(field, &NumericField::ValueChanged, this,
            [this, field](double value) { FieldChanged(field, value); });
    return field;
}

void AllBasPrf::FixTabOrder() {
    const QWidget* chain[] = {forward_,        reverse_,       moveDistance_,   bySpeed_,
                              byTime_,         maxVel_,        methodSpeed_[0], methodSpeed_[1],
                              methodSpeed_[2], constantVel_,   moveTime_,       methodTime_[0],
                              methodTime_[1],  methodTime_[2], accDecTime_,     usePrevious_,
                              editPrevious_,   pressure_,      view_,           done_,
                              cancel_};
    // Links each widget to the next one in the chain. Hidden widgets stay in the chain, and Qt
    // skips them when moving focus.
    for (size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(const_cast<QWidget*>(chain[i - 1]), const_cast<QWidget*>(chain[i]));
}

MotionSeg& AllBasPrf::Segment() {
    // There is no range check here. Call this only while dialogSeg_ names a segment.
    return state_.Motions[static_cast<size_t>(dialogSeg_)];
}

void AllBasPrf::FieldChanged(const NumericField* field, double value) {
    if (opening_ || finished_ || !Usable())
        return;
    MotionSeg& seg = Segment();
    // Values are kept as float, so 1.2345 is stored as the nearest float. They stay unsigned here,
    // and Done applies the sign.
    const auto single = static_cast<float>(value);
    if (field == moveDistance_) {
        seg.MoveDistance = single;
        // The constant-speed distance is capped by the move distance, e.g. a move of 3 allows at
        // most 3.
        constantVel_->SetMaximum(value);
    } else if (field == maxVel_) {
        seg.MaxVel = single;
    } else if (field == constantVel_ || field == accDecTime_) {
        seg.AccDecOrConst = single;
    } else if (field == moveTime_) {
        seg.MoveTime = single;
        accDecTime_->SetMaximum(value);
    } else if (field == pressure_) {
        seg.PressureAvail = single;
    }
}

double AllBasPrf::MoveableDistance() const {
    // The limit SetMoveable last set on the move-distance field.
    return moveDistance_->Maximum();
}

void AllBasPrf::SetMoveable(double distance) {
    // A profile already past the stroke leaves no room, not a negative one.
    distance = std::max(distance, 0.0);
    distance_->setText(QString::fromStdString(FormatNumber(distance, "0.000")));
    moveDistance_->SetMaximum(distance);
}

void AllBasPrf::DirectionChanged(bool reverse) {
    const double stroke = state_.CurApp.StrokeLength;
    double moveable = stroke;
    // Editing or inserting allows the whole stroke in either direction. Only a move appended at
    // the end is limited by where the profile ends.
    if (!editMode_ && !insertMode_) {
        // Back to 0 at most in reverse, up to the stroke's end forward.
        const double end = ProfileEnd(state_);
        moveable = reverse ? end : stroke - end;
    }
    SetMoveable(moveable);
}

void AllBasPrf::ShowFrame(bool byTime) {
    // Exactly one of the two frames is visible at a time.
    speedFrame_->setVisible(!byTime);
    timeFrame_->setVisible(byTime);
}

void AllBasPrf::MethodChanged(bool byTime) {
    if (opening_ || finished_ || !Usable())
        return;
    MotionSeg& seg = Segment();
    seg.ByTime = byTime;
    ShowFrame(byTime);
    // Re-checks the segment's shape in the frame now on show, so both frames agree with Method.
    const auto& shapes = byTime ? methodTime_ : methodSpeed_;
    if (seg.Method >= 0 && seg.Method <= 2)
        shapes[static_cast<size_t>(seg.Method)]->setChecked(true);
    (byTime ? accDecTime_ : constantVel_)->setEnabled(seg.Method == 2);
    (byTime ? moveTime_ : maxVel_)->setFocus();
}

void AllBasPrf::ShapeChosen(bool byTime, int method) {
    if (opening_ || finished_ || !Usable())
        return;
    // The id of the checked option becomes the segment's Method.
    Segment().Method = method;
    NumericField* extra = byTime ? accDecTime_ : constantVel_;
    // Method 2 needs the extra field, so it is enabled and takes the focus.
    extra->setEnabled(method == 2);
    if (method == 2)
        extra->setFocus();
}

// The constant-speed distance and the accel/decel time share one field of the segment, and a
// by-time move keeps its computed speed: what counts is what the frame on show says.
void AllBasPrf::StoreShownFrame() {
    MotionSeg& seg = Segment();
    // The radio buttons decide the method here, not the ByTime already stored in the segment.
    seg.ByTime = byTime_->isChecked();
    seg.MoveDistance = static_cast<float>(moveDistance_->Value());
    // Only the frame on show is copied. The hidden frame's value, such as MaxVel in a by-time
    // move, stays as the segment already holds it.
    if (seg.ByTime) {
        seg.MoveTime = static_cast<float>(moveTime_->Value());
        seg.AccDecOrConst = static_cast<float>(accDecTime_->Value());
    } else {
        seg.MaxVel = static_cast<float>(maxVel_->Value());
        seg.AccDecOrConst = static_cast<float>(constantVel_->Value());
    }
    seg.PressureAvail = static_cast<float>(pressure_->Value());
}

std::vector<int> AllBasPrf::CheckFields(bool onDone) const {
    const bool byTime = byTime_->isChecked();
    const NumericField* extra = byTime ? accDecTime_ : constantVel_;
    // Builds the check from the widgets' magnitudes. Method comes from the segment, and the extra
    // value comes from the field of the frame on show.
    ProfileFields fields;
    fields.ByTime = byTime;
    fields.Method = state_.Motions[static_cast<size_t>(dialogSeg_)].Method;
    fields.MoveDistance = moveDistance_->Value();
    fields.MoveTime = moveTime_->Value();
    fields.MaxVel = maxVel_->Value();
    fields.AccDecOrConst = extra->Value();
    // The raw texts are passed along with the numbers, so the check can judge what was typed as
    // well as its value.
    fields.MoveDistanceText = moveDistance_->text().toStdString();
    fields.AccDecOrConstText = extra->text().toStdString();
    fields.PressureAvail = pressure_->Value();
    // Returns the indices of the refusal texts in state_.Texts; an empty list means the fields are
    // accepted.
    return ValidateProfileFields(fields, onDone);
}

void AllBasPrf::btnView_Click() {
    if (finished_ || !Usable())
        return;
    // The segment is updated even when the check refuses it.
    StoreShownFrame();
    const std::vector<int> refused = CheckFields(false);
    // Each refusal becomes its own message, looked up by index in state_.Texts.
    for (int message : refused)
        prompt_.Message(QString::fromStdString(state_.Texts[static_cast<size_t>(message)]));
    if (refused.empty())
        ShowPreview(ComputeSegment(state_, dialogSeg_));
}

bool AllBasPrf::btnDone_Click() {
    // Returning false keeps the dialog open, as after refused fields.
    if (finished_ || !Usable())
        return false;
    StoreShownFrame();
    const std::vector<int> refused = CheckFields(true);
    for (int message : refused)
        prompt_.Message(QString::fromStdString(state_.Texts[static_cast<size_t>(message)]));
    if (!refused.empty())
        return false;
    if (!editMode_) {
        // Only a new segment becomes the current motion and records the loads choice.
        state_.CurMotion = dialogSeg_;
        usePrevLoads_ = usePrevious_->isChecked();
    }
    MotionSeg& seg = Segment();
    const float sign = reverse_->isChecked() ? -1.0f : 1.0f;
    // Reverse stores negative values. By speed, moving 2 in reverse at a speed of 5 gives a
    // MoveDistance of -2 and a MaxVel of -5.
    seg.MoveDistance = sign * std::abs(seg.MoveDistance);
    if (!seg.ByTime) {
        seg.AccDecOrConst = sign * std::abs(seg.AccDecOrConst);
        seg.MaxVel = sign * std::abs(seg.MaxVel);
    } else if (sign > 0) {
        seg.AccDecOrConst = std::abs(seg.AccDecOrConst);
    }
    // Recomputes the segment with its signed values. The returned preview is not shown.
    ComputeSegment(state_, dialogSeg_);
    // Set before accept, so the reject path and field handlers no longer touch the segment.
    finished_ = true;
    cancelled_ = false;
    accept();
    return true;
}

void AllBasPrf::btnCancel_Click() {
    reject();
}

void AllBasPrf::reject() {
    // reject covers Cancel, Esc and closing by the title bar. finished_ makes the undo run at most
    // once.
    if (!finished_ && Usable()) {
        finished_ = true;
        if (editMode_) {
            // An edit puts back the copy taken on opening.
            Segment() = original_;
        } else {
            // An add removes the segment the constructor pushed, which is still at dialogSeg_.
            state_.Motions.erase(state_.Motions.begin() + dialogSeg_);
        }
    }
    QDialog::reject();
}

void AllBasPrf::ShowPreview(const SegmentPreview& preview) {
    // The read-out texts arrive already formatted.
    totalTime_->setText(QString::fromStdString(preview.TotalTime));
    maxSpeed_->setText(QString::fromStdString(preview.MaxSpeed));
    maxAccel_->setText(QString::fromStdString(preview.Acceleration));
    QList<QPointF> points;
    for (const auto& [time, velocity] : preview.Curve)
        points << QPointF(time, velocity);
    ShowCurve(points);
}

// Both axes always include 0. Points (0,0), (1.5,4) and (3,0) give time 0..3 and velocity 0..4,
// and a reverse curve down to -5 gives velocity -5..0.
void AllBasPrf::ShowCurve(const QList<QPointF>& points) {
    series_->replace(points);
    double end = 0;
    double low = 0;
    double high = 0;
    for (const QPointF& point : points) {
        end = std::max(end, point.x());
        low = std::min(low, point.y());
        high = std::max(high, point.y());
    }
    // A curve with no extent still gets a range one unit wide, since a zero-width axis has no
    // scale.
    timeAxis_->setRange(0, end > 0 ? end : 1);
    velocityAxis_->setRange(low, high > low ? high : low + 1);
    // Rounds the ranges outward to readable tick values.
    timeAxis_->applyNiceNumbers();
    velocityAxis_->applyNiceNumbers();
}

} // namespace sorvantis
