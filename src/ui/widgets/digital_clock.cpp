/*
 * Draws a time of day as large bold monospace digits on a near-black framed box; showTime stores
 * the time and asks for a repaint, and paintEvent formats it at the widget's height.
 */
#include "widgets/digital_clock.h"

#include <QPainter>

namespace tarak::ui {

DigitalClock::DigitalClock(QWidget* parent) : QWidget(parent) {}

void DigitalClock::showTime(const QTime& time)
{
    m_time = time;
    update();
}

void DigitalClock::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(8, 8, 10));
    p.setPen(QColor(60, 60, 66));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(height() - 5);
    font.setBold(true);
    p.setFont(font);
    // Colons show only on even seconds, so a caller updating every second makes them blink; an
    // unset or invalid time shows dashes instead.
    const bool separators = m_time.isValid() && m_time.second() % 2 == 0;
    const QString text = m_time.isValid()
        ? m_time.toString(separators ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh mm ss"))
        : QStringLiteral("--:--:--");
    p.setPen(QColor(235, 240, 255));
    p.drawText(rect(), Qt::AlignCenter, text);
}

}  // namespace tarak::ui
