// "Motion Data": the load table, the last page of the report. The chosen actuator's velocity
// chart over the steps the sizing run laid out, and a row for every load and force element of
// every segment with the steps the segment took.
#pragma once

#include "reports/reportsheet.h"

class QTableWidget;

namespace sorvantis {

class PrintLoads : public MotionPage {
    Q_OBJECT
public:
    explicit PrintLoads(const ScreenContext& context);

    void btnPrevious_Click() override;

    QTableWidget* TabledLoads() const { return tabledLoads_; }

private:
    void Build(SVData& store);

    QTableWidget* tabledLoads_ = nullptr;
};

} // namespace sorvantis
