/*
 * Checks SmazDir, which takes a folder to delete and a boundary folder. Every test starts from the
 * tree built in SetUp and judges the result only by what is left on disk. The cases cover
 * whole-tree removal, a trailing separator, dot-named entries that stay along with the folders
 * above them, links that go while their targets stay, paths that resolve to the boundary or
 * outside it, and a missing folder.
 */
#include "profiles/smaz_dir.h"

#include "profiles/file_fixture.h"

#include <gtest/gtest.h>

namespace tarak::profiles {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::writeBytes;

class SmazDirTest : public ::testing::Test {
protected:
    // Creating the deepest folder also creates root and the profile folder, so root exists in
    // every test and only the files need writing.
    void SetUp() override
    {
        fs::create_directories(root / "Pepa" / "hudba" / "stare");
        writeBytes(root / "Pepa" / "tarak.ini", "x");
        writeBytes(root / "Pepa" / "hudba" / "a.mp3", "x");
        writeBytes(root / "Pepa" / "hudba" / "stare" / "b", "x");
    }

    TempFolder temp;
    fs::path root = temp / "Tarak";
};

TEST_F(SmazDirTest, RemovesTheWholeTree)
{
    int entries = 0;
    SmazDir(root / "Pepa", root, [&] { ++entries; });
    EXPECT_FALSE(fs::exists(root / "Pepa"));
    EXPECT_TRUE(fs::exists(root));
    // Five is the number of entries beneath the profile folder (tarak.ini, hudba, a.mp3, stare,
    // b), so the callback is not expected to fire for the profile folder itself.
    EXPECT_EQ(entries, 5);
}

// A trailing separator names the same folder.
TEST_F(SmazDirTest, AcceptsATrailingSeparator)
{
    // The slash is appended to the native string so that it reaches SmazDir as raw text.
    SmazDir((root / "Pepa").native() + "/", root);
    EXPECT_FALSE(fs::exists(root / "Pepa"));
}

// Names that begin with a dot are skipped, so their folders stay too; the
// rest goes.
TEST_F(SmazDirTest, LeavesDotEntriesAndTheFoldersThatHoldThem)
{
    // Only hudba holds a dot entry, so hudba and its parent must stay, while the sibling stare,
    // which holds none, is removed.
    writeBytes(root / "Pepa" / "hudba" / ".skryty", "x");
    SmazDir(root / "Pepa", root);
    EXPECT_TRUE(fs::exists(root / "Pepa" / "hudba" / ".skryty"));
    EXPECT_FALSE(fs::exists(root / "Pepa" / "tarak.ini"));
    EXPECT_FALSE(fs::exists(root / "Pepa" / "hudba" / "a.mp3"));
    EXPECT_FALSE(fs::exists(root / "Pepa" / "hudba" / "stare"));
}

// A link inside the tree is removed itself; what it points to survives.
TEST_F(SmazDirTest, NeverFollowsSymbolicLinks)
{
    fs::create_directories(temp / "venku");
    writeBytes(temp / "venku" / "dulezite.txt", "x");
    // One directory link and one file link sit inside the tree, both aimed at venku, which lies
    // beside root and so outside the boundary.
    fs::create_directory_symlink(temp / "venku", root / "Pepa" / "odkaz");
    fs::create_symlink(temp / "venku" / "dulezite.txt", root / "Pepa" / "soubor");
    SmazDir(root / "Pepa", root);
    EXPECT_FALSE(fs::exists(root / "Pepa"));
    EXPECT_TRUE(fs::exists(temp / "venku" / "dulezite.txt"));
}

// A profile folder that is itself a link: the link goes, the target stays.
TEST_F(SmazDirTest, ALinkedFolderLosesOnlyTheLink)
{
    fs::create_directories(temp / "venku");
    writeBytes(temp / "venku" / "dulezite.txt", "x");
    fs::create_directory_symlink(temp / "venku", root / "Jana");
    SmazDir(root / "Jana", root);
    // symlink_status looks at the link itself; plain exists would follow the link to venku and
    // pass even if the link were still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "Jana")));
    EXPECT_TRUE(fs::exists(temp / "venku" / "dulezite.txt"));
}

TEST_F(SmazDirTest, NeverActsOutsideItsBoundary)
{
    fs::create_directories(temp / "venku");
    writeBytes(temp / "venku" / "dulezite.txt", "x");
    // Each path is either outside root or resolves to root itself through '.', '..' or a climb out
    // and back in; none of them may delete anything, root's own contents included.
    for (const fs::path& outside : {temp / "venku", root, root / "..", root / "." , root / "Pepa" / ".." / ".." / "venku"})
        SmazDir(outside, root);
    EXPECT_TRUE(fs::exists(temp / "venku" / "dulezite.txt"));
    EXPECT_TRUE(fs::exists(root / "Pepa" / "tarak.ini"));
}

TEST_F(SmazDirTest, AMissingFolderIsNoError)
{
    SmazDir(root / "Nikdo", root);
    EXPECT_TRUE(fs::exists(root / "Pepa"));
}

}  // namespace
}  // namespace tarak::profiles
