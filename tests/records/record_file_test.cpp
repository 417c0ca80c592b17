#include "records/record_file.h"

#include "app/file_error.h"
#include "io/clock.h"
#include "io/error.h"
#include "profiles/file_fixture.h"
#include "records/record_codec.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tarak::records {
namespace {

namespace fs = std::filesystem;
using tarak::testing::cp;
using tarak::testing::modeOf;
using tarak::testing::readBytes;
using tarak::testing::TempFolder;
using tarak::testing::writeBytes;

class RecordFileTest : public ::testing::Test {
protected:
    std::vector<std::string> fileLines() const
    {
        std::vector<std::string> plain;
        for (const auto& line : splitRecordLines(readBytes(folder / "zapisy.txt")))
            plain.push_back(DecodeRecordText(line, key));
        return plain;
    }

    TempFolder temp;
    fs::path folder = temp / "Pepa";
    std::string key = "heslo";
    FixedClock clock{QDateTime(QDate(2004, 3, 5), QTime(7, 4, 3))};
    RecordFile file;
    ConversationRecord record;
};

// The first session creates the folder and the file and writes exactly the
// separator and the header, each also in memory with a blank added.
TEST_F(RecordFileTest, FirstSessionWritesTheSeparatorAndTheHeader)
{
    const auto opening = openRecordAndWriteHeader(folder, key, clock, file, record);
    EXPECT_EQ(opening.openCode, 0);
    EXPECT_TRUE(opening.header.ok);
    EXPECT_TRUE(file.isOpen());
    const std::string header = cp("* Program Tarak spuštěn dne 5. března 2004 v 07:04:03.");
    EXPECT_EQ(readBytes(folder / "zapisy.txt"),
              EncodeRecordText(" ", key) + "\r\n" + EncodeRecordText(header, key) + "\r\n");
    EXPECT_EQ(record.lines(), (std::vector<std::string>{"  ", header + " "}));
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(folder / "zapisy.txt"), 0600u);
}

// Lines reach the file as they are said, before the file is closed.
TEST_F(RecordFileTest, LinesAreAppendedAndReachTheFileAtOnce)
{
    fs::create_directories(folder);
    writeBytes(folder / "zapisy.txt", recordFileLine("stary radek", RecordShift(key)));
    ASSERT_EQ(openRecordAndWriteHeader(folder, key, clock, file, record).openCode, 0);
    ASSERT_TRUE(RecordLine(file, record, "C: ahoj").ok);
    ASSERT_TRUE(RecordLine(file, record, std::string(300, 'x')).ok);
    ASSERT_TRUE(writeToRecordFileAlone(file, "Doba rozhovoru: 00:00:05").ok);

    const auto lines = fileLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "stary radek");
    EXPECT_EQ(lines[3], "C: ahoj");
    EXPECT_EQ(lines[4], std::string(300, 'x'));
    EXPECT_EQ(lines[5], "Doba rozhovoru: 00:00:05");
    ASSERT_EQ(record.size(), 4u);
    EXPECT_EQ(record.lines()[2], "C: ahoj ");
    EXPECT_EQ(record.lines()[3], std::string(300, 'x') + " ");

    EXPECT_TRUE(file.close().ok);
    EXPECT_FALSE(file.isOpen());
}

TEST_F(RecordFileTest, ARecordWrittenInOneSessionLoadsInTheNext)
{
    ASSERT_EQ(openRecordAndWriteHeader(folder, key, clock, file, record).openCode, 0);
    std::string allBytes;
    for (int b = 1; b < 256; ++b)
        allBytes += static_cast<char>(b);
    ASSERT_TRUE(RecordLine(file, record, allBytes).ok);
    file.close();

    ConversationRecord next;
    ASSERT_TRUE(loadRecord(folder, key, next).ok);
    ASSERT_EQ(next.size(), 3u);
    EXPECT_EQ(next.lines()[2], allBytes);
}

// With a failed opening the session goes on: lines are kept in memory only,
// without one error per line.
TEST_F(RecordFileTest, AClosedFileTakesNothingAndTheRecordStillGrows)
{
    EXPECT_TRUE(RecordLine(file, record, "P: ahoj").ok);
    EXPECT_TRUE(writeToRecordFileAlone(file, "konec").ok);
    EXPECT_EQ(record.lines(), std::vector<std::string>{"P: ahoj "});
    EXPECT_TRUE(file.close().ok);
}

struct OpenFailure {
    const char* what;
    std::function<void(const fs::path& temp, fs::path& folder)> arrange;
    int code;
};

class RecordOpenFailures : public ::testing::TestWithParam<OpenFailure> {};

