/*
 * Shows a velocity-over-time chart of the chosen candidate's motion table in a modal window.
 * MotionPoints turns the table's per-step durations into running times, and BuildMotionChart puts
 * those points into one line series with a time axis and a velocity axis, both sized to the data
 * and titled in English or from the language table. The ViewMotion constructor places that chart
 * in a fixed-size view above a note and a Done button. Done, Escape and closing all go through
 * Done_Click and accept(). OpenViewMotion runs the window modally and only reads the state.
 */
#include "profile/ViewMotion.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "text/svdata.h"
#include "widgets/frenchcaptions.h"
#include "widgets/placeform.h"

namespace sorvantis {
namespace {

// Text number of the chart's accessible name; the English beside it is used when the program is
// not in French.
constexpr int ChartName = 9325;
constexpr const char* ChartNameEnglish = "Theoretical motion: velocity over time";

const QColor MotionColour(0x1f, 0x77, 0xb4);

// Half away from zero, as the profile editor's chart rounds.
double Round4(double value) {
    // Scales to ten-thousandths, rounds to a whole number and scales back: 1.23456 becomes
    // 12345.6, then 12346, then 1.2346.
    return std::round(value * 10000.0) / 10000.0;
}

} // namespace

// Time[i] is the duration of step i, not a time since the start, so each x adds the time already
// run. An empty table, or one whose shorter array is empty, gives no points.
QList<QPointF> MotionPoints(const MotionTable& table) {
    // The arrays are parallel; a table built by hand may leave one short.
    const size_t count = std::min(table.Time.size(), table.Speed.size());
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(count));
    double elapsed = 0; // time at the start of step i
    for (size_t i = 0; i < count; ++i) {
        const double duration = table.Time[i];
        points.append(QPointF(Round4(duration + elapsed), Round4(table.Speed[i])));
        // The running time is kept at 4 decimals, so each later x is built from the same rounded
        // sum the earlier points show.
        elapsed = Round4(elapsed + duration);
    }
    return points;
}

// No close box: Done is the way out, and Escape is Done (reject()).
MotionChart BuildMotionChart(const AppState& state, SVData& store) {
    QList<QPointF> points;
    // A negative row, or one past the end of MotionTables, leaves the points empty and the chart
    // blank.
    const int row = state.ChosenResult.StepTableRow;
    if (row >= 0 && row < static_cast<int>(state.MotionTables.size()))
        points = MotionPoints(state.MotionTables[static_cast<size_t>(row)]);

    MotionChart built;
    // The chart has no parent here; the series is handed to it by addSeries and the axes are
    // created as its children.
    built.Chart = new QChart;
    built.Chart->legend()->hide();
    built.Motion = new QLineSeries;
    built.Motion->setObjectName(QStringLiteral("Motion"));
    built.Motion->setPen(QPen(MotionColour, 2));
    built.Motion->append(points);
    built.Chart->addSeries(built.Motion);
    built.Time = new QValueAxis(built.Chart);
    built.Velocity = new QValueAxis(built.Chart);
    const QString velocityUnit = QString::fromStdString(state.CurUnits.VelocityUnit);
    // In French the titles come from the language table, with the English as fallback, and the
    // unit is appended without parentheses.
    if (state.IsFrench()) {
        built.Time->setTitleText(QString::fromStdString(store.Translate(332, "Time")) +
                                 QStringLiteral(" (s)"));
        built.Velocity->setTitleText(QString::fromStdString(store.Translate(386, "Velocity")) +
                                     QLatin1Char(' ') + velocityUnit);
    } else {
        built.Time->setTitleText(QStringLiteral("Time (s)"));
        built.Velocity->setTitleText(QStringLiteral("Velocity (") + velocityUnit +
                                     QLatin1Char(')'));
    }
    // The time axis scales itself to the motion; the speed axis keeps 0 in sight with a little
    // room.
    double maxTime = 0;
    double minSpeed = 0;
    double maxSpeed = 0;
    // Non-finite values are skipped so they cannot set a range. The speed limits start at 0, so 0
    // always stays inside the speed range.
    for (const QPointF& point : points) {
        if (std::isfinite(point.x()))
            maxTime = std::max(maxTime, point.x());
        if (std::isfinite(point.y())) {
            minSpeed = std::min(minSpeed, point.y());
            maxSpeed = std::max(maxSpeed, point.y());
        }
    }
    // No points, or only zero times, give a time axis from 0 to 1.
    built.Time->setRange(0, maxTime > 0 ? maxTime : 1);
    // All speeds zero would give an empty range, so the axis runs from 0 to 1 plus the pad.
    if (minSpeed == 0 && maxSpeed == 0)
        maxSpeed = 1;
    // Speeds from -2 to 8 give a pad of 0.5 and a range of -2.5 to 8.5. Speeds from 0 to 10 give 0
    // to 10.5, because the bottom stays at 0 when nothing is negative.
    const double pad = (maxSpeed - minSpeed) * 0.05;
    built.Velocity->setRange(minSpeed < 0 ? minSpeed - pad : 0, maxSpeed + pad);
    // This can widen both ranges further, to round tick values.
    built.Time->applyNiceNumbers();
    built.Velocity->applyNiceNumbers();
    // Each axis is added to the chart before the series is attached to it.
    built.Chart->addAxis(built.Time, Qt::AlignBottom);
    built.Chart->addAxis(built.Velocity, Qt::AlignLeft);
    built.Motion->attachAxis(built.Time);
    built.Motion->attachAxis(built.Velocity);
    return built;
}

