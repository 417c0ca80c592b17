/*
 * Answers --version and --help before any QApplication exists, so those need no display. Otherwise
 * it builds the application, then the report window with the built-in maker details, the desktop
 * mail sender and this system's facts, and runs the event loop.
 */
#include "maker/maker.h"
#include "platform/mail.h"
#include "plugin_app.h"
#include "windows/twnd_hlasar.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const auto answered = tarak::plugins::answerCommandLine(
            argc, argv, "hlasar", "Hlášení chyb: popis chyby programu Tarak pro jeho autora."))
        return *answered;
    QApplication app(argc, argv);
    tarak::plugins::preparePlugin(app, QStringLiteral("hlasar"));

    tarak::platform::DesktopMailSender mail;
    hlasar::TwndHlasar window(tarak::maker::builtIn(), mail, hlasar::SystemFacts::ofThisSystem());
    window.show();
    return app.exec();
}