TEST_P(RecordOpenFailures, GiveTheCodeForTheErrorReportAndNoHeader)
{
    TempFolder temp;
    fs::path folder = temp / "Pepa";
    GetParam().arrange(temp.path(), folder);
    FixedClock clock{QDateTime(QDate(2004, 1, 24), QTime(8, 5, 9))};
    RecordFile file;
    ConversationRecord record;
    const auto opening = openRecordAndWriteHeader(folder, "k", clock, file, record);
    EXPECT_EQ(opening.openCode, GetParam().code) << GetParam().what;
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(record.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecordOpenFailures,
    ::testing::Values(
        OpenFailure{"the record is a folder",
                    [](const fs::path&, fs::path& folder) { fs::create_directories(folder / "zapisy.txt"); },
                    app::IoResult::AccessDenied},
        OpenFailure{"the profile folder cannot be made",
                    [](const fs::path& temp, fs::path& folder) { folder = temp / "chybi" / "Pepa"; },
                    app::IoResult::PathNotFound},
        OpenFailure{"a file stands where the folder should be",
                    [](const fs::path&, fs::path& folder) { tarak::testing::writeBytes(folder, "x"); },
                    app::IoResult::PathNotFound}));

// A write that fails (a full disk) is reported, and the line is not taken
// into the record in memory.
TEST_F(RecordFileTest, AFailedWriteIsReported)
{
    ASSERT_EQ(openRecordAndWriteHeader(folder, key, clock, file, record).openCode, 0);
    const auto before = readBytes(folder / "zapisy.txt");
    FileResult written;
    {
        tarak::testing::FileSizeLimit limit(before.size() + 10);
        written = RecordLine(file, record, std::string(100, 'x'));
    }
    EXPECT_FALSE(written.ok);
    EXPECT_FALSE(written.error.empty());
    EXPECT_EQ(record.size(), 2u);

    {
        tarak::testing::FileSizeLimit limit(before.size() + 10);
        EXPECT_THROW(recordLineOrThrow(file, record, std::string(100, 'x')), tarak::Error);
    }
    EXPECT_EQ(record.size(), 2u);
}

// A full disk that takes part of a line leaves the file as it was before the
// line, so the next line (even of the next session) starts on its own.
TEST_F(RecordFileTest, AFailedWriteLeavesOnlyWholeLines)
{
    ASSERT_EQ(openRecordAndWriteHeader(folder, key, clock, file, record).openCode, 0);
    const auto before = readBytes(folder / "zapisy.txt");
    {
        tarak::testing::FileSizeLimit limit(before.size() + 10);
        EXPECT_FALSE(RecordLine(file, record, std::string(100, 'x')).ok);
    }
    EXPECT_EQ(readBytes(folder / "zapisy.txt"), before);
    ASSERT_TRUE(RecordLine(file, record, "C: dalsi").ok);
    file.close();
    EXPECT_EQ(fileLines().back(), "C: dalsi");
}

// A crash in the middle of a write (or a power cut) can leave a last line
// without its CR LF; the next opening cuts it away instead of gluing the
// session header to it.
TEST_F(RecordFileTest, OpeningCutsAwayATornLastLine)
{
    const std::string whole = recordFileLine("cela", RecordShift(key));
    // A long line puts the last CR LF across the reader's 4096-byte blocks.
    const std::string longLine = recordFileLine(std::string(4094, 'y'), RecordShift(key));
    const struct {
        std::string kept;
        std::string torn;
    } cases[] = {
        {whole, "roztrzeny"},
        {whole, "roztrzeny\r"},
        {"", "jen kus"},
        {longLine, std::string(1, '\n')},
        {longLine + longLine, "z"},
        {whole + whole, ""},
    };
    for (const auto& c : cases) {
        fs::create_directories(folder);
        writeBytes(folder / "zapisy.txt", c.kept + c.torn);
        ASSERT_EQ(file.open(folder / "zapisy.txt", key), 0);
        ASSERT_TRUE(file.writeLine("dalsi").ok);
        file.close();
        EXPECT_EQ(readBytes(folder / "zapisy.txt"), c.kept + recordFileLine("dalsi", RecordShift(key)))
            << c.kept.size() << " + " << c.torn;
    }
}

// zapisy.txt planted as a link (or as a pipe) is neither followed nor waited
// on: the other file stays as it was and the session reports the record file.
TEST_F(RecordFileTest, ALinkOrPipeInPlaceOfTheRecordIsRefused)
{
    fs::create_directories(folder);
    const auto victim = temp / "cizi.txt";
    writeBytes(victim, "cizi obsah\r\n");
    fs::create_symlink(victim, folder / "zapisy.txt");
    EXPECT_NE(openRecordAndWriteHeader(folder, key, clock, file, record).openCode, 0);
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(loadRecord(folder, key, record).ok);
    EXPECT_EQ(record.size(), 0u);
    EXPECT_EQ(readBytes(victim), "cizi obsah\r\n");

    fs::remove(folder / "zapisy.txt");
    ASSERT_EQ(::mkfifo((folder / "zapisy.txt").c_str(), 0600), 0);
    EXPECT_NE(file.open(folder / "zapisy.txt", key), 0);
    EXPECT_FALSE(loadRecord(folder, key, record).ok);
}

TEST_F(RecordFileTest, ReopeningSwitchesFileAndKey)
{
    fs::create_directories(folder);
    ASSERT_EQ(file.open(folder / "a.txt", "A"), 0);
    ASSERT_TRUE(file.writeLine("x").ok);
    ASSERT_EQ(file.open(folder / "b.txt", "B"), 0);
    ASSERT_TRUE(file.writeLine("x").ok);
    EXPECT_EQ(file.path(), folder / "b.txt");
    EXPECT_EQ(readBytes(folder / "a.txt"), EncodeRecordText("x", "A") + "\r\n");
    EXPECT_EQ(readBytes(folder / "b.txt"), EncodeRecordText("x", "B") + "\r\n");
}

}  // namespace
}  // namespace tarak::records
