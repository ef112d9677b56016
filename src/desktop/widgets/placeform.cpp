/*
 * Places a window horizontally centred with a fifth of the spare height above it, inside the MDI
 * area's viewport when the window sits in a sub-window and on its screen's available area
 * otherwise. PlaceOnShow waits for the window's first Show event, places it, then deletes itself;
 * PlaceWhenShown is what sets that up.
 */
#include "widgets/placeform.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

namespace sorvantis {
namespace {

// Positions are reckoned in twips, 1/1440 inch, at 96 pixels per inch.
constexpr int TwipsPerPixel = 15;

// Places its window at the window's first show, then goes away.
class PlaceOnShow : public QObject {
public:
    explicit PlaceOnShow(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter is removed before placing, so a later show of the same window is not placed
        // again.
        if (watched == window_ && event->type() == QEvent::Show) {
            window_->removeEventFilter(this);
            PlaceForm(window_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void PlaceForm(QWidget* window) {
    QWidget* frame = window;
    QSize desktop;
    // In a sub-window the sub-window frame is what moves, and positions are relative to the MDI
    // area.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        frame = sub;
        if (QMdiArea* area = sub->mdiArea())
            desktop = area->viewport()->size();
    } else if (const QScreen* screen = window->screen()) {
        desktop = screen->availableGeometry().size();
    }
    if (!desktop.isValid())
        return;
    // A hidden frame is measured by its size hint, since its frame size is not yet taken from the
    // laid-out window.
    const QSize size =
        frame->frameSize().isValid() && frame->isVisible() ? frame->frameSize() : frame->sizeHint();
    // Example: a desktop 800 high and a window 300 high give (800 - 300) / 5 = 100; a window
    // taller than the desktop gives a negative top, clamped to 0 below.
    int top = (desktop.height() - size.height()) / 5;
    // Example: a 500-pixel window is 7500 twips, over 6400, and a 480-pixel desktop is 7200 twips,
    // so the window goes to the top.
    if (size.height() * TwipsPerPixel > 6400 && desktop.height() * TwipsPerPixel <= 7200)
        top = 0;
    const int left = (desktop.width() - size.width()) / 2;
    QPoint origin(std::max(left, 0), std::max(top, 0));
    // Only a top-level window needs its screen's origin added; sub-window positions are already
    // area coordinates.
    if (frame == window && window->isWindow() && window->screen())
        origin += window->screen()->availableGeometry().topLeft();
    frame->move(origin);
    frame->raise();
}

void PlaceWhenShown(QWidget* window) {
    new PlaceOnShow(window);
}

} // namespace sorvantis
