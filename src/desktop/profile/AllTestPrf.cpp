#include "profile/AllTestPrf.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QSvgWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numfmt.h"
#include "text/svdata.h"
#include "widgets/frenchcaptions.h"
#include "widgets/placeform.h"

namespace sorvantis {
namespace {

// The picture is drawn at its own size; its stroke runs from x 60 to x 420 (see the SVG).
constexpr int PictureWidth = 480;
constexpr int PictureHeight = 120;
constexpr int StrokeLeft = 60;
constexpr int StrokeRight = 420;
constexpr int BeltTop = 58;

// About sixty readings a second: smooth enough for the eye, cheap enough to leave the window
// responsive.
constexpr int TickMilliseconds = 16;

// Slider steps of a length, half to even; clamped first, so that no length can overflow the
// conversion to a whole number.
int Steps(double length, double scale, int maximum) {
    const double steps = std::clamp(length * scale, 0.0, static_cast<double>(maximum));
    return static_cast<int>(std::nearbyint(steps));
}

// The carrier's position after `e` seconds of a phase that starts at p0 with speed u and ends
// with speed w: the phase's average speed, so a phase ends at its own end position. The two
// last cases only meet a profile that reverses, which the editor marks as an error.
double PositionInPhase(double u, double w, double p0, double e) {
    const double half = e / 2;
    if (u >= 0 && w >= 0)
        return p0 + (u + w) * half;
    if (u >= 0 && w < 0)
        return p0 - std::fabs(u - w) * half;
    if (u < 0 && w <= 0)
        return p0 - std::fabs(u + w) * half;
    return p0 + std::fabs(w - u) * half;
}

// The last point the replay may read: the table's arrays are parallel, but a table built by
// hand may leave one short.
int LastUsablePoint(const MotionTable& points) {
    const size_t count = std::min({points.Time.size(), points.Speed.size(), points.Dist.size()});
    return static_cast<int>(count) - 1;
}

} // namespace

// No close box: Done is the way out, and Escape is Done (reject()).
AllTestPrf::AllTestPrf(const AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      state_(state), scale_(state.IsMetric() ? 1.0 : 10.0) {
    setObjectName(QStringLiteral("AllTestPrf"));
    setWindowTitle(QStringLiteral("Test Profile"));
    steady_.start();
    clock_ = [this] { return static_cast<double>(steady_.nsecsElapsed()) / 1e9; };

    auto* layout = new QVBoxLayout(this);
    tickMessage_ = new QLabel(this);
    tickMessage_->setObjectName(QStringLiteral("TickMessage"));
    tickMessage_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(tickMessage_);

    rodlessFrame_ = new QFrame(this);
    rodlessFrame_->setObjectName(QStringLiteral("RodlessFrame"));
    rodlessFrame_->setFrameShape(QFrame::NoFrame);
    rodlessFrame_->setFixedSize(PictureWidth, PictureHeight);
    rodlessPicture_ = new QSvgWidget(QStringLiteral(":/actuator-stroke.svg"), rodlessFrame_);
    rodlessPicture_->setObjectName(QStringLiteral("RodlessPicture"));
    rodlessPicture_->setGeometry(0, 0, PictureWidth, PictureHeight);

    // The slider's handle is the carrier: it shows the replay and takes no input of its own.
    rodless_ = new QSlider(Qt::Horizontal, rodlessFrame_);
    rodless_->setObjectName(QStringLiteral("Rodless"));
    rodless_->setFocusPolicy(Qt::NoFocus);
    rodless_->setAttribute(Qt::WA_TransparentForMouseEvents);
    rodless_->setTickPosition(QSlider::TicksBelow);
    const double stroke = state_.CurApp.StrokeLength;
    const double full = std::isfinite(stroke) ? stroke * scale_ : 0.0;
    rodless_->setRange(0, static_cast<int>(std::nearbyint(
                              std::clamp(full, 0.0, double(std::numeric_limits<int>::max())))));
    rodless_->setTickInterval(state_.IsMetric() ? 100 : 10);
    // The handle's centre travels the slider's width less one handle: lay that span over the
    // picture's stroke, the slider resting on the belt.
    const int handle = rodless_->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, rodless_);
    const int height = rodless_->sizeHint().height();
    rodless_->setGeometry(StrokeLeft - handle / 2, BeltTop - height,
                          StrokeRight - StrokeLeft + handle, height);
    layout->addWidget(rodlessFrame_, 0, Qt::AlignHCenter);

    auto* elapsedRow = new QHBoxLayout;
    elapsedlbl_ = new QLabel(QStringLiteral("Elapsed Time"), this);
    elapsedlbl_->setObjectName(QStringLiteral("Elapsedlbl"));
    label2_ = new QLabel(QStringLiteral("0 s"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setMinimumWidth(
        label2_->fontMetrics().horizontalAdvance(QStringLiteral("00000.00 s")));
    elapsedRow->addWidget(elapsedlbl_);
    elapsedRow->addWidget(label2_);
    elapsedRow->addStretch(1);
    layout->addLayout(elapsedRow);

    auto* buttons = new QHBoxLayout;
    begin_ = new QPushButton(QStringLiteral("&Begin"), this);
    begin_->setObjectName(QStringLiteral("Begin"));
    begin_->setToolTip(QStringLiteral("Replays the motion profile in real time"));
    begin_->setDefault(true);
    stopit_ = new QPushButton(QStringLiteral("&Stop"), this);
    stopit_->setObjectName(QStringLiteral("Stopit"));
    stopit_->setToolTip(QStringLiteral("Stops the replay at the end of the phase in progress"));
    done_ = new QPushButton(QStringLiteral("&Done"), this);
    done_->setObjectName(QStringLiteral("Done"));
    buttons->addStretch(1);
    buttons->addWidget(begin_);
    buttons->addWidget(stopit_);
    buttons->addWidget(done_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const char* tickEnglish = state_.IsMetric() ? "One Tick is 100 mm" : "One tick is one inch";
    const char* sliderName = "Position of the carrier on its stroke";
    const char* pictureName = "The actuator seen from the side, brake end on the right";
    if (state_.IsFrench()) {
        SVData store;
        ApplyFrenchCaptions(state_, store,
                            {{this, 327},
                             {begin_, 70},
                             ToolTip(begin_, 9300),
                             {stopit_, 319},
                             ToolTip(stopit_, 9301),
                             {done_, 113},
                             {elapsedlbl_, 123}});
        tickMessage_->setText(
            QString::fromStdString(store.Translate(222, "One tick is")) +
            (state_.IsMetric() ? QStringLiteral(" 100 mm") : QStringLiteral(" 1 inch")));
        rodless_->setAccessibleName(QString::fromStdString(store.Translate(9302, sliderName)));
        rodlessPicture_->setAccessibleName(
            QString::fromStdString(store.Translate(9303, pictureName)));
    } else {
        tickMessage_->setText(QString::fromLatin1(tickEnglish));
        rodless_->setAccessibleName(QString::fromLatin1(sliderName));
        rodlessPicture_->setAccessibleName(QString::fromLatin1(pictureName));
    }
    // A read-out without a label of its own is named by the caption beside it.
    label2_->setAccessibleName(elapsedlbl_->text());
    PlaceWhenShown(this);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("ReplayTimer"));
    timer_->setInterval(TickMilliseconds);
    connect(timer_, &QTimer::timeout, this, &AllTestPrf::Tick);
    connect(begin_, &QPushButton::clicked, this, &AllTestPrf::Begin_Click);
    connect(stopit_, &QPushButton::clicked, this, &AllTestPrf::Stopit_Click);
    connect(done_, &QPushButton::clicked, this, &AllTestPrf::Done_Click);
}

void AllTestPrf::Begin_Click() {
    stopFlag_ = false;
    point_ = 1;
    u_ = 0;
    p0_ = 0;
    t0_ = 0;
    elapsed_ = 0;
    lastReading_ = clock_();
    if (LastUsablePoint(state_.ProfilePoints) < 1) {
        // Nothing to move through: show where the profile starts and ends.
        Finish(LastUsablePoint(state_.ProfilePoints));
        return;
    }
    running_ = true;
    ShowPosition(0);
    ShowTime(0);
    timer_->start();
}

void AllTestPrf::Stopit_Click() {
    stopFlag_ = true;
}

void AllTestPrf::Done_Click() {
    timer_->stop();
    running_ = false;
    accept();
}

void AllTestPrf::reject() {
    Done_Click();
}

void AllTestPrf::Tick() {
    if (!running_)
        return;
    const double now = clock_();
    const double seconds = now - lastReading_;
    lastReading_ = now;
    // A clock that stands still or steps back moves nothing.
    Advance(std::isfinite(seconds) && seconds > 0 ? seconds : 0.0);
}

// Carries what is left of `seconds` past the end of a phase into the next one, so that the
// replay keeps to real time however seldom the timer fires.
void AllTestPrf::Advance(double seconds) {
    const MotionTable& points = state_.ProfilePoints;
    const int last = LastUsablePoint(points);
    double remaining = seconds;
    while (running_) {
        const auto i = static_cast<size_t>(point_);
        const double t1 = points.Time[i];
        const double w = points.Speed[i];
        const double phase = t1 - t0_;
        if (elapsed_ + remaining < phase) {
            elapsed_ += remaining;
            ShowPosition(PositionInPhase(u_, w, p0_, elapsed_));
            ShowTime(t0_ + elapsed_);
            return;
        }
        remaining = std::max(0.0, remaining - std::max(0.0, phase - elapsed_));
        p0_ = PositionInPhase(u_, w, p0_, phase);
        u_ = w;
        t0_ = t1;
        elapsed_ = 0;
        if (stopFlag_ || point_ >= last) {
            Finish(point_);
            return;
        }
        ++point_;
    }
}

void AllTestPrf::ShowPosition(double position) {
    // A position outside the stroke holds the slider at its nearest end; one that is not a
    // number has no end to hold, and leaves the slider where it is.
    if (!std::isnan(position))
        rodless_->setValue(Steps(position, scale_, rodless_->maximum()));
}

void AllTestPrf::ShowTime(double time) {
    label2_->setText(QString::fromStdString(FormatNumber(time, "0.00")) + QStringLiteral(" s"));
}

// Ends the replay on the exact values of `point`, the last one reached.
void AllTestPrf::Finish(int point) {
    timer_->stop();
    running_ = false;
    const MotionTable& points = state_.ProfilePoints;
    if (point < 0 || point > LastUsablePoint(points)) {
        ShowPosition(0);
        ShowTime(0);
        return;
    }
    ShowPosition(points.Dist[static_cast<size_t>(point)]);
    ShowTime(points.Time[static_cast<size_t>(point)]);
}

void OpenAllTestPrf(AppState& state, QWidget* parent) {
    AllTestPrf dialog(state, parent);
    dialog.exec();
}

} // namespace sorvantis
