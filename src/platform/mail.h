#pragma once

#include <functional>
#include <string>

namespace tarak::platform {

/// A mail for the user's mail program. UTF-8.
struct Mail {
    std::string to;
    std::string subject;
    std::string body;
};

/// How a hand-over to the mail program ended. UTF-8.
struct MailOutcome {
    /// The mail program took the mail; what the user does there (a cancel
    /// included) is theirs.
    bool delivered = false;
    /// Why not, in one short Czech sentence.
    std::string cause;
    /// What the helper itself reported, for those who want to look closer;
    /// never the mail's text.
    std::string details;
};

/// Hands mails to the desktop's mail program.
class MailSender {
public:
    using Done = std::function<void(const MailOutcome&)>;
    virtual ~MailSender() = default;
    /// Starts the hand-over and returns at once; `done` follows exactly once,
    /// later, on the calling thread's event loop.
    virtual void send(const Mail& mail, Done done) = 0;
};

/// Through xdg-email, which may take as long as the mail program wants: the
/// caller's window stays usable meanwhile, and only an exit status of 0 counts
/// as taken. A body too long for a command line goes along as an attached
/// text file instead.
class DesktopMailSender final : public MailSender {
public:
    /// `helper`: the program to run; empty: xdg-email from PATH.
    explicit DesktopMailSender(std::string helper = {});
    void send(const Mail& mail, Done done) override;

private:
    std::string m_helper;
};

/// The outcome of a helper that ended: an exit status of 0 is a delivery;
/// otherwise a Czech cause for the status, and the helper's own report with
/// every line that could carry the mail dropped.
MailOutcome mailOutcomeOf(bool crashed, int exitCode, const std::string& report);

}  // namespace tarak::platform
