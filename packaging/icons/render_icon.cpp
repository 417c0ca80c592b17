// tarak-render-icon SVG FOLDER NAME SIZE...: draws SVG at each SIZE into
// FOLDER/<SIZE>x<SIZE>/apps/NAME.png, the layout of an icon theme.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // It needs the SVG, the folder, the name and at least one size. Usage mistakes exit with 2,
    // and read or write failures exit with 1.
    if (argc < 5) {
        std::fprintf(stderr, "Použití: tarak-render-icon OBRÁZEK.svg SLOŽKA JMÉNO VELIKOST...\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "tarak-render-icon: %s nelze přečíst\n", argv[1]);
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        // atoi gives 0 for non-numeric text, so such an argument is refused here too. Images for
        // sizes earlier on the command line are already on disk.
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "tarak-render-icon: špatná velikost %s\n", argv[i]);
            return 2;
        }
        // The transparent fill keeps areas the SVG leaves unpainted clear. render scales the
        // drawing to fill the whole square.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        // The painter is ended before the image is saved.
        painter.end();
        // For example, folder "out" and size 48 give "out/48x48/apps".
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        const QString file = folder + u'/' + QString::fromLocal8Bit(argv[3]) + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "tarak-render-icon: %s nelze zapsat\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
