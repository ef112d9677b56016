// What the screen tests check the same way in every window: ending a dialog as a user would,
// the names a screen reader reads, mnemonics, and Tab in reading order; and a main window
// that does nothing, for screens built alone.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <vector>

#include "widgets/flowscreen.h"

namespace sorvantis {

// How a user ends a dialog.
enum class Way { Button, Enter, Escape, TitleBar };

// Ends `dialog` the way a user would: its button, Enter or Esc typed in `inside` (a control
// that had the focus), or the window manager's close button.
inline void End(QDialog* dialog, Way way, QAbstractButton* button, QWidget* inside) {
    switch (way) {
    case Way::Button:
        button->click();
        break;
    case Way::Enter:
        QTest::keyClick(inside, Qt::Key_Return);
        break;
    case Way::Escape:
        QTest::keyClick(inside, Qt::Key_Escape);
        break;
    case Way::TitleBar:
        // The path of the window manager's close request.
        dialog->windowHandle()->close();
        break;
    }
}

// The name a screen reader reads for `widget`.
inline QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Where `widget` stands on the screen, to compare controls of different parents.
inline QRect GlobalRect(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// A caption without its mnemonic marks, as the text store and screen readers give it.
inline QString Plain(QString caption) {
    return caption.remove(QLatin1Char('&'));
}

// The captions of `window` a mnemonic reaches: its captioned buttons and options and the labels
// bound to a field; with `shownOnly`, only those on the screen.
inline QStringList MnemonicCaptions(QWidget* window, bool shownOnly = false) {
    QStringList captions;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if ((!shownOnly || button->isVisible()) && !button->text().isEmpty())
            captions << button->text();
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() && (!shownOnly || label->isVisible()))
            captions << label->text();
    return captions;
}

// Checks that every caption has a mnemonic, none the same as another's or as one of `taken`
// (the keys its window already holds). `at` starts each failure message.
inline void CheckMnemonics(const QStringList& captions, QList<QKeySequence> taken,
                           const QString& at) {
    for (const QString& caption : captions) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        QVERIFY2(!key.isEmpty(), qPrintable(at + caption));
        QVERIFY2(!taken.contains(key), qPrintable(at + caption));
        taken << key;
    }
}

// The controls of `window` that Tab stops at, in the order Tab takes them: its own, shown and
// enabled ones. Tab skips the rest, so they say nothing of the order.
inline QList<QWidget*> TabStops(QWidget* window) {
    QList<QWidget*> stops;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) &&
            w->isVisibleTo(window) && w->isEnabled())
            stops << w;
    return stops;
}

// Checks that Tab goes through the shown `window`, at least `least` stops, in reading order:
// left to right on a row (controls level with each other), then row by row down.
inline void CheckTabOrder(QWidget* window, qsizetype least) {
    const QString at = window->objectName() + QStringLiteral(": ");
    const QList<QWidget*> stops = TabStops(window);
    QVERIFY2(stops.size() >= least, qPrintable(at));
    for (qsizetype i = 1; i < stops.size(); ++i) {
        const QRect before = GlobalRect(stops[i - 1]);
        const QRect after = GlobalRect(stops[i]);
        const bool sameRow =
            (after.center().y() >= before.top() && after.center().y() <= before.bottom()) ||
            (before.center().y() >= after.top() && before.center().y() <= after.bottom());
        const bool inOrder =
            sameRow ? after.left() > before.left() : after.center().y() > before.center().y();
        QVERIFY2(inOrder, qPrintable(at + stops[i - 1]->objectName() + QStringLiteral(" then ") +
                                     stops[i]->objectName()));
    }
}

// A main window that does nothing, for a screen built without one.
class SilentNavigator : public Navigator {
public:
    void OpenScreen(int) override {}
    void CloseScreen() override {}
    void UpdateMenus() override {}
    void StartNewApplication() override {}
    void ShowFlowControls(bool) override {}
};

// A main window that records the screens it was asked to open, how often it closed one and
// how often it updated its menus.
class RecordingNavigator : public SilentNavigator {
public:
    std::vector<int> Opened;
    int Closed = 0;
    int MenuUpdates = 0;
    void OpenScreen(int code) override { Opened.push_back(code); }
    void CloseScreen() override { ++Closed; }
    void UpdateMenus() override { ++MenuUpdates; }
};

} // namespace sorvantis

Q_DECLARE_METATYPE(sorvantis::Way)
