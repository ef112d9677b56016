// The orientation and stroke screen: the stroke, the mounting orientation from five picture
// buttons, and the carrier distance of the auxiliary carrier.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "loads/AllWhichisup.h"
#include "widgets/flowscreen.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace sorvantis {

class NumericField;

class SVOrient : public QWidget, public FlowScreen {
    Q_OBJECT
public:
    explicit SVOrient(const ScreenContext& context);

    QWidget* Widget() override { return this; }
    void btnNext_Click() override;
    void btnPrevious_Click() override;
    void RemoteUnload() override;

    // Pressing (or releasing) the orientation button of `code` (1 to 5).
    void OrientationClicked(int code);
    void CarrierChanged(int index, bool on);

    QToolButton* OrientationButton(int code) const {
        return buttons_[static_cast<size_t>(code - 1)];
    }
    NumericField* Stroke() const { return stroke_; }
    NumericField* Distance() const { return distance_; }
    QGroupBox* CarrierFrame() const { return carrierFrame_; }
    QGroupBox* DistanceFrame() const { return distanceFrame_; }
    QRadioButton* UseDefault() const { return useDefault_; }
    QRadioButton* DefineDistance() const { return defineDistance_; }
    AllWhichisup* GravityDialog() const { return gravity_; }

private:
    void OpenGravityDialog();

    ScreenContext context_;
    NumericField* stroke_ = nullptr;
    std::array<QToolButton*, 5> buttons_{};
    QButtonGroup* group_ = nullptr;
    QGroupBox* carrierFrame_ = nullptr;
    std::array<QCheckBox*, 2> carriers_{};
    QGroupBox* distanceFrame_ = nullptr;
    QRadioButton* useDefault_ = nullptr;
    QRadioButton* defineDistance_ = nullptr;
    NumericField* distance_ = nullptr;
    QPointer<AllWhichisup> gravity_;
};

} // namespace sorvantis
