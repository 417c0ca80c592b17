/*
 * Gives each plugin window a message sink that lasts as long as the window, closes the window on
 * Escape, and builds the red labels that sit beside form inputs to name what is wrong.
 */
#include "plugin_window.h"

#include <QKeyEvent>
#include <QLabel>

namespace tarak::plugins {

PluginWindow::PluginWindow(Messages* messages, QWidget* parent)
    : QWidget(parent)
    , m_messages(messages)
{
    // With no sink given, the window creates and owns its own boxes, so messages() always has a
    // non-null sink to dereference.
    if (!m_messages) {
        m_ownMessages = std::make_unique<MessageBoxes>();
        m_messages = m_ownMessages.get();
    }
}

PluginWindow::~PluginWindow() = default;

void PluginWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape is handled here and not passed to the base class, so it closes the window whichever
    // child has focus.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QLabel* fieldErrorLabel(const char* objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x20));
    label->setPalette(palette);
    label->setWordWrap(true);
    return label;
}

}  // namespace tarak::plugins
