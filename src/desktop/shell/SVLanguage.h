// The Language and Monetary dialog: the exchange rate and the currency name, taking effect as
// they are typed.
#pragma once

#include <QDialog>

class QLineEdit;

namespace sorvantis {

struct AppState;
class NumericField;

class SVLanguage : public QDialog {
    Q_OBJECT
public:
    SVLanguage(AppState& state, QWidget* parent = nullptr);

    NumericField* Rate() const { return rate_; }
    QLineEdit* Currency() const { return currency_; }

public slots:
    void reject() override {} // no close box: Done closes it

private:
    AppState& state_;
    NumericField* rate_ = nullptr;
    QLineEdit* currency_ = nullptr;
};

} // namespace sorvantis
