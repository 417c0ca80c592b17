#pragma once

#include <QVariantAnimation>
#include <QWidget>

#include <functional>

namespace tarak::ui {

/// A strip on which a little car drives across once; it hides itself when
/// the car has left.
class CarPanel : public QWidget {
public:
    explicit CarPanel(QWidget* parent = nullptr);

    void run();
    bool running() const { return m_animation.state() == QAbstractAnimation::Running; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation m_animation;
    double m_x = -40;
};

}  // namespace tarak::ui
