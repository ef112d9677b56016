/*
 * Shows the sizing report as a white page of fixed width, laid out the way it prints. The
 * constructor builds the widgets once and then calls Load, which prices the chosen actuator again
 * and fills in the order string, the option and description columns, the quoted price, the dates
 * and the exchange line. While Load or Show fills fields, showing_ and state.FormLoading are set,
 * so the change handlers do not write that text back into state.CurApp. After that, the user's
 * edits to the file reference, the quote, the distributor and the customer go straight into
 * CurApp. ReDisplayPrice picks either the computed quote or the user's text, and SetPrintPage
 * shows a page line used only on paper.
 */
#include "quote/AllReport.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>

#include "config/orderstring.h"
#include "core/appdata.h"
#include "core/datetime.h"
#include "core/numfmt.h"
#include "quote/reportSetup.h"
#include "reports/PrintForms.h"
#include "text/svdata.h"
#include "widgets/frenchcaptions.h"
#include "widgets/programinfo.h"
#include "widgets/prompter.h"

namespace sorvantis {
namespace {

// Texts of the program's own, with their text numbers in the language table.
// The lines of a modified standard and of a foreign currency, in the program's language.
constexpr int ModifiedLine = 9253;
constexpr const char* ModifiedLineEnglish = "Modified Standard";
constexpr int ModifiedText = 9254;
constexpr const char* ModifiedTextEnglish = "Description of Modified Standard:  ";
constexpr int ExchangeText = 9255;
constexpr const char* ExchangeTextEnglish = "Exchange Rate Used: 1 US Dollar = ";
constexpr int MakerLogoName = 9343;
constexpr const char* MakerLogoNameEnglish = "Corvanex logo";
constexpr int DistLogoName = 9344;
constexpr const char* DistLogoNameEnglish = "Distributor logo";
constexpr int ModifiedName = 9345;
constexpr const char* ModifiedNameEnglish = "Description of the modified standard";

// The heading is the maker's and reads the same in every language.
const QString ContactText =
    QStringLiteral("1200 Beltway Drive, Millbrook, OH 45099  \u00b7  Tel. 555-0142  \u00b7  "
                   "Fax 555-0143\n%1")
        .arg(QString(MakerWebSite).remove(QStringLiteral("https://")).remove(QLatin1Char('/')));

// Where the distributor's logo is drawn.
constexpr QSize LogoBox(200, 110);

// Deletes every double quote as the text is typed or pasted and always accepts what is left. The
// cursor moves back by the quotes that stood before it: `ab"c"d` with the cursor at 4 becomes
// `abcd` with the cursor at 3, still just after c.
class NoQuoteValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int& position) const override {
        const qsizetype before = text.left(position).count(QLatin1Char('"'));
        text.remove(QLatin1Char('"'));
        position -= static_cast<int>(before);
        return Acceptable;
    }
};

// Prices and rates are decimals as the user and the catalog wrote them: 1.35 multiplies as
// 1.35, not as the single nearest to it.
double Decimal(float value) {
    // Widening 1.35f directly gives about 1.3500000238. Going through its shortest text gives the
    // double nearest 1.35, and a failed parse falls back to plain widening.
    return ParseDouble(ShortestForm(value)).value_or(static_cast<double>(value));
}

