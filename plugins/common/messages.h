#pragma once

#include <QString>

class QWidget;

namespace tarak::plugins {

/// The message boxes of a plugin, behind an interface so that tests see what
/// would have been shown without a modal box waiting for a click.
class Messages {
public:
    virtual ~Messages() = default;

    /// A notice: information icon, caption `title`.
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    /// An input mistake: exclamation icon.
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
    /// A failure: stop icon; `details` can be unfolded under the text.
    virtual void error(QWidget* parent, const QString& title, const QString& text, const QString& details = {}) = 0;
};

/// Real message boxes, modal over `parent`.
class MessageBoxes final : public Messages {
public:
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    void error(QWidget* parent, const QString& title, const QString& text, const QString& details = {}) override;
};

}  // namespace tarak::plugins
