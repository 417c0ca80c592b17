#pragma once

#include <QString>

class QWidget;

namespace kartot {

/// The caption of the program's own notices and error boxes.
inline const QString kApplicationTitle = QStringLiteral("Kartot");

/// The message boxes of the address book, behind an interface so that tests
/// can see what would have been shown without a modal box waiting for a click.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// An input mistake: exclamation icon, caption `title`.
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;

    /// A notice: a plain box captioned with the application's title.
    virtual void notice(QWidget* parent, const QString& text) = 0;

    /// A failure that stopped a step: stop icon, captioned with the application's title.
    virtual void error(QWidget* parent, const QString& text) = 0;
};

/// The real boxes, modal over `parent`.
class MessageBoxDialogs final : public Dialogs {
public:
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    void notice(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
};

}  // namespace kartot
