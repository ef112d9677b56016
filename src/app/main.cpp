// sorvantis: the desktop program.
#include <QApplication>
#include <QScreen>
#include <QStandardPaths>
#include <cstring>
#include <iostream>

#include "app/headless.h"
#include "app/screens.h"
#include "core/appdata.h"
#include "core/fileio.h"
#include "shell/SVMDIForm.h"
#include "widgets/prompter.h"

namespace {

// `sorvantis --pdf OUT.pdf APPFILE`: the report pages without a window.
bool PdfRequested(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--pdf") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const bool pdf = PdfRequested(argc, argv);
    if (pdf) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Without a window, what the platform says of itself is noise: stderr carries only
        // the program's own line.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::cerr << text.toStdString() << "\n";
        });
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sorvantis"));
    // No display name: window titles are exactly the program's own, with nothing appended.
    QApplication::setOrganizationName(QString());
    QApplication::setDesktopFileName(QStringLiteral("sorvantis"));

    const QString configFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString settingsFile = QString::fromStdString(
        sorvantis::SettingsFilePath(sorvantis::ProgramFolder(), configFolder.toStdString()));

    if (pdf) {
        const QStringList arguments = QApplication::arguments();
        if (arguments.size() != 4 || arguments[1] != QLatin1String("--pdf")) {
            std::cerr << "usage: sorvantis --pdf OUT.pdf APPFILE\n";
            return 2;
        }
        return sorvantis::WriteQuotePdf(arguments[2], arguments[3], settingsFile);
    }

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
