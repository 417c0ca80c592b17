/*
 * Checks that ColourText maps each of 52 named values both ways, and parses names in any letter
 * case. Other values are written as a dollar sign with eight hexadecimal digits. Parsing also
 * takes dollar or 0x hexadecimal and signed decimal, and refuses everything else. The last test
 * pins the channel layout: red in the lowest byte, blue in the third, and the top byte set for
 * system colours.
 */
#include "profiles/colour_text.h"

#include <gtest/gtest.h>

namespace tarak::profiles {
namespace {

// One table row: the exact name format() must give, and the value parse() must give back from it.
struct NamedCase {
    const char* name;
    ColourValue value;
};

class ColourNames : public ::testing::TestWithParam<NamedCase> {};

TEST_P(ColourNames, FormatAndParseBothWays)
{
    const auto& c = GetParam();
    EXPECT_EQ(ColourText::format(c.value), c.name);
    EXPECT_EQ(ColourText::parse(c.name), c.value);
    // The upper-case copy must parse to the same value, while format() gives only the mixed-case
    // spelling.
    std::string upper(c.name);
    for (char& ch : upper)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(ColourText::parse(upper), c.value) << upper;
}

// A system colour is 0xFF in the top byte plus the index, so sys(5) is 0xFF000005.
constexpr ColourValue sys(int i)
{
    return 0xFF000000u + static_cast<ColourValue>(i);
}

// Fifty-two rows. Index 25 has no name. The last two rows are special values outside both the
// plain and the system ranges.
INSTANTIATE_TEST_SUITE_P(
    All52, ColourNames,
    ::testing::Values(
        NamedCase{"clBlack", 0x000000}, NamedCase{"clMaroon", 0x000080}, NamedCase{"clGreen", 0x008000},
        NamedCase{"clOlive", 0x008080}, NamedCase{"clNavy", 0x800000}, NamedCase{"clPurple", 0x800080},
        NamedCase{"clTeal", 0x808000}, NamedCase{"clGray", 0x808080}, NamedCase{"clSilver", 0xC0C0C0},
        NamedCase{"clRed", 0x0000FF}, NamedCase{"clLime", 0x00FF00}, NamedCase{"clYellow", 0x00FFFF},
        NamedCase{"clBlue", 0xFF0000}, NamedCase{"clFuchsia", 0xFF00FF}, NamedCase{"clAqua", 0xFFFF00},
        NamedCase{"clWhite", 0xFFFFFF}, NamedCase{"clMoneyGreen", 0xC0DCC0}, NamedCase{"clSkyBlue", 0xF0CAA6},
        NamedCase{"clCream", 0xF0FBFF}, NamedCase{"clMedGray", 0xA4A0A0}, NamedCase{"clScrollBar", sys(0)},
        NamedCase{"clBackground", sys(1)}, NamedCase{"clActiveCaption", sys(2)},
        NamedCase{"clInactiveCaption", sys(3)}, NamedCase{"clMenu", sys(4)}, NamedCase{"clWindow", sys(5)},
        NamedCase{"clWindowFrame", sys(6)}, NamedCase{"clMenuText", sys(7)}, NamedCase{"clWindowText", sys(8)},
        NamedCase{"clCaptionText", sys(9)}, NamedCase{"clActiveBorder", sys(10)},
        NamedCase{"clInactiveBorder", sys(11)}, NamedCase{"clAppWorkSpace", sys(12)},
        NamedCase{"clHighlight", sys(13)}, NamedCase{"clHighlightText", sys(14)}, NamedCase{"clBtnFace", sys(15)},
        NamedCase{"clBtnShadow", sys(16)}, NamedCase{"clGrayText", sys(17)}, NamedCase{"clBtnText", sys(18)},
        NamedCase{"clInactiveCaptionText", sys(19)}, NamedCase{"clBtnHighlight", sys(20)},
        NamedCase{"cl3DDkShadow", sys(21)}, NamedCase{"cl3DLight", sys(22)}, NamedCase{"clInfoText", sys(23)},
        NamedCase{"clInfoBk", sys(24)}, NamedCase{"clHotLight", sys(26)},
        NamedCase{"clGradientActiveCaption", sys(27)}, NamedCase{"clGradientInactiveCaption", sys(28)},
        NamedCase{"clMenuHighlight", sys(29)}, NamedCase{"clMenuBar", sys(30)}, NamedCase{"clNone", 0x1FFFFFFF},
        NamedCase{"clDefault", 0x20000000}));

TEST(ColourText, UnnamedColoursAreDollarAndEightDigits)
{
    // Red goes in the lowest byte: red 199 is C7, green 219 is DB and blue 243 is F3, which gives
    // $00F3DBC7.
    EXPECT_EQ(ColourText::format(plainColour(199, 219, 243)), "$00F3DBC7");
    EXPECT_EQ(ColourText::format(plainColour(255, 0, 128)), "$008000FF");
    EXPECT_EQ(ColourText::format(0x000001), "$00000001");
    EXPECT_EQ(ColourText::format(sys(25)), "$FF000019");  // index 25 has no name
    // A plain colour equal to a named value is written as its name, not as a number.
    EXPECT_EQ(ColourText::format(plainColour(0, 128, 0)), "clGreen");
}

TEST(ColourText, ParsesNumbersAndRefusesTheRest)
{
    EXPECT_EQ(ColourText::parse("$00F3DBC7"), 0x00F3DBC7u);
    EXPECT_EQ(ColourText::parse("0xff"), 0xFFu);
    // Decimal 32768 is 0x008000, the value named clGreen.
    EXPECT_EQ(ColourText::parse("32768"), 0x008000u);
    // A negative decimal is read as a 32-bit pattern: 2^32 − 16777211 = 4278190085 = 0xFF000005.
    EXPECT_EQ(ColourText::parse("-16777211"), sys(5));
    EXPECT_EQ(ColourText::parse("$FF000005"), sys(5));
    // Refused: empty text, unknown words, a name with extra letters, the bare prefix, bad
    // hexadecimal digits and a '#' prefix.
    for (const char* bad : {"", "zelena", "clGreenX", "cl", "$GG", "#008000"})
        EXPECT_EQ(ColourText::parse(bad), std::nullopt) << bad;
}

TEST(ColourText, ChannelsFollowTheStoredLayout)
{
    const ColourValue c = plainColour(1, 2, 3);
    EXPECT_EQ(c, 0x030201u);
    EXPECT_EQ(redOf(c), 1);
    EXPECT_EQ(greenOf(c), 2);
    EXPECT_EQ(blueOf(c), 3);
    EXPECT_FALSE(isSystemColour(c));
    EXPECT_TRUE(isSystemColour(sys(15)));
}

}  // namespace
}  // namespace tarak::profiles
