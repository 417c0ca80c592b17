#include "console/console_chat.h"

#include <QCoreApplication>

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tarak"));
    const std::vector<std::string> args(argv + 1, argv + argc);
    return tarak::console::runConsole(args);
}
