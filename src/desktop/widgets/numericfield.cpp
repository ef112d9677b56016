#include "widgets/numericfield.h"

#include <QLocale>
#include <cmath>

#include "core/numfmt.h"

namespace sorvantis {

NumericField::NumericField(double minimum, double maximum, int decimals, QWidget* parent)
    : QLineEdit(parent), minimum_(minimum), maximum_(maximum), decimals_(decimals) {
    setAlignment(Qt::AlignRight);
    connect(this, &QLineEdit::textEdited, this, &NumericField::OnEdited);
}

void NumericField::SetValue(double value) {
    value_ = value;
    setText(QString::fromStdString(ShortestForm(static_cast<float>(value))));
    ShowValid(true);
}

void NumericField::OnEdited(const QString& text) {
    // Both the user's decimal separator and '.' are taken.
    QString typed = text.trimmed();
    bool ok = false;
    double value = QLocale().toDouble(typed, &ok);
    if (!ok)
        value = QLocale::c().toDouble(typed, &ok);
    if (ok) {
        const double scale = std::pow(10.0, decimals_);
        const double rounded = std::round(value * scale) / scale;
        ok = std::isfinite(value) && rounded == value && value >= minimum_ && value <= maximum_;
    }
    ShowValid(ok);
    if (!ok)
        return;
    value_ = value;
    emit ValueChanged(value);
}

void NumericField::focusOutEvent(QFocusEvent* event) {
    SetValue(value_);
    QLineEdit::focusOutEvent(event);
}

void NumericField::ShowValid(bool valid) {
    setStyleSheet(valid ? QString() : QStringLiteral("color: red;"));
}

} // namespace sorvantis
