#pragma once

#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>

#include <functional>

namespace tarak::ui {

/// A label that appears by sliding into its place from the left or from
/// above, and tells when it is there.
class SlidingLabel : public QLabel {
public:
    enum class From { Left, Top };

    SlidingLabel(const QString& text, From from, QWidget* parent = nullptr);

    /// Slides in from outside its place; appeared() follows.
    void appear();

    /// Connect to know when the label stands in its place.
    void onAppeared(std::function<void()> handler) { m_appeared = std::move(handler); }

private:
    From m_from;
    QPointer<QPropertyAnimation> m_animation;
    std::function<void()> m_appeared;
};

}  // namespace tarak::ui
