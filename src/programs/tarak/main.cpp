#include "app/main_window.h"
#include "command_line.h"
#include "console/console_chat.h"
#include "desktop_identity.h"
#include "platform/program_folder.h"
#include "platform/single_instance.h"
#include "profiles/data_root.h"
#include "tarak_build_info.h"
#include "translations/qt_czech.h"

#include <QApplication>
#include <QLocale>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

bool hasDisplay()
{
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

int runWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The application title: taskbar and plain message boxes. No display name
    // is set, so that window captions stay exactly as they are written.
    QApplication::setApplicationName(QStringLiteral("Tarak"));
    QApplication::setQuitOnLastWindowClosed(false);
    tarak::desktop::applyDesktopIdentity(tarak::desktop::Program::Tarak);
    // Qt's own dialogs and menus speak Czech like the rest of the program,
    // and so do the dates, sizes and file kinds they show. (What must follow
    // the user's locale, such as the update's short date, asks for it.)
    tarak::installQtCzechTranslations(app);
    QLocale::setDefault(QLocale(QStringLiteral("cs_CZ")));

    tarak::platform::SingleInstance instance;
    if (!instance.claim())
        return 0;

    tarak::SystemClock clock;
    tarak::ui::BoxPresenter messages;
    tarak::ui::MainWindowSetup setup;
    setup.paths = {tarak::platform::programFolder(),
        tarak::profiles::DataRoot(tarak::profiles::DataDirEnvironment::fromProcess())};
    setup.clock = &clock;
    setup.messages = &messages;
    setup.executable = QCoreApplication::applicationFilePath().toStdString();
    tarak::ui::TwndHlavni window(setup);
    instance.onActivationRequest([&window] { window.restoreAndRaise(); });
    if (!window.FormCreate(QCoreApplication::arguments()))
        return 1;
    window.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Before anything else: a refused or help-only start touches nothing.
    const auto line = tarak::program::parseCommandLine(args);
    switch (line.action) {
    case tarak::program::CommandLine::Action::Help:
        std::cout << tarak::program::usageText() << std::flush;
        return 0;
    case tarak::program::CommandLine::Action::Version:
        std::cout << "tarak " << tarak::build::kVersion << std::endl;
        return 0;
    case tarak::program::CommandLine::Action::Refuse:
        std::cerr << "tarak: " << line.error << std::endl;
        return 2;
    case tarak::program::CommandLine::Action::Run:
        break;
    }
    // Without any display the chat runs in the terminal.
    if (line.console || !hasDisplay()) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Tarak"));
        return tarak::console::runConsole(args);
    }
    return runWindow(argc, argv);
}
