#pragma once

#include "app/login.h"
#include "app/message_presenter.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarak::ui {

/// TwndPrihlaseni: the list of profiles with sign-in, new profile and delete.
/// Not modal; closing it before anybody signed in ends the program.
class TwndPrihlaseni : public QDialog {
public:
    TwndPrihlaseni(app::Session& session, MessagePresenter& messages, QWidget* owner);

    /// Runs the session start through `start` (it reports its own failures).
    void onSignIn(std::function<void(const std::function<void()>& run)> start) { m_start = std::move(start); }
    /// Called when the dialog closes while nobody signed in.
    void onAbandoned(std::function<void()> handler) { m_abandoned = std::move(handler); }
    /// Whether the password prompt and the new-profile dialog are drawn in
    /// the Office XP style when they open (the main window's switch).
    void setXpStyle(std::function<bool()> on) { m_xpStyle = std::move(on); }
    bool xpStyle() const { return m_xpStyle && m_xpStyle(); }

    bool loginPending() const { return m_loginPending; }
    QListWidget* list() const { return m_list; }

    void SignIn(const QString& typed);
    void DeleteProfile(const QString& typed);
    void refreshList(std::optional<int> select);
    void showMessage(app::MessageKind kind, const std::string& caption, const std::string& text, QWidget* parent = nullptr);

    /// Every way of closing ends here (the frame, Escape, a sign-in): closed
    /// without a sign-in, the program ends.
    void done(int result) override;

private:
    void openPrompt(const QString& mode);
    std::optional<std::size_t> selected() const;

    app::Session& m_session;
    MessagePresenter& m_messages;
    app::LoginFlow m_flow;
    QListWidget* m_list;
    bool m_loginPending = true;
    std::function<void(const std::function<void()>&)> m_start;
    std::function<void()> m_abandoned;
    std::function<bool()> m_xpStyle;
};

/// The password prompt "Zadejte heslo" as signing in shows it, laid out on
/// `dialog`: the profile's name, the password box (Edit1) and OK (Button1).
/// Whatever else asks for a profile's password looks the same.
struct PasswordPrompt {
    QLineEdit* password;
    QPushButton* ok;
};
PasswordPrompt layOutPasswordPrompt(QDialog& dialog, const QString& profileName);

/// TwndHeslo: asks for the password of the selected profile, to sign in
/// ("prihlaseni") or to delete it ("over").
class TwndHeslo : public QDialog {
public:
    TwndHeslo(TwndPrihlaseni& login, const QString& mode, const QString& profileName);

    QLineEdit* password() const { return m_password; }
    QString mode() const;

private:
    TwndPrihlaseni& m_login;
    QLineEdit* m_password;
    QLabel* m_mode;
};

/// TwndNovyProfil: the name and password of a new profile.
class TwndNovyProfil : public QDialog {
public:
    TwndNovyProfil(TwndPrihlaseni& login, app::Session& session, MessagePresenter& messages);

    QLineEdit* name() const { return m_name; }
    QLineEdit* password() const { return m_password; }

    /// However it closes (OK, Escape, the frame), the login dialog is usable again.
    void done(int result) override;

private:
    void btnOKClick();

    TwndPrihlaseni& m_login;
    app::Session& m_session;
    MessagePresenter& m_messages;
    QLineEdit* m_name;
    QLineEdit* m_password;
};

}  // namespace tarak::ui
