#pragma once

#include "app/session_host.h"

#include <QString>

class QWidget;

namespace tarak::ui {

/// Shows the program's message boxes. Windows take it as a parameter, so
/// tests can answer in advance and record what would have been shown.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    /// Caption and text are UTF-8 QStrings; a plain box's caption is "Tarak".
    virtual void show(QWidget* parent, app::MessageKind kind, const QString& caption, const QString& text) = 0;
    /// A box whose `details` stay folded away until the user asks for them,
    /// so that a long report never makes the box taller than the screen.
    virtual void showDetailed(QWidget* parent, app::MessageKind kind, const QString& caption, const QString& text,
        const QString& details)
    {
        (void)details;
        show(parent, kind, caption, text);
    }
};

/// Real message boxes with the icon of their kind.
class BoxPresenter final : public MessagePresenter {
public:
    void show(QWidget* parent, app::MessageKind kind, const QString& caption, const QString& text) override;
    void showDetailed(QWidget* parent, app::MessageKind kind, const QString& caption, const QString& text,
        const QString& details) override;
};

/// Windows-1250 text of the core as shown in a window.
QString fromCore(std::string_view cp1250);
/// A window's text as the core keeps it.
std::string toCore(const QString& text);

}  // namespace tarak::ui
