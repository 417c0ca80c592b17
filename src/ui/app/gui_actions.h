#pragma once

#include "engine/system_actions.h"

class QWidget;

namespace tarak::ui {

/// The dictionary's commands on the desktop: the shut-down dialog asks
/// systemd-logind, the lock keys go through X, the CD tray through the
/// drive, and waits keep the window responsive.
class GuiActions final : public engine::SystemActions {
public:
    explicit GuiActions(QWidget* window) : m_window(window) {}

    void showShutdownDialog() override;
    void setLockKey(engine::LockKey key, bool on) override;
    void openTray() override;
    void closeTray() override;
    void wait(int milliseconds) override;

private:
    QWidget* m_window;
};

}  // namespace tarak::ui
