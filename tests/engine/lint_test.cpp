/*
 * Checks lintDictionary, which reads dictionary lines and returns findings, each with a 1-based
 * line and a Czech message. A dictionary using every feature must give none, each broken form must
 * give its finding first, and synonyms that can never apply must be named with the word they are
 * changed into. The word tests follow the order in which the synonym lines apply, so a finding can
 * depend on which of two lines comes first.
 */
#include "test_support.h"

#include "engine/dictionary_lint.h"

using namespace tarak::engine;
using tarak::test::cp;

TEST(Lint, ACleanDictionaryHasNoFindings)
{
    // Covers several synonyms on one line, alternatives joined by &, a question type, an exact
    // sentence, the z gender and an answer that is only a command, so a false finding for any of
    // them shows up here.
    const std::vector<std::string> lines = {"ahoj=cau,caues,nazdar", "jsem=sem", "#o.ahoj&m?\"jak se mas?\"",
        cp("Ahoj, jak se máš?"), "#z.jsem unavena", cp("Tak si odpočiň."), "#o.vtip", "\"%napis_vtip\""};
    EXPECT_TRUE(lintDictionary(lines).empty());
}

TEST(Lint, FindsWhatCanNeverWork)
{
    struct Case {
        std::vector<std::string> lines;
        std::size_t line;
        const char* fragment;
    };
    // Only the first finding is checked, by its line and a fragment of its message. A line can
    // therefore have other findings, and a later cause cannot hide an earlier one.
    const Case cases[] = {
        {{"#o.ahoj"}, 1, "odpověď"},
        {{"#o.ahoj", "#o.cau", "A"}, 1, "odpověď"},
        {{"#o.", "A"}, 1, "čtyři pole"},
        {{"#o.ahoj&z", "A"}, 1, "čtyři pole"},
        {{"#x.ahoj", "A"}, 1, "rod"},
        {{cp("#o.máš"), "A"}, 1, "diakritikou"},
        {{"#o.\"Ahoj\"", "A"}, 1, "nikdy"},
        {{cp("#o.\"máš\""), "A"}, 1, "nikdy"},
        {{"#o.\"ahoj", "A"}, 1, "uvozovkou"},
        {{"#o.ahoj#o.cau", "A"}, 1, "\"#\""},
        {{cp("ahoj=čau"), "#o.x", "A"}, 1, "diakritikou"},
        {{"ahoj=cau,", "#o.x", "A"}, 1, "oddělovač"},
        {{"ahoj=ca u", "#o.x", "A"}, 1, "oddělovač"},
        {{"nic", "#o.x", "A"}, 1, "nic nedefinuje"},
        {{"#o.x", ""}, 2, "prázdný"},
        {{"#o.x", "A\rB"}, 2, "uložit"},
        {{"#o.x", "A\x07"}, 2, "uložit"},
    };
    for (const auto& c : cases) {
        const auto findings = lintDictionary(c.lines);
        ASSERT_FALSE(findings.empty()) << c.lines[0];
        EXPECT_EQ(findings[0].line, c.line) << c.lines[0];
        EXPECT_NE(findings[0].message.find(c.fragment), std::string::npos) << findings[0].message;
    }
}

// Words the synonym step leaves behind: a phrase word that an earlier synonym
// line turns into another word, a head that a later line takes, a synonym an
// earlier line already took; words a chain of synonym lines still reaches are
// fine.
TEST(Lint, FindsWordsTheSynonymsLeaveBehind)
{
    const std::vector<std::string> lines = {
        "zabiju=zabiji,zabyju", "zabit=zabiju,zabil", "mama=mamka", "matka=mamka,mati",
        "#o.zabil se", "Pomoc.", "#o.zabit se&o.zabiju", "Pomoc.", "#o.mama&o.matka", cp("Máma."),
    };
    const auto findings = lintDictionary(lines);
    std::vector<std::pair<std::size_t, std::string>> got;
    for (const auto& f : findings)
        got.emplace_back(f.line, f.message);
    const std::vector<std::pair<std::size_t, std::string>> expected = {
        {4, "synonymum \"mamka\" k \"matka\" se nikdy neuplatní: řádek 3 z něj už udělá \"mama\""},
        {5, "slovo fráze \"zabil\" se nikdy neshoduje: synonyma z něj udělají \"zabit\""},
        {7, "slovo fráze \"zabiju\" se nikdy neshoduje: synonyma z něj udělají \"zabit\""},
    };
    // The comparison is on the whole list, so an extra finding, a missing one or a changed order
    // fails it.
    EXPECT_EQ(got, expected);
}
