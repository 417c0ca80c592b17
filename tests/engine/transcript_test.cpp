/*
 * Tests how the transcript wraps text into lines and keeps the shown lines with their kinds. It
 * also covers handing each line to a record sink with a speaker prefix, and shortening echoed
 * text. The wrap cases fix the 74-character window and which characters may end a line.
 */
#include "test_support.h"

#include "engine/send_cycle.h"
#include "engine/transcript.h"

#include <stdexcept>

using namespace tarak::engine;
using Lines = std::vector<std::string>;

TEST(TranscriptWrap, BreaksAtFixedWindowsOfSeventyFour)
{
    const std::string a74(74, 'a');
    const std::string w60(60, 'w');
    struct Case {
        const char* name;
        std::string text;
        Lines lines;
    };
    // The break character ends the line and is dropped. In the comma case the hyphen at index 73
    // is the window's last break, so the comma stays in the first line.
    const Case cases[] = {
        {"74 characters are one line", a74, {a74}},
        {"empty text", "", {""}},
        {"break at the last space of the window", w60 + " " + std::string(20, 'x') + " " + std::string(18, 'y'),
            {w60, std::string(20, 'x') + " " + std::string(18, 'y')}},
        {"comma and hyphen break too and are dropped", std::string(70, 'c') + ",dd-" + std::string(30, 'e'),
            {std::string(70, 'c') + ",dd", std::string(30, 'e')}},
        {"only break is the 75th character", a74 + " ", {"", a74, ""}},
        {"no break character at all", std::string(100, 'z'),
            {"", "", "", "", "", "", "", "", "", "", std::string(100, 'z')}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wrapTranscriptText(c.text), c.lines) << c.name;
}

TEST(TranscriptWrap, WindowsCountFromTheStartOfTheWholeText)
{
    // The first line ends early at position 10; the second window still ends
    // at 148 counted from the start, so the second line runs to the space at
    // 112 and is longer than 74 characters.
    const std::string text = std::string(10, 'a') + " " + std::string(100, 'b') + " " + std::string(60, 'c');
    EXPECT_EQ(wrapTranscriptText(text), (Lines{std::string(10, 'a'), std::string(100, 'b'), std::string(60, 'c')}));
}

TEST(Transcript, LinesAreRecordedWithTheSpeakersPrefix)
{
    Transcript t;
    Lines recorded;
    t.setRecordSink([&](const std::string& line) { recorded.push_back(line); });
    t.TranscriptWriter("ahoj", LineKind::User);
    t.TranscriptWriter("nazdar", LineKind::Computer);
    t.TranscriptWriter("vitej", LineKind::Other);
    t.writeLine("primo", LineKind::Computer, "bez prefixu");
    // User and Other lines are recorded with "C: " and Computer lines with "P: ". writeLine
    // records its third argument as it is, instead of a prefixed copy of the shown text.
    EXPECT_EQ(recorded, (Lines{"C: ahoj", "P: nazdar", "C: vitej", "bez prefixu"}));
    EXPECT_EQ(t.lines(), (Lines{"ahoj", "nazdar", "vitej", "primo"}));
    EXPECT_EQ(t.kinds(), (std::vector<LineKind>{LineKind::User, LineKind::Computer, LineKind::Other, LineKind::Computer}));
    // replaceLastLine changes only the text; the line's kind stays Computer.
    t.replaceLastLine("jinak");
    EXPECT_EQ(t.lines().back(), "jinak");
    EXPECT_EQ(t.kinds().back(), LineKind::Computer);
}

TEST(Transcript, AFailingRecordLeavesTheLineShownAndStopsTheWriter)
{
    Transcript t;
    t.setRecordSink([](const std::string&) { throw std::runtime_error("disk full"); });
    // The first wrapped line is shown before the sink runs. The throw then leaves
    // TranscriptWriter, so the second 60-character piece is never added.
    EXPECT_THROW(t.TranscriptWriter(std::string(60, 'a') + " " + std::string(60, 'b'), LineKind::Computer),
        std::runtime_error);
    EXPECT_EQ(t.lines(), (Lines{std::string(60, 'a')}));
}

TEST(Echo, LongLinesWithoutSpacesAreShortened)
{
    // Only text with no space is shortened: 100 x become 70 plus "...". Text of 74 characters, or
    // a spaced 101, stays whole.
    EXPECT_EQ(echoText(std::string(100, 'x')), std::string(70, 'x') + "...");
    EXPECT_EQ(echoText(std::string(74, 'x')), std::string(74, 'x'));
    const std::string spaced = std::string(50, 'x') + " " + std::string(50, 'y');
    EXPECT_EQ(echoText(spaced), spaced);
}
