/*
 * Startup helpers shared by the plugin programs. answerCommandLine needs no application object. It
 * handles "--version" and "--help", printing the version or a Czech usage text and returning exit
 * code 0, or returns nullopt so the program goes on. preparePlugin, called with the QApplication
 * built, sets the name and version, Tarak's desktop identity and the Czech Qt translations.
 */
#include "plugin_app.h"

#include "desktop_identity.h"
#include "tarak_build_info.h"
#include "translations/qt_czech.h"

#include <QApplication>

#include <cstdio>
#include <string_view>

namespace tarak::plugins {

std::optional<int> answerCommandLine(int argc, char** argv, const char* name, const char* description)
{
    // The first recognised option decides. Any other argument is ignored, not rejected.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version") {
            std::printf("%s %s\n", name, build::kVersion);
            return 0;
        }
        if (argument == "--help" || argument == "-h") {
            std::printf("Použití: %s\n%s\nSpouští ho Tarak z nabídky Pluginy.\n\n"
                        "  --version   vypíše verzi programu\n  --help      vypíše tuto nápovědu\n",
                name, description);
            return 0;
        }
    }
    return std::nullopt;
}

void preparePlugin(QApplication& app, const QString& name)
{
    QApplication::setApplicationName(name);
    QApplication::setApplicationVersion(QString::fromLatin1(build::kVersion));
    // Plugins take Tarak's desktop id and icon, not an identity of their own.
    tarak::desktop::applyDesktopIdentity(tarak::desktop::Program::Tarak);
    installQtCzechTranslations(app);
}

}  // namespace tarak::plugins
