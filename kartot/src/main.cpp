#include "windows/twnd_hlavni.h"

#include <QApplication>
#include <QDir>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kartot"));

    // The contacts live beside the program, wherever it was installed.
    const QString dataFile = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data.txt"));
    kartot::TwndHlavni window(dataFile, QLocale::system());
    window.show();
    return app.exec();
}
