#include "contacts/data_location.h"
#include "contacts/errors.h"
#include "contacts/name_order.h"
#include "desktop_identity.h"
#include "translations/qt_czech.h"
#include "windows/dialogs.h"
#include "windows/twnd_hlavni.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kartot"));
    tarak::desktop::applyDesktopIdentity(tarak::desktop::Program::Kartot);
    tarak::installQtCzechTranslations(app);

    // The contacts live beside the program, unless the program's folder
    // belongs to someone else (an installed copy): then in the user's data folder.
    QString dataFile;
    try {
        dataFile = kartot::dataFileLocation(QCoreApplication::applicationDirPath(),
                                            [](const char* variable) { return qgetenv(variable); });
    } catch (const kartot::KartotError& e) {
        kartot::MessageBoxDialogs().error(nullptr, e.message());
        return 1;
    }
    kartot::TwndHlavni window(dataFile, kartot::systemCollationLocale());
    window.show();
    return app.exec();
}
