/*
 * Paints a bar of seven segments; setPosition stores the level and repaints.
 */
#include "widgets/scan_bar.h"

#include <QPainter>

namespace tarak::ui {

ScanBar::ScanBar(QWidget* parent) : QWidget(parent) {}

void ScanBar::setPosition(int position)
{
    m_position = position;
    update();
}

void ScanBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int segments = 7;
    const double w = double(width()) / segments;
    for (int i = 0; i < segments; ++i) {
        const QRectF r(i * w + 1, 1, w - 2, height() - 2);
        // Segment i lights when i <= position, so -1 leaves the bar dark and 6 or more lights
        // every segment. The green part falls by 10 per segment, from 200 to 140.
        const bool lit = i <= m_position;
        p.fillRect(r, lit ? QColor(90, 200 - i * 10, 255) : QColor(40, 44, 60));
    }
}

}  // namespace tarak::ui
