// tarak-screenshot FILE [DELAY_MS]: saves the whole screen of the current
// display as a PNG, for looking at the program under Xvfb.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "Použití: tarak-screenshot SOUBOR.png [ČEKÁNÍ_MS]\n");
        return 2;
    }
    if (argc > 2)
        QThread::msleep(std::strtoul(argv[2], nullptr, 10));
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "tarak-screenshot: obrazovku nelze uložit\n");
        return 1;
    }
    return 0;
}
