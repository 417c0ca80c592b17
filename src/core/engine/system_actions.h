#pragma once

namespace tarak::engine {

enum class LockKey { NumLock, CapsLock, ScrollLock };

/// What the dictionary's commands ask of the computer. The desktop build
/// talks to the system; tests record the calls.
class SystemActions {
public:
    virtual ~SystemActions() = default;

    /// The system's shut-down dialog; returns when the user has chosen.
    virtual void showShutdownDialog() = 0;
    /// Switches a lock key (and its light) on or off.
    virtual void setLockKey(LockKey key, bool on) = 0;
    /// Opens / closes the CD drive's tray; throws tarak::Error with the
    /// system's reason when the drive cannot be used.
    virtual void openTray() = 0;
    virtual void closeTray() = 0;
    /// Waits while the program stays responsive (window events are handled).
    virtual void wait(int milliseconds) = 0;
};

}  // namespace tarak::engine
