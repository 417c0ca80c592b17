// Dictionary lines from UTF-8 text: blank lines separate, every other line
// becomes one Windows-1250 line, and a line the file cannot hold is named
// with its text line and the reason.

#include "test_support.h"

#include "engine/dictionary_codec.h"
#include "engine/dictionary_source.h"

#include <gmock/gmock.h>

using namespace tarak::engine;
using tarak::test::cp;
using ::testing::HasSubstr;

// Blank lines are dropped while numbering goes on counting them: inputs 1, 3, 4 and 7 are kept, so
// textLine holds each kept line's place in the text, counted from 1.
TEST(DictionaryFromText, BlankLinesAreLeftOutAndEachLineKnowsItsTextLine)
{
    const auto result = dictionaryFromText({"ahoj=cau", "", "#o.ahoj", "Ahoj, jak se máš?", "", "", "#z.unavena"});
    EXPECT_TRUE(result.ok());
    // The accented line is compared with cp() of the same text, because the result holds
    // Windows-1250 bytes, not the UTF-8 that came in.
    EXPECT_EQ(result.lines, (std::vector<std::string>{"ahoj=cau", "#o.ahoj", cp("Ahoj, jak se máš?"), "#z.unavena"}));
    EXPECT_EQ(result.textLine, (std::vector<std::size_t>{1, 3, 4, 7}));
}

TEST(DictionaryFromText, LinesTheFileCannotHoldAreNamedWithTheirReason)
{
    // One byte equal to the codec's end-of-file byte, so the last case can use it without the test
    // spelling out its value.
    const std::string endOfFile(1, char(DictionaryCodec::plainEndOfFile()));
    struct Case {
        const char* name;
        std::string line;
        const char* reason;
    };
    const Case cases[] = {
        {"a letter the code page lacks", "Señor", "znak „ñ“ (U+00F1), který kódování Windows-1250 nemá"},
        {"a character outside the basic plane", "Ahoj 😀", "znak „😀“ (U+1F600), který kódování Windows-1250 nemá"},
        {"an invisible character", "a\u0085b", "znak U+0085, který kódování Windows-1250 nemá"},
        {"bytes that are no UTF-8", "a\xff", "neplatný zápis UTF-8"},
        {"a CR inside", "jedna\rdva", "konec řádku (CR nebo LF) uprostřed řádku"},
        {"Ctrl+Z", "konec\x1a", "řídicí znak, který by ukončil čtení slovníku"},
        {"the byte that is stored as Ctrl+Z", "a" + endOfFile, "řídicí znak, který by ukončil čtení slovníku"},
    };
    for (const auto& c : cases) {
        const auto result = dictionaryFromText({"#o.ahoj", c.line, "Dobře"});
        // ASSERT stops the case here, because problems[0] is read next and an empty list would be
        // indexed out of range.
        ASSERT_EQ(result.problems.size(), 1u) << c.name;
        EXPECT_EQ(result.problems[0].line, 2u) << c.name;
        EXPECT_EQ(result.problems[0].message, c.reason) << c.name;
        EXPECT_EQ(result.lines, (std::vector<std::string>{"#o.ahoj", cp("Dobře")})) << c.name;
        EXPECT_EQ(result.textLine, (std::vector<std::size_t>{1, 3})) << c.name;
    }
}

TEST(UnstorableReason, EveryWindows1250TextWithoutTheReservedBytesCanBeStored)
{
    std::string all;
    // Every byte from 1 to 255 except CR, LF, 26 and the end-of-file byte; byte 0 is left out
    // because the loop starts at 1.
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n' && b != 26 && b != DictionaryCodec::plainEndOfFile())
            all += char(b);
    EXPECT_FALSE(unstorableReason(all).has_value());
    // The dereference assumes a reason is given; a line break inside the text must be refused.
    EXPECT_THAT(*unstorableReason("a\nb"), HasSubstr("CR nebo LF"));
}