// The window has no close button hint.
ViewMotion::ViewMotion(const AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("ViewMotion"));
    setWindowTitle(QStringLiteral("Theoretical Motion Data"));
    const bool french = state.IsFrench();
    // One language table serves the chart titles, the accessible name and the captions.
    SVData store;
    const auto text = [&](int number, const char* english) {
        return french ? QString::fromStdString(store.Translate(number, english))
                      : QString::fromUtf8(english);
    };

    const MotionChart built = BuildMotionChart(state, store);
    motion_ = built.Motion;
    timeAxis_ = built.Time;
    velocityAxis_ = built.Velocity;
    QChart* chart = built.Chart;

    auto* layout = new QVBoxLayout(this);
    // The view takes the chart, and with it the series and axes that the members point to.
    profile_ = new QChartView(chart, this);
    profile_->setObjectName(QStringLiteral("Profile"));
    profile_->setRenderHint(QPainter::Antialiasing);
    // Together with the layout's fixed-size constraint, this keeps the whole window from being
    // resized.
    profile_->setFixedSize(600, 340);
    profile_->setAccessibleName(text(ChartName, ChartNameEnglish));
    layout->addWidget(profile_);

    svCycle_ = new QLabel(
        QStringLiteral(
            "Add 1 second for every motion to take in account seek time, valve response,etc"),
        this);
    svCycle_->setObjectName(QStringLiteral("SVCycle"));
    svCycle_->setWordWrap(true);
    done_ = new QPushButton(QStringLiteral("&Done"), this);
    done_->setObjectName(QStringLiteral("Done"));
    // Enter presses Done.
    done_->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(svCycle_, 1);
    bottom->addWidget(done_, 0, Qt::AlignBottom);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Pairs the window, the note and Done with their text numbers.
    ApplyFrenchCaptions(state, store, {{this, 195}, {svCycle_, 603}, {done_, 113}});
    PlaceWhenShown(this);
    connect(done_, &QPushButton::clicked, this, &ViewMotion::Done_Click);
}

void ViewMotion::Done_Click() {
    accept();
}

// Escape and the window manager's close both end up in accept(), so exec() always ends as
// accepted.
void ViewMotion::reject() {
    Done_Click();
}

// Blocks until Done; nothing is returned, and the state is only read.
void OpenViewMotion(const AppState& state, QWidget* parent) {
    ViewMotion dialog(state, parent);
    dialog.exec();
}

} // namespace sorvantis
