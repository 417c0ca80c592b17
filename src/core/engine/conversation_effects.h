#pragma once

#include <string_view>

namespace tarak::engine {

/// The visible and audible accompaniment of a conversation, filled in by the
/// main window; the console and the tests leave it empty.
class ConversationEffects {
public:
    virtual ~ConversationEffects() = default;

    /// A send began: both status lights yellow, the send button's light off
    /// and its blinking stopped, the scan bars run.
    virtual void sendStarted() {}
    /// The echo is in the transcript: show it at once.
    virtual void repaintTranscript() {}
    /// The car panel appears at `top` and its animation runs once.
    virtual void startCar(int /*top*/) {}
    /// The input line is emptied.
    virtual void clearInput() {}
    /// Plays a sound file of the program folder ("zvuky/klep.wav") when it
    /// exists; a new sound cuts off the one playing.
    virtual void playSound(std::string_view /*relativePath*/) {}
    /// The transcript scrolls to its last line.
    virtual void scrollToEnd() {}
    /// The sentence was "konec": the main window closes.
    virtual void closeMainWindow() {}
    /// A send ended: the blinking restarts, the lights turn green, the input
    /// line gets the focus.
    virtual void sendFinished() {}
    /// A file could not be opened: the error box with its caption and text
    /// (Windows-1250).
    virtual void showFileError(std::string_view /*caption*/, std::string_view /*text*/) {}
};

}  // namespace tarak::engine
