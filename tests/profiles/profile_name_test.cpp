/*
 * Tests the rules a new profile's name and password must meet before a profile is created. A table
 * maps names to the refusal checkProfileName returns, and checkNewProfile is checked for the order
 * in which faults are reported. isStorablePassword is compared with PasswordCodec::Encode over
 * every one-byte password, and refusalMessage is checked for the kind, caption and text each
 * refusal shows.
 */
#include "profiles/profile_name.h"

#include "profiles/file_fixture.h"
#include "profiles/password_codec.h"

#include <gtest/gtest.h>

namespace tarak::profiles {
namespace {

using testing::cp;

// One table row: a label, the candidate name, and the refusal expected for it, with
// ProfileRefusal::None when the name is accepted.
struct NameCase {
    const char* what;
    std::string name;
    ProfileRefusal expected;
};

class ProfileNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(ProfileNames, AreCheckedAsNamesAndFolderNames)
{
    EXPECT_EQ(checkProfileName(GetParam().name), GetParam().expected) << GetParam().what;
}

// Rows refuse any dot, star or question mark, as well as slashes, control bytes, DEL and
// unassigned code-page bytes. The length limit is in bytes of the folder name, so 255 pass and 256
// fail. The 200 bytes of 0xE8 are shorter than that yet refused, since each becomes two UTF-8
// bytes and the 400 exceed the limit.
INSTANTIATE_TEST_SUITE_P(
    Table, ProfileNames,
    ::testing::Values(NameCase{"plain", "Pepa", ProfileRefusal::None},
                      NameCase{"Czech letters", cp("Jiří Čermák"), ProfileRefusal::None},
                      NameCase{"trailing spaces kept", "Pepa  ", ProfileRefusal::None},
                      NameCase{"empty", "", ProfileRefusal::EmptyName},
                      NameCase{"leading space", " Pepa", ProfileRefusal::LeadingSpace},
                      NameCase{"an initial with a dot", "J. Novak", ProfileRefusal::ForbiddenCharacter},
                      NameCase{"dot dot", "..", ProfileRefusal::ForbiddenCharacter},
                      NameCase{"star", "a*b", ProfileRefusal::ForbiddenCharacter},
                      NameCase{"question mark", "a?", ProfileRefusal::ForbiddenCharacter},
                      NameCase{"slash", "a/b", ProfileRefusal::UnsafeCharacter},
                      NameCase{"backslash", "a\\b", ProfileRefusal::UnsafeCharacter},
                      NameCase{"tab", "a\tb", ProfileRefusal::UnsafeCharacter},
                      NameCase{"line feed", "a\nb", ProfileRefusal::UnsafeCharacter},
                      NameCase{"delete", "a\x7F", ProfileRefusal::UnsafeCharacter},
                      NameCase{"unassigned byte of the code page", "a\x81", ProfileRefusal::UnsafeCharacter},
                      NameCase{"255 bytes as a folder name", std::string(255, 'a'), ProfileRefusal::None},
                      NameCase{"256 bytes", std::string(256, 'a'), ProfileRefusal::NameTooLong},
                      NameCase{"200 letters of two UTF-8 bytes each", std::string(200, '\xE8'),
                               ProfileRefusal::NameTooLong}));

// The dialog's order: an empty password is reported before the name's other faults.
TEST(ProfileNames, NewProfileChecksFollowTheDialogOrder)
{
    // An empty name is reported first; once a name is present, the empty password outranks both
    // the leading space and the dot in " a.b".
    EXPECT_EQ(checkNewProfile("", ""), ProfileRefusal::EmptyName);
    EXPECT_EQ(checkNewProfile(" a.b", ""), ProfileRefusal::EmptyPassword);
    EXPECT_EQ(checkNewProfile(" a.b", "x"), ProfileRefusal::LeadingSpace);
    EXPECT_EQ(checkNewProfile("Pepa", "x"), ProfileRefusal::None);
}

TEST(ProfileNames, PasswordsWhoseScrambledFormBreaksTheLineAreNotStorable)
{
    // With the key "A" (65) a byte b is stored as b + 65.
    EXPECT_TRUE(isStorablePassword("heslo", "A"));
    // 13 - 65 + 256 = 204, and 204 + 65 = 269 wraps to 13, so the scrambled form would be a
    // carriage return; the next two lines do the same for a line feed (10) and byte 26.
    EXPECT_FALSE(isStorablePassword(std::string(1, static_cast<char>(13 - 65 + 256)), "A"));
    EXPECT_FALSE(isStorablePassword(std::string(1, static_cast<char>(10 - 65 + 256)), "A"));
    EXPECT_FALSE(isStorablePassword(std::string(1, static_cast<char>(26 - 65 + 256)), "A"));
    // Every password that is storable reads back from a line unchanged.
    for (int b = 0; b < 256; ++b) {
        const std::string password(1, static_cast<char>(b));
        const std::string scrambled = PasswordCodec::Encode(password, "A");
        EXPECT_EQ(isStorablePassword(password, "A"), scrambled != "\r" && scrambled != "\n" && scrambled != "\x1A");
    }
}

TEST(ProfileNames, FolderNameIsTheNameInUtf8)
{
    // The native path string must be the UTF-8 spelling of the name.
    EXPECT_EQ(profileFolderName(cp("Jiří")).native(), "Jiří");
}

TEST(ProfileNames, RefusalsCarryTheirCzechTexts)
{
    const auto exists = refusalMessage(ProfileRefusal::NameExists);
    EXPECT_EQ(exists.kind, UserMessage::Kind::Plain);
    EXPECT_EQ(exists.text, cp("Toto jméno již existuje, zvolte prosím jiné."));

    const auto dot = refusalMessage(ProfileRefusal::ForbiddenCharacter);
    EXPECT_EQ(dot.kind, UserMessage::Kind::Warning);
    EXPECT_EQ(dot.caption, cp("Chyba ve jméně uživatele"));
    EXPECT_EQ(dot.text, cp("Jméno uživatele nesmí obsahovat znaky .?* !!!"));

    EXPECT_EQ(refusalMessage(ProfileRefusal::EmptyName).text, cp("Nebylo zadáno jméno uživatele !!!"));
    EXPECT_EQ(refusalMessage(ProfileRefusal::EmptyPassword).caption, cp("Chyba v hesle uživatele"));
    EXPECT_EQ(refusalMessage(ProfileRefusal::EmptyPassword).text, cp("Nebylo zadáno heslo uživatele !!!"));
    EXPECT_EQ(refusalMessage(ProfileRefusal::LeadingSpace).text, cp("První znak nesmí být mezera !!!"));
    // These three refusals only need some caption and some text, with no particular wording.
    for (const auto refusal : {ProfileRefusal::UnsafeCharacter, ProfileRefusal::NameTooLong,
                               ProfileRefusal::PasswordNotStorable}) {
        EXPECT_FALSE(refusalMessage(refusal).text.empty());
        EXPECT_FALSE(refusalMessage(refusal).caption.empty());
    }
}

}  // namespace
}  // namespace tarak::profiles
