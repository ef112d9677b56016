// Printing and PDF output of the report pages. The chosen pages are built off screen for the
// run, each prepared as a numbered page, drawn as vector graphics on one sheet each of a
// printer or a PDF file, and thrown away again: the screen the user is on stays as it was.
#pragma once

#include <QString>
#include <array>
#include <functional>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace sorvantis {

struct AppState;
class Prompter;

// The report pages, in the order they are printed.
enum class ReportPage {
    SizingReport,
    DataReport,
    MomentGraph,
    MotionTable,
    LoadTable,
    ThrustGraph
};
inline constexpr int ReportPageCount = 6;
using PageChoice = std::array<bool, ReportPageCount>;

// What a run reports of each sheet it draws: the page and the number it was printed as.
using SheetObserver = std::function<void(ReportPage page, int number, const QString& header)>;

// Draws the chosen pages `copies` times onto `device`, the page counter starting at 1 for each
// copy. The application's screen code is as before afterwards. Returns what went wrong, or an
// empty text.
QString PrintPages(AppState& state, Prompter& prompt, QPagedPaintDevice& device, int copies,
                   const PageChoice& pages, const SheetObserver& observer = {});

// Writes the chosen pages, in order, into one PDF file at `path`. Returns what went wrong, or
// an empty text.
QString WritePdf(AppState& state, Prompter& prompt, const QString& path, const PageChoice& pages,
                 const SheetObserver& observer = {});

// Draws `area` at its size on paper (smaller when it would not fit), centred across the top of
// the sheet `painter` is drawing on.
void DrawOnSheet(QPainter& painter, const QPagedPaintDevice& device, QWidget* area);

} // namespace sorvantis
