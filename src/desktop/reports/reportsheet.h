// What the report pages after the sizing report share: the white sheet that is printed, the view
// that shows a sheet taller than the work area, the maker's logo, the page line of a print run,
// and the velocity chart and grids of the motion data and load tables.
#pragma once

#include <QScrollArea>
#include <QString>
#include <QWidget>
#include <vector>

#include "core/appdata.h"
#include "widgets/flowscreen.h"
#include "widgets/printablepage.h"

class QChartView;
class QLabel;
class QLineSeries;
class QSvgWidget;
class QTableWidget;
class QValueAxis;

namespace sorvantis {

class SVData;

// A sheet is 7.5 inches wide and, at least, as tall as a letter page in that proportion.
constexpr int SheetWidth = 720;
constexpr int SheetHeight = 932;
// The blank around what a sheet holds, left and right.
constexpr int SheetMargin = 36;

// The white panel `Picture1` that holds the whole of a page: what its PrintArea() returns.
QWidget* MakeSheet(QWidget* parent);

// Shows a sheet in the work area: the sheet keeps its full size, so it prints whole, and the
// view scrolls when the sheet is taller than the room the main window gives a screen.
class SheetView : public QScrollArea {
    Q_OBJECT
public:
    explicit SheetView(QWidget* sheet, QWidget* parent);
    QSize sizeHint() const override;
};

// "p. " + page + two blanks + the date and time of now, the line a printed page is headed by.
QString PageLine(int page);

// The maker's logo, drawn at `size`.
QSvgWidget* MakerLogo(const AppState& state, SVData& store, QSize size, QWidget* parent);

// The step table the sizing run built for the chosen actuator; nullptr when the run left none
// for it.
const MotionTable* ChosenTable(const AppState& state);

// The motion data table and the load table: a heading, the maker's logo with the page line
// above it, the velocity chart of the chosen actuator's steps, and a grid the page fills.
class MotionPage : public QWidget, public FlowScreen, public PrintablePage {
    Q_OBJECT
public:
    QWidget* Widget() override { return this; }
    void RemoteUnload() override;
    void btnPrint_Click() override;
    void SaveReportToPdf() override;
    void SetPrintPage(int page) override;
    QWidget* PrintArea() override { return picture1_; }

    QWidget* Picture1() const { return picture1_; }
    QLabel* Motionlbl() const { return motionlbl_; }
    QSvgWidget* myLogo() const { return myLogo_; }
    QLabel* Header() const { return header_; }
    QChartView* Profile() const { return profile_; }
    QLineSeries* Motion() const { return motion_; }
    QValueAxis* TimeAxis() const { return timeAxis_; }
    QValueAxis* VelocityAxis() const { return velocityAxis_; }

protected:
    MotionPage(const ScreenContext& context, const char* name);
    // Builds the sheet with its heading and chart; the page adds its grid below them (Body())
    // and calls Finish() once it is filled.
    void BuildPage(SVData& store, const char* heading, int headingNumber);
    QWidget* Body() const { return body_; }
    // Fits the sheet around what it holds and sets the main window's menus for the page.
    void Finish();

    ScreenContext context_;

private:
    void BuildChart(SVData& store);

    QWidget* picture1_ = nullptr;
    QWidget* body_ = nullptr;
    QLabel* motionlbl_ = nullptr;
    QSvgWidget* myLogo_ = nullptr;
    QLabel* header_ = nullptr;
    QChartView* profile_ = nullptr;
    QLineSeries* motion_ = nullptr;
    QValueAxis* timeAxis_ = nullptr;
    QValueAxis* velocityAxis_ = nullptr;
};

// A column of a report grid: its width in twips and its header.
struct GridColumn {
    int Twips;
    QString Header;
};

// A read-only grid for `rows` rows, its columns as wide as given or as the longest word of their
// header. The header row is at least 500 twips high; its texts wrap, each unit on a line of its
// own. Every column is centred.
QTableWidget* MakeGrid(const char* name, const std::vector<GridColumn>& columns, int rows,
                       QWidget* parent);
// Writes a cell of `grid`.
void SetCell(QTableWidget* grid, int row, int column, const QString& text);
// Once the cells are written: gives the cells of the first `fixedRows` grid rows (the header row
// counts as one) and of the first `fixedColumns` columns the header's look, as the fixed rows
// and columns of a grid have; widens the last column to make the grid `width` wide; and makes
// the grid as tall as all its rows, without scroll bars of its own, so that the page grows with
// it.
void FinishGrid(QTableWidget* grid, int fixedRows, int fixedColumns, int width);
// Whether a cell has the header's look.
bool IsFixedCell(const QTableWidget* grid, int row, int column);

} // namespace sorvantis
