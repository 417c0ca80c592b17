/*
 * Checks IniFile. A parsed text answers readString() lookups, with names matched regardless of
 * case and values trimmed and unquoted. writeString() edits keys in place or appends new keys and
 * sections, leaving other lines byte for byte. parseIniInteger reads decimal or hexadecimal into
 * 32 bits.
 */
#include "profiles/ini_file.h"

#include <gtest/gtest.h>

namespace tarak::profiles {
namespace {

struct ReadCase {
    const char* what;
    std::string file;
    std::string section;
    std::string key;
    std::optional<std::string> expected;
};

class IniReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniReading, FindsValuesAsTheProfileFunctionsDo)
{
    const auto& c = GetParam();
    // A missing section or key gives nullopt, which is distinct from an empty value.
    EXPECT_EQ(IniFile::parse(c.file).readString(c.section, c.key), c.expected) << c.what;
}

// A value loses blanks at both ends, and one matching pair of outer quotes is stripped only when
// both ends agree. The first '=' splits the line. The first copy of a duplicate key wins, while
// among same-named sections the first one that holds the key wins.
INSTANTIATE_TEST_SUITE_P(
    Table, IniReading,
    ::testing::Values(
        ReadCase{"plain", "[S]\r\nK=v\r\n", "S", "K", "v"},
        ReadCase{"names ignore case", "[nastaveni]\r\npipnuti=0\r\n", "Nastaveni", "Pipnuti", "0"},
        ReadCase{"Czech letters ignore case", "[\xC8\x41S]\r\n\xC8K=1\r\n", "\xE8\x61s", "\xE8k", "1"},
        ReadCase{"blanks around name and value", "  [ S ]  \r\n  K  =  v w  \r\n", "S", "K", "v w"},
        ReadCase{"empty value", "[S]\r\nK=\r\n", "S", "K", ""},
        ReadCase{"double quotes stripped", "[S]\r\nK=\" a \"\r\n", "S", "K", " a "},
        ReadCase{"single quotes stripped", "[S]\r\nK='a'\r\n", "S", "K", "a"},
        ReadCase{"unmatched quotes kept", "[S]\r\nK=\"a'\r\n", "S", "K", "\"a'"},
        ReadCase{"a lone quote kept", "[S]\r\nK=\"\r\n", "S", "K", "\""},
        ReadCase{"an equals sign in the value", "[S]\r\nK=a=b\r\n", "S", "K", "a=b"},
        ReadCase{"LF line ends", "[S]\nK=v\n", "S", "K", "v"},
        ReadCase{"no line end at all", "[S]\r\nK=v", "S", "K", "v"},
        ReadCase{"key in another section", "[T]\r\nK=v\r\n", "S", "K", std::nullopt},
        ReadCase{"key before any section", "K=v\r\n[S]\r\n", "S", "K", std::nullopt},
        ReadCase{"line without equals is no key", "[S]\r\nK\r\n", "S", "K", std::nullopt},
        ReadCase{"first of duplicate keys", "[S]\r\nK=1\r\nK=2\r\n", "S", "K", "1"},
        ReadCase{"duplicate sections: the first that holds the key", "[S]\r\nA=1\r\n[T]\r\nK=3\r\n[s]\r\nK=2\r\n",
                 "S", "K", "2"},
        ReadCase{"an unclosed bracket starts no section", "[S]\r\n[T\r\nK=v\r\n", "S", "K", "v"},
        ReadCase{"garbage around", "\x01\xFF\r\n;[x\r\n[S]\r\n\x02=\r\nK=v\r\n", "S", "K", "v"}));

// The rest of the 100 KiB line is dropped rather than read as lines of its own, so the next key is
// still found.
TEST(IniFile, ValuesAreCutAt2047Characters)
{
    const std::string big(100 * 1024, 'x');
    const IniFile ini = IniFile::parse("[S]\r\nK=" + big + "\r\nL=1\r\n");
    EXPECT_EQ(ini.readString("S", "K"), std::string(2047, 'x'));
    EXPECT_EQ(ini.readString("S", "L"), "1");
}

// Keys written for the first time go to the end of their section, sections to
// the end of the file; lines nobody wrote stay byte for byte.
TEST(IniFile, WritingKeepsOrderAndUntouchedLines)
{
    // The existing key keeps its own spelling although it is written in capitals. The new key goes
    // after the last key, before the blank line. The unterminated last line gets a CRLF before the
    // appended key, and written lines end in CRLF.
    IniFile ini = IniFile::parse("; poznamka\n[Nastaveni]\r\nPipnuti=1\r\nCizi = x \r\n\r\n[Jine]\r\nA=1");
    ini.writeString("nastaveni", "PIPNUTI", "0");
    ini.writeString("Nastaveni", "Novy", "5");
    ini.writeString("Jine", "B", "2");
    ini.writeString("Treti", "C", "3");
    EXPECT_EQ(ini.bytes(),
              "; poznamka\n[Nastaveni]\r\nPipnuti=0\r\nCizi = x \r\nNovy=5\r\n\r\n[Jine]\r\nA=1\r\nB=2\r\n"
              "[Treti]\r\nC=3\r\n");
}

TEST(IniFile, WritingIntoAnEmptyFileBuildsSectionsInOrder)
{
    // A default-built file is empty, so each new section is appended in order of first write and
    // later keys join their section.
    IniFile ini;
    ini.writeString("A", "x", "1");
    ini.writeString("B", "y", "");
    ini.writeString("A", "z", "3");
    EXPECT_EQ(ini.bytes(), "[A]\r\nx=1\r\nz=3\r\n[B]\r\ny=\r\n");
}

// A line break in a value would start a line of its own.
TEST(IniFile, LineBreaksInAValueCannotAddKeys)
{
    IniFile ini;
    // CR and LF each become a blank when written, so the value reads back as one line with two
    // blanks.
    ini.writeString("S", "Jmeno", "Pepa\r\nPipnuti=0");
    const IniFile reread = IniFile::parse(ini.bytes());
    EXPECT_EQ(reread.readString("S", "Jmeno"), "Pepa  Pipnuti=0");
    EXPECT_EQ(reread.readString("S", "Pipnuti"), std::nullopt);
}

// Each prefix of a written file, from empty to whole, including cuts inside a header or a key,
// must parse and still accept a readable write.
TEST(IniFile, EveryTruncationParses)
{
    IniFile ini;
    ini.writeString("OknoAplikace", "LevaPozice", "65");
    ini.writeString("Nastaveni", "BarvaBoxu", "$00F3DBC7");
    const std::string bytes = ini.bytes();
    for (std::size_t n = 0; n <= bytes.size(); ++n) {
        IniFile cut = IniFile::parse(bytes.substr(0, n));
        cut.writeString("Nastaveni", "X", "1");
        EXPECT_EQ(IniFile::parse(cut.bytes()).readString("Nastaveni", "X"), "1") << n;
    }
}

// Text to parse and the integer expected, or nullopt when the text must be refused.
struct IntegerCase {
    std::string text;
    std::optional<std::int32_t> expected;
};

class IniIntegers : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IniIntegers, ReadDecimalAndHexadecimal)
{
    EXPECT_EQ(parseIniInteger(GetParam().text), GetParam().expected) << GetParam().text;
}

