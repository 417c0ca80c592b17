/*
 * Tests how the profile list file is split into entries and written back, where each line holds a
 * name and a scrambled password. A parameter table covers the parse rules, then a round trip and
 * every truncation of a serialised list check that writing and reading agree and that no entry
 * ever has an empty name.
 */
#include "profiles/profile_list.h"

#include <gtest/gtest.h>

namespace tarak::profiles {
namespace {

// One table row: a label shown on failure, the raw file bytes, and the entries they must parse to.
struct ListCase {
    const char* what;
    std::string bytes;
    ProfileList expected;
};

class ProfileListParsing : public ::testing::TestWithParam<ListCase> {};

TEST_P(ProfileListParsing, SplitsLinesIntoNameAndScrambledPassword)
{
    EXPECT_EQ(parseProfileList(GetParam().bytes), GetParam().expected) << GetParam().what;
}

// The rows show the rules. The name ends at the first star and the next two bytes are dropped
// whatever they are, so later stars stay in the password. CRLF or LF ends a line but a lone CR
// does not. Byte 26 stops reading. Lines with an empty name are left out, and any other byte, zero
// included, is kept.
INSTANTIATE_TEST_SUITE_P(
    Table, ProfileListParsing,
    ::testing::Values(
        ListCase{"empty file", "", {}},
        ListCase{"two lines in order", "Pepa**abc\r\nJana**xyz\r\n", {{"Pepa", "abc"}, {"Jana", "xyz"}}},
        ListCase{"a star inside the password stays", "Pepa**a*b**\r\n", {{"Pepa", "a*b**"}}},
        ListCase{"no star: the whole line is the name", "Pepa\r\n", {{"Pepa", ""}}},
        ListCase{"two bytes after the name are skipped whatever they are", "Pepa*Xabc\r\n", {{"Pepa", "abc"}}},
        ListCase{"a line ending right after one star", "Pepa*\r\n", {{"Pepa", ""}}},
        ListCase{"last line without its end", "Pepa**abc", {{"Pepa", "abc"}}},
        ListCase{"LF alone ends a line", "Pepa**abc\nJana**x\n", {{"Pepa", "abc"}, {"Jana", "x"}}},
        ListCase{"a lone CR stays in the password", "Pepa**a\rb\r\n", {{"Pepa", "a\rb"}}},
        ListCase{"byte 26 ends the text", "Pepa**abc\r\n\x1AJana**x\r\n", {{"Pepa", "abc"}}},
        ListCase{"empty name parts and blank lines are left out", "**abc\r\n\r\nPepa**x\r\n*\r\n", {{"Pepa", "x"}}},
        ListCase{"binary bytes pass", std::string("A\x01\xFF**\x00\xFE", 7), {{"A\x01\xFF", std::string("\x00\xFE", 2)}}}));

TEST(ProfileList, SerialisedListReadsBackTheSame)
{
    const ProfileList entries{{"Pepa", "a*b"}, {"Jana", ""}, {"x", std::string("\x00\xFF", 2)}};
    const std::string bytes = serialiseProfileList(entries);
    // The explicit length 26 is needed because the expected bytes contain a zero byte, which would
    // otherwise end the literal.
    EXPECT_EQ(bytes, std::string("Pepa**a*b\r\nJana**\r\nx**\x00\xFF\r\n", 26));
    EXPECT_EQ(parseProfileList(bytes), entries);
}

// A damaged file cut anywhere reads without failing, and never invents a
// profile with an empty name.
TEST(ProfileList, EveryTruncationReads)
{
    const std::string bytes = serialiseProfileList({{"Pepa", "a*b"}, {"Jana", "xyz"}, {"Eva", ""}});
    for (std::size_t n = 0; n <= bytes.size(); ++n) {
        for (const auto& entry : parseProfileList(bytes.substr(0, n)))
            EXPECT_FALSE(entry.name.empty()) << n;
    }
}

}  // namespace
}  // namespace tarak::profiles
