/*
 * Runs one chat session: a send echoes the user's text, answers a repeated sentence with a stock
 * reply, or else has the dictionary routine reply and then carries out the command it returns (a
 * joke, the shutdown dialog, blinking the lock keys, the CD tray). A one-second tick keeps the
 * conversation clock and, when wake-up is on, writes idle prompts. ConversationState links the
 * paths: EngineBusy pauses idle counting during a send, any user activity zeroes IdleSeconds, and
 * CurrentSentence holds the normalised text only while a send runs, which is when NapisVtip reads
 * it. All visible and system effects go through the injected Context.
 */
#include "engine/conversation.h"

#include "app/file_error.h"
#include "engine/jokes.h"
#include "engine/send_cycle.h"
#include "io/error.h"
#include "io/files.h"
#include "text/cp1250.h"

#include <algorithm>

namespace tarak::engine {

using text::w1250;

// index must lie in 0..5; writePrompt keeps it there by wrapping past 5 back to 0.
std::string idlePrompt(int index, bool male)
{
    static const std::array<std::string, 6> masculine = {w1250("Nespi !!!"),
        w1250("Jestli chceš spát, tak jsi jdi lehnout do postele."), w1250("Zase spíš ?"),
        w1250("Neměl bys tak dlouho přemýšlet, protože se ti už kouří z hlavy."), w1250("Budíček !!!"),
        w1250("Pokud jsi tak unavený, že už neudržíš otevřené oči, tak si dej kafíčko.")};
    // The feminine set reuses the gender-neutral entries and differs only at 3 and 5.
    static const std::array<std::string, 6> feminine = {masculine[0], masculine[1], masculine[2],
        w1250("Neměla bys tak dlouho přemýšlet, protože se ti už kouří z hlavy."), masculine[4],
        w1250("Pokud jsi tak unavená, že už neudržíš otevřené oči, tak si dej kafíčko.")};
    return (male ? masculine : feminine)[std::size_t(index)];
}

Conversation::Conversation(Context context) : m_context(std::move(context)) {}

bool Conversation::BitBtnWithColor1Click(std::string_view raw)
{
    // Empty input does nothing: no echo, no state change, and it returns false.
    if (raw.empty())
        return false;
    auto& s = m_state;
    auto& fx = m_context.effects;
    Transcript& transcript = m_context.transcript;
    const auto& settings = m_context.settings;

    // EngineBusy stays set for the whole send, so the tick neither counts idle seconds nor prompts
    // in the middle of a reply.
    s.EngineBusy = true;
    fx.sendStarted();
    transcript.TranscriptWriter(echoText(raw), LineKind::User);
    fx.repaintTranscript();

    // The raw text is compared, before normalisation, so only a byte-identical resend counts as a
    // repetition.
    const bool repetition = raw == s.PreviousSentence;
    if (repetition) {
        auto& picks = m_memory.picks;
        // The draw never repeats the last stock reply: with last 1, a draw of 1 becomes 2; with
        // last 2, a draw of 2 wraps to 0. promptMemory is also the value writePrompt avoids.
        int index = m_context.random.below(3);
        if (index == picks.promptMemory)
            index = index + 1 > 2 ? 0 : index + 1;
        picks.promptMemory = index;
        transcript.TranscriptWriter(repetitionReplies()[std::size_t(index)], LineKind::Computer);
        fx.scrollToEnd();
    }
    s.PreviousSentence = raw;

    if (settings.Auticko) {
        const int lines = int(transcript.size());
        // The panel's top follows the transcript length: 5 lines give 16*5+80 = 160, and from 13
        // lines on it stays at 271.
        fx.startCar(lines > 12 ? 271 : 16 * lines + 80);
    }
    // Each send allows up to four idle prompts again.
    s.IdlePromptCount = 0;
    s.CurrentSentence = text::normalise(raw);
    // This is decided before CurrentSentence is cleared below.
    const bool konec = s.CurrentSentence == "konec";
    fx.clearInput();  // the window's change handler plays the key sound
    if (settings.PouzivatZvuky && settings.Auticko)
        fx.playSound("zvuky/auto.wav");

    // A repeated sentence gets only the stock reply, not a dictionary reply.
    if (!repetition)
        CteniSlovniku();
    ++s.SentenceCount;
    // The window is asked to close, but the cleanup below still runs, so the state ends idle.
    if (konec)
        fx.closeMainWindow();

    s.CurrentSentence.clear();
    s.EngineBusy = false;
    s.IdleSeconds = 0;
    fx.sendFinished();
    return konec;
}

void Conversation::CteniSlovniku()
{
    // The command is run only after the reply is in the transcript, and the scroll comes last so
    // that lines written by the command (a joke) are shown.
    const auto outcome = engine::CteniSlovniku(m_context.dictionary, m_state.CurrentSentence,
        m_context.settings.PohlaviUzivatele, m_memory, m_context.random, m_context.transcript);
    runCommand(outcome.command);
    m_context.effects.scrollToEnd();
}

void Conversation::runCommand(Command command)
{
    auto& actions = m_context.actions;
    switch (command) {
    case Command::None:
        break;
    case Command::NapisVtip:
        NapisVtip();
        break;
    case Command::VypniPocitac: {
        const std::string notice = w1250("Tak jo, otevírám dialog pro ukončení Windows...");
        // The reply line just written is replaced by the notice. The recorded copy carries the "P:
        // " prefix.
        m_context.transcript.replaceLastLine(notice);
        m_context.transcript.recordLine("P: " + notice);
        // The pause is longer when the car animation is on.
        actions.wait(m_context.settings.Auticko ? 2000 : 500);
        actions.showShutdownDialog();
        break;
    }
    case Command::Zablikej:
        zablikej();
        break;
    case Command::OtevriMechaniku:
        actions.openTray();
        break;
    case Command::ZavriMechaniku:
        actions.closeTray();
        break;
    }
}

// Two rounds of a NumLock, CapsLock, ScrollLock chase, with eight waits of 500 in all. Whatever
// the lights were before, it ends with only NumLock on.
void Conversation::zablikej()
{
    auto& a = m_context.actions;
    auto set = [&a](bool num, bool caps, bool scroll) {
        a.setLockKey(LockKey::NumLock, num);
        a.setLockKey(LockKey::CapsLock, caps);
        a.setLockKey(LockKey::ScrollLock, scroll);
    };
    for (int round = 0; round < 2; ++round) {
        a.setLockKey(LockKey::NumLock, false);
        a.wait(500);
        set(true, false, false);
        a.wait(500);
        set(false, true, false);
        a.wait(500);
        set(false, false, true);
        a.wait(500);
        set(true, false, false);
    }
}

void Conversation::NapisVtip()
{
    auto& s = m_state;
    Transcript& transcript = m_context.transcript;
    s.EngineBusy = true;
    const std::string digits = requestedJokeDigits(s.CurrentSentence);
    const auto path = m_context.programFolder / "vtipy.txt";

    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        const std::string notice = w1250(":: Protože soubor s vtipy neexistuje, nemůže být napsán vtip ::");
        transcript.writeLine(notice, LineKind::Computer, notice);
        return;
    }
    std::string bytes;
    // A read failure is mapped from errno to an I/O result, and the error box appears only when
    // Chyba returns a report.
    if (const int error = io::readFileErrno(path, bytes)) {
        if (const auto report = app::Chyba(app::ioResultFromErrno(error, false), "vtipy.txt"))
            m_context.effects.showFileError(report->caption, report->text);
        return;
    }
    const JokeFile jokes(std::move(bytes));

