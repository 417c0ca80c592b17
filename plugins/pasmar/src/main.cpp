/*
 * Runs the world-clock plugin. When the framework answers the command line itself, the program
 * ends with that answer's code. Otherwise a window is built from the user's kept place list, the
 * system clock and zone, and a catalogue of every zone collated in Czech.
 */
#include "io/clock.h"
#include "places/place_catalogue.h"
#include "places/place_list_file.h"
#include "plugin_app.h"
#include "profiles/data_root.h"
#include "windows/twnd_pasmar.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const auto answered
        = tarak::plugins::answerCommandLine(argc, argv, "pasmar", "Světové časy: místní čas vybraných míst světa."))
        return *answered;
    QApplication app(argc, argv);
    tarak::plugins::preparePlugin(app, QStringLiteral("pasmar"));

    // Declared before the window, which keeps only a reference to it, so the clock is destroyed
    // after the window.
    const tarak::SystemClock clock;
    pasmar::TwndPasmar window(
        pasmar::PlaceListFile(pasmar::PlaceListFile::defaultPath(tarak::profiles::DataDirEnvironment::fromProcess())),
        clock, QTimeZone::systemTimeZone(),
        pasmar::PlaceCatalogue(QTimeZone::availableTimeZoneIds(), QLocale(QLocale::Czech, QLocale::CzechRepublic)));
    window.show();
    return app.exec();
}
