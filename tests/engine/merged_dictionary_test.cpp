// The merged dictionary traced back to its two files, and what a user
// dictionary needs of the merge to work as its author wrote it.

#include "test_support.h"

#include "engine/dictionary_loader.h"
#include "engine/merged_dictionary.h"
#include "text/cp1250.h"

#include <gmock/gmock.h>

using namespace tarak::engine;
using tarak::text::toUtf8;
using Lines = std::vector<std::string>;
using ::testing::HasSubstr;

namespace {

// Two synonym lines, then two phrase lines each with its answer. The tests expect user lines to go
// between the two groups.
const Lines kMain = {"ahoj=cau,nazdar", "pes=psik", "#o.ahoj", "Ahoj!", "#o.pes", "Haf."};

// LineName gives Windows-1250 text, so names are converted to UTF-8 before being compared with
// literals.
std::string utf8Name(const LineName& names, std::uint32_t line) { return toUtf8(names(line)); }

}  // namespace

TEST(MergedDictionary, EveryLineIsTracedBackToItsFileAndLine)
{
    const Lines user = {"kocka=micka", "#o.kocka", "Mňau."};
    const MergedDictionary merged(kMain, user);
    ASSERT_TRUE(merged.userPlaced());
    // With a callback that always returns true, mergeDictionaries gives the same lines as the
    // class.
    EXPECT_EQ(merged.dictionary().lines(), mergeDictionaries(kMain, user, [] { return true; }));
    const char* names[] = {"řádek 1 hlavního slovníku", "řádek 2 hlavního slovníku", "řádek 1 uživatelského slovníku",
        "řádek 2 uživatelského slovníku", "řádek 3 uživatelského slovníku", "řádek 3 hlavního slovníku",
        "řádek 4 hlavního slovníku", "řádek 5 hlavního slovníku", "řádek 6 hlavního slovníku"};
    ASSERT_EQ(merged.dictionary().size(), std::size(names));
    const LineName lineNames = merged.lineNames();
    for (std::uint32_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(utf8Name(lineNames, i), names[i]) << i;
    // lineOfUser maps a 0-based user index to its merged index. Each mapped line must hold that
    // user line's text, and an index past the end maps to nothing.
    for (std::size_t u = 0; u < user.size(); ++u) {
        const auto line = merged.lineOfUser(u);
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(merged.dictionary()[*line], user[u]);
    }
    EXPECT_FALSE(merged.lineOfUser(user.size()).has_value());
}

TEST(MergedDictionary, AnEditorNamesTheUserLinesByItsOwnLineNumbers)
{
    const MergedDictionary merged(kMain, {"#o.kocka", "Mňau."});
    const UserLineNumbers numbers = {3, 7};
    const LineName names = merged.lineNames(&numbers);
    EXPECT_EQ(utf8Name(names, 2), "řádek 3 uživatelského slovníku");
    EXPECT_EQ(utf8Name(names, 3), "řádek 7 uživatelského slovníku");
    EXPECT_EQ(utf8Name(names, 4), "řádek 3 hlavního slovníku");
}

TEST(MergedDictionary, WithoutAPlaceTheUserLinesAreLeftOut)
{
    // The main dictionary has no phrase line, so there is no place for the user lines. They are
    // dropped and the names cover only the main lines.
    const MergedDictionary merged({"a=1", "b=2"}, {"#o.x", "X"});
    EXPECT_FALSE(merged.userPlaced());
    EXPECT_EQ(merged.dictionary().lines(), (Lines{"a=1", "b=2"}));
    EXPECT_FALSE(merged.lineOfUser(0).has_value());
    EXPECT_EQ(toUtf8(merged.lineNames()(1)), "řádek 2 hlavního slovníku");
}

TEST(LintUserDictionary, FindsWhatTheMergeDoesToTheUserLinesAndWhatTheyDoToTheMainOnes)
{
    struct Case {
        const char* name;
        Lines main, user;
        // Counts user lines from 1; 0 marks a finding that belongs to no user line, such as a
        // missing place or a main line that a user synonym breaks.
        std::size_t line;  // of the one finding expected
        const char* says;
    };
    const Case cases[] = {
        {"no place in the main dictionary", {"a=1", "b=2"}, {"#o.x", "X"}, 0, "nemá místo"},
        {"main dictionary starting with a phrase", {"#o.x", "X"}, {"k=kocka"}, 0, "začíná frází"},
        {"a main line without = among its synonyms", {"a=1", "nic", "b=2", "#o.x", "X"}, {"#o.y", "Y"}, 0,
            "řádek 2 hlavního slovníku nemá „=“"},
        {"a synonym written below the phrases", kMain, {"#o.kocka", "Mňau.", "kocka=micka,kocicka"}, 3,
            "vypadá jako synonymum"},
        {"a synonym the main dictionary takes first", kMain, {"pozdrav=nazdar", "#o.pozdrav", "Ahoj."}, 1,
            "synonymum \"nazdar\" k \"pozdrav\" se nikdy neuplatní: řádek 1 hlavního slovníku z něj už udělá "
            "\"ahoj\""},
        {"a phrase word the main synonyms change", kMain, {"#o.cau kamarade", "Čau."}, 1,
            "slovo fráze \"cau\" se nikdy neshoduje: synonyma z něj udělají \"ahoj\""},
        {"a user synonym that takes a word the main phrases need", kMain, {"zvire=pes"}, 0,
            "řádek 5 hlavního slovníku: slovo fráze \"pes\" se nikdy neshoduje: synonyma z něj udělají \"zvire\""},
        {"the lint of the user lines themselves", kMain, {"#o.bez odpovedi"}, 1, "fráze nemá žádnou odpověď"},
    };
    // Exactly one finding is allowed per case. Every finding is printed on failure, so an
    // unexpected second one can be seen.
    for (const auto& c : cases) {
        const auto findings = lintUserDictionary(c.main, c.user);
        std::string all;
        for (const auto& f : findings)
            all += std::to_string(f.line) + ": " + f.message + "\n";
        ASSERT_EQ(findings.size(), 1u) << c.name << "\n" << all;
        EXPECT_EQ(findings[0].line, c.line) << c.name;
        EXPECT_THAT(findings[0].message, HasSubstr(c.says)) << c.name;
    }
}

TEST(LintUserDictionary, WithoutAPlaceTheUserLinesAreStillLintedAlone)
{
    const auto findings = lintUserDictionary({"a=1", "b=2"}, {tarak::test::cp("#o.máš"), "Ano."});
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].line, 0u);
    EXPECT_EQ(findings[1].line, 1u);
    EXPECT_THAT(findings[1].message, HasSubstr("diakritikou"));
}

