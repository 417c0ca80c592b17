/*
 * Tests ProfileStore, which keeps the list file profily.txt in a data root and one folder per
 * profile holding its tarak.ini. load creates the root and reads the list. addProfile checks the
 * name against the file on disk and appends a line whose password is scrambled with the profile's
 * name as key. It then creates the folder and its settings. deleteProfile needs the password,
 * rewrites the list and removes the profile's files. Names read from the file that cannot be
 * folder names are listed but never mapped to a path, and failed writes leave the earlier list
 * untouched.
 */
#include "profiles/profile_store.h"

#include "profiles/file_fixture.h"
#include "profiles/password_codec.h"
#include "profiles/profile_settings.h"

#include <gtest/gtest.h>

namespace tarak::profiles {
namespace {

namespace fs = std::filesystem;
using testing::cp;
using testing::modeOf;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

class ProfileStoreTest : public ::testing::Test {
protected:
    // The list file sits directly in the data root.
    fs::path listFile() const { return root / "profily.txt"; }

    // Loads a fresh store on root and adds each pair, failing the test if loading or any addition
    // is refused; later steps then act on the returned store.
    ProfileStore storeWith(std::initializer_list<std::pair<std::string, std::string>> profiles)
    {
        ProfileStore store(root);
        EXPECT_TRUE(store.load().ok);
        for (const auto& [name, password] : profiles)
            EXPECT_TRUE(store.addProfile(name, password).added()) << name;
        return store;
    }

    TempFolder temp;
    // Two levels below the temporary folder, so the first load has to create missing parents.
    fs::path root = temp / "share" / "Tarak";
};

// On a fresh account even the data folder's parents may be missing.
TEST_F(ProfileStoreTest, FirstLoadCreatesThePrivateDataRootAndListsNobody)
{
    ProfileStore store(root);
    EXPECT_TRUE(store.load().ok);
    EXPECT_TRUE(fs::is_directory(root));
    // The data root must be private to its owner, and loading alone writes no list file.
    EXPECT_EQ(modeOf(root), 0700u);
    EXPECT_EQ(store.size(), 0u);
    EXPECT_FALSE(fs::exists(listFile()));
}

TEST_F(ProfileStoreTest, AnEmptyListFileGetsTheFirstProfileFromItsStart)
{
    fs::create_directories(root);
    writeBytes(listFile(), "");
    ProfileStore store(root);
    ASSERT_TRUE(store.load().ok);
    EXPECT_EQ(store.size(), 0u);
    ASSERT_TRUE(store.addProfile("Pepa", "tajne").added());
    // An empty existing file gets the new line at its very start, with no leading line break, and
    // the key is the profile's name.
    EXPECT_EQ(readBytes(listFile()), "Pepa**" + PasswordCodec::Encode("tajne", "Pepa") + "\r\n");
}

TEST_F(ProfileStoreTest, AddingWritesLineFolderAndDefaultSettingsPrivately)
{
    ProfileStore store = storeWith({{cp("Jiří"), "heslo"}, {"Jana", "x"}});
    EXPECT_EQ(readBytes(listFile()), cp("Jiří") + "**" + PasswordCodec::Encode("heslo", cp("Jiří")) + "\r\nJana**" +
                                         PasswordCodec::Encode("x", "Jana") + "\r\n");
    ASSERT_EQ(store.size(), 2u);
    EXPECT_EQ(store.entries()[0].name, cp("Jiří"));

    const fs::path folder = root / "Jiří";
    EXPECT_EQ(store.profileFolder(cp("Jiří")), folder);
    // Folders are created with mode 0700 and both files with 0600.
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(listFile()), 0600u);
    EXPECT_EQ(modeOf(folder / "tarak.ini"), 0600u);
    // The new profile's settings load as the ProfileSettings defaults.
    const auto settings = loadSettings(folder / "tarak.ini");
    EXPECT_TRUE(settings.fileFound);
    EXPECT_EQ(settings.values, ProfileSettings{});

