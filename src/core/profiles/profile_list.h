#pragma once

// profily.txt: one line per profile, name + "**" + scrambled password + CR LF,
// in the order the profiles were created.

#include <string>
#include <string_view>
#include <vector>

namespace tarak::profiles {

struct ProfileEntry {
    std::string name;       ///< Windows-1250, exactly as stored
    std::string scrambled;  ///< PasswordCodec::Encode(password, name); any bytes

    bool operator==(const ProfileEntry&) const = default;
};

using ProfileList = std::vector<ProfileEntry>;

inline constexpr const char* ProfileListFileName = "profily.txt";

/// Reads the lines of profily.txt. The name is everything before the first "*"
/// (the whole line when there is none); the two bytes after the name are
/// skipped whatever they are, and the rest is the scrambled password. Lines end
/// at LF (a CR before it is dropped) and byte 26 ends the text. A line whose
/// name part is empty is left out, as no profile can be reached through it.
ProfileList parseProfileList(std::string_view bytes);

/// One line of the file, CR LF included.
std::string profileListLine(const ProfileEntry& entry);

/// The whole file for `entries`, in list order.
std::string serialiseProfileList(const ProfileList& entries);

}  // namespace tarak::profiles
