/*
 * The main window holds a menu bar, a toolbar with Previous and Next beside it, and a work area
 * that shows one flow screen at a time. Menu items, tools and Page Up or Page Down either act on
 * the window itself (files, dialogs) or reach the active FlowScreen through Forward, which does
 * nothing while no screen is open. Screens come from factories registered by code, and OpenScreen
 * closes the current one before building the next. Start runs in a fixed order: read settings,
 * show the disclaimer, then load languages and open any file named on the command line. The window
 * is also the Navigator that the disclaimer and the screens receive.
 */
#include "shell/SVMDIForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QToolBar>
#include <QTranslator>
#include <QVBoxLayout>

#include "core/appfile.h"
#include "core/settings.h"
#include "profile/kinematics.h"
#include "shell/SVAbout.h"
#include "shell/SVDisclaimer.h"
#include "shell/SVLanguage.h"
#include "text/messages.h"
#include "text/svdata.h"
#include "text/texts.h"
#include "widgets/frenchcaptions.h"
#include "widgets/placeform.h"
#include "widgets/prompter.h"

namespace sorvantis {

// A text number in the language table paired with the English text that OwnText is given along
// with it.
struct OwnMessage {
    int Number;
    const char* English;
};

namespace {

const QString OpenFilter = QStringLiteral("All Files (*.*) |*.*| Sizing Files (*.tsp) |*.tsp");
const QString SaveFilter = QStringLiteral("All Files (*.*) |*.*|Sizing Files (*.tsp) |*.tsp");

// The dark work area with the program's picture in its middle.
class BackgroundArea : public QMdiArea {
public:
    explicit BackgroundArea(QWidget* parent)
        : QMdiArea(parent), picture_(QStringLiteral(":/background.svg")) {
        // The dark colour fills the area, and paintEvent draws the picture over it.
        setBackground(QColor(0x40, 0x40, 0x40));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // The base class paints first, so the picture lands on top of the background colour.
        QMdiArea::paintEvent(event);
        // A missing or unreadable picture leaves only the plain background.
        if (!picture_.isValid())
            return;
        QPainter painter(viewport());
        QSizeF size = picture_.defaultSize();
        // The picture is fitted into 60% of the viewport, keeping its shape. For example, a
        // 1000x600 viewport and a 400x200 picture give a 600x360 box, so the picture becomes
        // 600x300 and is placed at (200, 150).
        size.scale(viewport()->width() * 0.6, viewport()->height() * 0.6, Qt::KeepAspectRatio);
        const QRectF target((viewport()->width() - size.width()) / 2,
                            (viewport()->height() - size.height()) / 2, size.width(),
                            size.height());
        picture_.render(&painter, target);
    }

private:
    QSvgRenderer picture_;
};

// Texts of the program's own, with their text numbers in the language table.
constexpr OwnMessage CannotOpen{9204, "The application could not be opened."};
constexpr OwnMessage CannotSave{9205,
                                "The application could not be saved; it is still open as it was."};
constexpr OwnMessage CannotWriteSettings{9206, "Your preferences could not be written."};
constexpr OwnMessage ReplaceFile{9207, "%1 already exists.\nDo you want to replace it?"};
constexpr OwnMessage LoadAndOrientationTip{9208, "Load and Orientation"};
constexpr OwnMessage MotionOfActuatorTip{9209, "Motion of Actuator"};
constexpr OwnMessage MatchingActuatorsTip{9210, "Matching Actuators"};

// Where the file dialogs start when no file is open: the folder last used, remembered in the
// user's configuration (Settings.Txt keeps its own layout).
const QString LastFolderKey = QStringLiteral("Files/LastFolder");

// Each call makes a new QSettings on the same INI file in the program's writable configuration
// folder.
QSettings UserSettings() {
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                         QStringLiteral("/sorvantis.conf"),
                     QSettings::IniFormat);
}

// Looks up a text by number directly in state.Texts, as pnWhyFailed's Message does.
QString Text(const AppState& state, int message) {
    return QString::fromStdString(state.Texts[static_cast<size_t>(message)]);
}

} // namespace

