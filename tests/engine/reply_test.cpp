/*
 * Tests the reply engine through scripted random draws: pickAnswer's three-slot history, the
 * fallback replies given when no phrase matches, the cut of a command suffix, and CteniSlovniku
 * end to end with a transcript. Each ScriptedRandom holds exactly the draws the calls may take, so
 * a test also fixes how many draws each step uses.
 */
#include "test_support.h"

#include "engine/reply.h"
#include "text/cp1250.h"

using namespace tarak::engine;
using tarak::test::cp;
using tarak::test::ScriptedRandom;
using Lines = std::vector<std::string>;

TEST(AnswerHistory, ThreeAnswerPicksFollowTheHistorySteps)
{
    // Each case gives the history before, the draws the call takes, the expected pick and the
    // history after. In every row the pick is stored in last[ring], and ring steps on by one,
    // wrapping from 2 to 0.
    struct Case {
        const char* name;
        AnswerHistory before;
        std::vector<int> draws;
        int pick;
        AnswerHistory after;
    };
    const Case cases[] = {
        {"fresh history moves a 0 to 1", {{0, 0, 0}, 0}, {0}, 1, {{1, 0, 0}, 1}},
        {"a pick past 2 is drawn again", {{0, 1, 2}, 0}, {1, 1}, 1, {{1, 1, 2}, 1}},
        {"the previous pick is avoided", {{1, 0, 2}, 1}, {0}, 2, {{1, 2, 2}, 2}},
        {"stepping past the previous pick wraps to 0", {{0, 2, 1}, 2}, {0}, 0, {{0, 2, 0}, 0}},
    };
    for (const auto& c : cases) {
        AnswerHistory h = c.before;
        ScriptedRandom random({});
        for (const int d : c.draws)
            random.push(d);
        EXPECT_EQ(pickAnswer(3, h, random), c.pick) << c.name;
        EXPECT_EQ(h.last, c.after.last) << c.name;
        EXPECT_EQ(h.ring, c.after.ring) << c.name;
        // Every scripted draw must be used up, so a case fails if the pick took fewer draws than
        // listed.
        EXPECT_EQ(random.left(), 0u) << c.name;
    }
}

TEST(AnswerHistory, OtherAnswerCountsDrawFreelyAndLeaveTheHistory)
{
    AnswerHistory h{{2, 2, 2}, 1};
    ScriptedRandom random({1, 1, 0});
    // With two answers or one, the draw comes back as it is, even a repeated 1, and neither ring
    // nor last changes.
    EXPECT_EQ(pickAnswer(2, h, random), 1);
    EXPECT_EQ(pickAnswer(2, h, random), 1);
    EXPECT_EQ(pickAnswer(1, h, random), 0);
    EXPECT_EQ(h.ring, 1);
    EXPECT_EQ(h.last, (std::array<int, 3>{2, 2, 2}));
}

TEST(Fallback, TheFirstApplyingRuleChoosesTheFamily)
{
    const std::string noSpaces75(75, 'x');
    const std::string spaced75 = std::string(70, 'x') + " yyyy";
    std::string long149 = std::string(100, 'a') + " " + std::string(48, 'b');
    std::string long148 = long149.substr(0, 148);
    struct Case {
        std::string sentence;
        const char* reply;  // with the draw 0 and memory 1
    };
    // The limits are 75 characters with no space (74 or a spaced 75 fall through) and 149
    // characters (148 falls through). "co?!" shows that '!' is checked before '?'.
    const Case cases[] = {
        {noSpaces75, "Ty nevíš, že se ve větě mají mezi slovy dělat mezery ?!?"},
        {std::string(74, 'x'), "No jo. Ani bych to do tebe neřekl."},
        {spaced75, "No jo. Ani bych to do tebe neřekl."},
        {long149, "Ty jsi rozený spisovatel !"},
        {long148, "No jo. Ani bych to do tebe neřekl."},
        {"tak to ne!", "Tím vykřičníkem už tak ubohou větu nespravíš."},
        {"proc?", "Ty to nevíš ? Takovou základní věc..."},
        {"co?!", "Tím vykřičníkem už tak ubohou větu nespravíš."},
    };
    for (const auto& c : cases) {
        // A fresh PickMemory, draw and transcript for each case keep the cases from steering one
        // another.
        PickMemory picks{0, 1, 0};
        ScriptedRandom random({0});
        Transcript t;
        EXPECT_EQ(fallbackReply(c.sentence, picks, random, t), cp(c.reply)) << c.sentence.size();
    }
}

