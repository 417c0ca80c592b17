#pragma once

#include "app/session_host.h"
#include "profiles/profile_store.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarak::app {

class Session;

/// A message the login dialogs show (Windows-1250).
struct LoginMessage {
    MessageKind kind = MessageKind::Plain;
    std::string caption;
    std::string text;
};

/// The rules behind the login dialog, the password prompt and the
/// new-profile dialog: what each button does to the profiles and the session,
/// and the message it shows when it refuses.
class LoginFlow {
public:
    explicit LoginFlow(Session& session);

    /// Loads the profile list (the dialog's creation); a read error is returned.
    std::optional<LoginMessage> load();
    const profiles::ProfileList& profiles() const;

    /// "Přihlásit se" / "Smazat profil" without a selection.
    static LoginMessage nothingSelected();

    /// Signs in with profile `index` (the selection when OK is pressed) and
    /// runs the session start; a refusal leaves everything as it was.
    /// `beforeStart` runs once the password is right, before the session
    /// start (the login dialog stops waiting then).
    std::optional<LoginMessage> signIn(std::optional<std::size_t> index, const std::string& typed,
        const std::function<void()>& beforeStart = {});

    /// Deletes profile `index` after its password has been checked.
    std::optional<LoginMessage> deleteProfile(std::optional<std::size_t> index, const std::string& typed);

    /// Creates a profile with the new-profile dialog's checks. On success the
    /// profile is listed, remembered as new, and not signed in.
    struct Created {
        std::optional<LoginMessage> refusal;
        bool clearName = false;  ///< the dialog empties its name field
        bool focusPassword = false;
    };
    Created createProfile(const std::string& name, const std::string& password);

    /// The index of a profile by its exact name.
    std::optional<std::size_t> find(const std::string& name) const;

private:
    Session& m_session;
};

/// The password check of a sign-in, without the session start: the
/// profile's KeyText in `keyText` when `typed` is its password, otherwise the
/// message that refuses (nothing selected, a name that breaks the name rules,
/// a wrong password). Anything that opens a profile's files asks this.
std::optional<LoginMessage> checkSignIn(const profiles::ProfileStore& store, std::optional<std::size_t> index,
    std::string_view typed, std::string& keyText);

/// The warning for a wrong password.
LoginMessage wrongPassword();

/// The refusal to sign in to a profile whose name breaks the name rules.
LoginMessage invalidProfileName(std::string_view name);

}  // namespace tarak::app
