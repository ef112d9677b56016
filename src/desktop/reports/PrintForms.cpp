/*
 * Builds the two report-output option dialogs and runs the chosen output. The constructor lays out
 * an optional copies field, one check box per report page in ReportPage order, and a Go and a
 * Cancel button, with Go wired to Print_Click or SavePdf_Click by mode. Chosen reads the boxes
 * back in that same order, so index i of the PageChoice answers for page i. Print_Click checks the
 * session printer through UsablePrinter and hands the choice to PrintPages; SavePdf_Click asks for
 * a path and hands it to WritePdf. Either closes the dialog only when the run returns an empty
 * error text.
 */
#include "reports/PrintForms.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "text/svdata.h"
#include "widgets/frenchcaptions.h"
#include "widgets/numericfield.h"
#include "widgets/placeform.h"
#include "widgets/prompter.h"

namespace sorvantis {
namespace {

// A text of the program's own: its number in the language table and the English text that is
// passed with it to the lookup.
struct Wording {
    int Number;
    const char* English;
};

// Texts of the program's own, with their text numbers in the language table.
constexpr Wording PrintTitle{9380, "Which forms?"};
constexpr Wording CopiesText{9381, "How Many Copies"};
constexpr Wording PdfTitle{9389, "Save to PDF Format"};
constexpr Wording SaveToPdf{9390, "Save to PDF"};
constexpr Wording NoPrinter{9391, "No printer is installed, so nothing was printed."};
constexpr Wording NotPrinted{9392, "The pages could not be printed."};
constexpr Wording NotWritten{9393, "The PDF file could not be written."};
constexpr Wording PdfFilter{9394, "PDF Files (*.pdf)|*.pdf"};

// The options of the two dialogs, in page order: the print dialog's captions, then the PDF
// dialog's where they differ.
constexpr Wording PrintOptions[ReportPageCount] = {
    {9382, "Configurator Breakdown"},
    {9383, "Engineering Data"},
    {9385, "Moment and Load Graph"},
    {9386, "Distance and Speeds over Motion Profile"},
    {9387, "Loads and Forces over Motion Profile"},
    {9388, "Thrust Graph"},
};
constexpr Wording SizingData{9384, "Sizing Data"};
// The buttons take the captions of the main window's Print and of Cancel.
constexpr Wording PrintButton{256, "Print"};
constexpr Wording CancelButton{128, "Cancel"};

// Looks up a single caption through OwnText, for use outside a run of lookups that shares one
// store.
QString Own(const AppState& state, const Wording& text) {
    return OwnText(state, text.Number, text.English);
}

// The same within a run of lookups.
QString Own(const AppState& state, SVData& store, const Wording& text) {
    return state.IsFrench() ? QString::fromStdString(store.Translate(text.Number, text.English))
                            : QString::fromUtf8(text.English);
}

} // namespace

PrintForms::PrintForms(const ScreenContext& context, Mode mode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_(context), mode_(mode) {
    const AppState& state = context_.State;
    const bool print = mode_ == Mode::Print;
    SVData store; // one run of lookups for every caption
    setObjectName(print ? QStringLiteral("PrintForms") : QStringLiteral("PdfForms"));
    setWindowTitle(Own(state, store, print ? PrintTitle : PdfTitle));
    auto* layout = new QVBoxLayout(this);

    if (print) {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(Own(state, store, CopiesText), this);
        copies_ = new NumericField(1, 50, 0, this);
        copies_->setObjectName(QStringLiteral("Copies"));
        copies_->SetLanguage(state.Settings.Language);
        copies_->SetValue(1);
        copies_->setMaximumWidth(60);
        label->setBuddy(copies_);
        // The field's accessible name is the label's own text, so the copies field is announced
        // with the words shown beside it.
        copies_->setAccessibleName(label->text());
        row->addWidget(label);
        row->addWidget(copies_);
        row->addStretch(1);
        layout->addLayout(row);
    }
    for (int i = 0; i < ReportPageCount; ++i) {
        // In PDF mode the second box, the data report, takes the Sizing Data caption instead of
        // Engineering Data; every other box has the same caption in both modes.
        const Wording& caption = !print && i == 1 ? SizingData : PrintOptions[i];
        auto* option = new QCheckBox(Own(state, store, caption), this);
        // The boxes are named Page1 to Page6, one more than their ReportPage index.
        option->setObjectName(QStringLiteral("Page%1").arg(i + 1));
        // Printing starts with the three pages of the quote; a PDF takes them all.
        option->setChecked(!print || i < 3);
        options_[static_cast<size_t>(i)] = option;
        layout->addWidget(option);
    }

    auto* buttons = new QHBoxLayout;
    go_ = new QPushButton(print ? Own(state, store, PrintButton) : Own(state, store, SaveToPdf),
                          this);
    go_->setObjectName(print ? QStringLiteral("Print") : QStringLiteral("SavePDF"));
    // Go is the default button, so Enter in the dialog runs the print or the save.
    go_->setDefault(true);
    cancel_ = new QPushButton(Own(state, store, CancelButton), this);
    cancel_->setObjectName(QStringLiteral("Cancel"));
    buttons->addStretch(1);
    buttons->addWidget(go_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    // The dialog takes the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Only one handler is connected, chosen by mode; copies_, created only in print mode, is read
    // only by Print_Click.
    connect(go_, &QPushButton::clicked, this,
            print ? &PrintForms::Print_Click : &PrintForms::SavePdf_Click);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    PlaceWhenShown(this);
}

// Reads each box in index order; the result's index i answers for ReportPage i.
PageChoice PrintForms::Chosen() const {
    PageChoice chosen{};
    for (size_t i = 0; i < chosen.size(); ++i)
        chosen[i] = options_[i]->isChecked();
    return chosen;
}

// The printer of the session, or nullptr after saying there is none. Without an installed
// printer Qt's printer falls back to a PDF file it has no name for; one the printer setup
// pointed at a file still prints there.
QPrinter* UsablePrinter(const ScreenContext& context) {
    QPrinter* printer = context.Prompt.SessionPrinter();
    const bool toFile = printer && !printer->outputFileName().isEmpty();
    if (!printer || (!toFile && QPrinterInfo::availablePrinters().isEmpty())) {
        context.Prompt.Message(Own(context.State, NoPrinter), Prompter::Icon::Warning);
        return nullptr;
    }
    return printer;
}

void PrintForms::Print_Click() {
    AppState& state = context_.State;
    QPrinter* printer = UsablePrinter(context_);
    if (!printer)
        return;
    const int copies = static_cast<int>(copies_->Value());
    const QString error = PrintPages(state, context_.Prompt, *printer, copies, Chosen());
    // On a failed run the warning puts the run's error under the general text, and the dialog
    // stays open so the choice can be changed and tried again.
    if (!error.isEmpty()) {
        context_.Prompt.Message(Own(state, NotPrinted) + QLatin1Char('\n') + error,
                                Prompter::Icon::Warning);
        return;
    }
    accept();
}

void PrintForms::SavePdf_Click() {
    AppState& state = context_.State;
    // The file dialog starts in the user's documents, without the application's name.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the documents location is not an existing folder. An
    // empty path means the file dialog was cancelled, and this dialog stays open.
    QString path = context_.Prompt.SaveFile(
        Own(state, PdfFilter), 1, QFileInfo(documents).isDir() ? documents : QDir::homePath());
    if (path.isEmpty())
        return;
    // Adds .pdf only when the name has no suffix: report becomes report.pdf, while report.v2 keeps
    // its name because its suffix is v2.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    const QString error = WritePdf(state, context_.Prompt, path, Chosen());
    if (!error.isEmpty()) {
        context_.Prompt.Message(Own(state, NotWritten) + QLatin1Char('\n') + error,
                                Prompter::Icon::Warning);
        return;
    }
    accept();
}

// Prints the widget as it is now, with no page built off screen, on one sheet; the painter ends
// the page when it goes out of scope at the end of the function.
void PrintWindow(const ScreenContext& context, QWidget* window) {
    QPrinter* printer = UsablePrinter(context);
    if (!printer)
        return;
    QPainter painter;
    if (!painter.begin(printer)) {
        context.Prompt.Message(Own(context.State, NotPrinted), Prompter::Icon::Warning);
        return;
    }
    DrawOnSheet(painter, *printer, window);
}

void OpenPrintDialog(const ScreenContext& context, QWidget* parent) {
    // The dialog is modal and lives on the stack; its result is not read, since the Go handler has
    // already done the output before it accepts.
    PrintForms dialog(context, PrintForms::Mode::Print, parent);
    dialog.exec();
}

void OpenPdfDialog(const ScreenContext& context, QWidget* parent) {
    PrintForms dialog(context, PrintForms::Mode::Pdf, parent);
    dialog.exec();
}

} // namespace sorvantis
