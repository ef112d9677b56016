// "Mounting, Accessories, and Switches": the options of the chosen actuator's order. Mounting
// plates, tube supports and T-nuts, a metric actuator with its port, the controller options,
// the shocks that homing with a heavy load needs, and any number of position switches. Every
// choice goes straight into the application; the order string and the report are built from
// it.
#pragma once

#include <QWidget>
#include <array>

#include "core/appdata.h"
#include "widgets/flowscreen.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace sorvantis {

class NumericField;

// Whether homing with `load` (in the application's mass unit) needs shocks on the actuator at
// catalog position `catalogRow`: only the first two rows do, above 60 or 150 lb (27.2 or 68 kg).
bool ShocksNeeded(int catalogRow, double load, UnitSystem units);

class SVAcc : public QWidget, public FlowScreen {
    Q_OBJECT
public:
    explicit SVAcc(const ScreenContext& context);

    QWidget* Widget() override { return this; }
    void btnNext_Click() override;
    void btnPrevious_Click() override;
    void RemoteUnload() override;

    void ChooseMetric_Click(bool on);
    void MetricPort_Click(int index);
    // A new homing load: shows or hides the shock options by the homing rule and stores it.
    void HomeLoad_Change(double load);
    void NeedShock_Click(int index);
    void AddSwitch_Click();
    void RemoveSwitch_Click();

    NumericField* MPs() const { return plates_; }
    NumericField* TubeSupports() const { return supports_; }
    NumericField* TNuts() const { return tNuts_; }
    QLabel* SupportsRequired() const { return supportsRequired_; }
    QLabel* TNutsIncluded() const { return tNutsIncluded_; }
    QCheckBox* ChooseMetric() const { return chooseMetric_; }
    QGroupBox* MetricPorts() const { return metricPorts_; }
    QRadioButton* MetricPort(int index) const { return ports_[static_cast<size_t>(index - 1)]; }
    QCheckBox* Keypad() const { return keypad_; }
    QCheckBox* Cable() const { return cable_; }
    NumericField* HomeLoad() const { return homeLoad_; }
    QGroupBox* ShockOptions() const { return shockOptions_; }
    QRadioButton* NeedShock(int index) const { return shocks_[static_cast<size_t>(index - 1)]; }
    QComboBox* SwitchSelection() const { return switchSelection_; }
    QComboBox* LeadTypes() const { return leadTypes_; }
    QListWidget* SwitchesAdded() const { return switchesAdded_; }
    QPushButton* AddSwitch() const { return addSwitch_; }
    QPushButton* RemoveSwitch() const { return removeSwitch_; }

private:
    void Build();
    void ApplyCaptions();
    void Load();
    // The list line of a switch: its type, the joining word and its lead.
    QString SwitchLine(const SwitchChoice& choice) const;
    void ShowShocks(bool shown);

    ScreenContext context_;
    QStringList switchTexts_;
    QStringList leadTexts_;
    QString withA_ = QStringLiteral("with a");

    NumericField* plates_ = nullptr;
    NumericField* supports_ = nullptr;
    NumericField* tNuts_ = nullptr;
    QLabel* platesLabel_ = nullptr;
    QLabel* supportsLabel_ = nullptr;
    QLabel* tNutsLabel_ = nullptr;
    QLabel* requiredLabel_ = nullptr;
    QLabel* includedLabel_ = nullptr;
    QLabel* supportsRequired_ = nullptr;
    QLabel* tNutsIncluded_ = nullptr;
    QCheckBox* chooseMetric_ = nullptr;
    QGroupBox* metricPorts_ = nullptr;
    std::array<QRadioButton*, 2> ports_{};
    QGroupBox* controllerOptions_ = nullptr;
    QCheckBox* keypad_ = nullptr;
    QCheckBox* cable_ = nullptr;
    QGroupBox* shockOpt_ = nullptr;
    QLabel* homeLoadLabel_ = nullptr;
    NumericField* homeLoad_ = nullptr;
    QLabel* loadUnit_ = nullptr;
    QGroupBox* shockOptions_ = nullptr;
    std::array<QRadioButton*, 4> shocks_{};
    QLabel* oneNeeded_ = nullptr;
    QLabel* hardware_ = nullptr;
    QLabel* switchlbl_ = nullptr;
    QLabel* switchesLabel_ = nullptr;
    QComboBox* switchSelection_ = nullptr;
    QLabel* withalbl_ = nullptr;
    QLabel* leadslbl_ = nullptr;
    QComboBox* leadTypes_ = nullptr;
    QPushButton* addSwitch_ = nullptr;
    QListWidget* switchesAdded_ = nullptr;
    QPushButton* removeSwitch_ = nullptr;
};

} // namespace sorvantis
