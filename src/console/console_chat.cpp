/*
 * Runs the chat in a terminal or on piped input: runConsole parses the options, then ConsoleChat
 * builds a Session around console versions of the message host and the system actions. run checks
 * and seeds the session, signs into a profile given by option or chosen from a list, then reads
 * one line at a time and sends it, with TranscriptPrinter printing new transcript lines after each
 * step. Message boxes and errors go to standard error as caption: text lines, the transcript to
 * standard output. Exit codes are 2 for wrong options, 1 when checks, sign-in or closing fail, and
 * 0 otherwise.
 */
#include "console/console_chat.h"

#include "app/login.h"
#include "app/session.h"
#include "console/line_input.h"
#include "io/clock.h"
#include "io/error.h"
#include "platform/cd_tray.h"
#include "platform/logind.h"
#include "platform/program_folder.h"
#include "profiles/data_root.h"
#include "text/cp1250.h"

#include <chrono>
#include <iostream>
#include <thread>

namespace tarak::console {

namespace {

using text::toUtf8;

/// Message boxes become lines on standard error: "caption: text".
void printMessage(std::string_view caption, std::string_view text)
{
    std::string body = toUtf8(text);
    // Removes the CR of every CR LF pair so message lines end in a bare LF; p then sits on the
    // kept LF, so the search resumes after it.
    for (std::size_t p = 0; (p = body.find("\r\n", p)) != std::string::npos;)
        body.erase(p, 1);
    std::cerr << toUtf8(caption) << ": " << body << std::endl;
}

class ConsoleHost final : public app::SessionHost {
public:
    void showMessage(app::MessageKind kind, std::string_view caption, std::string_view text) override
    {
        // A plain message without a caption is printed under Tarak; other kinds keep their caption
        // even when it is empty.
        printMessage(kind == app::MessageKind::Plain && caption.empty() ? "Tarak" : caption, text);
    }
    void showFileError(std::string_view caption, std::string_view text) override { printMessage(caption, text); }
};

/// The commands of answers, where they need no window.
class ConsoleActions final : public engine::SystemActions {
public:
    explicit ConsoleActions(LineInput& input) : m_input(input) {}

    void showShutdownDialog() override
    {
        std::cout << "Co chceš udělat? [v]ypnout počítač, [r]estartovat, [o]dhlásit se, [s]torno" << std::endl;
        std::string answer;
        // End of input, or anything other than a full line, leaves without shutting down.
        if (m_input.next(answer) != LineInput::Status::Line)
            return;
        // Any answer other than v, r or o, the empty line included, is Cancel, which still goes to
        // carryOutShutdown.
        platform::ShutdownChoice choice = platform::ShutdownChoice::Cancel;
        if (answer == "v")
            choice = platform::ShutdownChoice::PowerOff;
        else if (answer == "r")
            choice = platform::ShutdownChoice::Reboot;
        else if (answer == "o")
            choice = platform::ShutdownChoice::LogOut;
        if (const auto error = platform::carryOutShutdown(choice))
            printMessage("Chyba", text::fromUtf8Lossy(*error));
    }
    // A terminal has no keyboard lights of its own to blink.
    void setLockKey(engine::LockKey, bool) override {}
    void openTray() override { platform::ejectTray(); }
    void closeTray() override { platform::closeTray(); }
    // Blocks the whole console, so no input is read and no clock ticks while it sleeps.
    void wait(int milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

private:
    LineInput& m_input;
};

struct Options {
    std::string profile;
    std::string newProfile;
    bool hasProfile = false;
    bool hasNewProfile = false;
    std::optional<std::uint64_t> seed;
    std::string error;
};

// Unknown arguments are skipped. A later error overwrites an earlier one, so only the last is
// reported, and the conflict check below overrides any.
Options parseOptions(const std::vector<std::string>& args)
{
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and advances i past it, so a value that looks like
        // an option is not read as one; at the end of the list it records an error and leaves the
        // field unchanged.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size())
                o.error = "Volba " + a + " potřebuje hodnotu.";
            else
                into = args[++i];
        };
        if (a == "--profile") {
            value(o.profile);
            o.hasProfile = true;
        } else if (a == "--new-profile") {
            value(o.newProfile);
            o.hasNewProfile = true;
        } else if (a == "--seed") {
            std::string s;
            value(s);
            try {
                // A missing value leaves s empty, which std::stoull rejects with an exception;
                // trailing text is ignored, e.g. 12abc gives 12.
                o.seed = std::stoull(s);
            } catch (const std::exception&) {
                o.error = "Volba --seed potřebuje číslo.";
            }
        }
    }
    if (o.hasProfile && o.hasNewProfile)
        o.error = "Volby --profile a --new-profile nelze použít zároveň.";
    return o;
}

/// Prints what the transcript holds beyond what was printed already, as it
/// stands after the step that wrote it.
class TranscriptPrinter final : public engine::Transcript::Listener {
public:
    // skipEcho is true on a terminal, where the user's own lines are already on screen as typed,
    // so lines of kind User are not printed again.
    TranscriptPrinter(const engine::Transcript& transcript, bool skipEcho) : m_transcript(transcript), m_skipEcho(skipEcho)
    {
    }
    // Additions are not printed as they come: flush picks them up after each step, so a step's
    // output appears at once. A replaced last line that was already printed is not printed again.
    void lineAdded(std::size_t) override {}
    void lastLineReplaced() override {}
    // After a clear the new transcript is printed from its first line.
    void cleared() override { m_printed = 0; }

