#pragma once

#include "engine/conversation_effects.h"
#include "engine/dictionary.h"
#include "engine/reply.h"
#include "engine/system_actions.h"
#include "engine/transcript.h"
#include "io/random.h"
#include "profiles/profile_settings.h"

#include <filesystem>
#include <string>

namespace tarak::engine {

/// The conversation's part of the session state.
struct ConversationState {
    std::string CurrentSentence;   ///< the normalised sentence while a send runs
    std::string PreviousSentence;  ///< the raw text last sent; survives a change of user
    int SentenceCount = 0;
    int ConversationHours = 0;
    int ConversationMinutes = 0;
    int ConversationSeconds = 0;
    int IdleSeconds = 0;
    int IdlePromptCount = 0;
    bool EngineBusy = false;
};

/// The wake-up prompts by index, in the form for the user's gender.
std::string idlePrompt(int index, bool male);

/// A conversation as the main window and the console drive it: the send
/// cycle, the dictionary's reply and its commands, jokes, the conversation
/// clock and the idle prompts. Failures that end a step (a record that
/// cannot be written, a CD drive that cannot be opened, a joke number that
/// does not convert) are thrown as tarak::Error and leave the state as it
/// stood at that step.
class Conversation {
public:
    struct Context {
        const Dictionary& dictionary;
        Transcript& transcript;
        Random& random;
        const profiles::ProfileSettings& settings;
        std::filesystem::path programFolder;
        SystemActions& actions;
        ConversationEffects& effects;
    };

    explicit Conversation(Context context);

    ConversationState& state() { return m_state; }
    const ConversationState& state() const { return m_state; }
    EngineMemory& memory() { return m_memory; }

    /// The send cycle for the text of the input line. Returns whether the
    /// sentence was "konec" (the window is then asked to close).
    bool BitBtnWithColor1Click(std::string_view raw);

    /// The dictionary's reply to CurrentSentence, then its command.
    void CteniSlovniku();

    /// Writes a joke from vtipy.txt: the number asked for in CurrentSentence,
    /// or a random one.
    void NapisVtip();

    /// The one-second tick: conversation clock, idle count, wake-up prompts.
    void tmrDobaRozhovoruTimer();

    /// The input line's text changed (typing, emptying).
    void editVetyChange();
    /// Any sign of the user (mouse move, key, activation): the idle count restarts.
    void restartIdleCount() { m_state.IdleSeconds = 0; }
    /// Windows that pause the idle count set this while they are open.
    void setEngineBusy(bool busy) { m_state.EngineBusy = busy; }

    /// A new user signs in: clock and sentence count start again.
    void resetForNewUser();

private:
    void runCommand(Command command);
    void writePrompt();
    void zablikej();

    Context m_context;
    ConversationState m_state;
    EngineMemory m_memory;
};

}  // namespace tarak::engine
