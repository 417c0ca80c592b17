#include "plugin_app.h"

#include "desktop_identity.h"
#include "tarak_build_info.h"
#include "translations/qt_czech.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

namespace tarak::plugins {

PluginStart startPlugin(QApplication& app, const QString& name, const QString& description)
{
    QApplication::setApplicationName(name);
    QApplication::setApplicationVersion(QString::fromLatin1(build::kVersion));
    tarak::desktop::applyDesktopIdentity(tarak::desktop::Program::Tarak);
    installQtCzechTranslations(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Vypíše tuto nápovědu."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Vypíše verzi programu."));
    parser.addOption(help);
    parser.addOption(version);
    if (!parser.parse(QApplication::arguments())) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(parser.errorText()));
        return {true, 2};
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(name), build::kVersion);
        return {true, 0};
    }
    if (parser.isSet(help)) {
        std::printf("%s", qPrintable(parser.helpText()));
        return {true, 0};
    }
    return {};
}

}  // namespace tarak::plugins