TEST(LintUserDictionary, AUserDictionaryWrittenAsTheMergeWantsItHasNoFindings)
{
    // An empty user dictionary yields no finding either.
    const Lines cases[] = {
        {},
        {"kocka=micka,kocicka", "#o.kocka", "Mňau.", "Co dělá kočka?\"%napis_vtip\""},
        // A head word of the main dictionary is what its synonyms become.
        {"#o.ahoj kamarade", "Ahoj."},
        // Answers may hold "=" in a sentence.
        {"#o.kolik je dva a dva", "Dva a dva = čtyři.", "2+2=4"},
        // The same head again for the same word changes nothing.
        {"ahoj=nazdar", "#o.ahoj", "Ahoj."},
        // An exact sentence is not split into words.
        {"#o.\"cau\"", "Čau."},
    };
    for (const auto& user : cases)
        EXPECT_THAT(lintUserDictionary(kMain, user), ::testing::IsEmpty()) << (user.empty() ? "" : user[0]);
}

TEST(LintUserDictionary, FindingsNameTheUserLinesByTheEditorsNumbers)
{
    const UserLineNumbers numbers = {4, 9, 10, 11};
    const auto findings = lintUserDictionary(kMain, {"kocka=micka", "pes=micka", "#o.kocka", "Mňau."}, &numbers);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].line, 2u) << "the line of the user dictionary; the caller maps it";
    EXPECT_THAT(findings[0].message, HasSubstr("se nikdy neuplatní: řádek 4 uživatelského slovníku"));
    // The main lint can be computed ahead and passed in. With it, "zvire=pes" still gives exactly
    // the one finding it gave without it.
    const auto kept = lintMainDictionary(kMain);
    EXPECT_EQ(lintUserDictionary(kMain, {"zvire=pes"}, nullptr, &kept).size(), 1u);
}
