/*
 * Draws the strip's three button icons at run time. The helper drawn prepares a transparent
 * 16-pixel pixmap with antialiasing and a dark 1-pixel outline pen, hands the painter to each
 * icon's lambda, and wraps the result in a QIcon.
 */
#include "widgets/music_strip_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace tarak::ui {

namespace {

constexpr int kSize = 16;

QIcon drawn(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 24), 1));
    draw(p);
    return QIcon(pixmap);
}

}  // namespace

QIcon playIcon()
{
    return drawn([](QPainter& p) {
        QPainterPath triangle;
        // Half-pixel coordinates put the 1-pixel outline on pixel centres, so antialiasing keeps
        // it sharp; the stop square does the same.
        triangle.moveTo(4, 2.5);
        triangle.lineTo(13, 8);
        triangle.lineTo(4, 13.5);
        triangle.closeSubpath();
        p.setBrush(QColor(40, 170, 60));
        p.drawPath(triangle);
    });
}

QIcon stopIcon()
{
    return drawn([](QPainter& p) {
        p.setBrush(QColor(40, 60, 170));
        p.drawRect(QRectF(3.5, 3.5, 9, 9));
    });
}

QIcon openIcon()
{
    return drawn([](QPainter& p) {
        p.setBrush(QColor(225, 190, 70));
        QPainterPath folder;
        folder.moveTo(1.5, 4.5);
        folder.lineTo(6, 4.5);
        folder.lineTo(7.5, 6);
        folder.lineTo(14.5, 6);
        folder.lineTo(14.5, 13.5);
        folder.lineTo(1.5, 13.5);
        folder.closeSubpath();
        p.drawPath(folder);
        // The lighter front panel covers the lower part of the folder's back, leaving the tab and
        // the top strip darker.
        p.setBrush(QColor(245, 215, 110));
        p.drawRect(QRectF(1.5, 8, 13, 5.5));
    });
}

}  // namespace tarak::ui