SVMDIForm::SVMDIForm(AppState& state, Prompter& prompter, QString settingsFile, QWidget* parent)
    : QMainWindow(parent), state_(state), prompter_(prompter),
      settingsFile_(std::move(settingsFile)) {
    setObjectName(QStringLiteral("SVMDIForm"));
    setWindowIcon(QIcon(QStringLiteral(":/sorvantis.svg")));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The bar across the top: the toolbar, then Previous and Next at its right end.
    auto* bar = new QWidget(central);
    bar->setObjectName(QStringLiteral("TopBar"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(2, 2, 8, 2);
    toolbar_ = new QToolBar(bar);
    toolbar_->setObjectName(QStringLiteral("Toolbar"));
    toolbar_->setIconSize(QSize(24, 24));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    barLayout->addWidget(toolbar_);
    barLayout->addStretch(1);
    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setPointSizeF(9.75);
    btnPrevious_ = new QPushButton(tr("&Previous"), bar);
    btnPrevious_->setObjectName(QStringLiteral("btnPrevious"));
    btnNext_ = new QPushButton(tr("&Next"), bar);
    btnNext_->setObjectName(QStringLiteral("btnNext"));
    // Both buttons share the same font and minimum width.
    for (QPushButton* button : {btnPrevious_, btnNext_}) {
        button->setFont(buttonFont);
        button->setMinimumWidth(90);
        barLayout->addWidget(button);
    }
    // Next is handled by the active screen's btnNext_Click, and nothing happens while no screen is
    // open.
    connect(btnNext_, &QPushButton::clicked, this, [this] { Forward(&FlowScreen::btnNext_Click); });
    // Page Down and Page Up step through the work flow as Next and Previous do.
    for (const auto& [button, key] :
         {std::pair{btnNext_, Qt::Key_PageDown}, std::pair{btnPrevious_, Qt::Key_PageUp}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        // The shortcut clicks only a visible, enabled button. Page Down therefore does nothing on
        // screens where UpdateMenus hides Next, such as LoadTable, or while the disclaimer hides
        // it.
        connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isVisible() && button->isEnabled())
                button->click();
        });
    }
    connect(btnPrevious_, &QPushButton::clicked, this,
            [this] { Forward(&FlowScreen::btnPrevious_Click); });

    area_ = new BackgroundArea(central);
    area_->setObjectName(QStringLiteral("WorkArea"));
    layout->addWidget(bar);
    layout->addWidget(area_, 1);
    setCentralWidget(central);

    BuildMenus();
    BuildToolbar();
    resize(1024, 720);
    // The English title stays until LoadLanguages calls SetTitle.
    setWindowTitle(QString::fromUtf8(EnglishText(Msg::ProgramTitle).data()));
}

SVMDIForm::~SVMDIForm() = default;

