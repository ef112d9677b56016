#include "loads/AllWhichisup.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "core/appdata.h"
#include "widgets/frenchcaptions.h"
#include "widgets/placeform.h"

namespace sorvantis {

// Each choice is written through at once, so closing by the title bar or Esc is as good as
// Done. The close button is named on purpose: a window manager offers every button to a
// window that names none.
AllWhichisup::AllWhichisup(AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state) {
    setObjectName(QStringLiteral("AllWhichisup"));
    setWindowTitle(QStringLiteral("Gravity Determination"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Actuator will be mounted with"), this);
    label->setObjectName(QStringLiteral("ActuatorOrient"));
    layout->addWidget(label);
    const QString texts[] = {QStringLiteral("The brake end is &lower than the other end"),
                             QStringLiteral("The brake end is &higher than the other end")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(texts[i], this);
        option->setObjectName(QStringLiteral("WhereGoing%1").arg(i));
        whereGoing_[static_cast<size_t>(i)] = option;
        layout->addWidget(option);
        connect(option, &QRadioButton::clicked, this,
                [this, i] { state_.CurApp.BrakeEndPosition = i; });
    }
    done_ = new QPushButton(QStringLiteral("&Done"), this);
    done_->setObjectName(QStringLiteral("Done"));
    done_->setDefault(true);
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(done_, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const int stored = state_.CurApp.BrakeEndPosition;
    if (stored == 0 || stored == 1)
        whereGoing_[static_cast<size_t>(stored)]->setChecked(true);
    ApplyFrenchCaptions(
        state_,
        {{this, 148}, {label, 39}, {whereGoing_[0], 328}, {whereGoing_[1], 329}, {done_, 113}});
    PlaceWhenShown(this);
}

void AllWhichisup::KeepClearOf(QWidget* field, QWidget* screen) {
    keepClear_ = field;
    screen_ = screen;
}

void AllWhichisup::showEvent(QShowEvent* event) {
    // PlaceForm has placed the dialog by now (its filter sees the show first); the window is
    // not mapped yet, so a second move does not show as a jump.
    QDialog::showEvent(event);
    if (!event->spontaneous())
        MoveClear();
}

// PlaceForm centres the dialog on the desktop, which over the orientation screen is where the
// stroke field is: the user should still see the stroke while choosing. Below the screen is
// best, then beside it, then at least below the field.
void AllWhichisup::MoveClear() {
    if (!keepClear_ || !screen_ || !keepClear_->isVisible() || !this->screen())
        return;
    const QRect desktop = this->screen()->availableGeometry();
    // Before the window manager has framed the dialog, its frame is its client area, and a
    // move places the client area: allow for the title bar above it.
    QRect frame = frameGeometry();
    const int titleBar = frame == geometry() ? style()->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
    frame.setTop(frame.top() - titleBar);
    const QRect field(keepClear_->mapToGlobal(QPoint(0, 0)), keepClear_->size());
    if (!frame.intersects(field))
        return;
    // A screen inside the main window is framed by its sub-window.
    const QWidget* holder =
        screen_->isWindow() || !screen_->parentWidget() ? screen_.data() : screen_->parentWidget();
    const QRect around = holder->isWindow()
                             ? holder->frameGeometry()
                             : QRect(holder->mapToGlobal(QPoint(0, 0)), holder->size());
    constexpr int Gap = 8;
    const QPoint places[] = {
        {frame.left(), around.bottom() + 1 + Gap},
        {around.right() + 1 + Gap, frame.top()},
        {around.left() - Gap - frame.width(), frame.top()},
        {frame.left(), field.bottom() + 1 + Gap},
    };
    QPoint chosen = places[std::size(places) - 1];
    for (const QPoint& place : places) {
        if (desktop.contains(QRect(place, frame.size()))) {
            chosen = place;
            break;
        }
    }
    move(chosen + QPoint(0, titleBar));
}

} // namespace sorvantis
