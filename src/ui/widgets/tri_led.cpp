/*
 * Paints three round lights along the widget's length: the one matching the state is bright and
 * the others are darkened. setState repaints only when the state changes.
 */
#include "widgets/tri_led.h"

#include <QPainter>
#include <QRadialGradient>

namespace tarak::ui {

TriLed::TriLed(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), m_orientation(orientation) {}

void TriLed::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    update();
}

QSize TriLed::sizeHint() const { return m_orientation == Qt::Vertical ? QSize(12, 40) : QSize(40, 12); }

void TriLed::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colours[3] = {QColor(230, 40, 40), QColor(240, 200, 40), QColor(40, 210, 70)};
    // The enum order Red, Yellow, Green indexes the colour table, so the two must stay in step.
    const int lit = int(m_state);
    const bool vertical = m_orientation == Qt::Vertical;
    const int step = (vertical ? height() : width()) / 3;
    // Each light gets a third of the length and fits the narrower side less 3 pixels. At the 40×12
    // hint, step is 13 and the diameter 9, with centres at 6.5, 19.5 and 32.5.
    const int d = std::min(vertical ? width() : height(), step) - 3;
    for (int i = 0; i < 3; ++i) {
        const QPointF centre = vertical ? QPointF(width() / 2.0, step * i + step / 2.0)
                                        : QPointF(step * i + step / 2.0, height() / 2.0);
        QColor c = colours[i];
        if (i != lit)
            c = c.darker(350);
        // The gradient's centre sits up and to the left of the light's centre, which gives a
        // highlight.
        QRadialGradient glow(centre - QPointF(d / 6.0, d / 6.0), d / 1.4);
        glow.setColorAt(0, i == lit ? c.lighter(160) : c.lighter(120));
        glow.setColorAt(1, c);
        p.setBrush(glow);
        p.setPen(QPen(QColor(20, 20, 24), 1));
        p.drawEllipse(centre, d / 2.0, d / 2.0);
    }
}

}  // namespace tarak::ui
