/*
 * Checks the dictionary byte format. The per-byte Scramble and Unscramble undo each other, the
 * plain byte stored as 26 is a control character, and written lines read back. A table of crafted
 * inputs fixes how the reader treats the header, CR LF breaks and a stored 26, and truncated and
 * random input must read without failing.
 */
#include "test_support.h"

#include "engine/dictionary_codec.h"
#include "engine/dictionary_file.h"

#include <random>

using namespace tarak::engine;
using Lines = std::vector<std::string>;

namespace {

// Scrambles plain text the way the writer stores lines after the header, so the cases stay
// readable.
std::string body(std::string_view plain) { return DictionaryCodec::scramble(plain); }

}  // namespace

TEST(DictionaryCodec, ScrambleAndUnscrambleAreInverse)
{
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(DictionaryCodec::Unscramble(DictionaryCodec::Scramble(std::uint8_t(b))), b);
        EXPECT_EQ(DictionaryCodec::Scramble(DictionaryCodec::Unscramble(std::uint8_t(b))), b);
    }
}

TEST(DictionaryCodec, OnlyAControlCharacterBecomesTheEndOfFileByte)
{
    const auto plain = DictionaryCodec::plainEndOfFile();
    EXPECT_EQ(DictionaryCodec::Scramble(plain), 26);
    EXPECT_LT(plain, 32);
    EXPECT_NE(plain, 13);
    EXPECT_NE(plain, 10);
}

TEST(DictionaryFile, WrittenLinesReadBack)
{
    const Lines lines = {"ahoj=cau,nazdar", "#o.ahoj", tarak::test::cp("Ahoj, jak se máš?"), "x"};
    EXPECT_EQ(readDictionaryBytes(writeDictionaryBytes("hlavicka", lines)), lines);
}

TEST(DictionaryFile, ReaderFollowsTheByteRules)
{
    struct Case {
        const char* name;
        std::string bytes;
        Lines lines;
    };
    // The header runs to the first CR LF and is skipped as is; after a CR the next byte is dropped
    // whatever it is, a CR at the very end stays in the text, and a raw 26 anywhere, even in the
    // header, ends the file.
    const Case cases[] = {
        {"empty file", "", {}},
        {"header only", "hlavicka\r\n", {}},
        {"header without line break", "hlavicka", {}},
        {"last line without break", "h\r\n" + body("ab\r\ncd"), {"ab", "cd"}},
        {"final CR stays in the text", "h\r\n" + body("ab\r"), {"ab\r"}},
        {"CR LF pair after the last line", "h\r\n" + body("ab\r\n"), {"ab"}},
        {"byte after a CR is dropped unread", "h\r\n" + body("ab\r") + "Z" + body("cd"), {"ab", "cd"}},
        {"stored 26 ends the file", "h\r\n" + body("ab\r\ncd") + "\x1a" + body("ef\r\n"), {"ab", "cd"}},
        {"26 right after a break", "h\r\n" + body("ab\r\n") + "\x1a" + body("ef"), {"ab"}},
        {"26 in the header", "hl\x1a" "avicka\r\n" + body("ab"), {}},
        {"any header text", "Slovník 2.0 ;-)\r\n" + body("ab"), {"ab"}},
        {"two breaks give an empty line", "h\r\n" + body("a\r\n\r\nb"), {"a", "", "b"}},
        {"single byte body", "h\r\n" + body("x"), {"x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readDictionaryBytes(c.bytes), c.lines) << c.name;
}

TEST(DictionaryFile, EveryTruncationAndRandomBytesReadWithoutHarm)
{
    const std::string full = writeDictionaryBytes("hlavicka", {"ahoj=cau", "#o.ahoj", "Nazdar!"});
    for (std::size_t n = 0; n <= full.size(); ++n) {
        const auto lines = readDictionaryBytes(std::string_view(full).substr(0, n));
        EXPECT_LE(lines.size(), 3u);
    }
    std::mt19937 gen(7);
    for (int round = 0; round < 200; ++round) {
        // Random lengths below 300 and random bytes from a fixed seed, so failures repeat.
        std::string noise(std::size_t(gen() % 300), '\0');
        for (char& c : noise)
            c = char(gen());
        const auto lines = readDictionaryBytes(noise);
        std::size_t total = 0;
        for (const auto& l : lines)
            total += l.size();
        EXPECT_LE(total, noise.size());
    }
}

TEST(DictionaryFile, MissingFileIsAFailureNotAnEmptyDictionary)
{
    tarak::test::TempDir dir;
    // A missing file gives no value, while an empty file gives an empty list.
    EXPECT_FALSE(readDictionaryFile(dir / "nic.trx").has_value());
    tarak::test::writeBytes(dir / "prazdny.trx", "");
    const auto lines = readDictionaryFile(dir / "prazdny.trx");
    ASSERT_TRUE(lines.has_value());
    EXPECT_TRUE(lines->empty());
}
