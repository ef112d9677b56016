#include "reports/reportsheet.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QSvgWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "core/datetime.h"
#include "core/numfmt.h"
#include "profile/ViewMotion.h"
#include "reports/PrintForms.h"
#include "text/svdata.h"
#include "widgets/frenchcaptions.h"
#include "widgets/prompter.h"

namespace sorvantis {
namespace {

// Texts of the program's own, with their text numbers in the language table.
constexpr int ChartName = 9361;
constexpr const char* ChartNameEnglish = "Motion of the chosen actuator: velocity over time";
constexpr int LogoName = 9343;
constexpr const char* LogoNameEnglish = "Corvanex logo";

// Page layouts are given in twips, 1/1440 inch, and drawn at 96 pixels per inch.
constexpr int TwipsPerPixel = 15;

// The room a sheet gets in the work area of the main window at its first size; a taller sheet
// scrolls.
constexpr int ShownHeight = 560;

// The fixed cells of a grid look like its header.
const QColor FixedColour(0xe8, 0xe8, 0xe8);
constexpr int FixedRole = Qt::UserRole + 1;

// The header row of a grid is 500 twips high, or as high as its wrapped texts need.
constexpr int HeaderTwips = 500;

QString Localized(const AppState& state, SVData& store, int number, const char* english) {
    return state.IsFrench() ? QString::fromStdString(store.Translate(number, english))
                            : QString::fromUtf8(english);
}

} // namespace

QWidget* MakeSheet(QWidget* parent) {
    auto* sheet = new QWidget(parent);
    sheet->setObjectName(QStringLiteral("Picture1"));
    sheet->setAutoFillBackground(true);
    QPalette white = sheet->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    sheet->setPalette(white);
    return sheet;
}

SheetView::SheetView(QWidget* sheet, QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("SheetView"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(sheet);
}

QSize SheetView::sizeHint() const {
    const QSize sheet = widget() ? widget()->size() : QSize(SheetWidth, SheetHeight);
    const int height = std::min(sheet.height(), ShownHeight);
    const int bar = sheet.height() > height ? verticalScrollBar()->sizeHint().width() : 0;
    return {sheet.width() + bar + 2 * frameWidth(), height + 2 * frameWidth()};
}

QString PageLine(int page) {
    return QStringLiteral("p. ") + QString::fromStdString(FormatNumber(page, "0")) +
           QStringLiteral("  ") + QString::fromStdString(GeneralDate(Date::Now()));
}

QSvgWidget* MakerLogo(const AppState& state, SVData& store, QSize size, QWidget* parent) {
    auto* logo = new QSvgWidget(QStringLiteral(":/maker-logo.svg"), parent);
    logo->setFixedSize(size);
    logo->setAccessibleName(Localized(state, store, LogoName, LogoNameEnglish));
    return logo;
}

const MotionTable* ChosenTable(const AppState& state) {
    const int row = state.ChosenResult.StepTableRow;
    if (row < 0 || row >= static_cast<int>(state.MotionTables.size()))
        return nullptr;
    return &state.MotionTables[static_cast<size_t>(row)];
}

// --- The motion data and load tables ---------------------------------------------------------

MotionPage::MotionPage(const ScreenContext& context, const char* name) : context_(context) {
    setObjectName(QLatin1String(name));
    setWindowTitle(QStringLiteral("Motion Data"));
}

void MotionPage::BuildPage(SVData& store, const char* heading, int headingNumber) {
    const AppState& state = context_.State;

    picture1_ = MakeSheet(this);
    auto* page = new QVBoxLayout(picture1_);
    page->setContentsMargins(SheetMargin, 28, SheetMargin, 28);
    page->setSpacing(10);

    // The heading on the left; the page line over the logo on the right.
    auto* top = new QHBoxLayout;
    motionlbl_ = new QLabel(QLatin1String(heading), picture1_);
    motionlbl_->setObjectName(QStringLiteral("Motionlbl"));
    motionlbl_->setWordWrap(true);
    QFont headingFont(QStringLiteral("Arial"));
    headingFont.setPointSizeF(14.25);
    motionlbl_->setFont(headingFont);
    top->addWidget(motionlbl_, 1, Qt::AlignBottom);
    auto* corner = new QVBoxLayout;
    corner->setSpacing(4);
    header_ = new QLabel(picture1_);
    header_->setObjectName(QStringLiteral("Header"));
    header_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Room for the page line, so that a printed sheet holds what the screen's does.
    header_->setMinimumHeight(header_->fontMetrics().height());
    myLogo_ = MakerLogo(state, store, QSize(100, 60), picture1_);
    myLogo_->setObjectName(QStringLiteral("myLogo"));
    corner->addWidget(header_, 0, Qt::AlignRight);
    corner->addWidget(myLogo_, 0, Qt::AlignRight);
    top->addLayout(corner);
    page->addLayout(top);

    BuildChart(store);
    page->addWidget(profile_, 0, Qt::AlignHCenter);

    body_ = new QWidget(picture1_);
    body_->setObjectName(QStringLiteral("Body"));
    page->addWidget(body_, 1);

    ApplyFrenchCaptions(state, store, {{this, 195}, {motionlbl_, headingNumber}});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SheetView(picture1_, this));
}

void MotionPage::BuildChart(SVData& store) {
    const AppState& state = context_.State;
    const MotionChart built = BuildMotionChart(state, store);
    motion_ = built.Motion;
    timeAxis_ = built.Time;
    velocityAxis_ = built.Velocity;
    QChart* chart = built.Chart;
    chart->setBackgroundRoundness(0);

    profile_ = new QChartView(chart, picture1_);
    profile_->setObjectName(QStringLiteral("Profile"));
    profile_->setRenderHint(QPainter::Antialiasing);
    profile_->setFixedSize(SheetWidth - 2 * SheetMargin, 300);
    profile_->setAccessibleName(Localized(state, store, ChartName, ChartNameEnglish));
}

void MotionPage::Finish() {
    // All the rows are on the sheet: it is a page high, or taller when the grid needs it.
    picture1_->setFixedWidth(SheetWidth);
    picture1_->setFixedHeight(std::max(SheetHeight, picture1_->sizeHint().height()));
    context_.Nav.UpdateMenus();
}

void MotionPage::RemoteUnload() {
    context_.Nav.CloseScreen();
}

void MotionPage::btnPrint_Click() {
    OpenPrintDialog(context_, this);
}

void MotionPage::SaveReportToPdf() {
    OpenPdfDialog(context_, this);
}

// The page has no buttons of its own: the main window's stay off the sheet.
void MotionPage::SetPrintPage(int page) {
    header_->setText(PageLine(page));
}

// --- Grids -----------------------------------------------------------------------------------

namespace {

// A header's text as it is drawn: the unit (from the last "(" on) on a line of its own, which is
// what the blanks before it stand for; the words before it wrap.
QString HeaderLines(const QString& text) {
    const qsizetype unit = text.lastIndexOf(QLatin1Char('('));
    if (unit <= 0)
        return text;
    return text.left(unit).trimmed() + QLatin1Char('\n') + text.mid(unit);
}

constexpr int HeaderFlags = Qt::AlignCenter | Qt::TextWordWrap;

// The grid's header row, drawn with each text laid out by HeaderLines; the texts themselves stay
// as they are.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
        setSectionResizeMode(QHeaderView::Fixed);
        setHighlightSections(false);
        setSectionsClickable(false);
        // The style takes the wrap flag with the alignment.
        setDefaultAlignment(Qt::Alignment::fromInt(HeaderFlags));
    }

