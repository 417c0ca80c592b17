/*
 * Keeps the input line's select-on-focus rule and lets text typed elsewhere land at its end.
 */
#include "app/input_line.h"

#include <QFocusEvent>
#include <QTimer>

namespace tarak::ui {

void InputLine::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Deferred to the event loop so it runs once the focus change has finished.
    if (event->reason() != Qt::MouseFocusReason && !m_appending)
        QTimer::singleShot(0, this, [this] { selectAll(); });
}

void InputLine::appendTyped(const QString& typed)
{
    // Suppresses the select-all while focusing, so appended text is not marked for replacement;
    // "Ahoj" plus "x" becomes "Ahojx" with the cursor at 5.
    m_appending = true;
    setFocus(Qt::OtherFocusReason);
    m_appending = false;
    setText(text() + typed);
    deselect();
    setCursorPosition(int(text().size()));
}

}  // namespace tarak::ui
