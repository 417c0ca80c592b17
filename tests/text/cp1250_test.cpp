/*
 * Checks the Windows-1250 text layer: conversion to and from UTF-8, refusal of text the code page
 * cannot hold and of malformed UTF-8 together with the offset where it starts, lower-casing and
 * case-blind comparison, stripping of Czech marks, normalisation and word splitting. Inputs are
 * written as UTF-8 literals and turned into code-page bytes by cp, so each expectation compares
 * code-page strings. The last checks compare the built-in byte table, byte by byte, with Qt's
 * windows-1250 decoder and Qt's lower-casing.
 */
#include "test_support.h"

#include "text/cp1250.h"

#include <QStringDecoder>

using tarak::test::cp;
namespace text = tarak::text;

TEST(Cp1250, EveryByteSurvivesTheTripThroughUtf8)
{
    // All 256 byte values, NUL included, in order; the round trip must give back exactly this
    // string, so any byte that fails to map, or maps back to another byte, fails here.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const auto back = text::fromUtf8(text::toUtf8(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(Cp1250, CzechTextConvertsBothWays)
{
    // Czech letters, an en dash, Czech quotation marks and the euro sign all become one byte each,
    // which is why the packed size equals the 49 characters of the literal.
    const std::string utf8 = "Příliš žluťoučký kůň úpěl ďábelské ódy – „Ahoj“ €";
    const auto bytes = text::fromUtf8(utf8);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), 49u);  // one byte per character
    EXPECT_EQ(std::uint8_t((*bytes)[1]), 0xF8);  // ř
    EXPECT_EQ(text::toUtf8(*bytes), utf8);
}

TEST(Cp1250, TextTheCodePageCannotHoldIsRefusedWithItsOffset)
{
    // It starts at 99 so the test sees that a refusal overwrites it: ñ in "año" sits at offset 1,
    // and the emoji after "ok " at offset 3.
    std::size_t bad = 99;
    EXPECT_FALSE(text::fromUtf8("año", &bad).has_value());
    EXPECT_EQ(bad, 1u);
    EXPECT_FALSE(text::fromUtf8("ok \xF0\x9F\x98\x80", &bad).has_value());
    EXPECT_EQ(bad, 3u);
    EXPECT_FALSE(text::fromUtf8("\xC3", &bad).has_value()) << "truncated UTF-8 sequence";
    // The lossy form writes a single ? for the whole two-byte ñ instead of refusing the text.
    EXPECT_EQ(text::fromUtf8Lossy("año"), "a?o");
}

TEST(Cp1250, LowerCasingCoversEveryLetterOfTheCodePage)
{
    // Each pair is an upper-case string and its lower case; the last pair holds digits, signs, ß,
    // × and ÷, which have no other case here and must come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"ABCXYZ", "abcxyz"}, {"ČŘŠŽÝÁÍÉĚÚŮŤĎŇÓ", "čřšžýáíéěúůťďňó"}, {"ÄËÖÜ", "äëöü"}, {"ŁŚŹĄĽŻ", "łśźąľż"},
        {"ĹŔĆĘŃŐŰŢ", "ĺŕćęńőűţ"}, {"123 ?!-ß×÷", "123 ?!-ß×÷"},
    };
    for (const auto& [upper, lower] : cases)
        EXPECT_EQ(text::toLower(cp(upper)), cp(lower)) << upper;
    // Case-blind comparison folds through the same table, so Ł matches ł while plain l does not,
    // and a mere prefix does not match.
    EXPECT_TRUE(text::equalsIgnoreCase(cp("ŁÓDŹ"), cp("łódź")));
    EXPECT_FALSE(text::equalsIgnoreCase(cp("lodz"), cp("łódź")));
    EXPECT_FALSE(text::equalsIgnoreCase("ab", "abc"));
}

TEST(Cp1250, StripDiacriticsReplacesOnlyTheCzechLetters)
{
    // Only the Czech accented letters lose their marks; the second check shows that Ä, ö, Ł and ß
    // pass through untouched.
    EXPECT_EQ(text::stripDiacritics(cp("ÁáČčĎďÉĚéěÍíŇňÓóŘřŠšŤťÚŮúůÝýŽž")), "aaccddeeeeiinnoorrssttuuuuyyzz");
    EXPECT_EQ(text::stripDiacritics(cp("Ä ö Ł ß")), cp("Ä ö Ł ß"));
}

