/*
 * Runs report output: each chosen page, in ReportPage order, is built off screen with a navigator
 * that does nothing, laid out, drawn from its print area onto a sheet of the paint device, and
 * discarded. PrintPages does this through one painter for the whole device, repeating the chosen
 * pages for each copy and restoring the screen code and loading flag after every page. WritePdf
 * checks the path, sets up a Letter-size PDF writer and runs PrintPages once on it. Errors come
 * back as a text rather than being thrown.
 */
#include "reports/ReportOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <memory>

#include "core/error.h"
#include "quote/AllReport.h"
#include "reports/DataReport.h"
#include "reports/PrintLoads.h"
#include "reports/PrintMotion.h"
#include "results/SVActuatorSpecs.h"
#include "results/ThrustSpecs.h"
#include "text/svdata.h"
#include "text/texts.h"
#include "widgets/frenchcaptions.h"
#include "widgets/printablepage.h"

namespace sorvantis {
namespace {

// Text numbers and English texts of the two errors found before any page is built.
constexpr int NothingChosen = 9395;
constexpr const char* NothingChosenEnglish = "No page was chosen.";
constexpr int CannotOpen = 9396;
constexpr const char* CannotOpenEnglish = "The printer or the file could not be opened.";

// The pages built for a run answer to no main window: moving on is not theirs to do.
class StillNavigator : public Navigator {
public:
    void OpenScreen(int) override {}
    void CloseScreen() override {}
    void UpdateMenus() override {}
    void StartNewApplication() override {}
    void ShowFlowControls(bool) override {}
};

// One page of a run: its window, built off screen, and the part of it that is printed.
struct Sheet {
    // Owns the page's whole window; Area points inside it, or at it for the graphs, and lives only
    // as long as Window.
    std::unique_ptr<QWidget> Window;
    QWidget* Area = nullptr;
};

// The number goes onto the page before its print area is taken; ownership of the page passes to
// the Sheet.
template <class Page> Sheet ScreenSheet(Page* page, int number) {
    page->SetPrintPage(number);
    QWidget* area = page->PrintArea();
    return {std::unique_ptr<QWidget>(page), area};
}

// Builds `page` as page `number`. Throws a DataError when the belt curve cannot be read.
Sheet BuildSheet(ReportPage page, int number, const ScreenContext& context) {
    AppState& state = context.State;
    switch (page) {
    case ReportPage::SizingReport:
        return ScreenSheet(new AllReport(context), number);
    case ReportPage::DataReport:
        return ScreenSheet(new DataReport(context), number);
    case ReportPage::MotionTable:
        return ScreenSheet(new PrintMotion(context), number);
    case ReportPage::LoadTable:
        return ScreenSheet(new PrintLoads(context), number);
    case ReportPage::MomentGraph: {
        auto* graphs = new SVActuatorSpecs(state, number);
        return {std::unique_ptr<QWidget>(graphs), graphs};
    }
    case ReportPage::ThrustGraph: {
        SVData data;
        // The thrust page first reads the chosen model's graph data into the state, replacing what
        // GraphData held.
        state.GraphData = data.GetGraphData(state.ChosenResult.Model);
        auto* thrust = new ThrustSpecs(state, state.GraphData, number);
        return {std::unique_ptr<QWidget>(thrust), thrust};
    }
    }
    return {};
}

// Lays the window out as it would be on screen, without showing it.
void LayOut(QWidget* window) {
    // Showing with WA_DontShowOnScreen runs the layout without a window appearing; sending the
    // posted events carries out queued layout requests, so sizes are final before drawing.
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    QCoreApplication::sendPostedEvents();
}

} // namespace

void DrawOnSheet(QPainter& painter, const QPagedPaintDevice& device, QWidget* area) {
    const QRect sheet = painter.viewport();
    const QSize size = area->size();
    // paperScale keeps the widget's physical size: a 96 dpi widget on a 600 dpi device gives 6.25.
    // Fitting can lower it: an 816 pixel wide area on a 4800 wide viewport gives about 5.88, which
    // wins.
    const double paperScale =
        static_cast<double>(device.logicalDpiX()) / std::max(1, area->logicalDpiX());
    const double scale =
        std::min({paperScale, sheet.width() / static_cast<double>(std::max(1, size.width())),
                  sheet.height() / static_cast<double>(std::max(1, size.height()))});
    painter.save();
    // Centres across the width, with no offset when the width decides the scale, and keeps the top
    // edge; save and restore keep the transform from carrying over to the next sheet.
    painter.translate((sheet.width() - size.width() * scale) / 2, 0);
    painter.scale(scale, scale);
    area->render(&painter, QPoint(), QRegion(),
                 QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();
}

namespace {

QString HeaderOf(const QWidget* window) {
    // The page line label MotionPage names Header; a page without one gives an empty header.
    const auto* header = window->findChild<QLabel*>(QStringLiteral("Header"));
    return header ? header->text() : QString();
}

} // namespace

QString PrintPages(AppState& state, Prompter& prompt, QPagedPaintDevice& device, int copies,
                   const PageChoice& pages, const SheetObserver& observer) {
    // Nothing chosen is reported before the device is opened.
    if (std::none_of(pages.begin(), pages.end(), [](bool chosen) { return chosen; }))
        return OwnText(state, NothingChosen, NothingChosenEnglish);
    QPainter painter;
    if (!painter.begin(&device))
        return OwnText(state, CannotOpen, CannotOpenEnglish);
    StillNavigator nav;
    const ScreenContext context{state, prompt, nav};
    // Page constructors set the current screen, so it is saved here and put back after every page.
    const int screen = state.CurApp.CurrentScreen;
    QString error;
    bool first = true;
    for (int copy = 1; copy <= copies && error.isEmpty(); ++copy) {
        // The counter restarts for each copy: pages 0, 2 and 5 chosen with two copies give six
        // sheets numbered 1, 2, 3, 1, 2, 3. With copies of 0 or less nothing is drawn and the text
        // is empty.
        int counter = 0;
        for (int i = 0; i < ReportPageCount && error.isEmpty(); ++i) {
            if (!pages[static_cast<size_t>(i)])
                continue;
            ++counter;
            const auto page = static_cast<ReportPage>(i);
            try {
                Sheet sheet = BuildSheet(page, counter, context);
                LayOut(sheet.Window.get());
                // A new sheet is started before every page but the very first, so no blank sheet
                // leads the output.
                if (!first)
                    device.newPage();
                first = false;
                DrawOnSheet(painter, device, sheet.Area);
                if (observer)
                    observer(page, counter, HeaderOf(sheet.Window.get()));
            } catch (const DataError& e) {
                SVData texts;
                error = QString::fromStdString(LocalizedMessage(e, state, texts));
            }
            // Put back even after an error, since a constructor that threw after setting
            // FormLoading leaves it set.
            state.CurApp.CurrentScreen = screen;
            state.FormLoading = false;
        }
    }
    // Ending the painter finishes the device's output.
    painter.end();
    return error;
}

QString WritePdf(AppState& state, Prompter& prompt, const QString& path, const PageChoice& pages,
                 const SheetObserver& observer) {
    if (std::none_of(pages.begin(), pages.end(), [](bool chosen) { return chosen; }))
        return OwnText(state, NothingChosen, NothingChosenEnglish);
    {
        // A path that cannot be written is said before anything is drawn.
        QFile file(path);
        // Opening the path for writing creates or empties the file; it is closed at the end of the
        // block, before the PDF writer opens the same path.
        if (!file.open(QIODevice::WriteOnly))
            return QDir::toNativeSeparators(path) + QStringLiteral(": ") + file.errorString();
    }
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    // At 600 dpi, DrawOnSheet's paper scale is 600 over the widget's dpi.
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("Sorvantis"));
    writer.setTitle(QString::fromStdString(state.CurApp.OrderString));
    // One copy, so the page numbers run from 1 over the chosen pages once.
    return PrintPages(state, prompt, writer, 1, pages, observer);
}

} // namespace sorvantis