QAction* SVMDIForm::AddAction(QMenu* menu, const char* name, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void SVMDIForm::BuildMenus() {
    QMenuBar* bar = menuBar();
    mnuFile_ = bar->addMenu(tr("&File"));
    mnuFile_->setObjectName(QStringLiteral("mnuFile"));
    mnuNew_ = AddAction(mnuFile_, "mnuNew", tr("&New"));
    mnuOpen_ = AddAction(mnuFile_, "mnuOpen", tr("&Open..."));
    mnuSave_ = AddAction(mnuFile_, "mnuSave", tr("&Save"));
    mnuSaveAs_ = AddAction(mnuFile_, "mnuSaveAs", tr("Save &As..."));
    mnuFile_->addSeparator();
    mnuPrinterSetup_ = AddAction(mnuFile_, "mnuPrinterSetup", tr("Printer Set&up..."));
    mnuPrint_ = AddAction(mnuFile_, "mnuPrint", tr("&Print"));
    mnuFile_->addSeparator();
    mnuSavePdf_ = AddAction(mnuFile_, "mnuSavePDF", tr("Save Report to P&DF..."));
    mnuFile_->addSeparator();
    mnuExit_ = AddAction(mnuFile_, "mnuExit", tr("E&xit"));

    mnuFlow_ = bar->addMenu(tr("Program F&low"));
    mnuFlow_->setObjectName(QStringLiteral("mnuFlow"));
    mnuOrientation_ = AddAction(mnuFlow_, "mnuOrientation", tr("&Orientation, Stroke"));
    mnuMotion_ = AddAction(mnuFlow_, "mnuMotion", tr("&Motion, Load, Forces"));
    mnuSize_ = AddAction(mnuFlow_, "mnuSize", tr("&Size Application"));

    mnuSettings_ = bar->addMenu(tr("Program Se&ttings"));
    mnuSettings_->setObjectName(QStringLiteral("mnuSettings"));
    mnuLanguage_ = AddAction(mnuSettings_, "mnuLanguage", tr("&Language and Monetary..."));
    mnuReportSetup_ = AddAction(mnuSettings_, "mnuReportSetup", tr("&Report Setup..."));

    mnuProfile_ = bar->addMenu(tr("Profile &Editing"));
    mnuProfile_->setObjectName(QStringLiteral("mnuProfile"));
    mnuDeleteMotion_ = AddAction(mnuProfile_, "mnuDeleteMotion", tr("&Delete Segment/Profile"));
    mnuInsertMotion_ = AddAction(mnuProfile_, "mnuInsertMotion", tr("&Insert Segment/Profile"));
    mnuCopySegs_ = AddAction(mnuProfile_, "mnuCopySegs", tr("&Copy Selected Segments"));
    mnuPasteSegs_ = AddAction(mnuProfile_, "mnuPasteSegs", tr("Paste &Before Selected Segment"));
    mnuPasteEnd_ = AddAction(mnuProfile_, "mnuPasteEnd", tr("Paste at &End of Profile"));

    mnuAbout_ = bar->addMenu(tr("&About"));
    mnuAbout_->setObjectName(QStringLiteral("mnuAbout"));
    mnuVersion_ = AddAction(mnuAbout_, "mnuVersion", tr("&Version and Link"));

    mnuNew_->setShortcut(QKeySequence::New);
    mnuOpen_->setShortcut(QKeySequence::Open);
    mnuSave_->setShortcut(QKeySequence::Save);
    mnuPrint_->setShortcut(QKeySequence::Print);
    mnuExit_->setShortcut(QKeySequence::Quit);
    connect(mnuNew_, &QAction::triggered, this, &SVMDIForm::New);
    connect(mnuOpen_, &QAction::triggered, this, &SVMDIForm::Open);
    connect(mnuSave_, &QAction::triggered, this, &SVMDIForm::Save);
    connect(mnuSaveAs_, &QAction::triggered, this, &SVMDIForm::SaveAs);
    connect(mnuPrinterSetup_, &QAction::triggered, this, [this] { prompter_.PrinterSetup(); });
    connect(mnuPrint_, &QAction::triggered, this, [this] { Forward(&FlowScreen::btnPrint_Click); });
    connect(mnuSavePdf_, &QAction::triggered, this,
            [this] { Forward(&FlowScreen::SaveReportToPdf); });
    // Exit closes the window, so it goes through closeEvent's save question like the title bar
    // does.
    connect(mnuExit_, &QAction::triggered, this, &QWidget::close);
    connect(mnuOrientation_, &QAction::triggered, this, [this] { JumpTo(Screen::Orientation); });
    connect(mnuMotion_, &QAction::triggered, this, [this] { JumpTo(Screen::Profile); });
    connect(mnuSize_, &QAction::triggered, this, [this] { JumpTo(Screen::Results); });
    connect(mnuLanguage_, &QAction::triggered, this, &SVMDIForm::OpenLanguageDialog);
    // Report Setup runs on the active screen first, and then that same screen redraws its logo.
    connect(mnuReportSetup_, &QAction::triggered, this, [this] {
        Forward(&FlowScreen::ReportSetup);
        Forward(&FlowScreen::DisplayLogo);
    });
    connect(mnuDeleteMotion_, &QAction::triggered, this,
            [this] { Forward(&FlowScreen::btnDeleteMotion); });
    connect(mnuInsertMotion_, &QAction::triggered, this,
            [this] { Forward(&FlowScreen::btnInsertMotion); });
    connect(mnuCopySegs_, &QAction::triggered, this, [this] { Forward(&FlowScreen::btnCopySegs); });
    connect(mnuPasteSegs_, &QAction::triggered, this,
            [this] { Forward(&FlowScreen::btnPasteSegs); });
    connect(mnuPasteEnd_, &QAction::triggered, this, [this] { Forward(&FlowScreen::btnPasteEnd); });
    connect(mnuVersion_, &QAction::triggered, this, &SVMDIForm::OpenAbout);
}

QAction* SVMDIForm::AddTool(const char* key, const QString& caption, const QString& tip,
                            const QString& icon) {
    QAction* action = toolbar_->addAction(QIcon(icon), caption);
    action->setObjectName(QString::fromLatin1(key));
    action->setToolTip(tip);
    // The key is copied into a QString at capture, and Dispatch maps it back to the action.
    connect(action, &QAction::triggered, this,
            [this, key = QString::fromLatin1(key)] { Dispatch(key); });
    return action;
}

void SVMDIForm::BuildToolbar() {
    tbNew_ = AddTool("New", tr("New"), tr("New"), QStringLiteral(":/tb-new.svg"));
    tbOpen_ = AddTool("Open", tr("Open"), tr("Open"), QStringLiteral(":/tb-open.svg"));
    tbSave_ = AddTool("Save", tr("Save"), tr("Save"), QStringLiteral(":/tb-save.svg"));
    toolbar_->addSeparator();
    tbPrint_ = AddTool("Print", tr("Print"), tr("Print"), QStringLiteral(":/tb-print.svg"));
    toolbar_->addSeparator();
    // The English tip is a placeholder. LoadLanguages replaces it with the table text under the
    // same number.
    tbActuator_ = AddTool("Actuator", tr("Actuator"), tr(LoadAndOrientationTip.English),
                          QStringLiteral(":/tb-actuator.svg"));
    tbMotion_ = AddTool("Motion", tr("Motion"), tr(MotionOfActuatorTip.English),
                        QStringLiteral(":/tb-motion.svg"));
    toolbar_->addSeparator();
    tbResults_ = AddTool("Results", tr("Size"), tr(MatchingActuatorsTip.English),
                         QStringLiteral(":/tb-results.svg"));
}

void SVMDIForm::Dispatch(const QString& key) {
    // A key not listed here does nothing.
    if (key == QLatin1String("New"))
        New();
    else if (key == QLatin1String("Open"))
        Open();
    else if (key == QLatin1String("Save"))
        Save();
    else if (key == QLatin1String("Print"))
        Forward(&FlowScreen::btnPrint_Click);
    else if (key == QLatin1String("Actuator"))
        JumpTo(Screen::Orientation);
    else if (key == QLatin1String("Motion"))
        JumpTo(Screen::Profile);
    else if (key == QLatin1String("Results"))
        JumpTo(Screen::Results);
}

void SVMDIForm::Forward(void (FlowScreen::*operation)()) {
    // Calls the member function on the active screen, so every forwarded command is a no-op while
    // active_ is null.
    if (active_)
        (active_->*operation)();
}

void SVMDIForm::JumpTo(int code) {
    // A code with no registered factory is ignored before the current screen is told to unload, so
    // the screen stays as it was.
    if (!Available(code))
        return;
    // RemoteUnload runs on the current screen before OpenScreen closes it.
    Forward(&FlowScreen::RemoteUnload);
    OpenScreen(code);
}

void SVMDIForm::RegisterScreen(int code, ScreenFactory factory) {
    // Registering a code again replaces its earlier factory.
    screens_[code] = std::move(factory);
}

bool SVMDIForm::Available(int code) const {
    return screens_.contains(code);
}

// --- Start and end ---------------------------------------------------------------------------

void SVMDIForm::Start(const QStringList& arguments) {
    // The settings must be read before the disclaimer, which shows the stored language. The
    // languages can be loaded only after it, once the user has chosen.
    BeforeDisclaimer();
    RunDisclaimer();
    AfterDisclaimer(arguments);
}

void SVMDIForm::BeforeDisclaimer() {
    // The toolbar stays hidden until the disclaimer's Accept shows the flow controls.
    toolbar_->hide();
    UpdateMenus();
    // Only the Settings part of the read result is kept, and whatever else it holds is dropped
    // here.
    state_.Settings = ReadSettingsFile(settingsFile_.toStdString()).Settings;
}

void SVMDIForm::RunDisclaimer() {
    // *this is passed as the Navigator the disclaimer uses to start an application and open the
    // Units screen.
    SVDisclaimer disclaimer(state_, *this, this);
    disclaimer.exec();
}

void SVMDIForm::AfterDisclaimer(const QStringList& arguments) {
    // After a refusal the window closes, and closeEvent skips the save question because
    // QuitRequested is set.
    if (state_.QuitRequested) {
        close();
        return;
    }
    LoadLanguages();
    // Only the first argument is opened. fromDialog is false, so currentPath_ stays empty and the
    // first Save asks for a name.
    if (!arguments.isEmpty())
        OpenFile(arguments.front(), false);
}

void SVMDIForm::LoadLanguages() {
    SVData texts;
    sorvantis::LoadLanguages(state_, texts);
    prompter_.SetLanguage(state_.Settings.Language);
    const bool french = state_.IsFrench();
    InstallQtTranslations(french);
    // The toolbar shows icons only in French, and the French captions stay in the tool tips.
    toolbar_->setToolButtonStyle(french ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    // The main window's own captions choose first; the screens' then leave their keys.
    ReserveKeys({});
    ApplyFrenchCaptions(state_, texts,
                        {{mnuFile_, 326},
                         {mnuNew_, 30},
                         {mnuOpen_, 223},
                         {mnuSave_, 31},
                         {mnuSaveAs_, 285},
                         {mnuPrinterSetup_, 257},
                         {mnuPrint_, 256},
                         {mnuSavePdf_, 286},
                         {mnuExit_, 138},
                         {mnuFlow_, 261},
                         {mnuOrientation_, 228},
                         {mnuMotion_, 197},
                         {mnuSize_, 308},
                         {mnuSettings_, 262},
                         {mnuLanguage_, 171},
                         {mnuReportSetup_, 273},
                         {mnuProfile_, 260},
                         {mnuDeleteMotion_, 104},
                         {mnuInsertMotion_, 166},
                         {mnuCopySegs_, 92},
                         {mnuPasteSegs_, 238},
                         {mnuPasteEnd_, 237},
                         {mnuAbout_, 519},
                         {mnuVersion_, 520},
                         {btnNext_, 214},
                         {btnPrevious_, 255},
                         ToolTip(tbNew_, 30),
                         ToolTip(tbOpen_, 223),
                         ToolTip(tbSave_, 31),
                         ToolTip(tbPrint_, 256),
                         ToolTip(tbActuator_, LoadAndOrientationTip.Number),
                         ToolTip(tbMotion_, MotionOfActuatorTip.Number),
                         ToolTip(tbResults_, MatchingActuatorsTip.Number)});
    // This is read after ApplyFrenchCaptions, so the reserved texts are the translated captions
    // with their & marks.
    QStringList mainKeys{btnNext_->text(), btnPrevious_->text()};
    for (const QAction* menu : menuBar()->actions())
        mainKeys << menu->text();
    ReserveKeys(mainKeys);
    SetTitle();
}

bool SVMDIForm::WriteSettings() {
    // On failure the user is told why. closeEvent ignores the result and the window closes anyway.
    if (const auto error = WriteSettingsFile(settingsFile_.toStdString(), state_.Settings)) {
        Say(CannotWriteSettings, Detail(*error));
        return false;
    }
    return true;
}

void SVMDIForm::closeEvent(QCloseEvent* event) {
    // The save question is asked only when the disclaimer was not refused and the application has
    // changed. Answering No closes without saving. Answering Yes always goes through SaveAs, which
    // asks for a name even when a path is current.
    if (!state_.QuitRequested && AppChanged(state_) &&
        prompter_.YesNo(Text(state_, Msg::SaveApplication)) && !SaveAs()) {
        // The save was cancelled or failed: staying open loses nothing.
        event->ignore();
        return;
    }
    // The language dialog deletes itself on close, and its destroyed signal then clears
    // languageDialog_.
    if (languageDialog_)
        languageDialog_->close();
    // The screen is closed before the settings are written, and the settings are written even when
    // the save was declined.
    CloseScreen();
    WriteSettings();
    event->accept();
}

// --- Screens ---------------------------------------------------------------------------------

void SVMDIForm::OpenScreen(int code) {
    if (!Available(code))
        return;
    CloseScreen();
    // The factory receives the state, the prompter and this window as its Navigator. It may return
    // null.
    FlowScreen* screen = screens_.at(code)({state_, prompter_, *this});
    // A screen that cannot open has said why and opened the one the user goes on from.
    if (!screen)
        return;
    // The sub-window owns the screen's widget from here on.
    activeWindow_ = area_->addSubWindow(screen->Widget(), Qt::SubWindow | Qt::CustomizeWindowHint |
                                                              Qt::WindowTitleHint);
    active_ = screen;
    activeWindow_->show();
    // The sub-window is already shown before PlaceForm positions the screen's widget.
    PlaceForm(screen->Widget());
}

void SVMDIForm::CloseScreen() {
    if (!active_)
        return;
    // A screen may close itself from one of its own handlers: it is deleted once that returns.
    activeWindow_->hide();
    // The deletion is deferred so that a handler of the closing screen can finish first. The
    // pointers are cleared at once, so Forward stops reaching it.
    activeWindow_->deleteLater();
    activeWindow_ = nullptr;
    active_ = nullptr;
}

void SVMDIForm::UpdateMenus() {
    // Steps 30 and 40 were screens of older versions between the profile and the results;
    // files and menus still know them.
    constexpr int OlderSteps = 30;
    const AppInfo& app = state_.CurApp;
    const int step = app.FurthestStep;
    // Only multiples of ten from Units to Results change the flow items, and each item turns on
    // once FurthestStep reaches its screen. Any other value leaves the flow items as they were.
    if (step >= Screen::Units && step <= Screen::Results && step % 10 == 0) {
        const bool orientation = step >= Screen::Orientation;
        const bool motion = step >= Screen::Profile;
        const bool size = step >= Screen::Results;
        mnuOrientation_->setEnabled(orientation);
        tbActuator_->setEnabled(orientation);
        mnuMotion_->setEnabled(motion);
        tbMotion_->setEnabled(motion);
        mnuSize_->setEnabled(size);
        tbResults_->setEnabled(size);
    }

    const int screen = app.CurrentScreen;
    bool fileItems = true;
    bool print = false;
    bool reportSetup = false;
    bool profile = false;
    bool previous = true;
    bool next = true;
    // Units turns off New, Save, Save As and Previous, and Open stays on.
    if (screen == Screen::Units) {
        fileItems = false;
        previous = false;
    } else if (screen == Screen::Orientation) {
    } else if (screen == Screen::Profile) {
        profile = true;
    } else if (screen >= OlderSteps && screen <= Screen::Accessories) {
    } else if (screen == Screen::SizingReport) {
        print = true;
        reportSetup = true;
    } else if (screen == Screen::DataReport || screen == Screen::MotionData) {
        print = true;
    } else if (screen == Screen::LoadTable) {
        print = true;
        next = false;
    } else {
        // Any other screen code leaves the file, print, profile items and Previous and Next as
        // they were.
        return;
    }
    for (QAction* a : {mnuNew_, mnuSave_, mnuSaveAs_, tbNew_, tbSave_})
        a->setEnabled(fileItems);
    mnuOpen_->setEnabled(true);
    tbOpen_->setEnabled(true);
    for (QAction* a : {mnuPrint_, mnuSavePdf_, tbPrint_})
        a->setEnabled(print);
    mnuReportSetup_->setEnabled(reportSetup);
    mnuProfile_->setEnabled(profile);
    // The menu and each of its actions are switched together.
    for (QAction* a : mnuProfile_->actions())
        a->setEnabled(profile);
    btnPrevious_->setVisible(previous);
    btnNext_->setVisible(next);
}

// --- Files -----------------------------------------------------------------------------------

void SVMDIForm::SetTitle() {
    setWindowTitle(QString::fromStdString(WindowTitle(state_, currentPath_.toStdString())));
}

void SVMDIForm::StartNewApplication() {
    // The path is cleared, so the next Save asks for a file name.
    NewApplication(state_);
    currentPath_.clear();
    SetTitle();
}

void SVMDIForm::ShowFlowControls(bool shown) {
    btnNext_->setVisible(shown);
    toolbar_->setVisible(shown);
    // Showing the flow controls does not show Previous, because UpdateMenus decides whether it is
    // visible.
    if (!shown)
        btnPrevious_->hide();
}

bool SVMDIForm::SavedOrNotWanted() {
    // A save the user asked for and then cancelled (or that failed) stops what was asked.
    return !AppChanged(state_) || !prompter_.YesNo(Text(state_, Msg::SaveApplication)) || Save();
}

void SVMDIForm::New() {
    if (!SavedOrNotWanted())
        return;
    // A second question asks the user to confirm the new application itself.
    if (!prompter_.YesNo(Text(state_, Msg::StartNewApplication)))
        return;
    StartNewApplication();
    CloseScreen();
    // The motion list is cleared after the screen is closed, and Units opens on the emptied state.
    state_.Motions.clear();
    OpenScreen(Screen::Units);
}

void SVMDIForm::Open() {
    if (!SavedOrNotWanted())
        return;
    // An empty path means the file dialog was cancelled.
    const QString path = prompter_.OpenFile(OpenFilter, 1, DialogStart());
    if (!path.isEmpty())
        OpenFile(path, true);
}

bool SVMDIForm::OpenFile(const QString& path, bool fromDialog) {
    // On error the function returns before the path, the title or the screen change.
    if (const auto error = OpenApplication(state_, path.toStdString())) {
        Say(CannotOpen, Detail(*error));
        return false;
    }
    if (fromDialog) {
        // Only files chosen in the dialog become the current path and set the remembered folder.
        currentPath_ = path;
        RememberFolder(path);
    }
    // The summaries (stroke used, peak speed, cycle time) are those of the file just opened,
    // whatever screen shows them first; its messages wait for the profile editor.
    RecomputeProfile(state_);
    btnPrevious_->setEnabled(true);
    setWindowTitle(QString::fromStdString(WindowTitle(state_, path.toStdString())));
    UpdateMenus();
    // ScreenAfterOpen maps the screen stored in the file to the one to open. ResultsFromFile is
    // also written back into CurApp.CurrentScreen.
    int screen = ScreenAfterOpen(state_.CurApp.CurrentScreen);
    if (screen == Screen::ResultsFromFile)
        state_.CurApp.CurrentScreen = Screen::ResultsFromFile;
    CloseScreen();
    OpenScreen(screen);
    return true;
}

bool SVMDIForm::Save() {
    if (currentPath_.isEmpty())
        return SaveAs();
    return SaveTo(currentPath_);
}

bool SVMDIForm::SaveAs() {
    QString path = prompter_.SaveFile(SaveFilter, 1, DialogStart());
    if (path.isEmpty())
        return false;
    // A name with no extension gets ".tsp", so "pump" becomes "pump.tsp", while "pump.v2" is kept
    // as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".tsp");
    // Replacing a file is the user's choice, never a side effect of a name typed again.
    if (QFileInfo::exists(path) &&
        !prompter_.YesNo(OwnText(state_, ReplaceFile.Number, ReplaceFile.English)
                             .arg(QDir::toNativeSeparators(path)),
                         Prompter::Icon::Warning))
        return false;
    // The path and the remembered folder change only after a successful write.
    if (!SaveTo(path))
        return false;
    currentPath_ = path;
    RememberFolder(path);
    return true;
}

QString SVMDIForm::DialogStart() const {
    // The dialogs start from the current file first, then the remembered folder if it is still a
    // folder, then Documents, then the home folder.
    if (!currentPath_.isEmpty())
        return currentPath_;
    const QString last = UserSettings().value(LastFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A folder that does not exist would be taken for a file name.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void SVMDIForm::RememberFolder(const QString& path) {
    // The absolute folder of the file is stored, not the file itself.
    UserSettings().setValue(LastFolderKey, QFileInfo(path).absolutePath());
}

void SVMDIForm::Say(const OwnMessage& message, const QString& detail) {
    QString text = OwnText(state_, message.Number, message.English);
    if (!detail.isEmpty())
        text += QLatin1Char('\n') + detail;
    // With a detail, the message gets a second line and a warning icon. Without one it shows an
    // information icon.
    prompter_.Message(text,
                      detail.isEmpty() ? Prompter::Icon::Information : Prompter::Icon::Warning);
}

QString SVMDIForm::Detail(const DataError& error) const {
    SVData texts;
    return QString::fromStdString(LocalizedMessage(error, state_, texts));
}

void SVMDIForm::InstallQtTranslations(bool french) {
    // For English, the translator is removed if one exists. For French, it is made and loaded
    // once, and later calls only install it again.
    if (!french) {
        if (qtTranslator_)
            QCoreApplication::removeTranslator(qtTranslator_.get());
        return;
    }
    if (!qtTranslator_) {
        qtTranslator_ = std::make_unique<QTranslator>();
        // Qt's own dialogs (file, print, message box buttons) in French; without the
        // translations installed they stay in English.
        if (!qtTranslator_->load(QLocale(QLocale::French), QStringLiteral("qtbase"),
                                 QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return;
    }
    QCoreApplication::installTranslator(qtTranslator_.get());
}

bool SVMDIForm::SaveTo(const QString& path) {
    if (const auto error = SaveApplication(state_, path.toStdString())) {
        Say(CannotSave, Detail(*error));
        return false;
    }
    // The title follows the new path only after a successful save.
    setWindowTitle(QString::fromStdString(WindowTitle(state_, path.toStdString())));
    return true;
}

// --- Dialogs ---------------------------------------------------------------------------------

void SVMDIForm::OpenLanguageDialog() {
    // There is only one non-modal instance, and choosing the item again shows the existing dialog.
    if (!languageDialog_) {
        languageDialog_ = new SVLanguage(state_, this);
        connect(languageDialog_, &QObject::destroyed, this, [this] { languageDialog_ = nullptr; });
    }
    languageDialog_->show();
    PlaceForm(languageDialog_);
}

void SVMDIForm::OpenAbout() {
    // About is modal and lives on the stack, so it is destroyed when exec returns.
    SVAbout about(state_, this);
    about.exec();
}

} // namespace sorvantis
