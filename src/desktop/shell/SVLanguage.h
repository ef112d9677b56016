// The Language and Monetary dialog: the exchange rate and the currency name, taking effect as
// they are typed.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace sorvantis {

struct AppState;
class NumericField;

class SVLanguage : public QDialog {
    Q_OBJECT
public:
    SVLanguage(AppState& state, QWidget* parent = nullptr);

    NumericField* Rate() const { return rate_; }
    QLineEdit* Currency() const { return currency_; }
    QPushButton* Done() const { return done_; }

private:
    AppState& state_;
    NumericField* rate_ = nullptr;
    QLineEdit* currency_ = nullptr;
    QPushButton* done_ = nullptr;
};

} // namespace sorvantis
