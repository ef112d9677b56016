// "Gravity Determination": which end of an inclined or vertical actuator is higher.
#pragma once

#include <QDialog>
#include <array>

class QRadioButton;

namespace sorvantis {

struct AppState;

class AllWhichisup : public QDialog {
    Q_OBJECT
public:
    AllWhichisup(AppState& state, QWidget* parent = nullptr);

    QRadioButton* WhereGoing(int index) const { return whereGoing_[static_cast<size_t>(index)]; }

public slots:
    void reject() override {} // no close box: Done closes it

private:
    AppState& state_;
    std::array<QRadioButton*, 2> whereGoing_{};
};

} // namespace sorvantis
