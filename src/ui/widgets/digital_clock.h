#pragma once

#include <QTime>
#include <QWidget>

namespace tarak::ui {

/// The time of day in lit segments, white on black, with blinking separators.
class DigitalClock : public QWidget {
public:
    explicit DigitalClock(QWidget* parent = nullptr);

    void showTime(const QTime& time);
    QSize sizeHint() const override { return {86, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTime m_time;
};

}  // namespace tarak::ui
