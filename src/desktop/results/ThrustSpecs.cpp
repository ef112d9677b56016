#include "results/ThrustSpecs.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QSvgWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "core/error.h"
#include "core/numfmt.h"
#include "core/units.h"
#include "text/svdata.h"
#include "text/texts.h"
#include "widgets/frenchcaptions.h"
#include "widgets/placeform.h"
#include "widgets/prompter.h"

namespace sorvantis {
namespace {

constexpr int BasedOnHalfText = 9321;
constexpr int CannotShowText = 9324;

const QColor CapacityColour(0x1f, 0x77, 0xb4);
const QColor ApplicationColour(0xd6, 0x27, 0x28);

constexpr QSize LogoSize(240, 40);
constexpr QSize ChartSize(600, 380);

// No belt runs this fast in any unit; a catalog figure beyond it must not build millions of
// points.
constexpr double MostCurvePoints = 10000;

// The window OpenThrustSpecs opened, while it is open.
QPointer<ThrustSpecs> openWindow;

// A figure as the unit conversions take it, in single precision. The curve of a catalog figure
// beyond any belt's can exceed what a single holds; it is held at a bound no belt comes near
// instead of overflowing the conversion.
float Single(double value) {
    constexpr double Bound = 1e30;
    return static_cast<float>(std::clamp(value, -Bound, Bound));
}

// Half away from zero, as FormatNumber rounds what it shows.
double RoundTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// The belt's thrust capacity at x (in/s), limited to its maximum thrust (lbf).
double Capacity(const BeltGraph& graph, double x) {
    const double value =
        graph.Coef[0] * x * x * x + graph.Coef[1] * x * x + graph.Coef[2] * x + graph.Coef[3];
    return value > graph.MaxThrust ? graph.MaxThrust : value;
}

// The speed at the start of the chosen result's peak-tension step, in its own motion table: step
// k runs from point k - 1 to point k. 0 where the result has no such table or step.
double StartSpeed(const AppState& state) {
    const ActResult& result = state.ChosenResult;
    if (result.StepTableRow < 0 ||
        result.StepTableRow >= static_cast<int>(state.MotionTables.size()))
        return 0;
    const MotionTable& table = state.MotionTables[static_cast<size_t>(result.StepTableRow)];
    const double j = static_cast<double>(result.PeakTensionStep) - 1;
    // Compared as a double first, so that no step number can overflow the conversion.
    if (!(j >= 0 && j < static_cast<double>(table.Speed.size())))
        return 0;
    return table.Speed[static_cast<size_t>(j)];
}

// A nice step for about five labelled ticks over 0 .. end: 1, 2 or 5 times a power of ten.
double TickStep(double end) {
    const double rough = end / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0})
        if (rough <= factor * power)
            return factor * power;
    return 10 * power;
}

} // namespace

ThrustGraphData ThrustGraph(const AppState& state, const BeltGraph& graph) {
    ThrustGraphData data;
    const bool metric = state.IsMetric();
    const auto shown = [metric](double speed, double thrust) {
        if (!metric)
            return QPointF(speed, thrust);
        return QPointF(RoundTo(InchToMm(Single(speed)), 1),
                       RoundTo(LbfToNewton(Single(thrust)), 1));
    };

    const double maxSpeed = static_cast<double>(graph.MaxSpeed);
    const double last =
        std::isfinite(maxSpeed) ? std::round(std::clamp(maxSpeed, 0.0, MostCurvePoints)) : 0;
    const auto curveAt = [&graph](int speed) {
        const double value = RoundTo(Capacity(graph, speed), 3);
        return value > graph.MaxThrust ? static_cast<double>(graph.MaxThrust) : value;
    };
    data.Curve.append(shown(0, curveAt(1)));
    for (int i = 1; i <= static_cast<int>(last); ++i)
        data.Curve.append(shown(i, curveAt(i)));
    if (!std::isfinite(maxSpeed))
        data.SpeedEnd = data.Curve.back().x();
    else
        data.SpeedEnd = metric ? RoundTo(InchToMm(Single(maxSpeed)), 1) : maxSpeed;

    // The application's speed is in the table's unit already; the curve takes in/s.
    const double va = RoundTo(std::fabs(StartSpeed(state)) / 2, 1);
    const double x = metric ? static_cast<double>(MmToInch(Single(va / 2))) : va / 2;
    const double capacity = Capacity(graph, x);
    const float tension = state.ChosenResult.PeakTension;
    double appY = RoundTo(tension, 1);
    if (metric) {
        data.AppThrust = LbfToNewton(Single(std::fabs(tension)));
        data.MaxThrust = LbfToNewton(Single(capacity));
        appY = RoundTo(LbfToNewton(Single(appY)), 1);
    } else {
        data.AppThrust = std::fabs(tension);
        data.MaxThrust = Single(capacity);
    }
    data.Application = {QPointF(va, appY), QPointF(0, 0)};
    return data;
}

