// Saving edited dictionaries: what is saved loads back to the same lines,
// permissions stay, a line the format cannot hold stops the write, and the
// main dictionary goes together with a tarak.crc that the start-up accepts.

#include "test_support.h"
#include "unwritable.h"

#include "app/integrity.h"
#include "engine/dictionary_codec.h"
#include "engine/dictionary_file.h"
#include "engine/dictionary_save.h"
#include "io/files.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

using namespace tarak;
using namespace tarak::engine;
using tarak::test::cp;
using tarak::test::TempDir;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

// One line of each kind the saves must keep: a synonym, a phrase header, accented text through cp
// and a reply with a quoted command.
const Lines kLines = {"kocka=micka", "#o.kocka&z?micka", cp("Mňau, to je kočka."), "Haf\"%napis_vtip\""};

// Returns only the permission bits, 07777 covering the special bits and rwx; a failed stat is
// reported and gives 0.
unsigned modeOf(const fs::path& p)
{
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return unsigned(st.st_mode & 07777);
}

/// Sets the umask for one test and restores it.
class Umask {
public:
    // umask returns the previous mask, kept so the destructor can put it back for later tests.
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }

private:
    mode_t m_old;
};

}  // namespace

TEST(SaveDictionary, WhatIsSavedLoadsBackToTheSameLinesUnderItsHeader)
{
    TempDir dir;
    for (const bool user : {true, false}) {
        const fs::path file = dir / (user ? "slovnik.uzv" : "jiny.trx");
        const auto saved = user ? saveUserDictionary(file, "Moje hlavicka", kLines)
                                : saveDictionaryFile(file, "Moje hlavicka", kLines);
        ASSERT_TRUE(saved.ok) << saved.error;
        EXPECT_EQ(readDictionaryFile(file), kLines);
        // The header is stored as the first line, ending in CR LF.
        EXPECT_TRUE(io::readFile(file)->starts_with("Moje hlavicka\r\n"));
    }
}

TEST(SaveDictionary, AProfilesFileIsItsOwnersAloneAndAnotherFileKeepsItsMode)
{
    TempDir dir;
    // Under mask 022 a new file would get 0644, so 0600 on both user files comes from the save
    // itself.
    const Umask mask(022);
    test::writeBytes(dir / "slovnik.uzv", "stary\r\n");
    fs::permissions(dir / "slovnik.uzv", fs::perms(0644));
    ASSERT_TRUE(saveUserDictionary(dir / "slovnik.uzv", "h", kLines).ok);
    EXPECT_EQ(modeOf(dir / "slovnik.uzv"), 0600u);
    ASSERT_TRUE(saveUserDictionary(dir / "novy.uzv", "h", kLines).ok);
    EXPECT_EQ(modeOf(dir / "novy.uzv"), 0600u);

    test::writeBytes(dir / "sdileny.trx", "stary\r\n");
    fs::permissions(dir / "sdileny.trx", fs::perms(0640));
    ASSERT_TRUE(saveDictionaryFile(dir / "sdileny.trx", "h", kLines).ok);
    // A file that is not a user dictionary keeps its earlier 0640.
    EXPECT_EQ(modeOf(dir / "sdileny.trx"), 0640u);
}

TEST(SaveDictionary, ALineTheFormatCannotHoldIsRefusedWithItsNumberAndNothingIsWritten)
{
    // The plain byte stored as 26; the reader stops at a stored 26, so a line holding it could not
    // read back.
    const std::string endOfFile(1, char(DictionaryCodec::plainEndOfFile()));
    struct Case {
        const char* name;
        std::string bad;
        const char* reason;
    };
    const Case cases[] = {
        {"an empty line", "", "prázdný řádek"},
        {"a line feed inside", "a\nb", "konec řádku"},
        {"Ctrl+Z", "a\x1a", "řídicí znak"},
        {"the byte stored as Ctrl+Z", endOfFile, "řídicí znak"},
    };
    TempDir dir;
    test::writeBytes(dir / "tarak.crc", "puvodni");
    test::writeBytes(dir / "slovnik.trx", "puvodni");
    for (const auto& c : cases) {
        Lines lines = kLines;
        lines.insert(lines.begin() + 2, c.bad);
        for (int kind = 0; kind < 3; ++kind) {
            const auto saved = kind == 0 ? saveUserDictionary(dir / "slovnik.uzv", "h", lines)
                             : kind == 1 ? saveDictionaryFile(dir / "jiny.trx", "h", lines)
                                         : saveMainDictionary(dir.path(), "h", lines);
            EXPECT_FALSE(saved.ok) << c.name;
            EXPECT_EQ(saved.refusedLine, 3u) << c.name;
            EXPECT_THAT(saved.error, ::testing::HasSubstr(c.reason)) << c.name;
        }
        // No save created a file or changed the existing pair, so each refusal happens before any
        // write.
        EXPECT_FALSE(fs::exists(dir / "slovnik.uzv")) << c.name;
        EXPECT_FALSE(fs::exists(dir / "jiny.trx")) << c.name;
        EXPECT_EQ(*io::readFile(dir / "slovnik.trx"), "puvodni") << c.name;
        EXPECT_EQ(*io::readFile(dir / "tarak.crc"), "puvodni") << c.name;
    }
    // A header with a line break inside is refused as well.
    EXPECT_FALSE(saveDictionaryFile(dir / "jiny.trx", "dva\r\nradky", kLines).ok);
    EXPECT_FALSE(fs::exists(dir / "jiny.trx"));
}

