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

const Lines kMain = {"ahoj=cau,nazdar", "pes=psik", "#o.ahoj", "Ahoj!", "#o.pes", "Haf."};

std::string utf8Name(const LineName& names, std::uint32_t line) { return toUtf8(names(line)); }

}  // namespace

TEST(MergedDictionary, EveryLineIsTracedBackToItsFileAndLine)
{
    const Lines user = {"kocka=micka", "#o.kocka", "Mňau."};
    const MergedDictionary merged(kMain, user);
    ASSERT_TRUE(merged.userPlaced());
    EXPECT_EQ(merged.dictionary().lines(), mergeDictionaries(kMain, user, [] { return true; }));
    const char* names[] = {"řádek 1 hlavního slovníku", "řádek 2 hlavního slovníku", "řádek 1 uživatelského slovníku",
        "řádek 2 uživatelského slovníku", "řádek 3 uživatelského slovníku", "řádek 3 hlavního slovníku",
        "řádek 4 hlavního slovníku", "řádek 5 hlavního slovníku", "řádek 6 hlavního slovníku"};
    ASSERT_EQ(merged.dictionary().size(), std::size(names));
    const LineName lineNames = merged.lineNames();
    for (std::uint32_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(utf8Name(lineNames, i), names[i]) << i;
    for (std::size_t u = 0; u < user.size(); ++u) {
        const auto line = merged.lineOfUser(u);
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(merged.dictionary()[*line], user[u]);
    }
    EXPECT_FALSE(merged.lineOfUser(user.size()).has_value());
}

TEST(MergedDictionary, ACallerNamesTheLinesInItsOwnNumbering)
{
    const MergedDictionary merged(kMain, {"#o.kocka", "Mňau."});
    const LineName names = merged.lineNames([](const LineOrigin& o) {
        return std::string(o.file == LineOrigin::File::User ? "U" : "M") + std::to_string(o.line * 10);
    });
    EXPECT_EQ(names(2), "U0");
    EXPECT_EQ(names(3), "U10");
    EXPECT_EQ(names(4), "M20");
}

TEST(MergedDictionary, WithoutAPlaceTheUserLinesAreLeftOut)
{
    const MergedDictionary merged({"a=1", "b=2"}, {"#o.x", "X"});
    EXPECT_FALSE(merged.userPlaced());
    EXPECT_EQ(merged.dictionary().lines(), (Lines{"a=1", "b=2"}));
    EXPECT_FALSE(merged.lineOfUser(0).has_value());
    EXPECT_EQ(toUtf8(merged.lineNames()(1)), "řádek 2 hlavního slovníku");
}

TEST(LintMerge, FindsWhatTheMergeDoesToTheUserLines)
{
    struct Case {
        const char* name;
        Lines main, user;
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
        {"a synonym the main dictionary replaces first", kMain, {"pozdrav=nazdar", "#o.pozdrav", "Ahoj."}, 1,
            "synonymum „nazdar“ se neuplatní: slovo už dřív změní na „ahoj“ jiné synonymum (řádek 1 hlavního slovníku)"},
        {"a phrase word replaced before matching", kMain, {"#o.cau kamarade", "Čau."}, 1,
            "slovo „cau“ se neshoduje, když ho někdo napíše: synonymum (řádek 1 hlavního slovníku) ho ve větě "
            "změní na „ahoj“; napište raději „ahoj“"},
        {"a phrase word replaced by an earlier user synonym", kMain, {"kocka=micka", "#z.micka&o?micka", "Mňau."},
            2, "slovo „micka“ se neshoduje, když ho někdo napíše: synonymum (řádek 1 uživatelského slovníku)"},
        {"a user head word that a main synonym replaces", kMain, {"cau=cauky", "#o.cau", "Čau."}, 2,
            "změní na „ahoj“"},
    };
    for (const auto& c : cases) {
        const auto findings = lintMerge(c.main, c.user);
        std::string all;
        for (const auto& f : findings)
            all += std::to_string(f.line) + ": " + f.message + "\n";
        ASSERT_EQ(findings.size(), 1u) << c.name << "\n" << all;
        EXPECT_EQ(findings[0].line, c.line) << c.name;
        EXPECT_THAT(findings[0].message, HasSubstr(c.says)) << c.name;
    }
}

TEST(LintMerge, AUserDictionaryWrittenAsTheMergeWantsItHasNoFindings)
{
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
        EXPECT_THAT(lintMerge(kMain, user), ::testing::IsEmpty()) << (user.empty() ? "" : user[0]);
}

TEST(LintMerge, FindingsNameLinesAsTheCallerCountsThem)
{
    const auto findings = lintMerge(kMain, {"#o.cau", "Čau."}, [](const LineOrigin& o) {
        return std::string("line ") + std::to_string(o.line + 100);
    });
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_THAT(findings[0].message, HasSubstr("synonymum (line 100) ho"));
}
