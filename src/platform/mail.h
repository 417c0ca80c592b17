#pragma once

#include <optional>
#include <string>

namespace tarak::platform {

/// A mail for the user's mail program. UTF-8.
struct Mail {
    std::string to;
    std::string subject;
    std::string body;
};

/// Hands the mail to the desktop's mail program. Nothing when it took the
/// mail (what the user does there is theirs); otherwise the reason.
class MailSender {
public:
    virtual ~MailSender() = default;
    virtual std::optional<std::string> send(const Mail& mail) = 0;
};

/// Through xdg-email. A body too long for a command line goes along as an
/// attached text file instead.
class DesktopMailSender final : public MailSender {
public:
    std::optional<std::string> send(const Mail& mail) override;
};

}  // namespace tarak::platform
