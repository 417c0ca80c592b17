/*
 * When answerCommandLine yields an exit code the program ends with it before a QApplication
 * exists; otherwise the prepared app shows the download-time window until its event loop ends.
 */
#include "plugin_app.h"
#include "windows/twnd_stahomer.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const auto answered = tarak::plugins::answerCommandLine(
            argc, argv, "stahomer", "Výpočet doby stahování: jak dlouho potrvá stáhnout soubor."))
        return *answered;
    QApplication app(argc, argv);
    tarak::plugins::preparePlugin(app, QStringLiteral("stahomer"));

    stahomer::TwndStahomer window;
    window.show();
    return app.exec();
}