TEST(Fallback, ADrawNeverRepeatsTheLastDrawAcrossLists)
{
    PickMemory picks{0, 0, 0};
    ScriptedRandom random({3, 3, 7, 2});
    Transcript t;
    // Draw 3 against memory 0 gives generic reply 3. The next draw 3 repeats the memory, so it
    // steps on to 4, which becomes the new memory.
    EXPECT_EQ(fallbackReply("hm", picks, random, t), genericReplies()[3]);
    EXPECT_EQ(fallbackReply("hm", picks, random, t), genericReplies()[4]);
    EXPECT_EQ(picks.critiqueMemory, 4);
    picks.critiqueMemory = 7;
    EXPECT_EQ(fallbackReply("hm", picks, random, t), genericReplies()[0]) << "7 + 1 wraps to 0";
    // The question list shares critiqueMemory with the generic list. Draw 2 against memory 0 picks
    // that list's reply 2 and stores 2.
    EXPECT_EQ(fallbackReply("proc?", picks, random, t), cp("No, to jsi mě teď dostal na lopatky, protože neznám správnou odpověď."));
    EXPECT_EQ(picks.critiqueMemory, 2);
}

TEST(Fallback, GenericRepliesInTheLastTwelveLinesAreSkipped)
{
    Transcript t;
    for (int i = 0; i < 10; ++i)
        t.addLine("x", LineKind::User);
    t.addLine(genericReplies()[2], LineKind::Computer);
    PickMemory picks{0, 0, 0};
    ScriptedRandom random({2, 2});
    // Eleven lines: the check does not run yet.
    EXPECT_EQ(fallbackReply("hm", picks, random, t), genericReplies()[2]);
    // Now there are twelve lines, and replies 2 and 3 both stand in them. Draw 2 steps past both
    // to 4, but the memory records the draw, not the reply given.
    t.addLine(genericReplies()[3], LineKind::Computer);
    picks.critiqueMemory = 0;
    EXPECT_EQ(fallbackReply("hm", picks, random, t), genericReplies()[4]);
    EXPECT_EQ(picks.critiqueMemory, 2) << "the memory keeps the index first drawn";
}

TEST(Fallback, ReplySixCountsAsPresentByItsSecondLineAndEightStepsEndTheSearch)
{
    Transcript t;
    for (int i = 0; i < 4; ++i)
        t.addLine("x", LineKind::User);
    for (int i = 0; i < 8; ++i)
        if (i != 6)
            t.addLine(genericReplies()[std::size_t(i)], LineKind::Computer);
    // TranscriptWriter wraps reply 6 into two lines, making 4 + 7 + 2 = 13 lines. The last twelve
    // then hold reply 6 only as its two pieces; the assert guards that split.
    t.TranscriptWriter(genericReplies()[6], LineKind::Computer);
    ASSERT_EQ(wrapTranscriptText(genericReplies()[6]).size(), 2u);
    PickMemory picks{0, 7, 0};
    // Draw 6 differs from memory 7, so no repeat step comes before the search.
    ScriptedRandom random({6});
    // Every generic reply stands among the last twelve lines: after eight steps
    // the search gives up on the one it reached.
    EXPECT_EQ(fallbackReply("hm", picks, random, t), genericReplies()[6]);
}

