#pragma once

// An initialisation file read and written the way the Windows profile-string
// functions do it, so that files written by either side read the same: section
// and key names match without regard to case, a key written for the first time
// goes to the end of its section, a new section to the end of the file, a
// rewritten key keeps its place, and every other line stays byte for byte.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarak::profiles {

class IniFile {
public:
    /// The longest value a read gives, as with a 2048-character buffer.
    static constexpr std::size_t MaxValueLength = 2047;

    IniFile() = default;
    static IniFile parse(std::string_view bytes);

    /// The value of the first such key in the first section of that name that
    /// holds it, trimmed, without enclosing quotes, cut to MaxValueLength.
    std::optional<std::string> readString(std::string_view section, std::string_view key) const;

    /// Sets the key, adding the section and the key where needed. CR and LF in
    /// the value become blanks: the line format has no room for them.
    void writeString(std::string_view section, std::string_view key, std::string_view value);

    /// The file's bytes; new and changed lines end with CR LF.
    std::string bytes() const;

private:
    enum class Kind { Other, Section, Key };
    struct Line {
        std::string text;        ///< without its line end
        std::string ending;      ///< "\r\n", "\n" or "" (a last line without one)
        Kind kind = Kind::Other;
        std::string name;        ///< section or key name, trimmed
        std::string value;       ///< key value, trimmed
    };

    static Line makeLine(std::string text, std::string ending);
    std::optional<std::size_t> findKey(std::string_view section, std::string_view key) const;
    std::optional<std::size_t> findSection(std::string_view section) const;
    void insertLine(std::size_t at, Line line);

    std::vector<Line> m_lines;
};

/// A signed 32-bit integer as the settings are read: decimal, or hexadecimal
/// after "$", "0x" or "0X" (up to 32 bits, which wrap into the signed range);
/// an optional sign in front. Anything else, or a decimal out of range, gives nothing.
std::optional<std::int32_t> parseIniInteger(std::string_view text);

}  // namespace tarak::profiles