// No close box: Done is the way out, and Escape is Done (reject()).
ThrustSpecs::ThrustSpecs(const AppState& state, const BeltGraph& graph,
                         std::optional<int> printPage, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      data_(ThrustGraph(state, graph)) {
    setObjectName(QStringLiteral("ThrustSpecs"));
    setWindowTitle(QStringLiteral("Belt Thrust Capacity"));
    const bool french = state.IsFrench();
    SVData store;
    const auto text = [&](int number, const char* english) {
        return french ? QString::fromStdString(store.Translate(number, english))
                      : QString::fromUtf8(english);
    };
    const QString forceUnit = QString::fromStdString(state.CurUnits.ForceUnit);
    const QString velocityUnit = QString::fromStdString(state.CurUnits.VelocityUnit);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    configer_ = new QLabel(QString::fromStdString(state.ChosenResult.DisplayName), this);
    configer_->setObjectName(QStringLiteral("Configer"));
    QFont emphasis = configer_->font();
    emphasis.setBold(true);
    configer_->setFont(emphasis);
    logo_ = new QSvgWidget(QStringLiteral(":/logo-banner.svg"), this);
    logo_->setObjectName(QStringLiteral("Logo"));
    logo_->setFixedSize(LogoSize);
    logo_->setAccessibleName(QStringLiteral("Sorvantis"));
    top->addWidget(configer_, 1, Qt::AlignBottom);
    top->addWidget(logo_);
    layout->addLayout(top);

    auto* chart = new QChart;
    capacity_ = new QLineSeries;
    capacity_->setObjectName(QStringLiteral("Capacity"));
    capacity_->setName(text(292, "Belt Thrust Capacity"));
    capacity_->setPen(QPen(CapacityColour, 2));
    capacity_->append(data_.Curve);
    application_ = new QLineSeries;
    application_->setObjectName(QStringLiteral("Application"));
    application_->setName(text(244, "Peak Belt Thrust"));
    application_->setPen(QPen(ApplicationColour, 2, Qt::DashLine));
    application_->setPointsVisible(true);
    application_->setMarkerSize(8);
    application_->append(data_.Application);
    chart->addSeries(capacity_);
    chart->addSeries(application_);
    chart->legend()->setAlignment(Qt::AlignBottom);

    speedAxis_ = new QValueAxis(chart);
    thrustAxis_ = new QValueAxis(chart);
    speedAxis_->setTitleText(text(386, "Velocity") + QStringLiteral(" (") + velocityUnit +
                             QStringLiteral(")"));
    thrustAxis_->setTitleText(text(331, "Thrust") + QStringLiteral(" (") + forceUnit +
                              QStringLiteral(")"));
    // The speed axis ends at the belt's largest speed: an application beyond it lies outside.
    const double speedEnd =
        std::isfinite(data_.SpeedEnd) && data_.SpeedEnd > 0 ? data_.SpeedEnd : 1.0;
    speedAxis_->setRange(0, speedEnd);
    speedAxis_->setTickType(QValueAxis::TicksDynamic);
    speedAxis_->setTickAnchor(0);
    speedAxis_->setTickInterval(TickStep(speedEnd));
    speedAxis_->setLabelFormat(QStringLiteral("%g"));
    double low = 0;
    double high = 0;
    for (const QList<QPointF>* points : {&data_.Curve, &data_.Application})
        for (const QPointF& point : *points)
            if (std::isfinite(point.y())) {
                low = std::min(low, point.y());
                high = std::max(high, point.y());
            }
    if (low == 0 && high == 0)
        high = 1;
    const double pad = (high - low) * 0.08;
    thrustAxis_->setRange(low < 0 ? low - pad : 0, high + pad);
    thrustAxis_->applyNiceNumbers();
    thrustAxis_->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(speedAxis_, Qt::AlignBottom);
    chart->addAxis(thrustAxis_, Qt::AlignLeft);
    for (QLineSeries* series : {capacity_, application_}) {
        series->attachAxis(speedAxis_);
        series->attachAxis(thrustAxis_);
    }
    thrust_ = new QChartView(chart, this);
    thrust_->setObjectName(QStringLiteral("Thrust"));
    thrust_->setRenderHint(QPainter::Antialiasing);
    thrust_->setFixedSize(ChartSize);
    thrust_->setAccessibleName(capacity_->name());
    layout->addWidget(thrust_);

    appData_ = new QGroupBox(QStringLiteral("Application Information"), this);
    appData_->setObjectName(QStringLiteral("AppData"));
    auto* figures = new QGridLayout(appData_);
    appMax_ = new QLabel(QStringLiteral("Applicaton Max Thrust:"), appData_);
    appMax_->setObjectName(QStringLiteral("AppMax"));
    appThrust_ =
        new QLabel(QString::fromStdString(FormatNumber(data_.AppThrust, "0.00")), appData_);
    appThrust_->setObjectName(QStringLiteral("AppThrust"));
    thrustStatement_ = new QLabel(QStringLiteral("Max Belt Thrust in Application:"), appData_);
    thrustStatement_->setObjectName(QStringLiteral("ThrustStatement"));
    maxThrust_ =
        new QLabel(QString::fromStdString(FormatNumber(data_.MaxThrust, "0.00")), appData_);
    maxThrust_->setObjectName(QStringLiteral("MaxThrust"));
    QLabel* const figureLabels[] = {appThrust_, maxThrust_};
    for (int row = 0; row < 2; ++row) {
        QLabel* unit = new QLabel(forceUnit, appData_);
        unit->setObjectName(QStringLiteral("ForceUnit%1").arg(row));
        forceUnit_[static_cast<size_t>(row)] = unit;
        figures->addWidget(row == 0 ? appMax_ : thrustStatement_, row, 0);
        figures->addWidget(figureLabels[row], row, 1, Qt::AlignRight);
        figures->addWidget(unit, row, 2);
    }
    figures->setColumnStretch(3, 1);

    label1_ =
        new QLabel(text(BasedOnHalfText, "Belt Thrust is based on one half max velocity"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    done_ = new QPushButton(QStringLiteral("&Done"), this);
    done_->setObjectName(QStringLiteral("Done"));
    done_->setDefault(true);
    auto* bottom = new QHBoxLayout;
    auto* notes = new QVBoxLayout;
    notes->addWidget(appData_);
    notes->addWidget(label1_);
    bottom->addLayout(notes);
    bottom->addStretch(1);
    bottom->addWidget(done_, 0, Qt::AlignBottom);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ApplyFrenchCaptions(
        state, store,
        {{this, 292}, {appData_, 55}, {appMax_, 57}, {thrustStatement_, 184}, {done_, 113}});
    // The figures are named by the captions beside them.
    appThrust_->setAccessibleName(appMax_->text());
    maxThrust_->setAccessibleName(thrustStatement_->text());

    if (printPage)
        done_->hide();
    PlaceWhenShown(this);
    connect(done_, &QPushButton::clicked, this, &ThrustSpecs::Done_Click);
}

void ThrustSpecs::Done_Click() {
    accept();
}

void ThrustSpecs::reject() {
    Done_Click();
}

ThrustSpecs* OpenThrustSpecs(AppState& state, Prompter& prompt, QWidget* parent) {
    // The window shows one candidate: the one of an earlier call gives way.
    CloseThrustSpecs();
    try {
        state.GraphData = SVData().GetGraphData(state.ChosenResult.Model);
    } catch (const DataError& error) {
        SVData texts;
        prompt.Message(OwnText(state, CannotShowText, "The belt thrust chart cannot be shown.") +
                           QLatin1Char('\n') +
                           QString::fromStdString(LocalizedMessage(error, state, texts)),
                       Prompter::Icon::Warning);
        return nullptr;
    }
    auto* window = new ThrustSpecs(state, state.GraphData, std::nullopt, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    openWindow = window;
    window->show();
    return window;
}

void CloseThrustSpecs() {
    if (ThrustSpecs* window = openWindow.data()) {
        openWindow.clear();
        window->close();
        // Gone now, not at the next turn of the event loop: the caller may open the next one.
        delete window;
    }
}

} // namespace sorvantis
