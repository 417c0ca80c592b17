#include "test_support.h"

#include "text/cp1250.h"

using tarak::test::cp;
namespace text = tarak::text;

TEST(Cp1250, EveryByteSurvivesTheTripThroughUtf8)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const auto back = text::fromUtf8(text::toUtf8(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(Cp1250, CzechTextConvertsBothWays)
{
    const std::string utf8 = "Příliš žluťoučký kůň úpěl ďábelské ódy – „Ahoj“ €";
    const auto bytes = text::fromUtf8(utf8);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), 49u);  // one byte per character
    EXPECT_EQ(std::uint8_t((*bytes)[1]), 0xF8);  // ř
    EXPECT_EQ(text::toUtf8(*bytes), utf8);
}

TEST(Cp1250, TextTheCodePageCannotHoldIsRefusedWithItsOffset)
{
    std::size_t bad = 99;
    EXPECT_FALSE(text::fromUtf8("año", &bad).has_value());
    EXPECT_EQ(bad, 1u);
    EXPECT_FALSE(text::fromUtf8("ok \xF0\x9F\x98\x80", &bad).has_value());
    EXPECT_EQ(bad, 3u);
    EXPECT_FALSE(text::fromUtf8("\xC3", &bad).has_value()) << "truncated UTF-8 sequence";
    EXPECT_EQ(text::fromUtf8Lossy("año"), "a?o");
}

TEST(Cp1250, LowerCasingCoversEveryLetterOfTheCodePage)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ABCXYZ", "abcxyz"}, {"ČŘŠŽÝÁÍÉĚÚŮŤĎŇÓ", "čřšžýáíéěúůťďňó"}, {"ÄËÖÜ", "äëöü"}, {"ŁŚŹĄĽŻ", "łśźąľż"},
        {"ĹŔĆĘŃŐŰŢ", "ĺŕćęńőűţ"}, {"123 ?!-ß×÷", "123 ?!-ß×÷"},
    };
    for (const auto& [upper, lower] : cases)
        EXPECT_EQ(text::toLower(cp(upper)), cp(lower)) << upper;
    EXPECT_TRUE(text::equalsIgnoreCase(cp("ŁÓDŹ"), cp("łódź")));
    EXPECT_FALSE(text::equalsIgnoreCase(cp("lodz"), cp("łódź")));
    EXPECT_FALSE(text::equalsIgnoreCase("ab", "abc"));
}

TEST(Cp1250, StripDiacriticsReplacesOnlyTheCzechLetters)
{
    EXPECT_EQ(text::stripDiacritics(cp("ÁáČčĎďÉĚéěÍíŇňÓóŘřŠšŤťÚŮúůÝýŽž")), "aaccddeeeeiinnoorrssttuuuuyyzz");
    EXPECT_EQ(text::stripDiacritics(cp("Ä ö Ł ß")), cp("Ä ö Ł ß"));
}

TEST(Cp1250, NormaliseStripsLowersAndDropsLeadingSpacesOnly)
{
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
