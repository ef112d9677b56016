// "Data Report": the page after the sizing report that sums up, for the chosen actuator, what
// the user entered and what the sizing computed, with notes on brake cooling and tube supports.
// Who sized the application and its description can be edited here; both go straight into the
// application.
#pragma once

#include <QWidget>
#include <string>

#include "widgets/flowscreen.h"
#include "widgets/printablepage.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace sorvantis {

class SVData;

class DataReport : public QWidget, public FlowScreen, public PrintablePage {
    Q_OBJECT
public:
    explicit DataReport(const ScreenContext& context);

    QWidget* Widget() override { return this; }
    void btnNext_Click() override;
    void btnPrevious_Click() override;
    void RemoteUnload() override;
    void btnPrint_Click() override;
    void SaveReportToPdf() override;
    void SetPrintPage(int page) override;
    QWidget* PrintArea() override { return picture1_; }

    QWidget* Picture1() const { return picture1_; }
    QLabel* Header() const { return header_; }
    QLineEdit* txtEngineer() const { return txtEngineer_; }
    QPlainTextEdit* txtDescription() const { return txtDescription_; }
    QGroupBox* fraPeakLoading() const { return fraPeakLoading_; }
    QLabel* txtNotes() const { return txtNotes_; }

private:
    void Build(SVData& store);
    QWidget* BuildHeading(SVData& store);
    QWidget* BuildValues();
    void ApplyCaptions(SVData& store);
    void Load(SVData& store);
    // Writes `text` into the value label `name` and the unit into its unit label.
    void Show(const char* name, const QString& text, const std::string& unit = {});

    ScreenContext context_;
    bool showing_ = false;

    QWidget* picture1_ = nullptr;
    QLabel* header_ = nullptr;
    QLineEdit* txtEngineer_ = nullptr;
    QPlainTextEdit* txtDescription_ = nullptr;
    QGroupBox* fraPeakLoading_ = nullptr;
    QLabel* txtNotes_ = nullptr;
};

} // namespace sorvantis
