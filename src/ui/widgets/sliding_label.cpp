/*
 * Slides the label into place with a property animation on pos, then calls the stored handler.
 */
#include "widgets/sliding_label.h"

namespace tarak::ui {

SlidingLabel::SlidingLabel(const QString& text, From from, QWidget* parent) : QLabel(text, parent), m_from(from) {}

void SlidingLabel::appear()
{
    // A running slide is stopped first; the QPointer turns null once a finished animation has
    // deleted itself.
    if (m_animation)
        m_animation->stop();
    const QPoint place = pos();
    // The start lies just outside the parent's left or top edge, and the other coordinate stays
    // the same.
    const QPoint start = m_from == From::Left ? QPoint(-width(), place.y()) : QPoint(place.x(), -height());
    show();
    auto* animation = new QPropertyAnimation(this, "pos", this);
    animation->setDuration(450);
    animation->setStartValue(start);
    animation->setEndValue(place);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(animation, &QPropertyAnimation::finished, this, [this] {
        // The handler is read when the slide ends, so one set after appear still runs.
        if (m_appeared)
            m_appeared();
    });
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace tarak::ui
