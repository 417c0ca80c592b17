#pragma once

#include <QPushButton>

namespace tarak::ui {

/// A push button with a small light in its left part.
class LightButton : public QPushButton {
public:
    explicit LightButton(const QString& text, QWidget* parent = nullptr);

    /// The style sheet rule that keeps the text clear of the light; whatever
    /// sheet the button gets ends with it.
    static inline const QString kRoomForTheLight = QStringLiteral("QPushButton { padding-left: 18px; }");

    bool ledActive() const { return m_ledActive; }
    void setLedActive(bool active);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_ledActive = false;
};

}  // namespace tarak::ui
