// sorvantis: the desktop program.
#include <QApplication>
#include <QScreen>
#include <QStandardPaths>

#include "app/screens.h"
#include "core/appdata.h"
#include "core/fileio.h"
#include "shell/SVMDIForm.h"
#include "widgets/prompter.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sorvantis"));
    // No display name: window titles are exactly the program's own, with nothing appended.
    QApplication::setOrganizationName(QString());
    QApplication::setDesktopFileName(QStringLiteral("sorvantis"));

    const QString configFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString settingsFile = QString::fromStdString(
        sorvantis::SettingsFilePath(sorvantis::ProgramFolder(), configFolder.toStdString()));

    sorvantis::AppState state;
    sorvantis::QtPrompter prompter;
    sorvantis::SVMDIForm window(state, prompter, settingsFile);
    sorvantis::RegisterScreens(window);
    prompter.SetParent(&window);
    // Without a window manager a maximised window keeps its size: fill the screen first.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    window.Start(arguments);
    if (state.QuitRequested)
        return 0;
    return QApplication::exec();
}