// Plain text, so that user data containing markup characters is shown as typed.
QLabel* Label(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The option lines a page shows before it grows.
constexpr int OptionLines = 12;

// Makes `box` as tall as `lines` lines of its text.
void FitLines(QPlainTextEdit* box, int lines) {
    // The text lays its lines out on fractional heights: a pixel more per line keeps the last
    // one whole.
    const int line = box->fontMetrics().lineSpacing() + 1;
    // With a line spacing of 15, a frame of 1 and a margin of 4, four lines give 16*4 + 2 + 8 + 2
    // = 76 pixels. The frame and margin are read when this is called, so a box fitted before
    // AsPrinted is measured with its frame and margin still in place.
    box->setFixedHeight(line * lines + 2 * box->frameWidth() +
                        static_cast<int>(box->document()->documentMargin() * 2) + 2);
}

QPlainTextEdit* Box(const char* name, int lines, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Tab moves to the next field instead of typing a tab into the text.
    box->setTabChangesFocus(true);
    FitLines(box, lines);
    return box;
}

// A read-only text of the page: no frame, no cursor, the page's own white.
void AsPrinted(QPlainTextEdit* box) {
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    // No wrapping, so each option stays on one line, level with its description in the other
    // column.
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->document()->setDocumentMargin(0);
    // The text can be selected and copied but not edited.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

} // namespace

// An empty path, or a path that is not a file, gives a null pixmap, and the caller then clears the
// logo.
QPixmap LoadLogo(const QString& path, const QSize& box) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg") || suffix == QLatin1String("svgz")) {
        // Drawn at the size it is shown, so it stays sharp.
        QSvgRenderer picture(path);
        if (!picture.isValid() || picture.defaultSize().isEmpty())
            return {};
        // The SVG's own size is scaled to fit the box, up or down: a 100x50 drawing in a 200x110
        // box is drawn at 200x100.
        QImage image(picture.defaultSize().scaled(box, Qt::KeepAspectRatio),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        picture.render(&painter);
        painter.end();
        return QPixmap::fromImage(image);
    }
    QImageReader reader(path);
    // Applies the orientation stored in the image file, such as a photo's rotation.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // Raster images only shrink, never grow: 400x100 in a 200x110 box becomes 200x50, while 150x80
    // stays as it is.
    if (image.width() > box.width() || image.height() > box.height())
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(image);
}

void DropQuotes(QLineEdit* box) {
    box->setValidator(new NoQuoteValidator(box));
}

void DropQuotes(QPlainTextEdit* box) {
    // The check runs after every change, since a plain text box takes no validator.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
        QTextDocument* document = box->document();
        const QString quote(QLatin1Char('"'));
        QTextCursor found = document->find(quote);
        if (found.isNull())
            return;
        // One edit, so that an undo brings back what was typed or pasted, quotes dropped.
        QTextCursor edit(document);
        edit.beginEditBlock();
        while (!found.isNull()) {
            found.removeSelectedText();
            // Searching on from the point of the last removal finds each quote once.
            found = document->find(quote, found);
        }
        edit.endEditBlock();
    });
}

// The stored form ends lines with CR LF, and ShownText turns them back.
std::string StoredText(const QPlainTextEdit* box) {
    return box->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
}

