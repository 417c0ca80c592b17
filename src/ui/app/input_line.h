#pragma once

#include <QLineEdit>

namespace tarak::ui {

/// editVety: selects its whole text when it gets the focus other than by a
/// mouse click, so that typing replaces the inviting text.
class InputLine : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    /// Appends typed text at the end and takes the focus (typing into the transcript).
    void appendTyped(const QString& typed);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_appending = false;
};

}  // namespace tarak::ui