    void flush()
    {
        const auto& lines = m_transcript.lines();
        // m_printed advances over skipped echo lines too, so it counts transcript lines, not
        // printed ones.
        for (; m_printed < lines.size(); ++m_printed) {
            if (m_skipEcho && m_transcript.kinds()[m_printed] == engine::LineKind::User)
                continue;
            std::cout << toUtf8(lines[m_printed]) << "\n";
        }
        std::cout.flush();
    }

private:
    const engine::Transcript& m_transcript;
    bool m_skipEcho;
    std::size_t m_printed = 0;
};

class ConsoleChat {
public:
    // Members are built in declaration order, so m_input, m_clock, m_random, m_host and m_actions
    // exist before m_session takes references to them, and m_session exists before m_printer reads
    // its transcript; reordering the fields would break this.
    explicit ConsoleChat(Options options)
        : m_options(std::move(options)),
          m_actions(m_input),
          m_session({platform::programFolder(), profiles::DataRoot(profiles::DataDirEnvironment::fromProcess())},
              m_clock, m_random, m_host, m_actions),
          m_printer(m_session.transcript(), m_input.isTerminal())
    {
        m_session.transcript().setListener(&m_printer);
    }

    int run()
    {
        // Failed checks end with 1 before anything is seeded or prepared.
        if (!m_session.startChecks())
            return 1;
        // --seed reseeds the random source with the given number; otherwise Session::seed runs
        // instead.
        if (m_options.seed)
            m_random.reseed(*m_options.seed);
        else
            m_session.seed();
        m_session.prepare();
        if (!signIn())
            return 1;
        // Prints any transcript lines not yet printed before the conversation starts.
        m_printer.flush();
        return converse();
    }

private:
    bool report(const std::optional<app::LoginMessage>& message)
    {
        // Returns true when there was a message, after printing it; callers treat that as a
        // refusal.
        if (!message)
            return false;
        printMessage(message->caption.empty() ? "Tarak" : message->caption, message->text);
        return true;
    }

    std::optional<std::string> password()
    {
        // The prompt goes to standard error and only on a terminal, so standard output carries
        // nothing but the transcript and piped runs stay quiet.
        if (m_input.isTerminal())
            std::cerr << "Heslo: " << std::flush;
        auto typed = m_input.secretLine();
        if (typed)
            return text::fromUtf8Lossy(*typed);
        return std::nullopt;
    }

    bool signInTo(app::LoginFlow& login, const std::string& name)
    {
        const auto index = login.find(name);
        // An unknown name is refused before any password is asked.
        if (!index) {
            printMessage("Chyba", text::w1250("Profil „") + name + text::w1250("“ neexistuje."));
            return false;
        }
        const auto typed = password();
        if (!typed)
            return false;
        return runStep([&] { return !report(login.signIn(index, *typed)); });
    }

    bool createAndSignIn(app::LoginFlow& login, const std::string& name)
    {
        const auto typed = password();
        if (!typed)
            return false;
        const auto created = login.createProfile(name, *typed);
        if (report(created.refusal))
            return false;
        // The profile is looked up again by name after creation, and the creation and the sign-in
        // use the same typed password.
        return runStep([&] { return !report(login.signIn(login.find(name), *typed)); });
    }

