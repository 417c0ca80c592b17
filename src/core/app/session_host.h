#pragma once

#include "engine/conversation_effects.h"
#include "profiles/profile_settings.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace tarak::app {

/// The kinds of message boxes the session shows.
enum class MessageKind {
    Error,    ///< stop icon: failures
    Warning,  ///< exclamation icon: input mistakes
    Plain,    ///< a plain box under the application title "Tarak"
    Information,  ///< information icon: a step done ("Zpráva odeslána")
};

/// Where the main window stands and how loud the player is, for saving.
struct WindowPlacement {
    int left = 65;
    int top = 92;
    int volume = 0;
};

/// What a session asks of the window that shows it (or of the console). Texts
/// are Windows-1250.
class SessionHost : public engine::ConversationEffects {
public:
    virtual void showMessage(MessageKind kind, std::string_view caption, std::string_view text) = 0;

    /// The settings of the profile that signed in: window position, colours,
    /// the hint text of the input line, menu style, volume (when `fromFile`).
    virtual void applySettings(const profiles::ProfileSettings& /*settings*/, bool /*fromFile*/) {}
    /// The window's position and the volume slider now; nothing without a
    /// window (the values read at sign-in are then written back).
    virtual std::optional<WindowPlacement> currentPlacement() const { return std::nullopt; }

    virtual void setWindowEnabled(bool /*enabled*/) {}
    /// Side lights: red while nobody is signed in, green in a session.
    virtual void setLightsGreen(bool /*green*/) {}
    /// The date line's texts; `appear` lets the captions slide in.
    virtual void setDateLine(std::string_view /*date*/, std::string_view /*nameDay*/) {}
    virtual void showDateLine() {}
    virtual void focusInput() {}

    /// Music at the start of a session and its stop at the end.
    virtual void startMusic(const std::filesystem::path& /*file*/) {}
    virtual void stopMusic() {}
    /// The music lamp turns yellow when the loaded music stopped playing.
    virtual void checkMusicLamp() {}
    /// Keeps the screen saver away during the session (or lets it back).
    virtual void inhibitScreenSaver(bool /*inhibit*/) {}
};

}  // namespace tarak::app
