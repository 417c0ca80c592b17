#pragma once

#include <QPushButton>

namespace tarak::ui {

/// A push button with a small light in its left part.
class LightButton : public QPushButton {
public:
    explicit LightButton(const QString& text, QWidget* parent = nullptr);

    bool ledActive() const { return m_ledActive; }
    void setLedActive(bool active);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_ledActive = false;
};

}  // namespace tarak::ui
