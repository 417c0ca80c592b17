// The explanation of a reply: built from the run that chose it, it names the
// synonyms applied, the phrase chosen and why, and the answer.

#include "test_support.h"

#include "engine/explanation.h"
#include "engine/reply.h"
#include "engine/transcript.h"
#include "text/cp1250.h"

using namespace tarak::engine;
using tarak::test::cp;
using tarak::test::ScriptedRandom;

namespace {

// Lines as the explanation counts them, from 1:
//  1 nazdar=cus        5 Ahoj!                      9 Odpočiň si, pane.   13 Dobrou!
//  2 ahoj=cau,nazdar   6 #o.mam rad pes&o.pes      10 #z.unavena jsem
//  3 pes=psik,pejsek   7 Psi jsou fajn.            11 Odpočiň si, paní.
//  4 #o.ahoj           8 #m.unaveny jsem           12 #o."dobrou noc"
const std::vector<std::string> kFixture = {
    "nazdar=cus", "ahoj=cau,nazdar", "pes=psik,pejsek", "#o.ahoj", "Ahoj!", cp("#o.mam rad pes&o.pes"),
    "Psi jsou fajn.", "#m.unaveny jsem", cp("Odpočiň si, pane."), "#z.unavena jsem", cp("Odpočiň si, paní."),
    "#o.\"dobrou noc\"", "Dobrou!",
};

// One run reduced to plain data: lines and targets run in parallel, targets[i] being the 0-based
// dictionary line that explanation line i points at, or -1 for none.
struct Explained {
    ReplyOutcome outcome;
    std::vector<std::string> lines;  // UTF-8
    std::vector<int> targets;
};

// Each call starts from a fresh memory, transcript and dictionary, so runs do not affect one
// another. The random source is scripted with zeros, so any random pick always comes out the same.
// The sentence goes through cp() and normalise() as real input would, and the explanation comes
// back converted to UTF-8 so that it can be compared with literals.
Explained explain(std::string_view sentence, std::string_view gender = "muz")
{
    const Dictionary dictionary{std::vector<std::string>(kFixture)};
    EngineMemory memory;
    Transcript transcript;
    ScriptedRandom random{0, 0, 0, 0};
    MatchTrace trace;
    Explained e;
    // Passing &trace makes the run record its steps. explainReply reads that trace together with
    // the outcome, so it can only be called after this run.
    e.outcome = CteniSlovniku(dictionary, tarak::text::normalise(cp(sentence)), gender, memory, random, transcript,
                              &trace);
    for (const auto& line : explainReply(dictionary, trace, e.outcome)) {
        e.lines.push_back(tarak::text::toUtf8(line.text));
        e.targets.push_back(line.line);
    }
    return e;
}

// -2 stands for any target. It cannot be -1, because -1 is itself a target: a line that points at
// no dictionary line.
bool says(const Explained& e, std::string_view text, int target = -2)
{
    for (std::size_t i = 0; i < e.lines.size(); ++i) {
        if (e.lines[i] == text && (target == -2 || e.targets[i] == target))
            return true;
    }
    return false;
}

// Joins every line, one per row, so a failed check prints the whole explanation.
std::string all(const Explained& e)
{
    std::string out;
    for (const auto& l : e.lines)
        out += l + "\n";
    return out;
}

TEST(Explanation, NamesEachStepOfTheChoice)
{
    const struct {
        const char* label;
        const char* sentence;
        const char* gender;
        // phraseLine counts from 0, while the texts say "řádek N" counting from 1: phraseLine 3 is
        // shown as řádek 4.
        int phraseLine;  // 0-based, -1 for none
        std::vector<std::pair<std::string, int>> expected;  // lines said, with the line they point at
    } cases[] = {
        {"a synonym chain: cus becomes nazdar, then ahoj", "Čus!", "muz", 3,
         {{"Synonymum (řádek 1): 1. slovo „cus“ se mění na „nazdar“.", 0},
          {"Synonymum (řádek 2): 1. slovo „nazdar“ se mění na „ahoj“.", 1},
          {"Vybrána fráze (řádek 4: „ahoj“ – oznámení, váha 1).", 3},
          {"Odpověď (řádek 5): „Ahoj!“", 4}}},
        {"the phrase with more words wins", "mám rád pejsek", "muz", 5,
         {{"Synonymum (řádek 3): 3. slovo „pejsek“ se mění na „pes“.", 2},
          {"  řádek 6: „mam rad pes“ – oznámení, váha 3", 5},
          {"  řádek 6: „pes“ – oznámení, váha 1", 5},
          {"Vybrána fráze (řádek 6: „mam rad pes“ – oznámení, váha 3).", 5}}},
        {"a woman gets the alternative of her gender", "unavená jsem", "zena", 9,
         {{"Vybrána fráze (řádek 10: „unavena jsem“ – oznámení, váha 2).", 9},
          {"Odpověď (řádek 11): „Odpočiň si, paní.“", 10}}},
        {"the man's alternative does not apply to a woman", "unaveny jsem", "zena", -1,
         {{"Žádná fráze se neshoduje: každé slovo fráze musí být mezi slovy věty (na pořadí nezáleží), přesná věta "
           "se musí shodovat celá.",
           -1}}},
        {"an exact sentence", "Dobrou noc", "muz", 11,
         {{"Vybrána fráze (řádek 12: „\"dobrou noc\"“ – přesná věta, váha 2).", 11},
          {"Přesná věta se počítá jako oznámení a ukončí prohledávání svého řádku.", -1}}},
        {"no match, and why this reply", "Co je to kvasar?", "muz", -1,
         {{"Slova, která žádné synonymum ani fráze nepoužívá: „co“ „je“ „to“ „kvasar“", -1},
          {"Věta obsahuje otazník: odpovídá kritika otázky.", -1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Explained e = explain(c.sentence, c.gender);
        EXPECT_EQ(e.outcome.match.phraseLine, c.phraseLine);
        for (const auto& [text, target] : c.expected)
            EXPECT_TRUE(says(e, text, target)) << "missing: " << text << "\n" << all(e);
    }
}

// The explanation tells what the answer does, the command included.
TEST(Explanation, TellsTheCommandOfTheAnswer)
{
    std::vector<std::string> lines = kFixture;
    lines.back() = "Taky dobrou.\"%napis_vtip\"";
    const Dictionary dictionary{std::move(lines)};
    EngineMemory memory;
    Transcript transcript;
    ScriptedRandom random{0};
    MatchTrace trace;
    // The sentence is already plain lower-case ASCII, so it is passed without cp() or normalise().
    const auto outcome = CteniSlovniku(dictionary, "dobrou noc", "muz", memory, random, transcript, &trace);
    std::vector<std::string> said;
    for (const auto& line : explainReply(dictionary, trace, outcome))
        said.push_back(tarak::text::toUtf8(line.text));
    EXPECT_NE(std::find(said.begin(), said.end(), "Odpověď (řádek 13): „Taky dobrou.“"), said.end());
    EXPECT_NE(std::find(said.begin(), said.end(), "Příkaz: napis_vtip"), said.end());
}

// A run with a trace answers exactly as one without.
TEST(Explanation, TracingChangesNothing)
{
    const Dictionary dictionary{std::vector<std::string>(kFixture)};
    // The sentences take different paths: a synonym chain, a synonym inside a longer phrase, an
    // exact sentence, no match, and an alternative written for the other gender.
    for (const char* s : {"cus", "mam rad psik", "dobrou noc", "nic", "unaveny jsem"}) {
        MatchTrace trace;
        EXPECT_EQ(matchSentence(dictionary, s, Gender::Male, &trace).phraseLine,
                  matchSentence(dictionary, s, Gender::Male).phraseLine)
            << s;
    }
}

}  // namespace
