// "Motion Data": the steps the sizing run laid out for the chosen actuator (not the theoretical
// profile), as a velocity chart and a table of each step's acceleration, ending speed, time and
// distance with the running totals. A report page, after the data report and before the load
// table.
#pragma once

#include "reports/reportsheet.h"

class QLabel;
class QTableWidget;

namespace sorvantis {

class PrintMotion : public MotionPage {
    Q_OBJECT
public:
    explicit PrintMotion(const ScreenContext& context);

    void btnNext_Click() override;
    void btnPrevious_Click() override;

    QLabel* SVCycle() const { return svCycle_; }
    QTableWidget* Tabled() const { return tabled_; }

private:
    void Build(SVData& store);
    void FillTable();

    QLabel* svCycle_ = nullptr;
    QTableWidget* tabled_ = nullptr;
};

} // namespace sorvantis
