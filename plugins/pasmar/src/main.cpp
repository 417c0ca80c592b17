#include "io/clock.h"
#include "places/place_catalogue.h"
#include "places/place_list_file.h"
#include "plugin_app.h"
#include "profiles/data_root.h"
#include "windows/twnd_pasmar.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const auto start = tarak::plugins::startPlugin(app, QStringLiteral("pasmar"),
                                                   QStringLiteral("Světové časy: místní čas vybraných míst světa."));
    if (start.exitNow)
        return start.exitCode;

    const tarak::SystemClock clock;
    pasmar::TwndPasmar window(
        pasmar::PlaceListFile(pasmar::PlaceListFile::defaultPath(tarak::profiles::DataDirEnvironment::fromProcess())),
        clock, QTimeZone::systemTimeZone(),
        pasmar::PlaceCatalogue(QTimeZone::availableTimeZoneIds(), QLocale(QLocale::Czech, QLocale::CzechRepublic)));
    window.show();
    return app.exec();
}
