// The work-flow screens of the desktop program, by screen code.
#pragma once

namespace sorvantis {

class SVMDIForm;

// Registers every screen the program has with the main window.
void RegisterScreens(SVMDIForm& window);

} // namespace sorvantis