    // A second store reading the same root must see the same entries in the same order.
    ProfileStore reread(root);
    ASSERT_TRUE(reread.load().ok);
    EXPECT_EQ(reread.entries(), store.entries());
}

TEST_F(ProfileStoreTest, PasswordCheckIsExactAndSignInGivesTheKeyText)
{
    ProfileStore store = storeWith({{"Pepa", "Tajne*"}});
    EXPECT_TRUE(store.checkPassword(0, "Tajne*"));
    for (const char* wrong : {"tajne*", "Tajne", "Tajne* ", ""})
        EXPECT_FALSE(store.checkPassword(0, wrong)) << wrong;
    // signIn gives the typed password back only when it matches, and nullopt otherwise.
    EXPECT_EQ(store.signIn(0, "Tajne*"), std::optional<std::string>("Tajne*"));
    EXPECT_EQ(store.signIn(0, "x"), std::nullopt);
    // An index past the end is simply a failed check.
    EXPECT_FALSE(store.checkPassword(1, "Tajne*"));
}

// A star in the scrambled password does not end the name.
TEST_F(ProfileStoreTest, AScrambledPasswordWithAStarSignsIn)
{
    // '*' - 'A' is -23, stored as byte 233, and 233 + 65 = 298 wraps to 42, the star.
    const std::string password(1, static_cast<char>('*' - 'A'));  // key "A" turns it into "*"
    ProfileStore store = storeWith({{"A", password}});
    ASSERT_EQ(PasswordCodec::Encode(password, "A"), "*");
    ProfileStore reread(root);
    ASSERT_TRUE(reread.load().ok);
    EXPECT_TRUE(reread.checkPassword(0, password));
}

// A hand-made line without "**" gives a profile with an empty password.
TEST_F(ProfileStoreTest, ALineWithoutStarsSignsInOnlyWithAnEmptyPassword)
{
    fs::create_directories(root);
    writeBytes(listFile(), "Pepa\r\n");
    ProfileStore store(root);
    ASSERT_TRUE(store.load().ok);
    ASSERT_EQ(store.size(), 1u);
    // The empty password part means only an empty entry matches.
    EXPECT_TRUE(store.checkPassword(0, ""));
    EXPECT_FALSE(store.checkPassword(0, "x"));
}

TEST_F(ProfileStoreTest, RefusalsWriteNothing)
{
    ProfileStore store = storeWith({{"Pepa", "heslo"}});
    const std::string before = readBytes(listFile());
    // 13 - 74 + 256 = 195, which the key "J" turns into 195 + 74 = 269, wrapping to 13, a carriage
    // return, so this password cannot be stored for the name J.
    const std::string unstorable(1, static_cast<char>(13 - 'J' + 256));

    struct Refused {
        std::string name, password;
        ProfileRefusal why;
    };
    // Each row trips a different check: a duplicate name, a dot, a dot in a path escape, a slash,
    // an empty password, and an unstorable scrambled form.
    for (const auto& r : {Refused{"Pepa", "jine", ProfileRefusal::NameExists},
                          Refused{"J. Novak", "x", ProfileRefusal::ForbiddenCharacter},
                          Refused{"../venku", "x", ProfileRefusal::ForbiddenCharacter},
                          Refused{"a/b", "x", ProfileRefusal::UnsafeCharacter},
                          Refused{"Jana", "", ProfileRefusal::EmptyPassword},
                          Refused{"J", unstorable, ProfileRefusal::PasswordNotStorable}}) {
        const auto result = store.addProfile(r.name, r.password);
        EXPECT_EQ(result.refusal, r.why) << r.name;
        EXPECT_FALSE(result.added());
    }
    EXPECT_EQ(readBytes(listFile()), before);
    EXPECT_EQ(store.size(), 1u);
    // Neither the refused name's folder nor a folder outside the root may appear.
    EXPECT_FALSE(fs::exists(root / "J"));
    EXPECT_FALSE(fs::exists(temp / "share" / "venku"));
}

// The duplicate check reads the file, not the list in memory, and compares
// names exactly.
TEST_F(ProfileStoreTest, DuplicateCheckReadsTheFileCaseSensitively)
{
    ProfileStore first = storeWith({});
    ProfileStore second(root);
    ASSERT_TRUE(second.load().ok);
    ASSERT_TRUE(first.addProfile("Pepa", "x").added());
    // second loaded before Pepa existed, yet it sees Pepa because addProfile rereads the file;
    // pepa differs only in case and is accepted.
    EXPECT_EQ(second.addProfile("Pepa", "y").refusal, ProfileRefusal::NameExists);
    EXPECT_TRUE(second.addProfile("pepa", "y").added());
}

// A last line that lost its end must not swallow the new one, and text after
// byte 26 is invisible anyway.
TEST_F(ProfileStoreTest, AppendingToADamagedFileKeepsTheNewProfileReadable)
{
    fs::create_directories(root);
    // The last line lacks its end and is followed by byte 26 and junk.
    writeBytes(listFile(), "Pepa**abc\x1Agarbage");
    ProfileStore store(root);
    ASSERT_TRUE(store.load().ok);
    ASSERT_TRUE(store.addProfile("Jana", "x").added());
    ProfileStore reread(root);
    ASSERT_TRUE(reread.load().ok);
    ASSERT_EQ(reread.size(), 2u);
    // Pepa keeps exactly abc and Jana becomes the second entry, so the junk neither joins Pepa's
    // password nor hides the new line.
    EXPECT_EQ(reread.entries()[0], (ProfileEntry{"Pepa", "abc"}));
    EXPECT_TRUE(reread.checkPassword(1, "x"));
}

TEST_F(ProfileStoreTest, DeletingTheMiddleProfileKeepsTheOthersAndTheirOrder)
{
    ProfileStore store = storeWith({{"Adam", "a1"}, {"Bara", "b2"}, {"Cyril", "c3"}});
    writeBytes(root / "Bara" / "zapisy.txt", "x");
    fs::create_directories(root / "Bara" / "podslozka");
    writeBytes(root / "Bara" / "podslozka" / "f", "x");

    // Deleting removes the whole folder, nested files included.
    EXPECT_EQ(store.deleteProfile(1, "b2").status, DeleteStatus::Deleted);
    EXPECT_FALSE(fs::exists(root / "Bara"));
    // The remaining lines keep their scrambled passwords and their order.
    EXPECT_EQ(readBytes(listFile()), "Adam**" + PasswordCodec::Encode("a1", "Adam") + "\r\nCyril**" +
                                         PasswordCodec::Encode("c3", "Cyril") + "\r\n");
    ProfileStore reread(root);
    ASSERT_TRUE(reread.load().ok);
    ASSERT_EQ(reread.size(), 2u);
    EXPECT_TRUE(reread.checkPassword(0, "a1"));
    EXPECT_TRUE(reread.checkPassword(1, "c3"));
    // Other profiles' folders are left alone.
    EXPECT_TRUE(fs::exists(root / "Cyril" / "tarak.ini"));
}

TEST_F(ProfileStoreTest, AWrongPasswordOrAMissingProfileDeletesNothing)
{
    ProfileStore store = storeWith({{"Pepa", "heslo"}});
    const std::string before = readBytes(listFile());
    EXPECT_EQ(store.deleteProfile(0, "Heslo").status, DeleteStatus::WrongPassword);
    // Index 1 is past the end of a one-entry list.
    EXPECT_EQ(store.deleteProfile(1, "heslo").status, DeleteStatus::NoSuchProfile);
    EXPECT_EQ(readBytes(listFile()), before);
    EXPECT_TRUE(fs::exists(root / "Pepa" / "tarak.ini"));
    EXPECT_EQ(store.size(), 1u);
}

// The file is rewritten even when a hidden file keeps the folder alive.
TEST_F(ProfileStoreTest, DeletionRewritesTheListEvenWhenTheFolderStays)
{
    ProfileStore store = storeWith({{"Pepa", "heslo"}});
    writeBytes(root / "Pepa" / ".skryty", "x");
    EXPECT_EQ(store.deleteProfile(0, "heslo").status, DeleteStatus::Deleted);
    EXPECT_TRUE(fs::exists(root / "Pepa" / ".skryty"));
    // tarak.ini is removed while the hidden file, and so the folder, remains; the list is emptied
    // anyway.
    EXPECT_FALSE(fs::exists(root / "Pepa" / "tarak.ini"));
    EXPECT_EQ(readBytes(listFile()), "");
}

// Hand-edited names that are not valid folder names are listed and can be
// signed in to and deleted, but no folder is ever touched for them.
TEST_F(ProfileStoreTest, InvalidNamesFromTheFileNeverReachAFolder)
{
    fs::create_directories(root / "sub");
    writeBytes(root / "sub" / "keep", "x");
    writeBytes(temp / "share" / "keep", "x");
    // The names .., sub/.. and . would point at the root's parent or at the root itself; no line
    // has stars, so each password is empty.
    writeBytes(listFile(), "..\r\nsub/..\r\n.\r\n");
    ProfileStore store(root);
    ASSERT_TRUE(store.load().ok);
    ASSERT_EQ(store.size(), 3u);
    for (const auto& entry : store.entries()) {
        EXPECT_EQ(store.profileFolder(entry.name), std::nullopt) << entry.name;
        EXPECT_EQ(store.ensureProfileFolder(entry.name), std::nullopt) << entry.name;
    }
    // Deleting each with the empty password must succeed while every keep file stays in place.
    while (store.size() > 0)
        ASSERT_EQ(store.deleteProfile(0, "").status, DeleteStatus::Deleted);
    EXPECT_TRUE(fs::exists(root / "sub" / "keep"));
    EXPECT_TRUE(fs::exists(temp / "share" / "keep"));
    EXPECT_EQ(readBytes(listFile()), "");
}

TEST_F(ProfileStoreTest, EnsureProfileFolderRecreatesAMissingFolder)
{
    ProfileStore store = storeWith({{"Pepa", "x"}});
    fs::remove_all(root / "Pepa");
    // The folder is recreated with mode 0700 and its path returned.
    EXPECT_EQ(store.ensureProfileFolder("Pepa"), root / "Pepa");
    EXPECT_EQ(modeOf(root / "Pepa"), 0700u);
}

// A failed write leaves the previous list and says why.
TEST_F(ProfileStoreTest, AFailedWriteLeavesTheListFileIntact)
{
    ProfileStore store = storeWith({{"Pepa", "x"}});
    const std::string before = readBytes(listFile());
    AddProfileResult result;
    {
        // Scoped to the addition alone; the new Jana line is longer than the four spare bytes.
        testing::FileSizeLimit limit(before.size() + 4);
        result = store.addProfile("Jana", "dlouhe heslo");
    }
    EXPECT_FALSE(result.added());
    // A write failure is not a refusal: refusal stays None and the reason is in file.error.
    EXPECT_EQ(result.refusal, ProfileRefusal::None);
    EXPECT_FALSE(result.file.error.empty());
    EXPECT_EQ(readBytes(listFile()), before);
    EXPECT_EQ(store.size(), 1u);
    // The profile's folder is not created when its line could not be written.
    EXPECT_FALSE(fs::exists(root / "Jana"));
}

TEST_F(ProfileStoreTest, AnUnreadableListIsReported)
{
    // A folder in place of the list file makes reading fail; load must report it and list nobody.
    fs::create_directories(listFile());  // a folder where the file should be
    ProfileStore store(root);
    const FileResult loaded = store.load();
    EXPECT_FALSE(loaded.ok);
    EXPECT_FALSE(loaded.error.empty());
    EXPECT_EQ(store.size(), 0u);
}

}  // namespace
}  // namespace tarak::profiles
