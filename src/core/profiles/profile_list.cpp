/*
 * Reads and writes the profile list. parseProfileList cuts the text into name and
 * scrambled-password entries, and serialiseProfileList joins one profileListLine per entry.
 */
#include "profiles/profile_list.h"

namespace tarak::profiles {

ProfileList parseProfileList(std::string_view bytes)
{
    if (const auto eof = bytes.find('\x1A'); eof != std::string_view::npos)
        bytes = bytes.substr(0, eof);
    ProfileList entries;
    while (!bytes.empty()) {
        const auto lf = bytes.find('\n');
        std::string_view line = bytes.substr(0, lf);
        bytes = lf == std::string_view::npos ? std::string_view{} : bytes.substr(lf + 1);
        // A CR is dropped only when an LF was found after it, so a final line without an ending
        // keeps a trailing CR.
        if (lf != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        const auto star = line.find('*');
        const std::string_view name = line.substr(0, star);
        if (name.empty())
            continue;
        // For example, "Eva**xyz" gives Eva and xyz. In "Eva*" the password would start at byte 5
        // of a 4-byte line, so the password is empty.
        const std::size_t passwordStart = name.size() + 2;
        const std::string_view scrambled =
            passwordStart < line.size() ? line.substr(passwordStart) : std::string_view{};
        entries.push_back({std::string(name), std::string(scrambled)});
    }
    return entries;
}

std::string profileListLine(const ProfileEntry& entry)
{
    return entry.name + "**" + entry.scrambled + "\r\n";
}

std::string serialiseProfileList(const ProfileList& entries)
{
    std::string out;
    for (const auto& entry : entries)
        out += profileListLine(entry);
    return out;
}

}  // namespace tarak::profiles
