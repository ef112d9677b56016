// "Theoretical Motion Data": velocity over time through the steps of the chosen candidate's own
// motion table, as the results screen's "View Approximate Profile" shows it. It only reads the
// records: the results screen stays the current step.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointF>

#include "core/appdata.h"

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;
class QValueAxis;

namespace sorvantis {

class SVData;

// One point per step of `table`: the elapsed time at the end of the step and the speed there,
// both to 4 decimals. Steps of 1, 2 and 1 s after the start point give the times 0, 1, 3 and 4.
QList<QPointF> MotionPoints(const MotionTable& table);

// The velocity chart of the chosen candidate's steps (state.MotionTables at
// ChosenResult.StepTableRow; a row the tables do not have gives an empty chart), its axes titled
// in the program's language. The chart owns the series and the axes.
struct MotionChart {
    QChart* Chart = nullptr;
    QLineSeries* Motion = nullptr;
    QValueAxis* Time = nullptr;
    QValueAxis* Velocity = nullptr;
};
MotionChart BuildMotionChart(const AppState& state, SVData& store);

class ViewMotion : public QDialog {
    Q_OBJECT
public:
    // Charts state.MotionTables[ChosenResult.StepTableRow]; a row the tables do not have gives
    // an empty chart.
    explicit ViewMotion(const AppState& state, QWidget* parent = nullptr);

    void Done_Click();
    // Escape and closing the window are Done.
    void reject() override;

    QChartView* Profile() const { return profile_; }
    QLineSeries* Motion() const { return motion_; }
    QValueAxis* TimeAxis() const { return timeAxis_; }
    QValueAxis* VelocityAxis() const { return velocityAxis_; }
    QLabel* SVCycle() const { return svCycle_; }
    QPushButton* Done() const { return done_; }

private:
    QChartView* profile_ = nullptr;
    QLineSeries* motion_ = nullptr;
    QValueAxis* timeAxis_ = nullptr;
    QValueAxis* velocityAxis_ = nullptr;
    QLabel* svCycle_ = nullptr;
    QPushButton* done_ = nullptr;
};

// What the results screen calls: the chart of the chosen candidate, modal.
void OpenViewMotion(const AppState& state, QWidget* parent);

} // namespace sorvantis
