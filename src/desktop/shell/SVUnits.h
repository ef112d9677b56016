// The unit screen: English or metric units for the new application.
#pragma once

#include <QWidget>

#include "core/appdata.h"
#include "widgets/flowscreen.h"

class QGroupBox;
class QRadioButton;

namespace sorvantis {

// Owned by the main window through the FlowScreen it returns from Widget; only Next and
// RemoteUnload are overridden, so the other commands do nothing here.
class SVUnits : public QWidget, public FlowScreen {
    Q_OBJECT
public:
    explicit SVUnits(const ScreenContext& context);

    QWidget* Widget() override { return this; }
    void btnNext_Click() override;
    void RemoteUnload() override;

    // Checking either option runs ChooseUnits through the toggled connections.
    QRadioButton* EnglishOption() const { return english_; }
    QRadioButton* MetricOption() const { return metric_; }

private:
    void ChooseUnits(UnitSystem units);

    // Kept by value, but its members are references to the main window's state, prompter and
    // navigator.
    ScreenContext context_;
    QGroupBox* frame_ = nullptr;
    QRadioButton* english_ = nullptr;
    QRadioButton* metric_ = nullptr;
};

} // namespace sorvantis
