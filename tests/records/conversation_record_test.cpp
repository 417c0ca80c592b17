/*
 * Checks how a conversation record is read back from zapisy.txt. splitRecordLines cuts the raw
 * bytes only at CR LF pairs, and loadRecord decodes each line with the shift derived from the key.
 * loadRecord also replaces whatever the ConversationRecord held before, whether the file loads, is
 * missing or cannot be read. A table of split rows pins the splitter's edge cases, and isLarge is
 * checked at its threshold.
 */
#include "records/conversation_record.h"

#include "profiles/file_fixture.h"
#include "records/record_codec.h"

#include <gtest/gtest.h>

namespace tarak::records {
namespace {

namespace fs = std::filesystem;
using tarak::testing::readBytes;
using tarak::testing::TempFolder;
using tarak::testing::writeBytes;

// One row of the splitter table: a label for failure output, the raw file bytes, and the lines
// expected back.
struct SplitCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
};

class RecordLineSplitting : public ::testing::TestWithParam<SplitCase> {};

TEST_P(RecordLineSplitting, BreaksOnlyAtCrLf)
{
    EXPECT_EQ(splitRecordLines(GetParam().bytes), GetParam().lines) << GetParam().what;
}

// Read together, the rows fix the rule: a final CR LF adds no empty line ("a\r\nb\r\n" gives two
// lines), an unterminated tail is still a line, and lone CR, lone LF and byte 26 are kept as data.
INSTANTIATE_TEST_SUITE_P(
    Table, RecordLineSplitting,
    ::testing::Values(SplitCase{"empty file", "", {}}, SplitCase{"two lines", "a\r\nb\r\n", {"a", "b"}},
                      SplitCase{"empty lines count", "\r\n\r\n", {"", ""}},
                      SplitCase{"last line without its end", "a\r\nb", {"a", "b"}},
                      SplitCase{"lone LF and CR stay inside", "a\nb\rc\r\n", {"a\nb\rc"}},
                      SplitCase{"a line ending in CR", "a\r\r\nb\r\n", {"a\r", "b"}},
                      SplitCase{"a line starting with LF", "a\r\n\nb\r\n", {"a", "\nb"}},
                      SplitCase{"byte 26 is an ordinary byte", "a\x1A\r\nb\r\n", {"a\x1A", "b"}}));

class LoadRecordTest : public ::testing::Test {
protected:
    TempFolder temp;
    fs::path folder = temp.path();
    std::string key = "heslo";
};

TEST_F(LoadRecordTest, DecodesEveryLineWithoutAddingABlank)
{
    // The file is built with the same shift that loadRecord derives from the key, so decoding must
    // give back the plain text exactly, including a one-space line and a 300-byte line.
    const int shift = RecordShift(key);
    writeBytes(folder / "zapisy.txt", recordFileLine(" ", shift) + recordFileLine("C: ahoj", shift) +
                                          recordFileLine(std::string(300, 'x'), shift));
    ConversationRecord record;
    // This earlier line checks that loading replaces the record rather than appending to it.
    record.append("stare");
    ASSERT_TRUE(loadRecord(folder, key, record).ok);
    EXPECT_EQ(record.lines(), (std::vector<std::string>{" ", "C: ahoj", std::string(300, 'x')}));
}

// Signing in to a profile without a record leaves nothing of the previous one.
TEST_F(LoadRecordTest, AMissingFileGivesAnEmptyRecord)
{
    ConversationRecord record;
    record.append("P: predchozi uzivatel");
    ASSERT_TRUE(loadRecord(folder, key, record).ok);
    EXPECT_EQ(record.size(), 0u);
}

TEST_F(LoadRecordTest, AnUnreadableFileIsReportedWithAnEmptyRecord)
{
    // A directory standing where the file should be makes the load fail; the test requires both ok
    // to be false and the record to be cleared.
    fs::create_directory(folder / "zapisy.txt");
    ConversationRecord record;
    record.append("x");
    EXPECT_FALSE(loadRecord(folder, key, record).ok);
    EXPECT_EQ(record.size(), 0u);
}

// Damaged files of any kind load, line count matching the CR LF pairs.
TEST_F(LoadRecordTest, RandomBytesAndEveryTruncationLoad)
{
    std::string bytes;
    unsigned state = 12345;
    for (int i = 0; i < 4000; ++i) {
        // This is a fixed-seed linear congruential sequence; keeping bits 16 to 23 of each state
        // gives the same 4000 bytes on every run.
        state = state * 1103515245u + 12345u;
        bytes += static_cast<char>(state >> 16);
    }
    bytes += std::string(1 << 20, 'y');  // a huge line
    writeBytes(folder / "zapisy.txt", bytes);
    ConversationRecord record;
    ASSERT_TRUE(loadRecord(folder, key, record).ok);
    std::size_t total = 0;
    for (const auto& line : record.lines())
        total += line.size();
    // Each split removes exactly one CR LF pair, so n lines account for the content bytes plus
    // 2*(n-1). This holds because the data ends in 'y' bytes rather than a CR LF, and because the
    // record cannot be empty, so size()-1 does not wrap.
    EXPECT_EQ(total + 2 * (record.size() - 1), bytes.size());

    const std::string small = bytes.substr(0, 300);
    // Every prefix of the first 300 bytes is split, so a cut can fall between a CR and its LF or
    // right after a pair. Adding 2 per line must land between n and n+2, the extra 2 being counted
    // for a last line that had no CR LF.
    for (std::size_t n = 0; n <= small.size(); ++n) {
        const auto lines = splitRecordLines(small.substr(0, n));
        std::size_t sum = 0;
        for (const auto& line : lines)
            sum += line.size() + 2;
        EXPECT_GE(sum, n) << n;
        EXPECT_LE(sum, n + 2) << n;
    }
}

TEST(ConversationRecord, IsLargeAbove160Lines)
{
    ConversationRecord record;
    for (int i = 0; i < 160; ++i)
        record.append("x");
    EXPECT_FALSE(record.isLarge());
    record.append("x");
    // 160 lines is not yet large and the 161st is, so the threshold is strictly more than 160.
    EXPECT_TRUE(record.isLarge());
}

}  // namespace
}  // namespace tarak::records
