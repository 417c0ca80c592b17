/*
 * Puts a status light on a push button: the button paints itself as usual, then a 6-pixel dot is
 * drawn over its left edge in bright or dim green.
 */
#include "widgets/light_button.h"

#include <QPainter>

namespace tarak::ui {

LightButton::LightButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void LightButton::setLedActive(bool active)
{
    // An unchanged state returns without scheduling a repaint.
    if (m_ledActive == active)
        return;
    m_ledActive = active;
    update();
}

void LightButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF led(7, height() / 2.0 - 3, 6, 6);
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(m_ledActive ? QColor(80, 255, 80) : QColor(30, 70, 30));
    p.drawEllipse(led);
}

}  // namespace tarak::ui
