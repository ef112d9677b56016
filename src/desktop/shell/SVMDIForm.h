// The main window: menus, toolbar, Previous and Next, and the one work-flow screen shown at a
// time. It forwards its commands to the active screen and owns the File commands.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <map>
#include <memory>

#include "widgets/flowscreen.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QToolBar;
class QTranslator;

namespace sorvantis {

class SVLanguage;
struct OwnMessage;
struct DataError;

class SVMDIForm : public QMainWindow, public Navigator {
    Q_OBJECT
public:
    // `settingsFile` is where the preferences are read at start and written at the end.
    SVMDIForm(AppState& state, Prompter& prompter, QString settingsFile, QWidget* parent = nullptr);
    ~SVMDIForm() override;

    // The screen `code` (Screen::...) is built by `factory`; a code without one is not offered.
    void RegisterScreen(int code, ScreenFactory factory);

    // The start-up sequence: the steps before the disclaimer, the disclaimer itself (modal),
    // and the steps after it. Start runs all three; tests drive the parts.
    void Start(const QStringList& arguments);
    void BeforeDisclaimer();
    void RunDisclaimer();
    void AfterDisclaimer(const QStringList& arguments);

    // File commands. Save and SaveAs return whether the application was written.
    void New();
    void Open();
    bool Save();
    bool SaveAs();
    // Opens an application file and the screen it was saved on. `fromDialog` makes it the
    // current path, as a file chosen in the Open dialog does.
    bool OpenFile(const QString& path, bool fromDialog);

    // Fills the message table and, in French, the captions of the menus and buttons.
    void LoadLanguages();
    // Writes the preferences file; false (after saying so) when it cannot be written.
    bool WriteSettings();

    // Navigator
    void OpenScreen(int code) override;
    void CloseScreen() override;
    void UpdateMenus() override;

    void StartNewApplication() override;
    void ShowFlowControls(bool shown) override;
    void SetTitle();

    FlowScreen* ActiveScreen() const { return active_; }
    const QString& CurrentPath() const { return currentPath_; }
    QPushButton* NextButton() const { return btnNext_; }
    QPushButton* PreviousButton() const { return btnPrevious_; }
    QToolBar* Toolbar() const { return toolbar_; }
    QMdiArea* WorkArea() const { return area_; }
    AppState& State() const { return state_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* AddAction(QMenu* menu, const char* name, const QString& text);
    QAction* AddTool(const char* key, const QString& caption, const QString& tip,
                     const QString& icon);
    void BuildMenus();
    void BuildToolbar();
    void Dispatch(const QString& key);
    void JumpTo(int code);
    void Forward(void (FlowScreen::*operation)());
    bool SaveTo(const QString& path);
    // false when the user wanted the changed application saved and the save did not happen.
    bool SavedOrNotWanted();
    // Where the file dialogs start: the current file, else the folder last used, else the
    // user's documents.
    QString DialogStart() const;
    void RememberFolder(const QString& path);
    // Shows one of the program's own messages in its language, with a detail line (a file
    // and what failed) when given.
    void Say(const OwnMessage& message, const QString& detail = {});
    // What failed in a file, in the program's language.
    QString Detail(const DataError& error) const;
    void InstallQtTranslations(bool french);
    // Whether a screen is registered for `code`; no other code opens anything.
    bool Available(int code) const;
    void OpenLanguageDialog();
    void OpenAbout();

    AppState& state_;
    Prompter& prompter_;
    QString settingsFile_;
    QString currentPath_;
    std::map<int, ScreenFactory> screens_;

    QMdiArea* area_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QPushButton* btnPrevious_ = nullptr;
    QPushButton* btnNext_ = nullptr;
    FlowScreen* active_ = nullptr; // owned by activeWindow_
    QMdiSubWindow* activeWindow_ = nullptr;
    SVLanguage* languageDialog_ = nullptr;
    std::unique_ptr<QTranslator> qtTranslator_;

    QMenu* mnuFile_ = nullptr;
    QMenu* mnuFlow_ = nullptr;
    QMenu* mnuSettings_ = nullptr;
    QMenu* mnuProfile_ = nullptr;
    QMenu* mnuAbout_ = nullptr;
    QAction* mnuNew_ = nullptr;
    QAction* mnuOpen_ = nullptr;
    QAction* mnuSave_ = nullptr;
    QAction* mnuSaveAs_ = nullptr;
    QAction* mnuPrinterSetup_ = nullptr;
    QAction* mnuPrint_ = nullptr;
    QAction* mnuSavePdf_ = nullptr;
    QAction* mnuExit_ = nullptr;
    QAction* mnuOrientation_ = nullptr;
    QAction* mnuMotion_ = nullptr;
    QAction* mnuSize_ = nullptr;
    QAction* mnuLanguage_ = nullptr;
    QAction* mnuReportSetup_ = nullptr;
    QAction* mnuDeleteMotion_ = nullptr;
    QAction* mnuInsertMotion_ = nullptr;
    QAction* mnuCopySegs_ = nullptr;
    QAction* mnuPasteSegs_ = nullptr;
    QAction* mnuPasteEnd_ = nullptr;
    QAction* mnuVersion_ = nullptr;
    QAction* tbNew_ = nullptr;
    QAction* tbOpen_ = nullptr;
    QAction* tbSave_ = nullptr;
    QAction* tbPrint_ = nullptr;
    QAction* tbActuator_ = nullptr;
    QAction* tbMotion_ = nullptr;
    QAction* tbResults_ = nullptr;
};

} // namespace sorvantis