TEST(Cp1250, NormaliseStripsLowersAndDropsLeadingSpacesOnly)
{
    // Leading spaces go, but a trailing space and a leading tab stay, and a string of spaces
    // becomes empty; non-Czech letters such as Ä and Ü are lowered but keep their marks.
    const std::pair<const char*, const char*> cases[] = {
        {"Ahoj, JAK se máš?", "ahoj, jak se mas?"},
        {"  ahoj ", "ahoj "},
        {"   ", ""},
        {"\tAhoj", "\tahoj"},
        {"ÄPFEL Über", "äpfel über"},
        {"Žluťoučký KŮŇ", "zlutoucky kun"},
    };
    for (const auto& [raw, normal] : cases)
        EXPECT_EQ(text::normalise(cp(raw)), cp(normal)) << raw;
}

TEST(Cp1250, SplitWordsFollowsTheSeparatorRules)
{
    using W = std::vector<std::string>;
    // The cases pin the separators down: a leading ? stays in the word while a leading * yields an
    // empty first word, a run of separators counts once, trailing ones add no word, and quotes,
    // parentheses, ; and a leading space stay part of a word. Empty input gives one empty word,
    // not none.
    const std::pair<const char*, W> cases[] = {
        {"ahoj, jak se mas?", {"ahoj", "jak", "se", "mas"}},
        {"?ahoj", {"?ahoj"}},
        {"*ahoj", {"", "ahoj"}},
        {"", {""}},
        {"*", {""}},
        {"a", {"a"}},
        {"a-b_c.d!e*f:g", {"a", "b", "c", "d", "e", "f", "g"}},
        {"ahoj   !!!  ", {"ahoj"}},
        {"\"jak se mas?\"", {"\"jak", "se", "mas", "\""}},
        {"(1) 2;3", {"(1)", "2;3"}},
        {"**x", {"", "x"}},
        {" ahoj", {" ahoj"}},
    };
    for (const auto& [sentence, words] : cases)
        EXPECT_EQ(text::splitWords(sentence), words) << sentence;
}

// The code page is built into the program; Qt's own converter (ICU's tables)
// must agree with it on every byte, and Qt's lower-casing on every letter.
TEST(Cp1250, TheBuiltInTableAgreesWithTheSystemsConverter)
{
    // Each byte is decoded on its own and must give exactly one UTF-16 unit, which is then
    // compared with what unicodeOf says for that byte.
    QStringDecoder decoder("windows-1250");
    ASSERT_TRUE(decoder.isValid());
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const QString viaQt = decoder.decode(QByteArrayView(&byte, 1));
        ASSERT_EQ(viaQt.size(), 1) << b;
        EXPECT_EQ(text::unicodeOf(static_cast<unsigned char>(b)), char32_t(viaQt[0].unicode())) << b;

        // Qt's lower case is mapped back to a byte; a negative byteOf means the lowered character
        // is outside the code page, and then lowerByte must leave the byte as it is.
        const QChar lowered = viaQt[0].toLower();
        const int expected = text::byteOf(lowered.unicode());
        EXPECT_EQ(int(text::lowerByte(static_cast<unsigned char>(b))), expected < 0 ? b : expected) << b;
    }
}

TEST(Cp1250, MalformedUtf8IsRefusedWhereItStarts)
{
    // Each offset marks where the bad sequence begins, not the byte that gives it away:
    // "ab\xC0\xAF" is refused at 2, the lead byte of the overlong pair.
    const std::pair<const char*, std::size_t> cases[] = {
        {"a\x80", 1},                 // a continuation byte without a lead
        {"ab\xC0\xAF", 2},            // overlong "/"
        {"\xE0\x80\xAF", 0},          // overlong in three bytes
        {"x\xED\xA0\x80", 1},         // a surrogate
        {"\xF4\x90\x80\x80", 0},      // beyond U+10FFFF
        {"ok\xE2\x82", 2},            // cut short
        {"\xC3\x28", 0},              // a lead without its continuation
    };
    for (const auto& [input, offset] : cases) {
        std::size_t bad = 99;
        EXPECT_FALSE(text::fromUtf8(input, &bad).has_value()) << input;
        EXPECT_EQ(bad, offset) << input;
    }
    // The lossy form replaces only the lone lead byte and keeps the ( that followed it, as in the
    // last case above.
    EXPECT_EQ(text::fromUtf8Lossy("a\xC3\x28z"), "a?(z");
}
