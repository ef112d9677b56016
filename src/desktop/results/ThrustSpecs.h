// "Belt Thrust Capacity": the belt's thrust capacity of the chosen actuator over speed, with the
// application's largest belt tension at half the speed of the step it occurs in. The results
// screen opens it beside itself (modeless), one at a time; the printing builds it with a page
// number to print it as a page.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointF>
#include <array>
#include <optional>

#include "core/appdata.h"

class QChartView;
class QGroupBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QSvgWidget;
class QValueAxis;

namespace sorvantis {

class Prompter;

// What the window shows, in the application's units (in/s and lbf, or mm/s and N).
struct ThrustGraphData {
    // The capacity at the whole speeds 1 .. MaxSpeed, each rounded and limited to the belt's
    // maximum thrust; the first point carries the value at speed 1 back to speed 0.
    QList<QPointF> Curve;
    // The application's peak tension at half the start speed of its step, then the origin.
    QList<QPointF> Application;
    // The labels AppThrust (|PeakTension|) and MaxThrust (the capacity at the application: the
    // curve at a quarter of that start speed).
    float AppThrust = 0;
    float MaxThrust = 0;
    // Where the speed axis ends: the catalog's largest belt speed.
    double SpeedEnd = 0;
};

// The chart and labels of the chosen actuator (ChosenResult with its own motion table) on the
// belt thrust curve `graph`. A motion table or step the result does not have counts as speed 0.
ThrustGraphData ThrustGraph(const AppState& state, const BeltGraph& graph);

class ThrustSpecs : public QDialog {
    Q_OBJECT
public:
    // With `printPage` the window is a printed page: no Done button.
    ThrustSpecs(const AppState& state, const BeltGraph& graph, std::optional<int> printPage,
                QWidget* parent = nullptr);

    void Done_Click();
    // Escape and closing the window are Done.
    void reject() override;

    const ThrustGraphData& Data() const { return data_; }

    QChartView* Thrust() const { return thrust_; }
    QLineSeries* Capacity() const { return capacity_; }
    QLineSeries* ApplicationPoint() const { return application_; }
    QValueAxis* SpeedAxis() const { return speedAxis_; }
    QValueAxis* ThrustAxis() const { return thrustAxis_; }
    QLabel* Configer() const { return configer_; }
    QGroupBox* AppData() const { return appData_; }
    QLabel* AppMax() const { return appMax_; }
    QLabel* AppThrust() const { return appThrust_; }
    QLabel* ThrustStatement() const { return thrustStatement_; }
    QLabel* MaxThrust() const { return maxThrust_; }
    QLabel* ForceUnit(int index) const { return forceUnit_.at(static_cast<size_t>(index)); }
    QLabel* Label1() const { return label1_; }
    QSvgWidget* Logo() const { return logo_; }
    QPushButton* Done() const { return done_; }

private:
    ThrustGraphData data_;
    QChartView* thrust_ = nullptr;
    QLineSeries* capacity_ = nullptr;
    QLineSeries* application_ = nullptr;
    QValueAxis* speedAxis_ = nullptr;
    QValueAxis* thrustAxis_ = nullptr;
    QLabel* configer_ = nullptr;
    QGroupBox* appData_ = nullptr;
    QLabel* appMax_ = nullptr;
    QLabel* appThrust_ = nullptr;
    QLabel* thrustStatement_ = nullptr;
    QLabel* maxThrust_ = nullptr;
    std::array<QLabel*, 2> forceUnit_{};
    QLabel* label1_ = nullptr;
    QSvgWidget* logo_ = nullptr;
    QPushButton* done_ = nullptr;
};

// What the results screen calls: reads the belt thrust curve of ChosenResult.Model into
// state.GraphData and shows the window beside the screen, after closing one still open from an
// earlier call. A catalog that cannot give the curve is said through `prompt`, and nothing opens
// (nullptr).
ThrustSpecs* OpenThrustSpecs(AppState& state, Prompter& prompt, QWidget* parent);
// Closes the window OpenThrustSpecs opened, if it is still open.
void CloseThrustSpecs();

} // namespace sorvantis
