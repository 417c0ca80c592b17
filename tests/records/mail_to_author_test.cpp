/*
 * Checks the parts behind mailing the record to the author. decodeUserDictionary skips a header
 * line and unscrambles the rest, and composeMailText joins the record lines, a system line and an
 * optional dictionary into one CR LF text. nextArchiveNumber picks the next zapisy_stareN.txt
 * number. archiveRecord moves the live record file aside and leaves the open RecordFile writing to
 * an empty zapisy.txt.
 */
#include "test_support.h"

#include "engine/dictionary_codec.h"
#include "io/files.h"
#include "records/conversation_record.h"
#include "records/mail_to_author.h"

using namespace tarak;
using namespace tarak::records;
using tarak::test::TempDir;
using tarak::test::writeBytes;
using Lines = std::vector<std::string>;

TEST(MailToAuthor, UserDictionaryIsDecodedAndSplitAtEveryKindOfLineBreak)
{
    using engine::DictionaryCodec::scramble;
    struct Case {
        const char* name;
        std::string bytes;
        Lines lines;
    };
    // Each row puts a plain header line first and scrambles only the rest. Unlike the record
    // splitter, lone CR and lone LF also break lines here, a final break adds no empty line, and
    // an unscrambled byte 26 stops the reading so that later bytes are ignored.
    const Case cases[] = {
        {"CR LF", "hlavicka\r\n" + scramble("a=b\r\n#o.x\r\nX\r\n"), {"a=b", "#o.x", "X"}},
        {"lone CR and lone LF", "h\r\n" + scramble("a\rb\nc"), {"a", "b", "c"}},
        {"empty lines inside stay", "h\r\n" + scramble("a\r\n\r\nb"), {"a", "", "b"}},
        {"26 ends the reading", "h\r\n" + scramble("a\r\nb") + "\x1a" + scramble("c"), {"a", "b"}},
        {"header only", "h\r\n", {}},
        {"nothing", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeUserDictionary(c.bytes), c.lines) << c.name;
}

TEST(MailToAuthor, TextHoldsTheRecordTheSystemAndTheDictionary)
{
    // With no record the text starts straight away with the two empty lines, and with std::nullopt
    // nothing follows the system line.
    EXPECT_EQ(composeMailText({}, "Debian  Build 6.1", std::nullopt),
        "\r\n\r\nVerze Windows: Debian  Build 6.1\r\n") << "an empty record begins with the two empty lines";
    // Each record line ends in CR LF, followed by two empty lines, the "Verze Windows: " line, two
    // more empty lines, and then each dictionary line with its own CR LF.
    EXPECT_EQ(composeMailText({"C: ahoj ", "P: nazdar "}, "X", Lines{"a=b", "#o.x"}),
        "C: ahoj \r\nP: nazdar \r\n\r\n\r\nVerze Windows: X\r\n\r\n\r\na=b\r\n#o.x\r\n");
}

TEST(MailToAuthor, ArchiveNumbersFollowTheLargestWholeNumber)
{
    struct Case {
        const char* name;
        Lines files;
        unsigned long next;
    };
    // The result is one more than the largest N among names of exactly the form zapisy_stareN.txt
    // with N all digits. "007" counts as 7 and gives 8, and names with other characters, prefixes
    // or extensions are ignored. With no valid N, or only 0, the result is 1.
    const Case cases[] = {
        {"none", {}, 1},
        {"1 and 7", {"zapisy_stare1.txt", "zapisy_stare7.txt"}, 8},
        {"only 0", {"zapisy_stare0.txt"}, 1},
        {"nothing between", {"zapisy_stare.txt"}, 1},
        {"leading zeros", {"zapisy_stare007.txt"}, 8},
        {"not a whole number", {"zapisy_stare2.txt", "zapisy_stare9a.txt", "zapisy_stareX.txt"}, 3},
        {"other names", {"zapisy.txt", "zapisy_stare5.bak", "xzapisy_stare9.txt"}, 1},
    };
    for (const auto& c : cases) {
        // Each row gets a fresh folder, so files from one row cannot change the next.
        TempDir dir;
        for (const auto& f : c.files)
            writeBytes(dir / f, "x");
        EXPECT_EQ(nextArchiveNumber(dir.path()), c.next) << c.name;
    }
}

TEST(MailToAuthor, ArchivingMovesTheRecordAsItIsAndBeginsAnEmptyOne)
{
    TempDir dir;
    RecordFile file;
    ConversationRecord record;
    ASSERT_EQ(file.open(dir / "zapisy.txt", "heslo"), 0);
    ASSERT_TRUE(RecordLine(file, record, "C: prvni").ok);
    // This snapshot of the encoded bytes checks that the archive is a byte-for-byte move.
    const auto before = *io::readFile(dir / "zapisy.txt");
    // An existing zapisy_stare3.txt makes the expected archive number 4 and must itself stay
    // untouched.
    writeBytes(dir / "zapisy_stare3.txt", "stary");

    ASSERT_TRUE(archiveRecord(dir.path(), "heslo", file).ok);
    EXPECT_EQ(*io::readFile(dir / "zapisy_stare4.txt"), before);
    EXPECT_EQ(*io::readFile(dir / "zapisy_stare3.txt"), "stary");
    // After archiving, zapisy.txt exists and is empty; the next RecordLine must land in it, as the
    // load below confirms.
    EXPECT_EQ(*io::readFile(dir / "zapisy.txt"), "");
    ASSERT_TRUE(RecordLine(file, record, "C: druhy").ok);
    ConversationRecord loaded;
    ASSERT_TRUE(loadRecord(dir.path(), "heslo", loaded).ok);
    EXPECT_EQ(loaded.lines(), (Lines{"C: druhy"})) << "the session goes on in the new file";

    // A second archive takes 5, counting the 4 just made.
    ASSERT_TRUE(archiveRecord(dir.path(), "heslo", file).ok);
    EXPECT_TRUE(std::filesystem::exists(dir / "zapisy_stare5.txt"));
}

TEST(MailToAuthor, WithoutARecordFileNothingIsArchived)
{
    TempDir dir;
    RecordFile file;
    // A RecordFile that was never opened makes archiveRecord succeed without creating either file.
    EXPECT_TRUE(archiveRecord(dir.path(), "heslo", file).ok);
    EXPECT_FALSE(std::filesystem::exists(dir / "zapisy_stare1.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "zapisy.txt"));
}
