/*
 * Converts between the core's Windows-1250 text and QString, and shows real message boxes. show is
 * showDetailed with empty details. Every box is modal, has only an Ok button, and carries the icon
 * matching its kind.
 */
#include "app/message_presenter.h"

#include "text/cp1250.h"

#include <QMessageBox>

namespace tarak::ui {

// Core text passes through UTF-8 on its way into a QString; toCore runs the same route the other
// way.
QString fromCore(std::string_view cp1250) { return QString::fromStdString(text::toUtf8(cp1250)); }

std::string toCore(const QString& text) { return text::fromUtf8Lossy(text.toStdString()); }

void BoxPresenter::show(QWidget* parent, app::MessageKind kind, const QString& caption, const QString& text)
{
    showDetailed(parent, kind, caption, text, QString());
}

void BoxPresenter::showDetailed(QWidget* parent, app::MessageKind kind, const QString& caption, const QString& text,
    const QString& details)
{
    QMessageBox box(parent);
    // An empty caption falls back to the program's name.
    box.setWindowTitle(caption.isEmpty() ? QStringLiteral("Tarak") : caption);
    box.setText(text);
    switch (kind) {
    case app::MessageKind::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case app::MessageKind::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case app::MessageKind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case app::MessageKind::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    // An empty string leaves the box without a details section.
    box.setDetailedText(details);
    // exec blocks in a local event loop until the user dismisses the box.
    box.exec();
}

}  // namespace tarak::ui
