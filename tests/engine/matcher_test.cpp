/*
 * Tests the matcher's two stages: applySynonyms rewrites the sentence's words using the synonym
 * lines at the top of a dictionary, and matchSentence picks the phrase line that answers. The
 * choice depends on the gender, the sentence type from its question mark, the number of words in
 * an alternative, and exact quoted sentences. The last test builds random dictionaries and checks
 * matchSentence against a literal reference scan of the same lines, so the dictionary's index must
 * give the same choices in every case.
 */
#include "test_support.h"

#include "engine/matcher.h"
#include "reference_matcher.h"
#include "text/cp1250.h"

#include <random>

using namespace tarak::engine;
using tarak::test::cp;
using Lines = std::vector<std::string>;
using Words = std::vector<std::string>;

namespace {

// Returns the 0-based line of the chosen phrase, or -1 for none. The sentence goes through cp()
// and normalise() as real input would, and the gender is given by name.
int match(const Lines& lines, std::string_view raw, std::string_view gender = "muz")
{
    const Dictionary d{Lines(lines)};
    return matchSentence(d, tarak::text::normalise(cp(raw)), genderOf(gender)).phraseLine;
}

}  // namespace

TEST(Synonyms, OnlyTheFirstOccurrenceIsReplacedAndReplacementsChain)
{
    const Dictionary d(Lines{"ahoj=cau,nazdar", "Nazdar=zdar", "bez rovnitka", "jsem=sem", "#o.x", "X"});
    struct Case {
        Words in, out;
    };
    const Case cases[] = {
        {{"cau", "cau"}, {"ahoj", "cau"}},
        {{"CAU"}, {"ahoj"}},
        {{"zdar"}, {"Nazdar"}},  // the head as written, not re-folded
        {{"nazdar", "zdar"}, {"ahoj", "Nazdar"}},
        {{"sem", "tu"}, {"jsem", "tu"}},
        {{"x"}, {"x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(applySynonyms(d, c.in), c.out);
}

TEST(Synonyms, AReplacedWordCanBeReplacedAgainOnlyByALaterLine)
{
    const Dictionary later(Lines{"b=a", "c=b", "#o.x", "X"});
    // "b=a" makes the "b" that "c=b" then replaces. In the reversed order "c=b" is checked while
    // the word is still "a".
    EXPECT_EQ(applySynonyms(later, {"a"}), (Words{"c"}));
    const Dictionary earlier(Lines{"c=b", "b=a", "#o.x", "X"});
    EXPECT_EQ(applySynonyms(earlier, {"a"}), (Words{"b"}));
}

TEST(Synonyms, NothingIsTrimmedAndTheSectionEndsAtTheFirstPhraseLine)
{
    const Dictionary d(Lines{"ano=jo, jj,x=y,", "#o.x", "X", "ne=nn"});
    // Only "jo" is replaced. " jj" keeps its space and so never equals "jj", and "ne=nn" comes
    // after a phrase line, so it is not a synonym.
    EXPECT_EQ(applySynonyms(d, {"jo", "jj", "x=y", "nn"}), (Words{"ano", "jj", "x=y", "nn"}));
}

TEST(Match, GenderLettersDecideWhichAlternativesApply)
{
    const Lines dict = {"#m.jsem unaveny", "M", "#z.jsem unavena", "Z", "#o.jsem", "O"};
    // "unavený" is normalised to "unaveny" and matches the m line for a man. For a woman the m
    // line does not apply, so she gets the o line with the single word "jsem".
    EXPECT_EQ(match(dict, "jsem unavený", "muz"), 0);
    EXPECT_EQ(match(dict, "jsem unavený", "zena"), 4);
    EXPECT_EQ(match(dict, "jsem unavená", "zena"), 2);
    EXPECT_EQ(match(dict, "jsem unavená", "muz"), 4);
    EXPECT_EQ(match(dict, "jsem unavená", "Muz"), 2) << "anything but exactly \"muz\" is a woman";
}

TEST(Match, ExactSentencesCompareTheWholeNormalisedSentence)
{
    const Lines dict = {"#o.\"jak se mas?\"", "Exact", "#o?mas", "Word"};
    // After normalising, "Jak se máš?" equals the quoted text. Without the question mark only the
    // word alternative matches, even though its type is "?". The leading spaces are gone after
    // normalising.
    EXPECT_EQ(match(dict, "Jak se máš?"), 0);
    EXPECT_EQ(match(dict, "jak se mas"), 2);
    EXPECT_EQ(match(dict, "  jak se mas?"), 0);
}

TEST(Match, AnExactHitEndsItsLineAndCountsAsAStatement)
{
    // The exact alternative wins as a statement although its type is "?", and
    // the longer alternative after it on the same line is never looked at.
    const Lines dict = {"#o?\"ahoj\"&o?ahoj ahoj ahoj ahoj", "A", "#o?ahoj", "B"};
    EXPECT_EQ(match(dict, "ahoj"), 0);
    const Lines words = {"#o.ahoj&o?\"ahoj\"", "A"};
    EXPECT_EQ(match(words, "ahoj"), 0);
}

TEST(Match, TheAlternativeWithMostWordsWinsAndTypeBreaksTies)
{
    // "kdo jsi" has weight 2 in both lines. The sentence's type picks the "?" line for a question
    // and the "." line otherwise. In the last case weight 3 outranks the matching type.
    const Lines dict = {"#o.jak se", "Two", "#o.jak se mas", "Three", "#o?kdo jsi", "Q", "#o.kdo jsi", "S"};
    EXPECT_EQ(match(dict, "jak se mas"), 2);
    EXPECT_EQ(match(dict, "kdo jsi?"), 4);
    EXPECT_EQ(match(dict, "kdo jsi"), 6);
    EXPECT_EQ(match(dict, "kdo jsi ty? no jak se mas"), 2) << "a heavier statement beats a question";
}

TEST(Match, WordTestIgnoresOrderAndAllowsRepeats)
{
    const Lines dict = {"#o.pes pes pes kocka", "P", "#o.kocka", "K"};
    EXPECT_EQ(match(dict, "kočka a pes"), 0);
    EXPECT_EQ(match(dict, "pes"), -1);
}

TEST(Match, FirstOfEqualWeightWinsWithinAList)
{
    const Lines dict = {"#o.ahoj", "A", "#o.ahoj", "B"};
    EXPECT_EQ(match(dict, "ahoj"), 0);
}

TEST(Match, SpacesOnlySentenceMatchesTheEmptyWordPhrase)
{
    // A sentence of spaces alone matches "#o.*", while a sentence with a word does not.
    EXPECT_EQ(match({"#o.*", "Nic?"}, "    "), 0);
    EXPECT_EQ(match({"#o.*", "Nic?"}, "ahoj"), -1);
}

TEST(Match, EmptyDictionaryNeverMatches)
{
    EXPECT_EQ(match({}, "ahoj"), -1);
    // A dictionary of a synonym and an empty line has no phrase line to match.
    EXPECT_EQ(match({"a=b", ""}, "a"), -1);
}

TEST(Match, InapplicableAlternativeIsWalkedThroughForMarkers)
{
    // For a man the "z" alternative is skipped character by character, so the
    // "#" inside its text starts an alternative of its own.
    const Lines dict = {"#z.nic#o.ahoj", "A"};
    // For a woman "#z.nic" applies and fails, and "#o.ahoj" inside its text is never read as an
    // alternative.
    EXPECT_EQ(match(dict, "ahoj", "muz"), 0);
    EXPECT_EQ(match(dict, "ahoj", "zena"), -1);
}

TEST(Match, SentenceTypeIsFromTheQuestionMark)
{
    EXPECT_EQ(sentenceTypeOf("ahoj"), '.');
    EXPECT_EQ(sentenceTypeOf("a?b"), '?');
}

// The index must give exactly what a literal scan of the lines gives: same
// phrase, same ties, same exact-sentence rule, on dictionaries full of traps.
TEST(Match, IndexAgreesWithALiteralScanOnRandomDictionaries)
{
    // The fixed seed gives the same dictionaries on every run, so a failure can be replayed by its
    // round number.
    std::mt19937 gen(2024);
    // The words include traps: an upper-case letter, "*", unbalanced quotes and an empty word.
    const std::vector<std::string> vocab = {"a", "b", "c", "d", "e", "ahoj", "jak", "mas", "A", "*", "\"a", "b\"", ""};
    auto pick = [&](std::size_t n) { return gen() % n; };
    // Builds one to three words, joined mostly by spaces and one time in four by "?"; one phrase
    // in five is wrapped in quotes as an exact sentence.
    auto phrase = [&] {
        std::string s;
        const auto n = 1 + pick(3);
        for (std::size_t i = 0; i < n; ++i)
            s += (i ? std::string(pick(4) ? " " : "?") : "") + vocab[pick(vocab.size())];
        return pick(5) ? s : "\"" + s + "\"";
    };
    for (int round = 0; round < 300; ++round) {
        Lines lines;
        // Up to four synonym lines drawn from the first eight words, then one to twelve phrase
        // lines, each followed by an answer. Each phrase line has one to three alternatives with a
        // gender letter among o, m, z and x and a type of "." or "?".
        const auto synonyms = pick(5);
        for (std::size_t i = 0; i < synonyms; ++i)
            lines.push_back(vocab[pick(8)] + "=" + vocab[pick(8)] + (pick(2) ? "," + vocab[pick(8)] : ""));
        const auto phrases = 1 + pick(12);
        for (std::size_t i = 0; i < phrases; ++i) {
            std::string line;
            const auto alts = 1 + pick(3);
            for (std::size_t k = 0; k < alts; ++k)
                line += std::string(k ? "&" : "#") + "omzx"[pick(4)] + ".?"[pick(2)] + phrase();
            lines.push_back(line);
            lines.push_back("odpoved");
        }
        const Dictionary d{Lines(lines)};
        for (int s = 0; s < 20; ++s) {
            // A quarter of the sentences are empty and a third get a "?", and each is normalised
            // as the engine's input would be.
            std::string sentence = pick(4) ? phrase() : "";
            if (pick(3) == 0)
                sentence += "?";
            sentence = tarak::text::normalise(sentence);
            for (const char g : {'m', 'z'}) {
                const auto gender = g == 'm' ? Gender::Male : Gender::Female;
                ASSERT_EQ(matchSentence(d, sentence, gender).phraseLine, tarak::test::referenceMatch(lines, sentence, g))
                    << "sentence [" << sentence << "] gender " << g << " round " << round;
            }
        }
    }
}
