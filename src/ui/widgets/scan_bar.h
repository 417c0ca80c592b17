#pragma once

#include <QWidget>

namespace tarak::ui {

/// A bar of seven segments lit up to its position (0..6); -1 is dark.
class ScanBar : public QWidget {
public:
    explicit ScanBar(QWidget* parent = nullptr);

    int position() const { return m_position; }
    void setPosition(int position);

    QSize sizeHint() const override { return {60, 10}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_position = -1;
};

}  // namespace tarak::ui
