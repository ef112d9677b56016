// "Report Setup": the program-wide defaults of the report texts that every new application
// takes, whether the report shows the computed list price, and the distributor's logo. Every
// change goes into the settings at once; Done offers to put the four texts into the open
// application too.
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace sorvantis {

struct AppState;
class AllReport;
class Prompter;

class reportSetup : public QDialog {
    Q_OBJECT
public:
    // `report` is the open report, kept up to date while the dialog is open; nullptr for none.
    reportSetup(AppState& state, Prompter& prompter, AllReport* report, QWidget* parent = nullptr);

    // A click of "Display List Price": stores it and switches the report's price box.
    void chkDisplayPrice_Click(bool on);
    // "Get Distributor Logo": a picture file for the logo. A file that is no picture keeps the
    // logo there was, and says so; cancelling says nothing.
    void btnGetLogo_Click();
    // Asks whether the defaults go into the open application, then closes.
    void btnDone_Click();
    // Escape is Done.
    void reject() override;

    QGroupBox* fraDefaults() const { return defaults_; }
    QLineEdit* txtEngineer() const { return engineer_; }
    QPlainTextEdit* txtCustomer() const { return customer_; }
    QPlainTextEdit* txtDistributor() const { return distributor_; }
    QPlainTextEdit* txtDescription() const { return description_; }
    QCheckBox* chkDisplayPrice() const { return displayPrice_; }
    QLabel* Logo() const { return logo_; }
    QPushButton* btnGetLogo() const { return getLogo_; }
    QPushButton* btnDone() const { return done_; }

private:
    AppState& state_;
    Prompter& prompter_;
    AllReport* report_;

    QGroupBox* defaults_ = nullptr;
    QLineEdit* engineer_ = nullptr;
    QPlainTextEdit* customer_ = nullptr;
    QPlainTextEdit* distributor_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QCheckBox* displayPrice_ = nullptr;
    QLabel* logo_ = nullptr;
    QPushButton* getLogo_ = nullptr;
    QPushButton* done_ = nullptr;
};

} // namespace sorvantis
