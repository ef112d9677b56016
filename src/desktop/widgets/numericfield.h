// A decimal or whole-number field with a range: it shows the value it was given, takes typed
// values within its range and reports each accepted change; a value outside the range is
// refused (shown in red and not reported) and the field returns to the last accepted value
// when it loses the focus.
#pragma once

#include <QLineEdit>

namespace sorvantis {

class NumericField : public QLineEdit {
    Q_OBJECT
public:
    NumericField(double minimum, double maximum, int decimals, QWidget* parent = nullptr);

    // Shows `value` without reporting a change.
    void SetValue(double value);
    double Value() const { return value_; }
    double Minimum() const { return minimum_; }
    double Maximum() const { return maximum_; }

signals:
    void ValueChanged(double value);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void OnEdited(const QString& text);
    void ShowValid(bool valid);

    double minimum_;
    double maximum_;
    int decimals_;
    double value_ = 0;
};

} // namespace sorvantis