    int number = 0;
    if (digits.empty()) {
        // A draw of 0 is raised to 1, so jokes are numbered from 1.
        number = std::max(1, m_context.random.below(jokes.count() + 1));
    } else {
        const auto requested = jokeNumber(digits);
        if (!requested)
            throw Error(w1250("„") + digits + w1250("“ není platné celé číslo."));
        // A number past the count replaces the last reply line instead of writing a joke.
        if (*requested > jokes.count()) {
            transcript.replaceLastLine(w1250("Tolik vtipů bohužel neznám !"));
            return;
        }
        number = *requested;
    }
    // A number with no joke writes nothing.
    if (const auto lines = jokes.joke(number))
        for (const auto& line : *lines)
            transcript.TranscriptWriter(line, LineKind::Computer);
    s.CurrentSentence.clear();
    s.EngineBusy = false;
    s.IdleSeconds = 0;
}

void Conversation::tmrDobaRozhovoruTimer()
{
    auto& s = m_state;
    // The clock carries over in one tick: at 0:59:59 the next tick gives 1:00:00. It keeps running
    // while the engine is busy.
    if (++s.ConversationSeconds == 60) {
        ++s.ConversationMinutes;
        s.ConversationSeconds = 0;
    }
    if (s.ConversationMinutes == 60) {
        ++s.ConversationHours;
        s.ConversationMinutes = 0;
    }
    if (!m_context.settings.ZapnoutProbouzeni || s.EngineBusy)
        return;
    ++s.IdleSeconds;
    // The test is an equality, and writePrompt zeroes IdleSeconds, so a prompt comes every
    // threshold seconds, at most four times between sends. A threshold of 0 never matches, because
    // the count is at least 1 after the increment.
    if (s.IdleSeconds == m_context.settings.PocetSekundDoProbouzeni && s.IdlePromptCount < 4)
        writePrompt();
}

void Conversation::writePrompt()
{
    auto& s = m_state;
    auto& picks = m_memory.picks;
    ++s.IdlePromptCount;
    s.IdleSeconds = 0;
    const bool male = profiles::isMale(m_context.settings);
    drawAvoidingLast(6, picks.critiqueMemory, picks.promptMemory, m_context.random);
    std::string prompt = idlePrompt(picks.critiqueMemory, male);

    Transcript& transcript = m_context.transcript;
    const auto& lines = transcript.lines();
    // If the drawn prompt is among the last seven lines, the code steps to the next one (4→5→0…)
    // up to five times. That tries every other prompt; if all of them are recent, the fifth step's
    // prompt is kept.
    if (lines.size() > 6) {
        for (int step = 0; step < 5 && std::find(lines.end() - 7, lines.end(), prompt) != lines.end(); ++step) {
            picks.critiqueMemory = picks.critiqueMemory + 1 > 5 ? 0 : picks.critiqueMemory + 1;
            prompt = idlePrompt(picks.critiqueMemory, male);
        }
    }
    transcript.writeLine(prompt, LineKind::Computer, "P: " + prompt);
    m_context.effects.scrollToEnd();
}

void Conversation::editVetyChange()
{
    // The input is also emptied during a send, so this plays there too.
    if (m_context.settings.PouzivatZvuky)
        m_context.effects.playSound("zvuky/klep.wav");
    m_state.IdleSeconds = 0;
}

void Conversation::resetForNewUser()
{
    // PreviousSentence, IdlePromptCount and EngineBusy are left as they are.
    auto& s = m_state;
    s.SentenceCount = 0;
    s.ConversationHours = s.ConversationMinutes = s.ConversationSeconds = 0;
    s.IdleSeconds = 0;
}

}  // namespace tarak::engine
