#pragma once

#include <QString>

class QWidget;

namespace kartot {

/// The caption of the program's own notices and error boxes.
inline const QString kApplicationTitle = QStringLiteral("Kartot");

/// The message boxes and file dialogs of the address book, behind an
/// interface so that tests can see what would have been shown and answer it
/// without a modal window waiting for a click.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// An input mistake: exclamation icon, caption `title`.
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;

    /// A notice: a plain box captioned with the application's title; `details`
    /// (when given) can be unfolded under the text.
    virtual void notice(QWidget* parent, const QString& text, const QString& details = {}) = 0;

    /// A failure that stopped a step: stop icon, captioned with the application's title.
    virtual void error(QWidget* parent, const QString& text) = 0;

    /// A question with the answers Ano and Ne (Ne is the default); true for Ano.
    virtual bool question(QWidget* parent, const QString& title, const QString& text) = 0;

    /// The file to read, or nothing when the user cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& filter) = 0;

    /// The file to write, or nothing when the user cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                 const QString& filter) = 0;
};

/// The real boxes and dialogs, modal over `parent`.
class MessageBoxDialogs final : public Dialogs {
public:
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    void notice(QWidget* parent, const QString& text, const QString& details = {}) override;
    void error(QWidget* parent, const QString& text) override;
    bool question(QWidget* parent, const QString& title, const QString& text) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                         const QString& filter) override;
};

}  // namespace kartot