TEST(SaveMainDictionary, TheStartUpCheckPassesAfterwardsAndTheOtherChecksumValuesStay)
{
    TempDir dir;
    // Mask 077 would give a new file 0600, so 0644 afterwards shows the main dictionary keeps its
    // earlier mode.
    const Umask mask(077);
    test::writeBytes(dir / "slovnik.trx", writeDictionaryBytes("Slovnik", {"#o.stary", "Stary"}));
    fs::permissions(dir / "slovnik.trx", fs::perms(0644));
    // Eight values; only the third should change, to the CRC of the new file, and the trailing
    // note stays.
    ASSERT_TRUE(app::writeChecksumFile(dir / "tarak.crc", {"3", "14", "0", "15", "92", "65", "35", "poznamka"}));

    const auto saved = saveMainDictionary(dir.path(), "Slovnik", kLines);
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_FALSE(saved.checksumRecreated);
    EXPECT_EQ(readDictionaryFile(dir / "slovnik.trx"), kLines);
    EXPECT_TRUE(app::CheckDictionaryIntegrity(dir.path(), ',').passed());
    EXPECT_EQ(app::readChecksumFile(dir / "tarak.crc"),
        (app::ChecksumValues{"3", "14", std::to_string(app::FileCrc32(dir / "slovnik.trx")), "15", "92", "65", "35",
            "poznamka"}));
    EXPECT_EQ(modeOf(dir / "slovnik.trx"), 0644u) << "others still read the program's dictionary";
    // None of these temporary names may remain after a successful save.
    for (const char* leftover : {"slovnik.trx.novy", "tarak.crc.novy", "slovnik.trx.stary"})
        EXPECT_FALSE(fs::exists(dir / leftover)) << leftover;
}

TEST(SaveMainDictionary, AMissingOrDamagedChecksumFileIsWrittenAfresh)
{
    for (const bool damaged : {false, true}) {
        TempDir dir;
        test::writeBytes(dir / "slovnik.trx", writeDictionaryBytes("Slovnik", {"#o.stary", "Stary"}));
        // A file with only this text is not a valid value list, so it counts as damaged.
        if (damaged)
            test::writeBytes(dir / "tarak.crc", "jen varovani\r\n");
        const auto saved = saveMainDictionary(dir.path(), "Slovnik", kLines);
        ASSERT_TRUE(saved.ok) << saved.error;
        EXPECT_TRUE(saved.checksumRecreated);
        EXPECT_TRUE(app::CheckDictionaryIntegrity(dir.path(), ',').passed()) << damaged;
    }
}

TEST(SaveMainDictionary, AFolderThatCannotBeWrittenLeavesThePairAsItWas)
{
    TempDir dir;
    const std::string dictionary = writeDictionaryBytes("Slovnik", {"#o.stary", "Stary"});
    test::writeBytes(dir / "slovnik.trx", dictionary);
    ASSERT_TRUE(app::writeChecksumFile(dir / "tarak.crc", {"1", "0", "7", "0", "0", "0", "0"}));
    const std::string checksum = *io::readFile(dir / "tarak.crc");
    test::Unwritable closed(dir.path().string());
    if (!closed.active())
        GTEST_SKIP() << "this file system cannot make a folder read-only for this user";
    const auto saved = saveMainDictionary(dir.path(), "Slovnik", kLines);
    closed.release();
    EXPECT_FALSE(saved.ok);
    // refusedLine 0 means no line was refused; the error names the new file that could not be
    // written.
    EXPECT_EQ(saved.refusedLine, 0u);
    EXPECT_THAT(saved.error, ::testing::HasSubstr("slovnik.trx.novy"));
    EXPECT_EQ(*io::readFile(dir / "slovnik.trx"), dictionary);
    EXPECT_EQ(*io::readFile(dir / "tarak.crc"), checksum);
}

TEST(ChecksumValuesFor, TheThirdValueIsTheChecksumAndTheRestIsKeptOrFresh)
{
    // The CRC goes in as decimal, here the largest 32-bit value 4294967295; without earlier values
    // a fresh list of seven is made: 1, 0, the CRC, then four zeros.
    EXPECT_EQ(checksumValuesFor(app::ChecksumValues{"9", "8", "7", "6", "5", "4", "3", "x"}, 4294967295u),
        (app::ChecksumValues{"9", "8", "4294967295", "6", "5", "4", "3", "x"}));
    EXPECT_EQ(checksumValuesFor(std::nullopt, 12),
        (app::ChecksumValues{"1", "0", "12", "0", "0", "0", "0"}));
}
