#pragma once

#include <QWidget>

namespace tarak::ui {

/// Three lights in a row or column (red, yellow, green); one of them is lit.
class TriLed : public QWidget {
public:
    enum class State { Red, Yellow, Green };

    explicit TriLed(Qt::Orientation orientation, QWidget* parent = nullptr);

    State state() const { return m_state; }
    void setState(State state);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation m_orientation;
    State m_state = State::Red;
};

}  // namespace tarak::ui
