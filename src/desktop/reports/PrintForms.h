// The two option dialogs of the report output: "Which forms?" (the pages to print and how many
// copies) and "Save to PDF Format" (the pages to put into one PDF file).
#pragma once

#include <QDialog>
#include <array>

#include "reports/ReportOutput.h"
#include "widgets/flowscreen.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace sorvantis {

class NumericField;

class PrintForms : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Print, Pdf };

    PrintForms(const ScreenContext& context, Mode mode, QWidget* parent = nullptr);

    // Print: prints the chosen pages on the session's printer and closes the dialog.
    void Print_Click();
    // Save to PDF: asks for the file and writes it; a cancelled file dialog leaves this dialog
    // open, a written file closes it.
    void SavePdf_Click();

    PageChoice Chosen() const;
    NumericField* Copies() const { return copies_; }
    QCheckBox* Option(ReportPage page) const { return options_[static_cast<size_t>(page)]; }
    QPushButton* Go() const { return go_; }
    QPushButton* Cancel() const { return cancel_; }

private:
    ScreenContext context_;
    Mode mode_;
    NumericField* copies_ = nullptr;
    std::array<QCheckBox*, ReportPageCount> options_{};
    QPushButton* go_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Prints `window` as it shows, on one sheet of the session's printer; says so when there is no
// printer or the sheet cannot be printed.
void PrintWindow(const ScreenContext& context, QWidget* window);

// What the report pages' Print calls: the print options dialog, then the run on the printer of
// the session.
void OpenPrintDialog(const ScreenContext& context, QWidget* parent);
// What Save Report to PDF calls: the PDF options dialog, the file dialog, then the run.
void OpenPdfDialog(const ScreenContext& context, QWidget* parent);

} // namespace sorvantis
