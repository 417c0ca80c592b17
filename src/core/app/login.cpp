/*
 * Turns the button presses of the login dialog, the password prompt and the new-profile dialog
 * into calls on the Session's ProfileStore and, on success, on the Session itself. Each refusal
 * comes back as a LoginMessage. A sign-in passes through checkSignIn (selection range, name rules,
 * then the password, which yields the KeyText), then the optional beforeStart callback, then
 * Session::signIn. A created profile's name is kept in SessionState::NewProfileName, which the
 * session start compares with the signed-in name to choose the new-user greeting.
 */
#include "app/login.h"

#include "app/session.h"
#include "text/cp1250.h"

namespace tarak::app {

using text::w1250;

namespace {

// Plain messages always show under "Tarak", whatever caption the profile layer gave. Every other
// kind becomes a Warning that keeps its own caption.
LoginMessage fromUserMessage(const profiles::UserMessage& m)
{
    if (m.kind == profiles::UserMessage::Kind::Plain)
        return {MessageKind::Plain, "Tarak", m.text};
    return {MessageKind::Warning, m.caption, m.text};
}

LoginMessage fileError(const std::string& text) { return {MessageKind::Error, "Chyba", text}; }

}  // namespace

LoginMessage wrongPassword() { return {MessageKind::Warning, "Heslo", w1250("Špatné heslo !!!")}; }

LoginMessage invalidProfileName(std::string_view name)
{
    const auto message = profiles::invalidNameMessage(name);
    return {MessageKind::Error, message.caption, message.text};
}

LoginFlow::LoginFlow(Session& session) : m_session(session) {}

std::optional<LoginMessage> LoginFlow::load()
{
    const auto result = m_session.profiles().load();
    if (!result.ok)
        return fileError(result.error);
    return std::nullopt;
}

const profiles::ProfileList& LoginFlow::profiles() const { return m_session.profiles().entries(); }

LoginMessage LoginFlow::nothingSelected()
{
    return {MessageKind::Plain, "Tarak", w1250("Musíte nejdřív vybrat nějakého uživatele !!")};
}

std::optional<LoginMessage> checkSignIn(const profiles::ProfileStore& store, std::optional<std::size_t> index,
    std::string_view typed, std::string& keyText)
{
    // A prompt can outlive the selection it was opened for (a deletion in a
    // second prompt): then no profile is acted on.
    if (!index || *index >= store.size())
        return LoginFlow::nothingSelected();
    const auto& name = store.entries()[*index].name;
    // A hand-edited profily.txt may name a profile that cannot be a folder of
    // the DataRoot ("..", "a/b"): its files would be looked for elsewhere.
    if (!profiles::isValidProfileName(name))
        return invalidProfileName(name);
    // store.signIn gives the profile's KeyText when `typed` is its password; an empty optional
    // means it did not match.
    auto key = store.signIn(*index, typed);
    if (!key)
        return wrongPassword();
    // keyText is written only here, so after any refusal the caller's string is left as it was.
    keyText = std::move(*key);
    return std::nullopt;
}

std::optional<LoginMessage> LoginFlow::signIn(std::optional<std::size_t> index, const std::string& typed,
    const std::function<void()>& beforeStart)
{
    std::string key;
    if (auto refusal = checkSignIn(m_session.profiles(), index, typed, key))
        return refusal;
    if (beforeStart)
        beforeStart();
    // checkSignIn already checked *index against the same store that profiles() reads, so this
    // access is in range. A tarak::Error thrown by the session start passes on to the caller.
    m_session.signIn(profiles()[*index].name, key);
    return std::nullopt;
}

std::optional<LoginMessage> LoginFlow::deleteProfile(std::optional<std::size_t> index, const std::string& typed)
{
    if (!index || *index >= profiles().size())
        return nothingSelected();
    const auto result = m_session.profiles().deleteProfile(*index, typed);
    // NoSuchProfile shows the same message as an empty selection. WriteFailed leaves the switch
    // and ends in the file error below.
    switch (result.status) {
    case profiles::DeleteStatus::Deleted:
        return std::nullopt;
    case profiles::DeleteStatus::WrongPassword:
        return wrongPassword();
    case profiles::DeleteStatus::NoSuchProfile:
        return nothingSelected();
    case profiles::DeleteStatus::WriteFailed:
        break;
    }
    return fileError(result.error);
}

LoginFlow::Created LoginFlow::createProfile(const std::string& name, const std::string& password)
{
    Created created;
    const auto result = m_session.profiles().addProfile(name, password);
    // The flags steer the dialog. The name field is emptied after a forbidden or unsafe character
    // or an existing name. The password field takes focus after an empty or unstorable password.
    // Other refusals set neither.
    if (result.refusal != profiles::ProfileRefusal::None) {
        created.refusal = fromUserMessage(profiles::refusalMessage(result.refusal));
        using R = profiles::ProfileRefusal;
        created.clearName = result.refusal == R::ForbiddenCharacter || result.refusal == R::UnsafeCharacter
            || result.refusal == R::NameExists;
        created.focusPassword = result.refusal == R::EmptyPassword || result.refusal == R::PasswordNotStorable;
        return created;
    }
    // A profile refused at the file step is not remembered as new.
    if (!result.file.ok) {
        created.refusal = fileError(result.file.error);
        return created;
    }
    // Session::switchUser clears this, so the profile is greeted as new only at a sign-in before
    // the next switch of user.
    m_session.state().NewProfileName = name;
    return created;
}

// Names are compared byte for byte, and with duplicate names the first one wins.
std::optional<std::size_t> LoginFlow::find(const std::string& name) const
{
    const auto& list = profiles();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name)
            return i;
    return std::nullopt;
}

}  // namespace tarak::app
