#pragma once

#include "app/auxiliary_window.h"
#include "app/message_presenter.h"
#include "maker/maker.h"
#include "platform/mail.h"

#include <functional>

class QPushButton;

namespace tarak::app {
class Session;
}

namespace tarak::ui {

/// The text for the author, composed from the session's record, the system
/// and the profile's user dictionary (Windows-1250).
std::string composeTextForAuthor(app::Session& session, const std::string& systemText);

/// TwndOdeslaniZapisu ("Pomoc autorovi"): mails the record and the user
/// dictionary to the author, or copies the same text to the clipboard. The
/// mail program takes its time without freezing the window; the record is
/// archived only once it has really taken the mail.
class TwndOdeslaniZapisu : public AuxiliaryWindow {
public:
    TwndOdeslaniZapisu(app::Session& session, MessagePresenter& messages, platform::MailSender& mail,
        const maker::Details& maker, QWidget* owner);

    /// True from "Odeslat e-mail" until the mail program has answered.
    bool sending() const { return m_sending; }

    void Button1Click();
    void Button2Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    app::Session& m_session;
    MessagePresenter& m_messages;
    platform::MailSender& m_mail;
    QString m_address;
    QPushButton* m_send = nullptr;
    bool m_sending = false;
    QWidget* m_escapeClosers[2] = {nullptr, nullptr};
};

}  // namespace tarak::ui
