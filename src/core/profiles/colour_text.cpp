/*
 * Converts colours between their 32-bit values and the settings file's text: a fixed table maps
 * identifiers to values, format and nameOf search it by value, and parse searches it by name
 * before falling back to the settings file's integer syntax.
 */
#include "profiles/colour_text.h"

#include "profiles/ini_file.h"
#include "text/cp1250.h"

#include <array>
#include <cstdio>

namespace tarak::profiles {

namespace {

struct NamedColour {
    std::string_view name;
    ColourValue value;
};

// System colours are the base plus the desktop's colour index, so system(5) is SystemColourBase +
// 5.
constexpr ColourValue system(int index)
{
    return SystemColourBase + static_cast<ColourValue>(index);
}

// Searched front to back by nameOf and parse, so the first entry with a given value or name wins.
constexpr std::array<NamedColour, 52> NamedColours{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clScrollBar", system(0)},
    {"clBackground", system(1)},
    {"clActiveCaption", system(2)},
    {"clInactiveCaption", system(3)},
    {"clMenu", system(4)},
    {"clWindow", system(5)},
    {"clWindowFrame", system(6)},
    {"clMenuText", system(7)},
    {"clWindowText", system(8)},
    {"clCaptionText", system(9)},
    {"clActiveBorder", system(10)},
    {"clInactiveBorder", system(11)},
    {"clAppWorkSpace", system(12)},
    {"clHighlight", system(13)},
    {"clHighlightText", system(14)},
    {"clBtnFace", system(15)},
    {"clBtnShadow", system(16)},
    {"clGrayText", system(17)},
    {"clBtnText", system(18)},
    {"clInactiveCaptionText", system(19)},
    {"clBtnHighlight", system(20)},
    {"cl3DDkShadow", system(21)},
    {"cl3DLight", system(22)},
    {"clInfoText", system(23)},
    {"clInfoBk", system(24)},
    {"clHotLight", system(26)},
    {"clGradientActiveCaption", system(27)},
    {"clGradientInactiveCaption", system(28)},
    {"clMenuHighlight", system(29)},
    {"clMenuBar", system(30)},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
}};

}  // namespace

std::optional<std::string_view> ColourText::nameOf(ColourValue colour)
{
    for (const auto& named : NamedColours) {
        if (named.value == colour)
            return named.name;
    }
    return std::nullopt;
}

std::string ColourText::format(ColourValue colour)
{
    if (const auto name = nameOf(colour))
        return std::string(*name);
    char digits[16];
    // Sixteen bytes hold "$", eight digits and the NUL; 0x00123456 becomes "$00123456".
    std::snprintf(digits, sizeof digits, "$%08X", static_cast<unsigned>(colour));
    return digits;
}

std::optional<ColourValue> ColourText::parse(std::string_view text)
{
    for (const auto& named : NamedColours) {
        // Names are tried before numbers, case ignored, so "CLRED" gives the value of clRed.
        if (text::equalsIgnoreCase(named.name, text))
            return named.value;
    }
    // Negative and hexadecimal numbers wrap into the 32-bit value: "-1" gives 0xFFFFFFFF, and
    // "$FF000005" gives the same value as system(5), which format then writes as clWindow.
    if (const auto number = parseIniInteger(text))
        return static_cast<ColourValue>(*number);
    return std::nullopt;
}

}  // namespace tarak::profiles
