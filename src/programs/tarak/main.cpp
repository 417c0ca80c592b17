#include "app/main_window.h"
#include "console/console_chat.h"
#include "platform/program_folder.h"
#include "platform/single_instance.h"
#include "profiles/data_root.h"

#include <QApplication>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool wantsConsole(const std::vector<std::string>& args)
{
    for (const auto& a : args)
        if (a == "--console")
            return true;
    // Without any display the chat runs in the terminal.
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
    return !display;
}

int runWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarak"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tarak"));
    QApplication::setQuitOnLastWindowClosed(false);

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
    if (wantsConsole(args)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Tarak"));
        return tarak::console::runConsole(args);
    }
    return runWindow(argc, argv);
}
