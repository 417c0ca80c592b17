#pragma once

// The questions the editor asks before it throws work away. Windows take
// them as a parameter, so tests answer in advance.

#include <QString>

class QWidget;

namespace upravce {

class Questions {
public:
    enum class Unsaved { Save, Discard, Cancel };

    virtual ~Questions() = default;
    /// "Uložit" / "Neukládat" / "Zrušit" for unsaved changes of `title`.
    virtual Unsaved unsavedChanges(QWidget* parent, const QString& title) = 0;
    /// Whether to write over a file that another program changed meanwhile.
    virtual bool overwriteChangedFile(QWidget* parent, const QString& file) = 0;
};

/// Real message boxes with Czech buttons.
class BoxQuestions final : public Questions {
public:
    Unsaved unsavedChanges(QWidget* parent, const QString& title) override;
    bool overwriteChangedFile(QWidget* parent, const QString& file) override;
};

}  // namespace upravce