    bool signIn()
    {
        app::LoginFlow login(m_session);
        if (report(login.load()))
            return false;
        // --profile or --new-profile bypasses the menu and gives a single attempt.
        if (m_options.hasProfile)
            return signInTo(login, text::fromUtf8Lossy(m_options.profile));
        if (m_options.hasNewProfile)
            return createAndSignIn(login, text::fromUtf8Lossy(m_options.newProfile));

        while (true) {
            std::cout << "Uživatelé:" << std::endl;
            const auto& list = login.profiles();
            for (std::size_t i = 0; i < list.size(); ++i)
                std::cout << "  " << i + 1 << ". " << toUtf8(list[i].name) << std::endl;
            std::cout << "Napiš číslo nebo jméno profilu, nebo „nový JMÉNO“ pro nový profil:" << std::endl;
            std::string choice;
            if (m_input.next(choice) != LineInput::Status::Line)
                return false;
            // Both spellings are accepted; the name is everything after the first space, e.g. nový
            // Host creates Host. A failed creation shows the list again.
            if (choice.starts_with("nový ") || choice.starts_with("novy ")) {
                const auto name = choice.substr(choice.find(' ') + 1);
                if (createAndSignIn(login, text::fromUtf8Lossy(name)))
                    return true;
                continue;
            }
            std::string name = text::fromUtf8Lossy(choice);
            try {
                // A number from 1 to the list size picks that profile; any other text, or a number
                // out of range, is tried as a profile name. std::stoul reads leading digits, so 2x
                // picks the second profile.
                const auto n = std::stoul(choice);
                if (n >= 1 && n <= list.size())
                    name = list[n - 1].name;
            } catch (const std::exception&) {
            }
            // A refused sign-in shows the list again; the loop returns false only when next yields
            // no line.
            if (signInTo(login, name))
                return true;
        }
    }

    /// Runs one step; a failure is shown as the general error box shows it.
    template <typename Step>
    bool runStep(Step&& step)
    {
        // Prints transcript lines written before an Error ahead of its message, so the order on
        // screen follows the order of events. Exceptions other than Error pass through.
        try {
            const bool ok = step();
            m_printer.flush();
            return ok;
        } catch (const Error& e) {
            m_printer.flush();
            printMessage("Tarak", e.what());
            return false;
        }
    }

    int close()
    {
        const bool closed = runStep([&] {
            m_session.closeSequence();
            return true;
        });
        // 0 only when closeSequence completed without an Error.
        return closed ? 0 : 1;
    }

    int converse()
    {
        // On a terminal the clocks tick once a second; piped input is
        // answered as fast as it comes.
        const bool ticking = m_input.isTerminal();
        // nextTick advances by whole seconds from its start rather than from the time of each
        // tick, so ticks stay on a one-second grid; when the loop runs late the timeout is clamped
        // to 0 and missed ticks come one after another.
        auto nextTick = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (true) {
            int timeout = -1;
            if (ticking) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(nextTick - std::chrono::steady_clock::now());
                timeout = int(std::max<long long>(0, left.count()));
            }
            std::string line;
            const auto status = m_input.next(line, timeout);
            if (status == LineInput::Status::End)
                return close();
            if (status == LineInput::Status::Timeout) {
                nextTick += std::chrono::seconds(1);
                // The conversation timer runs before the clock timer at each tick, and an Error
                // from either is printed without ending the loop.
                runStep([&] {
                    m_session.conversation().tmrDobaRozhovoruTimer();
                    m_session.tmrHodinyTimer();
                    return true;
                });
                continue;
            }
            // konec stays false when send throws, so an Error printed by runStep keeps the
            // conversation going.
            bool konec = false;
            runStep([&] {
                konec = m_session.send(text::fromUtf8Lossy(line));
                return true;
            });
            if (konec)
                return close();
        }
    }

    Options m_options;
    LineInput m_input;
    SystemClock m_clock;
    SeededRandom m_random{0};
    ConsoleHost m_host;
    ConsoleActions m_actions;
    app::Session m_session;
    TranscriptPrinter m_printer;
};

}  // namespace

int runConsole(const std::vector<std::string>& args)
{
    Options options = parseOptions(args);
    // Wrong options end with 2 before any session is built.
    if (!options.error.empty()) {
        std::cerr << "tarak: " << options.error << std::endl;
        return 2;
    }
    return ConsoleChat(std::move(options)).run();
}

}  // namespace tarak::console