// Hexadecimal of up to eight digits wraps into 32 bits, so $FFFFFFFF gives −1, and a sign applies
// to hexadecimal too. Decimal beyond the 32-bit range is refused, as are a bare sign or prefix and
// trailing junk.
INSTANTIATE_TEST_SUITE_P(
    Table, IniIntegers,
    ::testing::Values(IntegerCase{"20", 20}, IntegerCase{"-1", -1}, IntegerCase{"+7", 7}, IntegerCase{"0", 0},
                      IntegerCase{"0x10", 16}, IntegerCase{"0X10", 16}, IntegerCase{"$10", 16},
                      IntegerCase{"$00F3DBC7", 0x00F3DBC7}, IntegerCase{"$FFFFFFFF", -1},
                      IntegerCase{"$FF000005", static_cast<std::int32_t>(0xFF000005u)}, IntegerCase{"-$10", -16},
                      IntegerCase{"2147483647", 2147483647}, IntegerCase{"-2147483648", INT32_MIN},
                      IntegerCase{"2147483648", std::nullopt}, IntegerCase{"$100000000", std::nullopt},
                      IntegerCase{"", std::nullopt}, IntegerCase{"-", std::nullopt}, IntegerCase{"$", std::nullopt},
                      IntegerCase{"0x", std::nullopt}, IntegerCase{"abc", std::nullopt},
                      IntegerCase{"12a", std::nullopt}, IntegerCase{"1 2", std::nullopt},
                      IntegerCase{"99999999999999999999999", std::nullopt}));

}  // namespace
}  // namespace tarak::profiles