// Both CR LF and a lone CR become a newline, so "a\r\nb\rc" shows as three lines.
QString ShownText(const std::string& stored) {
    return QString::fromStdString(stored)
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Build must come first: Load fills the widgets that Build creates.
AllReport::AllReport(const ScreenContext& context) : context_(context) {
    Build();
    SVData store;
    Load(store);
}

// A row holding the maker's logo, then a stretching column of heading texts, then the page line at
// the top right. The page line stays hidden until SetPrintPage shows it.
QWidget* AllReport::BuildHeading() {
    auto* heading = new QWidget(this);
    heading->setObjectName(QStringLiteral("Heading"));
    auto* row = new QHBoxLayout(heading);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);

    makerLogo_ = new QSvgWidget(QStringLiteral(":/maker-logo.svg"), heading);
    makerLogo_->setObjectName(QStringLiteral("MakerLogo"));
    makerLogo_->setFixedSize(120, 72);
    row->addWidget(makerLogo_, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    maker_ = Label("lblMaker", QStringLiteral("CORVANEX, INC"), heading);
    QFont makerFont = maker_->font();
    // Twice the label's default point size.
    makerFont.setPointSizeF(makerFont.pointSizeF() * 2);
    makerFont.setBold(true);
    makerFont.setItalic(true);
    makerFont.setUnderline(true);
    maker_->setFont(makerFont);
    maker_->setStyleSheet(QStringLiteral("color: #1f4f8a;"));
    products_ = Label("lblProducts", QStringLiteral("Sorvantis Products "), heading);
    QFont productsFont = products_->font();
    productsFont.setPointSizeF(productsFont.pointSizeF() * 1.25);
    productsFont.setBold(true);
    products_->setFont(productsFont);
    slogan_ = Label("lblSlogan", QStringLiteral("Motion, sized right."), heading);
    QFont sloganFont = slogan_->font();
    sloganFont.setItalic(true);
    slogan_->setFont(sloganFont);
    contact_ = Label("lblContact", ContactText, heading);
    QFont contactFont = contact_->font();
    contactFont.setPointSizeF(contactFont.pointSizeF() * 0.9);
    contact_->setFont(contactFont);
    contact_->setStyleSheet(QStringLiteral("color: #404040;"));
    // The page line of a printed page takes room beside it: the contact line wraps then.
    contact_->setWordWrap(true);
    for (QLabel* label : {maker_, products_, slogan_, contact_})
        texts->addWidget(label);
    row->addLayout(texts, 1);

    header_ = Label("Header", QString(), heading);
    header_->hide();
    row->addWidget(header_, 0, Qt::AlignTop | Qt::AlignRight);
    return heading;
}

// Grid rows: 0 holds the date and the file, 1 the distributor, 2 the customer, 3 the expiry date,
// 4 the order string and 5 the price. Row 6 is a 4-pixel gap, row 7 holds the column heads and row
// 8 the two option columns. Column 1 takes the extra width.
void AllReport::Build() {
    setObjectName(QStringLiteral("AllReport"));
    setWindowTitle(QStringLiteral("Sizing Report"));
    // A white page, as it prints.
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    setPalette(page);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(8);
    layout->addWidget(BuildHeading());
    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Rule"));
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet(QStringLiteral("color: #1f4f8a;"));
    layout->addWidget(rule);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    constexpr Qt::Alignment CaptionPlace = Qt::AlignLeft | Qt::AlignTop;

    lblDate_ = Label("lblDate", QStringLiteral("Date:"), this);
    txtDate_ = Label("txtDate", QString(), this);
    txtDate_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblFile_ = Label("lblFile", QStringLiteral("F&ile:"), this);
    txtFile_ = new QLineEdit(this);
    txtFile_->setObjectName(QStringLiteral("txtFile"));
    lblFile_->setBuddy(txtFile_);
    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(8);
    fileRow->addWidget(txtDate_);
    fileRow->addSpacing(24);
    fileRow->addWidget(lblFile_);
    fileRow->addWidget(txtFile_, 1);
    grid->addWidget(lblDate_, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addLayout(fileRow, 0, 1, 1, 2);

    lblDistributor_ = Label("lblDistributor", QStringLiteral("&Distributor"), this);
    txtDistributor_ = Box("txtDistributor", 4, this);
    lblDistributor_->setBuddy(txtDistributor_);
    distLogo_ = new QLabel(this);
    distLogo_->setObjectName(QStringLiteral("DistLogo"));
    distLogo_->setFixedSize(LogoBox);
    distLogo_->setAlignment(Qt::AlignCenter);
    grid->addWidget(lblDistributor_, 1, 0, CaptionPlace);
    grid->addWidget(txtDistributor_, 1, 1);
    // The logo spans the distributor's and the customer's rows.
    grid->addWidget(distLogo_, 1, 2, 2, 1, Qt::AlignCenter);

    lblCustomer_ = Label("lblCustomer", QStringLiteral("&Customer"), this);
    txtCustomer_ = Box("txtCustomer", 4, this);
    lblCustomer_->setBuddy(txtCustomer_);
    grid->addWidget(lblCustomer_, 2, 0, CaptionPlace);
    grid->addWidget(txtCustomer_, 2, 1);

    // The expiry date is set when the application is made; here it is only shown.
    lblExpires_ = Label("lblExpires", QStringLiteral("&Quote Expires:"), this);
    txtExpires_ = new QLineEdit(this);
    txtExpires_->setObjectName(QStringLiteral("txtExpires"));
    txtExpires_->setReadOnly(true);
    txtExpires_->setMaximumWidth(140);
    lblExpires_->setBuddy(txtExpires_);
    grid->addWidget(lblExpires_, 3, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(txtExpires_, 3, 1, Qt::AlignLeft);

    lblConfigurator_ = Label("lblConfigurator", QStringLiteral("Configurator: "), this);
    orderString_ = Label("txtOrderString", QString(), this);
    QFont orderFont = orderString_->font();
    orderFont.setUnderline(true);
    orderFont.setBold(true);
    orderString_->setFont(orderFont);
    orderString_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(lblConfigurator_, 4, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(orderString_, 4, 1, 1, 2);

    lblPrice_ = Label("lblPrice", QStringLiteral("P&rice:"), this);
    txtQuote_ = new QLineEdit(this);
    txtQuote_->setObjectName(QStringLiteral("txtQuote"));
    txtQuote_->setFrame(false);
    QFont quoteFont = txtQuote_->font();
    quoteFont.setBold(true);
    txtQuote_->setFont(quoteFont);
    lblPrice_->setBuddy(txtQuote_);
    grid->addWidget(lblPrice_, 5, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(txtQuote_, 5, 1, 1, 2);

    // The ordered options: one line each, the option beside its description, in the columns
    // of the captions and fields above.
    lblOption_ = Label("lblOption", QStringLiteral("&Option"), this);
    lblDescription_ = Label("lblDescription", QStringLiteral("De&scription"), this);
    for (QLabel* head : {lblOption_, lblDescription_}) {
        QFont font = head->font();
        font.setBold(true);
        font.setUnderline(true);
        head->setFont(font);
    }
    txtOptions_ = Box("txtOptions", OptionLines, this);
    txtDescriptions_ = Box("txtDescriptions", OptionLines, this);
    lblOption_->setBuddy(txtOptions_);
    lblDescription_->setBuddy(txtDescriptions_);
    for (QPlainTextEdit* column : {txtOptions_, txtDescriptions_}) {
        AsPrinted(column);
        column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // The two columns scroll together, so that each option stays beside its description.
    connect(txtOptions_->verticalScrollBar(), &QScrollBar::valueChanged,
            txtDescriptions_->verticalScrollBar(), &QScrollBar::setValue);
    connect(txtDescriptions_->verticalScrollBar(), &QScrollBar::valueChanged,
            txtOptions_->verticalScrollBar(), &QScrollBar::setValue);
    // Only the description column shows a scroll bar, and through the connection above it scrolls
    // both.
    txtOptions_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Option codes are short: the column is as wide as its captions need.
    txtOptions_->setMinimumWidth(txtOptions_->fontMetrics().horizontalAdvance(QStringLiteral("W")) *
                                 6);
    // Ignored makes the width follow the minimum width and column 0's captions, not the text box's
    // own size hint.
    txtOptions_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    grid->setRowMinimumHeight(6, 4);
    grid->addWidget(lblOption_, 7, 0);
    grid->addWidget(lblDescription_, 7, 1, 1, 2);
    grid->addWidget(txtOptions_, 8, 0);
    grid->addWidget(txtDescriptions_, 8, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    txtModified_ = Box("txtModified", 3, this);
    AsPrinted(txtModified_);
    txtModified_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layout->addWidget(txtModified_);

    lblExchange_ = Label("lblExchange", QString(), this);
    lblExchange_->setMinimumHeight(lblExchange_->fontMetrics().height());
    layout->addWidget(lblExchange_);
    layout->addStretch(1);

    for (QLineEdit* box : {txtFile_, txtQuote_})
        DropQuotes(box);
    for (QPlainTextEdit* box : {txtDistributor_, txtCustomer_})
        DropQuotes(box);

    // The lambdas keep a reference to CurApp, so the state must outlive this page.
    AppInfo& app = context_.State.CurApp;
    // textEdited fires only on the user's edits, not on setText, so Load's own text is never
    // written back and no showing_ check is needed.
    connect(txtFile_, &QLineEdit::textEdited, this,
            [&app](const QString& text) { app.FileRef = text.toStdString(); });
    connect(txtQuote_, &QLineEdit::textEdited, this, [this, &app](const QString& text) {
        // While the price is locked, the computed text is never stored as the user's quote.
        if (!txtQuote_->isReadOnly())
            app.QuoteText = text.toStdString();
    });
    // textChanged also fires on setPlainText, so showing_ keeps loaded text from being stored
    // again, line endings changed.
    connect(txtDistributor_, &QPlainTextEdit::textChanged, this, [this, &app] {
        if (!showing_)
            app.Distributor = StoredText(txtDistributor_);
    });
    connect(txtCustomer_, &QPlainTextEdit::textChanged, this, [this, &app] {
        if (!showing_)
            app.Customer = StoredText(txtCustomer_);
    });

    // A page of constant size whichever blocks it shows, as tall as it is with all of them.
    setFixedSize(720, sizeHint().height());
}

// In French, each caption takes its numbered text. The own() lambda gives the accessible names, in
// English unless the program is in French.
void AllReport::ApplyCaptions(SVData& store) {
    const AppState& state = context_.State;
    ApplyFrenchCaptions(state, store,
                        {{this, 309},
                         {lblDate_, 96},
                         {lblFile_, 326},
                         {lblDistributor_, 112},
                         {lblCustomer_, 94},
                         {lblExpires_, 263},
                         {lblConfigurator_, 88},
                         {lblPrice_, 175},
                         {lblOption_, 266},
                         {lblDescription_, 322}});
    const auto own = [&](int number, const char* english) {
        return state.IsFrench() ? QString::fromStdString(store.Translate(number, english))
                                : QString::fromUtf8(english);
    };
    makerLogo_->setAccessibleName(own(MakerLogoName, MakerLogoNameEnglish));
    distLogo_->setAccessibleName(own(DistLogoName, DistLogoNameEnglish));
    txtModified_->setAccessibleName(own(ModifiedName, ModifiedNameEnglish));
}

void AllReport::Load(SVData& store) {
    AppState& state = context_.State;
    AppInfo& app = state.CurApp;
    const ProgSettings& settings = state.Settings;
    const auto own = [&state, &store](int number, const char* english) {
        return state.IsFrench() ? QString::fromStdString(store.Translate(number, english))
                                : QString::fromUtf8(english);
    };
    // Both flags are set before any field is filled and cleared only at the very end of Load.
    state.FormLoading = true;
    showing_ = true;
    ApplyCaptions(store);
    txtExpires_->setText(QString::fromStdString(ShortDate(app.QuoteExpires)));
    txtFile_->setText(QString::fromStdString(app.FileRef));

    // The chosen actuator is priced again with the options as the accessories left them.
    state.ChosenResult.ListPrice = {};
    // The list price is cleared before this, so the order is priced afresh; its lines and order
    // text then replace those of the application.
    const Order order = BuildOrderString(app, state.ChosenResult, settings.UnitSystem,
                                         PriceBook{state.PriceList, settings.Language, store});
    app.OrderString = order.Text;
    app.PriceLines = order.Lines;
    app.PriceLineLast = LastIndex(order.Lines);
    state.ChosenResult.ListPrice = order.ListPrice;

    app.CurrentScreen = Screen::SizingReport;
    orderString_->setText(QString::fromStdString(app.OrderString));
    app.SelectedActuator = app.OrderString;

    // Sums the option lines in float for TotalPrice. The quote is then worked out in double from
    // the decimal forms of the values.
    float total = 0;
    for (const PriceLine& line : app.PriceLines)
        total += line.Price;
    app.TotalPrice = total;
    // With a total of 100, an adjustment of 25.5 on a modified standard and a rate of 1.5, the
    // amount is 188.25. It is formatted with the pattern "0.00 " and the currency name follows.
    double amount = Decimal(app.TotalPrice);
    if (app.IsModifiedStandard != 0)
        amount += Decimal(app.PriceAdjustment);
    computedQuote_ = QString::fromStdString(
        FormatNumber(amount * Decimal(settings.ExchangeRate), "0.00 ") + settings.CurrencyName);

    txtQuote_->setText(QString::fromStdString(app.QuoteText));

    QString options;
    QString descriptions;
    for (const PriceLine& line : app.PriceLines) {
        options += QString::fromStdString(line.Abbrev) + QLatin1Char('\n');
        descriptions += QString::fromStdString(line.Descr) + QLatin1Char('\n');
    }
    // A modified standard adds an SPL line and shows its description. Otherwise the description
    // box is hidden and the adjustment is zeroed, so a stale one cannot be priced later.
    if (app.IsModifiedStandard != 0) {
        options += QStringLiteral("SPL\n");
        descriptions += own(ModifiedLine, ModifiedLineEnglish) + QLatin1Char('\n');
        txtModified_->setPlainText(own(ModifiedText, ModifiedTextEnglish) +
                                   ShownText(app.ModDescription));
        txtModified_->show();
    } else {
        txtModified_->hide();
        app.PriceAdjustment = 0;
    }
    txtOptions_->setPlainText(options);
    txtDescriptions_->setPlainText(descriptions);
    // Every option is on the page, however many the order has: the page grows past its usual
    // twelve lines when it must.
    const int lines = std::max(OptionLines, static_cast<int>(options.count(QLatin1Char('\n'))));
    const int before = txtOptions_->maximumHeight();
    FitLines(txtOptions_, lines);
    FitLines(txtDescriptions_, lines);
    // The page grows by exactly what the option box grew: a box going from 200 to 250 pixels makes
    // the page 50 pixels taller. After setFixedSize, minimumHeight is the page's current height.
    setFixedHeight(minimumHeight() + txtOptions_->maximumHeight() - before);

    // Runs after computedQuote_ is set, because a locked price shows it.
    ReDisplayPrice();

    txtDate_->setText(QString::fromStdString(GeneralDate(app.DateSized)));
    lblExchange_->setText(own(ExchangeText, ExchangeTextEnglish) +
                          QString::fromStdString(FormatNumber(settings.ExchangeRate, "0.000")) +
                          QLatin1Char(' ') + QString::fromStdString(settings.CurrencyName));
    // The exchange line shows only when the rate is not exactly 1.
    lblExchange_->setVisible(settings.ExchangeRate != 1.0f);

    ShowContacts();
    // The page line is for paper only.
    header_->hide();
    DisplayLogo();
    context_.Nav.UpdateMenus();
    showing_ = false;
    state.FormLoading = false;
}

// The previous flag is restored, so a call made during Load leaves showing_ set. A call made at
// any other time still does not write the shown text back.
void AllReport::Show(QPlainTextEdit* box, const std::string& text) {
    const bool wasShowing = showing_;
    showing_ = true;
    box->setPlainText(ShownText(text));
    showing_ = wasShowing;
}

void AllReport::ShowContacts() {
    Show(txtDistributor_, context_.State.CurApp.Distributor);
    Show(txtCustomer_, context_.State.CurApp.Customer);
}

// A nonzero DisplayPrice locks the price to the computed quote; otherwise the user's own quote
// text is shown and can be edited.
void AllReport::ReDisplayPrice() {
    const AppState& state = context_.State;
    const bool locked = state.Settings.DisplayPrice != 0;
    // Locked first, so that the computed text is never taken for the user's own.
    txtQuote_->setReadOnly(locked);
    txtQuote_->setText(locked ? computedQuote_ : QString::fromStdString(state.CurApp.QuoteText));
    QPalette colours = txtQuote_->palette();
    // A locked price takes the page's white; an editable one takes the window colour.
    colours.setColor(QPalette::Base,
                     locked ? QColor(Qt::white) : QPalette().color(QPalette::Window));
    txtQuote_->setPalette(colours);
    update();
}

// Shows, for example, "p. 3  " followed by today's date. The line stays until Load hides it again.
void AllReport::SetPrintPage(int page) {
    header_->setText(QStringLiteral("p. ") + QString::number(page) + QStringLiteral("  ") +
                     QString::fromStdString(GeneralDate(Date::Now())));
    header_->show();
}

void AllReport::DisplayLogo() {
    const QPixmap logo =
        LoadLogo(QString::fromStdString(context_.State.Settings.LogoPath), distLogo_->size());
    // A missing or unreadable logo clears the label, so an earlier logo does not stay on the page.
    if (logo.isNull())
        distLogo_->clear();
    else
        distLogo_->setPixmap(logo);
}

// Modal; returns when the setup window closes.
void AllReport::ReportSetup() {
    reportSetup dialog(context_.State, context_.Prompt, this, this);
    dialog.exec();
}

// --- Navigation ------------------------------------------------------------------------------

void AllReport::btnNext_Click() {
    // Next goes on to the data report, and Previous goes back to the accessories.
    context_.Nav.OpenScreen(Screen::DataReport);
}

void AllReport::btnPrevious_Click() {
    context_.Nav.OpenScreen(Screen::Accessories);
}

void AllReport::RemoteUnload() {
    context_.Nav.CloseScreen();
}

void AllReport::btnPrint_Click() {
    OpenPrintDialog(context_, this);
}

// Opens the PDF dialog for this page, as btnPrint_Click opens the print dialog.
void AllReport::SaveReportToPdf() {
    OpenPdfDialog(context_, this);
}

} // namespace sorvantis
