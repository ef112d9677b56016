// Where windows appear: every screen and dialog is placed by this rule when it loads.
#pragma once

class QWidget;

namespace sorvantis {

// Horizontally centred, a fifth of the free height above it (at the top when a tall window
// meets a small desktop), inside the main window's work area for a screen, on the screen's
// available area for a dialog. Then brought to the front.
void PlaceForm(QWidget* window);

// Places `window` by PlaceForm when it is first shown: what a constructor calls, so that no
// window is placed (nor any queued input handled) while it is still being built.
void PlaceWhenShown(QWidget* window);

} // namespace sorvantis
