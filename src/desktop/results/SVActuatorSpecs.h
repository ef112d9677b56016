// "Actuator Specifications": the chosen actuator's moments and loads at the application's worst
// segment, each beside the actuator's maximum rating, as two bar charts. The results screen
// opens it modally; the printing builds it with a page number to print it as a page.
#pragma once

#include <QDialog>
#include <optional>

#include "core/appdata.h"

class QBarSeries;
class QChartView;
class QLabel;
class QPushButton;
class QSvgWidget;

namespace sorvantis {

class SVActuatorSpecs : public QDialog {
    Q_OBJECT
public:
    // With `printPage` the window is a printed page: no Done button, and the header names the
    // page and the time of printing.
    SVActuatorSpecs(const AppState& state, std::optional<int> printPage, QWidget* parent = nullptr);

    void Done_Click();
    // Escape and closing the window are Done.
    void reject() override;

    QChartView* Moments() const { return moments_; }
    QChartView* Loads() const { return loads_; }
    // The charts' data: one bar set of application values, one of ratings, a bar per row.
    QBarSeries* MomentBars() const { return momentBars_; }
    QBarSeries* LoadBars() const { return loadBars_; }
    QLabel* WhichActuator() const { return whichActuator_; }
    QLabel* WorstAt() const { return worstAt_; }
    QLabel* AtSegment() const { return atSegment_; }
    QLabel* Applbl() const { return applbl_; }
    QLabel* Actlbl() const { return actlbl_; }
    QSvgWidget* Dual180() const { return dual180_; }
    QSvgWidget* Others() const { return others_; }
    QSvgWidget* Logo() const { return logo_; }
    QLabel* Header() const { return header_; }
    QPushButton* Done() const { return done_; }

private:
    QChartView* moments_ = nullptr;
    QChartView* loads_ = nullptr;
    QBarSeries* momentBars_ = nullptr;
    QBarSeries* loadBars_ = nullptr;
    QLabel* whichActuator_ = nullptr;
    QLabel* worstAt_ = nullptr;
    QLabel* atSegment_ = nullptr;
    QLabel* applbl_ = nullptr;
    QLabel* actlbl_ = nullptr;
    QSvgWidget* dual180_ = nullptr;
    QSvgWidget* others_ = nullptr;
    QSvgWidget* logo_ = nullptr;
    QLabel* header_ = nullptr;
    QPushButton* done_ = nullptr;
};

// What the results screen calls: the window for ChosenResult, modal.
void OpenSVActuatorSpecs(const AppState& state, QWidget* parent);

} // namespace sorvantis
