/*
 * Checks how jokes are looked up in a file's raw bytes and how a joke number is read from the
 * user's sentence. A JokeFile is built from the bytes once, then count() and joke(n) answer from
 * it, with joke(n) empty when there is no such joke. Reading follows text-file rules: CR LF or LF
 * end a line and byte 26 ends the file. requestedJokeDigits picks the digits out of a sentence,
 * and jokeNumber turns them into an int only while they fit.
 */
#include "test_support.h"

#include "engine/jokes.h"

using namespace tarak::engine;
using Lines = std::vector<std::string>;

TEST(JokeFile, FindsJokesByTheirHeaderInAnyOrder)
{
    const JokeFile jokes("#2\r\nDruhy vtip\r\n#1\r\nPrvni\r\nvtip\r\n#3\r\nTreti\r\n");
    EXPECT_EQ(jokes.count(), 3);
    EXPECT_EQ(jokes.joke(1), (Lines{"Prvni", "vtip"}));
    EXPECT_EQ(jokes.joke(2), (Lines{"Druhy vtip"}));
    // Joke 1 has two lines and sits between the other two in the file, so headers are looked up by
    // number rather than taken in order.
    EXPECT_EQ(jokes.joke(3), (Lines{"Treti", ""})) << "a final line break gives one empty line";
    EXPECT_FALSE(jokes.joke(0).has_value());
    EXPECT_FALSE(jokes.joke(4).has_value());
}

TEST(JokeFile, ReadsLikeATextFile)
{
    struct Case {
        const char* name;
        std::string bytes;
        int number;
        std::optional<Lines> lines;
    };
    const Case cases[] = {
        {"no final line break", "#1\r\nA\r\nB", 1, Lines{"A", "B"}},
        {"text before the next # is dropped", "#1\r\nA\r\nzbytek#2\r\nB", 1, Lines{"A"}},
        {"header must be the whole line", "#10\r\nDeset\r\n", 1, std::nullopt},
        {"header with LF only", "#1\nA\r\n", 1, Lines{"A", ""}},
        {"byte 26 ends the file", "#1\r\nA\x1a\r\n#2\r\nB", 1, Lines{"A"}},
        {"empty joke at the end", "#1\r\n", 1, Lines{}},
        {"final CR without LF", "#1\r\nA\r", 1, Lines{"A", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JokeFile(c.bytes).joke(c.number), c.lines) << c.name;
    // Byte 26 cuts the file off before "#2" even with no line break before that header, so only
    // one joke is counted.
    EXPECT_EQ(JokeFile("#1\r\nA\x1a#2").count(), 1);
}

TEST(JokeRequest, DigitsCountFromTheTwelfthCharacter)
{
    EXPECT_EQ(requestedJokeDigits("napis vtip 12"), "12");
    EXPECT_EQ(requestedJokeDigits("5 vtipu prosim"), "");
    // Characters 1 to 11 are skipped and the digits are then gathered past non-digits: of "a2b3"
    // only "2" and "3" are kept.
    EXPECT_EQ(requestedJokeDigits("12345678901a2b3"), "23");
    EXPECT_EQ(requestedJokeDigits("napis vtip"), "");
    EXPECT_EQ(jokeNumber("0007"), 7);
    // INT_MAX still fits and one more is refused rather than wrapped; leading zeros as in "0007"
    // are allowed.
    EXPECT_EQ(jokeNumber("2147483647"), 2147483647);
    EXPECT_FALSE(jokeNumber("2147483648").has_value());
    EXPECT_FALSE(jokeNumber("99999999999999999999999").has_value());
}
