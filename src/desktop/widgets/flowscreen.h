// What the main window asks of the work-flow screen it shows, and what screens ask of the main
// window. A screen offers the operations that apply to it; the others do nothing.
#pragma once

#include <functional>

class QWidget;

namespace sorvantis {

struct AppState;
class Prompter;

class FlowScreen {
public:
    virtual ~FlowScreen() = default;

    // The widget shown inside the main window.
    virtual QWidget* Widget() = 0;

    virtual void btnNext_Click() {}
    virtual void btnPrevious_Click() {}
    // Closes the screen without further action.
    virtual void RemoteUnload() {}
    virtual void btnPrint_Click() {}
    virtual void DisplayLogo() {}
    // The report defaults dialog of the screen that offers it.
    virtual void ReportSetup() {}
    // The report pages into one PDF file, from a report page.
    virtual void SaveReportToPdf() {}
    virtual void btnDeleteMotion() {}
    virtual void btnInsertMotion() {}
    virtual void btnCopySegs() {}
    virtual void btnPasteSegs() {}
    virtual void btnPasteEnd() {}
};

// The main window as the screens see it.
class Navigator {
public:
    virtual ~Navigator() = default;
    // Closes the active screen and opens the screen of `code` (Screen::...).
    virtual void OpenScreen(int code) = 0;
    // Closes the active screen.
    virtual void CloseScreen() = 0;
    virtual void UpdateMenus() = 0;
    // Starts a new application: its defaults, no file, the title of an untitled application.
    virtual void StartNewApplication() = 0;
    // Shows or hides Next, Previous and the toolbar (hidden while the terms of use are up).
    virtual void ShowFlowControls(bool shown) = 0;
};

// What every screen is built with.
struct ScreenContext {
    AppState& State;
    Prompter& Prompt;
    Navigator& Nav;
};

// Builds the screen of one screen code; the main window owns what it returns.
using ScreenFactory = std::function<FlowScreen*(const ScreenContext&)>;

} // namespace sorvantis
