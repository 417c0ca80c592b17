#include "widgets/car_panel.h"

#include <QPainter>
#include <QPainterPath>

namespace tarak::ui {

CarPanel::CarPanel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(15);
    m_animation.setDuration(1600);
    QObject::connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_x = v.toDouble();
        update();
    });
    QObject::connect(&m_animation, &QVariantAnimation::finished, this, [this] { hide(); });
    hide();
}

void CarPanel::run()
{
    m_animation.stop();
    // Shown first: whoever places the strip gives it its width then.
    show();
    raise();
    m_animation.setStartValue(-40.0);
    m_animation.setEndValue(double(width()) + 10);
    m_animation.start();
}

void CarPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const double h = height();
    QPainterPath body;
    body.addRoundedRect(QRectF(m_x, h * 0.35, 34, h * 0.4), 3, 3);
    body.addRoundedRect(QRectF(m_x + 8, h * 0.08, 16, h * 0.35), 3, 3);
    p.fillPath(body, QColor(200, 40, 40));
    p.setBrush(QColor(20, 20, 20));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(m_x + 8, h * 0.78), h * 0.18, h * 0.18);
    p.drawEllipse(QPointF(m_x + 26, h * 0.78), h * 0.18, h * 0.18);
}

}  // namespace tarak::ui