    // The height of the header row for the texts at their columns' widths.
    int RowHeight() const {
        int height = HeaderTwips / TwipsPerPixel;
        for (int c = 0; c < count(); ++c) {
            const QString text = HeaderLines(model()->headerData(c, orientation()).toString());
            const QRect wrapped = fontMetrics().boundingRect(QRect(0, 0, sectionSize(c) - 8, 1000),
                                                             HeaderFlags, text);
            height = std::max(height, wrapped.height() + 8);
        }
        return height;
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        QStyleOptionHeader option;
        initStyleOptionForIndex(&option, logicalIndex);
        option.rect = rect;
        option.text = HeaderLines(option.text);
        style()->drawControl(QStyle::CE_Header, &option, painter, this);
    }
};

} // namespace

QTableWidget* MakeGrid(const char* name, const std::vector<GridColumn>& columns, int rows,
                       QWidget* parent) {
    auto* grid = new QTableWidget(rows, static_cast<int>(columns.size()), parent);
    grid->setObjectName(QLatin1String(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setWordWrap(true);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    auto* header = new GridHeader(grid);
    grid->setHorizontalHeader(header);

    const QFontMetrics metrics = header->fontMetrics();
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const GridColumn& column = columns[static_cast<size_t>(c)];
        // The width the layout gives, or the longest word of the header when that is wider.
        int width = column.Twips / TwipsPerPixel;
        for (const QString& line : HeaderLines(column.Header).split(QLatin1Char('\n')))
            for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                width = std::max(width, metrics.horizontalAdvance(word) + 10);
        grid->setHorizontalHeaderItem(c, new QTableWidgetItem(column.Header));
        grid->setColumnWidth(c, width);
    }
    return grid;
}

void SetCell(QTableWidget* grid, int row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled);
    grid->setItem(row, column, item);
}

void FinishGrid(QTableWidget* grid, int fixedRows, int fixedColumns, int width) {
    // The header is the first fixed row.
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) {
            QTableWidgetItem* item = grid->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsEnabled);
                grid->setItem(r, c, item);
            }
            const bool fixed = r + 1 < fixedRows || c < fixedColumns;
            item->setData(FixedRole, fixed);
            item->setBackground(fixed ? FixedColour : QColor(Qt::white));
        }

    const int last = grid->columnCount() - 1;
    int columns = 0;
    for (int c = 0; c <= last; ++c)
        columns += grid->columnWidth(c);
    const int frame = 2 * grid->frameWidth();
    if (last >= 0 && columns + frame < width) {
        grid->setColumnWidth(last, grid->columnWidth(last) + width - columns - frame);
        columns = width - frame;
    }

    // Every row in sight: a text too long for its cell wraps, the row grows, and the grid is as
    // tall as its rows; the page grows with it.
    grid->ensurePolished();
    auto* header = static_cast<GridHeader*>(grid->horizontalHeader());
    header->setFixedHeight(header->RowHeight());
    const int least = grid->fontMetrics().height() + 4;
    int height = header->height();
    for (int r = 0; r < grid->rowCount(); ++r) {
        grid->resizeRowToContents(r);
        grid->setRowHeight(r, std::max(least, grid->rowHeight(r)));
        height += grid->rowHeight(r);
    }
    grid->setFixedSize(columns + frame, height + frame);
}

bool IsFixedCell(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item && item->data(FixedRole).toBool();
}

} // namespace sorvantis
