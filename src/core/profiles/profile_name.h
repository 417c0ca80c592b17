#pragma once

// A profile name is shown in the login list, keys its password and names its
// folder, so it must be safe as a single folder name.

#include <filesystem>
#include <string>
#include <string_view>

namespace tarak::profiles {

/// Why a new profile cannot be created; None when it can.
enum class ProfileRefusal {
    None,
    EmptyName,
    EmptyPassword,
    LeadingSpace,
    ForbiddenCharacter,   ///< ".", "*" or "?"
    UnsafeCharacter,      ///< "/", "\" or a control character
    NameTooLong,          ///< the folder name would exceed the file system's limit
    NameExists,
    PasswordNotStorable,  ///< the scrambled form would hold CR, LF or byte 26
};

/// Name rules alone, in the order the new-profile dialog reports them:
/// empty, leading space, ".*?", unsafe character, too long.
ProfileRefusal checkProfileName(std::string_view name);

bool isValidProfileName(std::string_view name);

/// The checks that need no file, in the dialog's order: empty name, empty
/// password, then the name rules.
ProfileRefusal checkNewProfile(std::string_view name, std::string_view password);

/// A line of profily.txt cannot carry CR, LF or byte 26 inside the scrambled
/// password; such a password must be refused for this name.
bool isStorablePassword(std::string_view password, std::string_view name);

/// The folder name of a valid profile name: its Windows-1250 text in UTF-8.
std::filesystem::path profileFolderName(std::string_view name);

struct UserMessage {
    enum class Kind { Warning, Plain };
    Kind kind = Kind::Warning;
    std::string caption;  ///< Windows-1250; empty for a plain message under the application title
    std::string text;     ///< Windows-1250
};

/// The text shown for a refusal (nothing meaningful for None).
UserMessage refusalMessage(ProfileRefusal refusal);

/// Why a listed profile cannot be signed in to: its name (from a
/// hand-edited profily.txt) breaks the name rules.
UserMessage invalidNameMessage(std::string_view name);

}  // namespace tarak::profiles