TEST(CommandSuffix, IsCutAtTheFirstQuotePercent)
{
    struct Case {
        const char* reply;
        const char* text;
        const char* name;
        Command command;
    };
    // The cut happens only where a quote is directly followed by '%'. An unknown name keeps its
    // text but maps to Command::None.
    const Case cases[] = {
        {"Tak poslouchej:\"%napis_vtip\"", "Tak poslouchej:", "napis_vtip", Command::NapisVtip},
        {"\"%napis_vtip\"", "", "napis_vtip", Command::NapisVtip},
        {"Vypinam...\"%vypni_pocitac\"", "Vypinam...", "vypni_pocitac", Command::VypniPocitac},
        {"A\"%zablikej\"", "A", "zablikej", Command::Zablikej},
        {"A\"%otevri_mechaniku\"", "A", "otevri_mechaniku", Command::OtevriMechaniku},
        {"A\"%zavri_mechaniku\"", "A", "zavri_mechaniku", Command::ZavriMechaniku},
        {"Nic\"%neznamy\"", "Nic", "neznamy", Command::None},
        {"Bez prikazu", "Bez prikazu", "", Command::None},
        {"Jen \"uvozovky\" a 50%", "Jen \"uvozovky\" a 50%", "", Command::None},
        {"Konec\"%", "Kone", "", Command::None},
        {"\"%", "", "", Command::None},
        {"A\"%napis_vtip", "A", "napis_vti", Command::None},
    };
    for (const auto& c : cases) {
        const auto split = cutCommandSuffix(c.reply);
        EXPECT_EQ(split.text, c.text) << c.reply;
        EXPECT_EQ(split.commandName, c.name) << c.reply;
        EXPECT_EQ(split.command, c.command) << c.reply;
    }
}

TEST(CteniSlovniku, WritesTheAnswerAsTheComputerAndHandsBackTheCommand)
{
    const Dictionary d(Lines{"vtip=vtipek", "#o.napis vtip", "Tak poslouchej:\"%napis_vtip\"", "#o.ahoj", "Nazdar!",
        cp("Čau!"), cp("Zdravím!")});
    EngineMemory memory;
    Transcript t;
    std::vector<std::string> recorded;
    t.setRecordSink([&](const std::string& line) { recorded.push_back(line); });
    ScriptedRandom random({0, 2});

    auto outcome = CteniSlovniku(d, "napis vtipek", "zena", memory, random, t);
    EXPECT_EQ(outcome.match.phraseLine, 1);
    EXPECT_EQ(outcome.reply, "Tak poslouchej:");
    EXPECT_EQ(outcome.command, Command::NapisVtip);

    outcome = CteniSlovniku(d, "ahoj", "muz", memory, random, t);
    // Draw 2 picks the third of the three answers under ahoj.
    EXPECT_EQ(outcome.reply, cp("Zdravím!"));
    EXPECT_EQ(outcome.command, Command::None);
    // Only the text before the command suffix reaches the transcript, as a Computer line. The
    // record sink gets that text with the "P: " prefix.
    EXPECT_EQ(t.lines(), (Lines{"Tak poslouchej:", cp("Zdravím!")}));
    EXPECT_EQ(t.kinds(), (std::vector<LineKind>{LineKind::Computer, LineKind::Computer}));
    EXPECT_EQ(recorded, (Lines{"P: Tak poslouchej:", cp("P: Zdravím!")}));
}

TEST(CteniSlovniku, EveryAnswerOfTheLastPhraseCanBeChosenAndEmptyLinesAreSkipped)
{
    const Dictionary d(Lines{"#o.x", "A", "", "B"});
    EngineMemory memory;
    Transcript t;
    ScriptedRandom random({0, 1});
    EXPECT_EQ(CteniSlovniku(d, "x", "muz", memory, random, t).reply, "A");
    // Draw 1 gives B, not the empty line, so empty answer lines are not counted. The last phrase's
    // answers run to the end of the dictionary.
    EXPECT_EQ(CteniSlovniku(d, "x", "muz", memory, random, t).reply, "B");
}

TEST(CteniSlovniku, AnUnmatchedSentenceGetsAFallbackAndNoCommand)
{
    const Dictionary d(Lines{"#o.x", "A"});
    EngineMemory memory;
    Transcript t;
    ScriptedRandom random({1});
    const auto outcome = CteniSlovniku(d, "proc?", "muz", memory, random, t);
    EXPECT_FALSE(outcome.match.matched());
    // With no phrase matched, "proc?" takes the question fallback list, and draw 1 picks its
    // second reply.
    EXPECT_EQ(outcome.reply, cp("Proč se ptáš ?"));
    EXPECT_EQ(outcome.command, Command::None);
}
