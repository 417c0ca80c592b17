#pragma once

#include "messages.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace tarak::plugins {

/// The main window of a plugin: Escape closes it wherever the focus is, as in
/// tarak's own windows, and its messages go through `messages` (nullptr: real boxes).
class PluginWindow : public QWidget {
public:
    explicit PluginWindow(Messages* messages = nullptr, QWidget* parent = nullptr);
    ~PluginWindow() override;

protected:
    Messages& messages() const { return *m_messages; }
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Messages> m_ownMessages;
    Messages* m_messages = nullptr;
};

/// A label beside an input box that names what is wrong with it, in red.
QLabel* fieldErrorLabel(const char* objectName, QWidget* parent);

}  // namespace tarak::plugins
