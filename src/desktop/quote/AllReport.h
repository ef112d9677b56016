// "Sizing Report": the one-page quotation of the chosen configuration, the step of the work flow
// after the accessories. Opening it prices the chosen actuator again with the application's
// options; the page shows who sized the application and for whom, the order string, the quoted
// price in the user's currency and the ordered options with their descriptions. It is also the
// first page a print run prints.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include "widgets/flowscreen.h"
#include "widgets/printablepage.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSize;
class QSvgWidget;

namespace sorvantis {

class SVData;

// The picture of a logo file (PNG, JPEG, BMP, GIF or SVG), made to fit in `box` with its
// proportions kept; a smaller bitmap keeps its own size. A null pixmap when the file is missing
// or is no picture the program can read.
QPixmap LoadLogo(const QString& path, const QSize& box);

// The double quote ends a text in the application and settings files, so the report's boxes
// drop it, typed or pasted, and keep the rest.
void DropQuotes(QLineEdit* box);
// For a multi-line box: connect this before the handler that stores the text, so that the
// handler sees the text without quotes.
void DropQuotes(QPlainTextEdit* box);

// Multi-line texts are kept with CR LF line breaks, as the files have always held them; a box
// shows them with its own.
std::string StoredText(const QPlainTextEdit* box);
QString ShownText(const std::string& stored);

class AllReport : public QWidget, public FlowScreen, public PrintablePage {
    Q_OBJECT
public:
    explicit AllReport(const ScreenContext& context);

    QWidget* Widget() override { return this; }
    void btnNext_Click() override;
    void btnPrevious_Click() override;
    void RemoteUnload() override;
    void btnPrint_Click() override;
    void SaveReportToPdf() override;
    // Shows the picture of Settings.LogoPath again; nothing when it cannot be read.
    void DisplayLogo() override;
    // Report Setup, modal.
    void ReportSetup() override;

    // The price box by Settings.DisplayPrice: the computed quote of the last opening, locked,
    // or the application's own quote text, open to typing.
    void ReDisplayPrice();
    // Shows CurApp.Distributor and CurApp.Customer again.
    void ShowContacts();
    // The page number of a print run, shown at the top right with the date and time.
    void SetPrintPage(int page) override;
    // The part of the report that is printed: the whole page.
    QWidget* PrintArea() override { return this; }

    // The quoted amount in the user's currency, with the currency name.
    const QString& ComputedQuote() const { return computedQuote_; }

    QSvgWidget* MakerLogo() const { return makerLogo_; }
    QLabel* lblMaker() const { return maker_; }
    QLabel* lblProducts() const { return products_; }
    QLabel* Header() const { return header_; }
    QLabel* lblDate() const { return lblDate_; }
    QLabel* txtDate() const { return txtDate_; }
    QLabel* lblFile() const { return lblFile_; }
    QLineEdit* txtFile() const { return txtFile_; }
    QLabel* lblDistributor() const { return lblDistributor_; }
    QPlainTextEdit* txtDistributor() const { return txtDistributor_; }
    QLabel* DistLogo() const { return distLogo_; }
    QLabel* lblCustomer() const { return lblCustomer_; }
    QPlainTextEdit* txtCustomer() const { return txtCustomer_; }
    QLabel* lblExpires() const { return lblExpires_; }
    QLineEdit* txtExpires() const { return txtExpires_; }
    QLabel* lblConfigurator() const { return lblConfigurator_; }
    QLabel* txtOrderString() const { return orderString_; }
    QLabel* lblPrice() const { return lblPrice_; }
    QLineEdit* txtQuote() const { return txtQuote_; }
    QLabel* lblOption() const { return lblOption_; }
    QLabel* lblDescription() const { return lblDescription_; }
    QPlainTextEdit* txtOptions() const { return txtOptions_; }
    QPlainTextEdit* txtDescriptions() const { return txtDescriptions_; }
    QPlainTextEdit* txtModified() const { return txtModified_; }
    QLabel* lblExchange() const { return lblExchange_; }

private:
    void Build();
    QWidget* BuildHeading();
    void ApplyCaptions(SVData& store);
    void Load(SVData& store);
    // Sets a box's text without writing it back into the application.
    void Show(QPlainTextEdit* box, const std::string& text);

    ScreenContext context_;
    QString computedQuote_;
    bool showing_ = false;

    QSvgWidget* makerLogo_ = nullptr;
    QLabel* maker_ = nullptr;
    QLabel* products_ = nullptr;
    QLabel* slogan_ = nullptr;
    QLabel* contact_ = nullptr;
    QLabel* header_ = nullptr;
    QLabel* lblDate_ = nullptr;
    QLabel* txtDate_ = nullptr;
    QLabel* lblFile_ = nullptr;
    QLineEdit* txtFile_ = nullptr;
    QLabel* lblDistributor_ = nullptr;
    QPlainTextEdit* txtDistributor_ = nullptr;
    QLabel* distLogo_ = nullptr;
    QLabel* lblCustomer_ = nullptr;
    QPlainTextEdit* txtCustomer_ = nullptr;
    QLabel* lblExpires_ = nullptr;
    QLineEdit* txtExpires_ = nullptr;
    QLabel* lblConfigurator_ = nullptr;
    QLabel* orderString_ = nullptr;
    QLabel* lblPrice_ = nullptr;
    QLineEdit* txtQuote_ = nullptr;
    QLabel* lblOption_ = nullptr;
    QLabel* lblDescription_ = nullptr;
    QPlainTextEdit* txtOptions_ = nullptr;
    QPlainTextEdit* txtDescriptions_ = nullptr;
    QPlainTextEdit* txtModified_ = nullptr;
    QLabel* lblExchange_ = nullptr;
};

} // namespace sorvantis
