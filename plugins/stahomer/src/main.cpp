#include "plugin_app.h"
#include "windows/twnd_stahomer.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const auto start = tarak::plugins::startPlugin(
        app, QStringLiteral("stahomer"), QStringLiteral("Výpočet doby stahování: jak dlouho potrvá stáhnout soubor."));
    if (start.exitNow)
        return start.exitCode;

    stahomer::TwndStahomer window;
    window.show();
    return app.exec();
}
