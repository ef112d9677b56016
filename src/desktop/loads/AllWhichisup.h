// "Gravity Determination": which end of an inclined or vertical actuator is higher.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>

class QPushButton;
class QRadioButton;

namespace sorvantis {

struct AppState;

class AllWhichisup : public QDialog {
    Q_OBJECT
public:
    AllWhichisup(AppState& state, QWidget* parent = nullptr);

    // When shown, the dialog is placed by PlaceForm and then, should it cover `field`, moved
    // below or beside `screen` (the window that holds the field).
    void KeepClearOf(QWidget* field, QWidget* screen);

    QRadioButton* WhereGoing(int index) const { return whereGoing_[static_cast<size_t>(index)]; }
    QPushButton* Done() const { return done_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MoveClear();

    AppState& state_;
    std::array<QRadioButton*, 2> whereGoing_{};
    QPushButton* done_ = nullptr;
    QPointer<QWidget> keepClear_;
    QPointer<QWidget> screen_;
};

} // namespace sorvantis
