#pragma once

// Colours as the settings file stores them: a 32-bit value, 0x00BBGGRR for a
// plain colour (red in the lowest byte), 0xFF000000 + index for a system colour
// of the desktop, and the two special values clNone and clDefault.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarak::profiles {

using ColourValue = std::uint32_t;

inline constexpr ColourValue SystemColourBase = 0xFF000000u;

constexpr ColourValue plainColour(int red, int green, int blue)
{
    return static_cast<ColourValue>(red) | static_cast<ColourValue>(green) << 8 | static_cast<ColourValue>(blue) << 16;
}

constexpr bool isSystemColour(ColourValue c) { return (c & 0xFF000000u) == SystemColourBase; }
constexpr int redOf(ColourValue c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(ColourValue c) { return static_cast<int>(c >> 8 & 0xFF); }
constexpr int blueOf(ColourValue c) { return static_cast<int>(c >> 16 & 0xFF); }

class ColourText {
public:
    /// The colour's identifier when one has exactly this value, else "$" and
    /// eight upper-case hexadecimal digits.
    static std::string format(ColourValue colour);

    /// An identifier (without regard to case) or an integer in any form the
    /// settings file reads; nothing for anything else.
    static std::optional<ColourValue> parse(std::string_view text);

    /// The identifier of exactly this value, if there is one.
    static std::optional<std::string_view> nameOf(ColourValue colour);
};

}  // namespace tarak::profiles
