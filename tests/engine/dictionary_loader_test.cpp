/*
 * Tests how the main and user dictionaries combine. mergeDictionaries places the user lines at one
 * point in the main list, and loadDictionary reads both files in the writer's format. The
 * TNactiVlakno loader replaces a target Dictionary only when its load succeeds. The fixture writes
 * each file with writeDictionaryBytes under a fixed header.
 */
#include "test_support.h"

#include "engine/dictionary_file.h"
#include "engine/dictionary_loader.h"

#include <gmock/gmock.h>

using namespace tarak::engine;
using Lines = std::vector<std::string>;

TEST(MergeDictionaries, UserLinesGoWhereTheFirstLineWithoutEqualsStarts)
{
    struct Case {
        const char* name;
        Lines main, user, merged;
    };
    const Case cases[] = {
        {"after the synonyms", {"a=1", "b=2", "#o.x", "X"}, {"u=9", "#o.y", "Y"},
            {"a=1", "b=2", "u=9", "#o.y", "Y", "#o.x", "X"}},
        {"first line already a phrase", {"#o.x", "X", "#o.z", "Z"}, {"#o.y", "Y"}, {"#o.x", "#o.y", "Y", "X", "#o.z", "Z"}},
        {"never before the first line", {"#o.x", "X"}, {"U"}, {"#o.x", "U", "X"}},
        {"insertion point found by the missing =, not by #", {"a=1", "bez rovnitka", "#o.x", "X"},
            {"U"}, {"a=1", "U", "bez rovnitka", "#o.x", "X"}},
        {"empty user dictionary", {"a=1", "#o.x", "X"}, {}, {"a=1", "#o.x", "X"}},
        {"no insertion point leaves the user lines out", {"a=1", "b=2"}, {"U"}, {"a=1", "b=2"}},
        {"empty main dictionary", {}, {"U"}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mergeDictionaries(c.main, c.user, [] { return true; }), c.merged) << c.name;
}

TEST(MergeDictionaries, UserFileGoneAtTheInsertionPointIsLeftOut)
{
    EXPECT_EQ(mergeDictionaries({"a=1", "#o.x", "X"}, {"U"}, [] { return false; }), (Lines{"a=1", "#o.x", "X"}));
}

class DictionaryLoading : public ::testing::Test {
protected:
    void writeMain(const Lines& lines) { write(dir / "slovnik.trx", lines); }
    void writeUser(const Lines& lines) { write(dir / "slovnik.uzv", lines); }
    static void write(const std::filesystem::path& p, const Lines& lines)
    {
        tarak::test::writeBytes(p, writeDictionaryBytes("hlavicka", lines));
    }
    DictionarySources sources() const { return {dir / "slovnik.trx", dir / "slovnik.uzv"}; }

    tarak::test::TempDir dir;
};

TEST_F(DictionaryLoading, WithoutUserDictionaryTheMainOneStandsAlone)
{
    writeMain({"a=1", "#o.x", "X"});
    const auto d = loadDictionary(sources());
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->lines(), (Lines{"a=1", "#o.x", "X"}));
}

TEST_F(DictionaryLoading, UserDictionaryIsMergedAndAHeaderOnlyOneAddsNothing)
{
    writeMain({"a=1", "#o.x", "X"});
    writeUser({"u=2", "#o.y", "Y"});
    EXPECT_EQ(loadDictionary(sources())->lines(), (Lines{"a=1", "u=2", "#o.y", "Y", "#o.x", "X"}));
    // A user file holding only a header reads as no lines and adds nothing.
    tarak::test::writeBytes(dir / "slovnik.uzv", "jen hlavicka\r\n");
    EXPECT_EQ(loadDictionary(sources())->lines(), (Lines{"a=1", "#o.x", "X"}));
}

TEST_F(DictionaryLoading, MissingMainDictionaryFailsTheLoad)
{
    writeUser({"u=2"});
    EXPECT_FALSE(loadDictionary(sources()).has_value());
}

TEST_F(DictionaryLoading, ThreadReplacesTheDictionaryOnlyWhenTheLoadSucceeds)
{
    Dictionary target(Lines{"#o.stary", "Stary"});
    {
        TNactiVlakno failing(sources(), target);  // no slovnik.trx yet
        EXPECT_FALSE(failing.wait());
    }
    EXPECT_EQ(target.lines(), (Lines{"#o.stary", "Stary"}));

    writeMain({"#o.novy", "Novy"});
    TNactiVlakno loading(sources(), target);
    EXPECT_TRUE(loading.wait());
    EXPECT_EQ(target.lines(), (Lines{"#o.novy", "Novy"}));
    EXPECT_THAT(target.answersOf(0), ::testing::ElementsAre(1u));
}

TEST_F(DictionaryLoading, ReloadPicksUpAUserDictionaryAddedMeanwhile)
{
    writeMain({"#o.x", "X"});
    Dictionary target;
    // The temporary's wait finishes the load before target is checked.
    TNactiVlakno(sources(), target).wait();
    EXPECT_EQ(target.size(), 2u);
    writeUser({"#o.y", "Y"});
    TNactiVlakno(sources(), target).wait();
    EXPECT_EQ(target.lines(), (Lines{"#o.x", "#o.y", "Y", "X"}));
}
