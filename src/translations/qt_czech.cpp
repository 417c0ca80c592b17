/*
 * Loads qtbase_cs from Qt's translations folder into a translator owned by the application; the
 * translator is deleted again when loading fails.
 */
#include "translations/qt_czech.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tarak {

bool installQtCzechTranslations(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_cs"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace tarak
