/*
 * Drives the conversation engine through its public handlers and checks each visible outcome. The
 * fixture builds one Conversation on first use. It is given a small dictionary, a transcript whose
 * record sink feeds both an in-memory record and a record file, a seeded random source, profile
 * settings, and two fakes that log each system action and effect as a string. Because of those
 * logs, a test can compare whole ordered lists. Tests send sentences with send, advance the clock
 * with ticks, then read the transcript, the record, the reloaded file and state(). Several tests
 * change settings after the engine exists and expect the next send to follow them.
 */
#include "test_support.h"

#include "engine/conversation.h"
#include "io/error.h"
#include "records/conversation_record.h"
#include "records/record_file.h"

#include <map>

using namespace tarak;
using namespace tarak::engine;
using tarak::test::cp;
using tarak::test::ScriptedRandom;
using Lines = std::vector<std::string>;

namespace {

/// Records what the commands asked of the computer, in order.
class RecordingActions final : public SystemActions {
public:
    void showShutdownDialog() override { calls.push_back("dialog"); }
    void setLockKey(LockKey key, bool on) override
    {
        // The names are indexed by the int value of LockKey, so their order must match num, caps,
        // scroll as the blink test expects them.
        const char* names[] = {"num", "caps", "scroll"};
        calls.push_back(std::string(names[int(key)]) + (on ? "=1" : "=0"));
    }
    void openTray() override
    {
        // The throw comes before anything is logged, so a failed open leaves no "open" entry and
        // the tray test can expect exactly one after the retry.
        if (trayFails)
            throw Error("No medium found");
        calls.push_back("open");
    }
    void closeTray() override { calls.push_back("close"); }
    // Waits are only logged, never slept, so tests run at once and can check each delay in
    // milliseconds.
    void wait(int ms) override { calls.push_back("wait " + std::to_string(ms)); }

    Lines calls;
    bool trayFails = false;
};

// Logs each effect as one string; a file error becomes "caption: text", which the unreadable-joke
// test matches by its caption prefix.
class RecordingEffects final : public ConversationEffects {
public:
    void sendStarted() override { events.push_back("started"); }
    void startCar(int top) override { events.push_back("car " + std::to_string(top)); }
    void playSound(std::string_view file) override { events.push_back(std::string(file)); }
    void closeMainWindow() override { events.push_back("close"); }
    void sendFinished() override { events.push_back("finished"); }
    void showFileError(std::string_view caption, std::string_view text) override
    {
        events.push_back(std::string(caption) + ": " + std::string(text));
    }
    Lines events;
};

// Dictionary source in UTF-8: a synonym line with '=', then phrase headers starting "#o." each
// followed by its reply. A quoted %name after a reply's text runs a command, and the tests show
// that part is neither shown nor recorded.
const Lines kDictionary = {
    "ahoj=cau",
    "#o.ahoj",
    "Nazdar!",
    "#o.napis vtip",
    "Tak poslouchej:\"%napis_vtip\"",
    "#o.vypni",
    "Jak chceš.\"%vypni_pocitac\"",
    "#o.zablikej",
    "Koukej na klávesnici!\"%zablikej\"",
    "#o.otevri",
    "Otevírám.\"%otevri_mechaniku\"",
};

class ConversationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The record file must be open before the sink below writes to it; the test expects open
        // to return 0 for this path and key.
        ASSERT_EQ(recordFile.open(dir / "zapisy.txt", "heslo"), 0);
        // Every transcript line goes with the record and the file to recordLineOrThrow, so a
        // record failure surfaces as an Error thrown from send; the failing-record test replaces
        // this sink.
        transcript.setRecordSink(
            [this](const std::string& line) { records::recordLineOrThrow(recordFile, record, line); });
        // Three jokes headed #1 to #3; joke 2 spans two lines and the file ends with CR LF, which
        // leaves an empty line after joke 3 in the transcript.
        writeJokes("#1\r\nPrvni vtip\r\n#2\r\nDruhy vtip,\r\nna dva radky\r\n#3\r\nTreti\r\n");
    }

    void writeJokes(std::string_view bytes) { test::writeBytes(dir / "vtipy.txt", bytes); }
    // Created on first use, so a test can still change settings, the joke file or the sink before
    // it exists; later calls return the same instance.
    Conversation& conversation()
    {
        if (!m_conversation)
            m_conversation = std::make_unique<Conversation>(
                Conversation::Context{dictionary, transcript, random, settings, dir.path(), actions, effects});
        return *m_conversation;
    }
    // Converts the UTF-8 text with cp like the dictionary lines; the handler's result is true in
    // the KONEC test, where the window is to close.
    bool send(std::string_view utf8) { return conversation().BitBtnWithColor1Click(cp(utf8)); }
    // One tick per call; the clock test counts 3600 ticks as one hour, so each tick stands for a
    // second.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            conversation().tmrDobaRozhovoruTimer();
    }
    /// The record file as the next session start will read it.
    Lines recordFileLines()
    {
        // Loads with the same folder and key that SetUp used, giving the lines as the file stores
        // them.
        records::ConversationRecord loaded;
        EXPECT_TRUE(records::loadRecord(dir.path(), "heslo", loaded).ok);
        return loaded.lines();
    }

    test::TempDir dir;
    static Lines dictionaryLines()
    {
        Lines lines;
        for (const auto& l : kDictionary)
            lines.push_back(cp(l));
        return lines;
    }

    Dictionary dictionary{dictionaryLines()};
    Transcript transcript;
    records::RecordFile recordFile;
    records::ConversationRecord record;
    // A fixed seed keeps replies and prompt picks the same on every run, so exact expectations
    // hold.
    SeededRandom random{7};
    profiles::ProfileSettings settings;
    RecordingActions actions;
    RecordingEffects effects;
    // Declared last, so it is destroyed first, while the dictionary, transcript, settings and
    // fakes it was given still exist.
    std::unique_ptr<Conversation> m_conversation;
};

}  // namespace

TEST_F(ConversationTest, SentencesAreEchoedAnsweredAndRecorded)
{
    settings.PouzivatZvuky = false;
    EXPECT_FALSE(send("Čau"));
    EXPECT_EQ(transcript.lines(), (Lines{cp("Čau"), "Nazdar!"}));
    EXPECT_EQ(transcript.kinds(), (std::vector<LineKind>{LineKind::User, LineKind::Computer}));
    // The record prefixes "C: " for the user's line and "P: " for the reply, and ends each with a
    // blank.
    EXPECT_EQ(record.lines(), (Lines{cp("C: Čau "), "P: Nazdar! "}));
    EXPECT_EQ(recordFileLines(), (Lines{cp("C: Čau"), "P: Nazdar!"})) << "the file holds the lines without the blank";
    EXPECT_EQ(conversation().state().SentenceCount, 1);
    EXPECT_FALSE(conversation().state().EngineBusy);
    EXPECT_TRUE(conversation().state().CurrentSentence.empty());
    EXPECT_EQ(effects.events, (Lines{"started", "finished"}));
}

TEST_F(ConversationTest, EmptyInputDoesNothing)
{
    EXPECT_FALSE(send(""));
    EXPECT_TRUE(transcript.lines().empty());
    EXPECT_TRUE(effects.events.empty());
    EXPECT_EQ(conversation().state().SentenceCount, 0);
}

TEST_F(ConversationTest, ARepeatedLineIsAnsweredByARepetitionReplyAndNotByTheDictionary)
{
    send("Ahoj");
    send("Ahoj");
    // Two identical sends give four lines; the fourth must come from repetitionReplies instead of
    // the dictionary reply.
    ASSERT_EQ(transcript.size(), 4u);
    EXPECT_NE(std::find(repetitionReplies().begin(), repetitionReplies().end(), transcript.lines()[3]),
        repetitionReplies().end());
    send("ahoj");
    EXPECT_EQ(transcript.lines().back(), "Nazdar!") << "case counts for a repetition";
    EXPECT_EQ(conversation().state().SentenceCount, 3);

    // Draws of repetition replies never give the same index twice in a row.
    int previous = conversation().memory().picks.promptMemory;
    // promptMemory keeps the index of the last repetition reply drawn; the prompt tests read the
    // same field for idle prompt picks.
    for (int i = 0; i < 30; ++i) {
        send("znovu");
        const int now = conversation().memory().picks.promptMemory;
        // At i == 0 "znovu" follows "ahoj", so it is no repetition and the index need not change;
        // comparisons start with the second send.
        if (i > 0) {
            EXPECT_NE(now, previous);
        }
        previous = now;
    }
}

TEST_F(ConversationTest, LongLinesWithoutSpacesAreEchoedShortButAnsweredWhole)
{
    const std::string raw(100, 'x');
    send(raw);
    // The echo keeps the first 70 characters and adds three dots: 100 x's become 70 x's plus
    // "...", 73 characters in all.
    EXPECT_EQ(transcript.lines()[0], std::string(70, 'x') + "...");
    const std::array<const char*, 3> noSpaces = {"Ty nevíš, že se ve větě mají mezi slovy dělat mezery ?!?",
        "Jestli tohle je správně napsaná česká věta, tak já jsem červený jelen !",
        "Psát se učí v prvním stupni základní školy !"};
    // The reply is one of the three texts for input without spaces, compared after the same cp
    // conversion as the input.
    EXPECT_TRUE(std::any_of(noSpaces.begin(), noSpaces.end(), [&](const char* t) { return transcript.lines()[1] == cp(t); }));
}

TEST_F(ConversationTest, KonecAloneClosesTheWindowAfterTheReply)
{
    // Leading spaces and upper case still count as KONEC; the close effect comes right before
    // finished, after the reply.
    EXPECT_TRUE(send("  KONEC"));
    EXPECT_EQ(effects.events.back(), "finished");
    EXPECT_EQ(effects.events[effects.events.size() - 2], "close");
    EXPECT_EQ(conversation().state().SentenceCount, 1);
    EXPECT_FALSE(send("konec."));
}

TEST_F(ConversationTest, CarAndSoundsFollowTheSettings)
{
    settings.Auticko = true;
    settings.PouzivatZvuky = true;
    for (int i = 0; i < 2; ++i)
        transcript.addLine("x", LineKind::Other);
    send("ahoj");
    // With two filler lines already shown, the car starts at 128.
    EXPECT_EQ(effects.events, (Lines{"started", "car 128", "zvuky/auto.wav", "finished"}));
    for (int i = 0; i < 10; ++i)
        transcript.addLine("x", LineKind::Other);
    effects.events.clear();
    send("ahoj ahoj");
    // After that exchange and ten more filler lines, 14 in all before the send, the value is 271.
    EXPECT_EQ(effects.events[1], "car 271");
    conversation().editVetyChange();
    EXPECT_EQ(effects.events.back(), "zvuky/klep.wav");
}

TEST_F(ConversationTest, AJokeByNumberFollowsItsAnnouncement)
{
    send("napis vtip 2");
    // The announcement shows without its command, then each line of joke 2 becomes its own
    // transcript line.
    EXPECT_EQ(transcript.lines(), (Lines{"napis vtip 2", "Tak poslouchej:", "Druhy vtip,", "na dva radky"}));
    EXPECT_EQ(record.lines().back(), "P: na dva radky ");
    // Joke 7 does not exist: the notice is shown, but the record's last line stays the
    // announcement.
    send("napis vtip 7");
    EXPECT_EQ(transcript.lines().back(), cp("Tolik vtipů bohužel neznám !"));
    EXPECT_EQ(record.lines().back(), "P: Tak poslouchej: ") << "the record keeps the reply's own text";
    // The accented spelling still reaches the joke command.
    send("napiš vtip 3");
    EXPECT_EQ(transcript.lines().back(), "") << "the last joke of a file ending with CR LF";
    EXPECT_FALSE(conversation().state().EngineBusy);
}

TEST_F(ConversationTest, JokeOneIsTwiceAsLikelyAsTheOthers)
{
    std::map<std::string, int> counts;
    for (int i = 0; i < 3000; ++i) {
        conversation().NapisVtip();
        // Joke 3 is followed by the empty line from the final CR LF, so the key is the line before
        // it; joke 2 is counted by its second line.
        counts[transcript.lines()[transcript.size() - (transcript.lines().back() == "" ? 2 : 1)]]++;
    }
    const int first = counts["Prvni vtip"];
    const int second = counts["na dva radky"];
    const int third = counts["Treti"];
    // Expected shares are 2:1:1, about 1500, 750 and 750 of 3000 draws; each ratio may stray by
    // 0.35.
    EXPECT_NEAR(first / double(second), 2.0, 0.35);
    EXPECT_NEAR(first / double(third), 2.0, 0.35);
}

TEST_F(ConversationTest, MissingJokeFileWritesTheNoticeWithoutPrefix)
{
    std::filesystem::remove(dir / "vtipy.txt");
    send("napis vtip");
    const std::string notice = cp(":: Protože soubor s vtipy neexistuje, nemůže být napsán vtip ::");
    EXPECT_EQ(transcript.lines().back(), notice);
    // The record line is the notice plus the trailing blank, with no "P: " in front.
    EXPECT_EQ(record.lines().back(), notice + " ");
    EXPECT_FALSE(conversation().state().EngineBusy);
}

TEST_F(ConversationTest, UnreadableJokeFileIsReportedAsAFileError)
{
    std::filesystem::remove(dir / "vtipy.txt");
    // A folder under the joke file's name cannot be read as a file, so NapisVtip reports through
    // showFileError and shows nothing.
    std::filesystem::create_directory(dir / "vtipy.txt");
    conversation().NapisVtip();
    ASSERT_FALSE(effects.events.empty());
    EXPECT_TRUE(effects.events.back().starts_with("Chyba: ")) << effects.events.back();
    EXPECT_TRUE(transcript.lines().empty());
}

TEST_F(ConversationTest, AJokeNumberTooLargeToConvertEndsTheCycle)
{
    try {
        // 99999999999 is beyond the int range, so the conversion throws out of send.
        send("napis vtip 99999999999");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), cp("„99999999999“ není platné celé číslo."));
    }
    // The cycle stays open after the throw: still busy, no sentence counted and no finished
    // effect.
    EXPECT_TRUE(conversation().state().EngineBusy);
    EXPECT_EQ(conversation().state().SentenceCount, 0);
    EXPECT_EQ(effects.events.back(), "started");
}

TEST_F(ConversationTest, VypniPocitacAnnouncesWaitsAndOpensTheDialog)
{
    send("vypni");
    const std::string notice = cp("Tak jo, otevírám dialog pro ukončení Windows...");
    EXPECT_EQ(transcript.lines().back(), notice);
    EXPECT_EQ(transcript.kinds().back(), LineKind::Computer);
    // The last two record lines are the reply without its command, then the shutdown notice as a
    // computer line.
    const Lines tail(record.lines().end() - 2, record.lines().end());
    EXPECT_EQ(tail, (Lines{cp("P: Jak chceš. "), "P: " + notice + " "}));
    EXPECT_EQ(actions.calls, (Lines{"wait 500", "dialog"}));
    // With the car on, the wait before the dialog grows from 500 to 2000 ms; the next line differs
    // from "vypni" so it is not answered as a repetition.
    settings.Auticko = true;
    actions.calls.clear();
    send("vypni!");
    EXPECT_EQ(actions.calls, (Lines{"wait 2000", "dialog"}));
}

TEST_F(ConversationTest, ZablikejRunsTwoRoundsOfFiveStepsWithHalfSecondWaits)
{
    send("zablikej");
    // Each round turns num off, then after each of four 500 ms waits lights num, caps, scroll and
    // num again, one at a time.
    const Lines round = {"num=0", "wait 500", "num=1", "caps=0", "scroll=0", "wait 500", "num=0", "caps=1",
        "scroll=0", "wait 500", "num=0", "caps=0", "scroll=1", "wait 500", "num=1", "caps=0", "scroll=0"};
    Lines both = round;
    both.insert(both.end(), round.begin(), round.end());
    EXPECT_EQ(actions.calls, both);
}

TEST_F(ConversationTest, ATrayThatCannotOpenEndsTheCycleAfterTheReply)
{
    actions.trayFails = true;
    // The reply is shown before the command throws, leaving the cycle open as in the joke overflow
    // test.
    EXPECT_THROW(send("otevri"), Error);
    EXPECT_EQ(transcript.lines().back(), cp("Otevírám."));
    EXPECT_TRUE(conversation().state().EngineBusy);
    EXPECT_EQ(conversation().state().SentenceCount, 0);
    actions.trayFails = false;
    // New text avoids a repetition reply; the retry reaches the command, closes the cycle and
    // counts only this sentence.
    send("otevri prosim");
    EXPECT_EQ(actions.calls, (Lines{"open"}));
    EXPECT_EQ(conversation().state().SentenceCount, 1);
    EXPECT_FALSE(conversation().state().EngineBusy);
}

TEST_F(ConversationTest, AFailingRecordEndsTheCycleWithTheLineShown)
{
    // The sink throws on the first line it gets, the echo, which still stays in the transcript: a
    // line is shown before it is recorded, and no reply follows.
    transcript.setRecordSink([](const std::string&) { throw Error("Unable to write"); });
    EXPECT_THROW(send("ahoj"), Error);
    EXPECT_EQ(transcript.lines(), (Lines{"ahoj"}));
    EXPECT_TRUE(conversation().state().EngineBusy);
    EXPECT_EQ(conversation().state().SentenceCount, 0);
}

TEST_F(ConversationTest, PromptsComeEveryTwentyQuietSecondsAtMostFourTimes)
{
    send("ahoj");
    const std::size_t before = transcript.size();
    Lines prompts;
    int previousIndex = -1;
    for (int second = 1; second <= 200; ++second) {
        ticks(1);
        // Each prompt adds one line, so a transcript larger than before plus the prompts seen
        // marks a new prompt on this tick.
        if (transcript.size() > before + prompts.size()) {
            EXPECT_EQ(second % 20, 0) << "prompt at second " << second;
            prompts.push_back(transcript.lines().back());
            const int index = conversation().memory().picks.promptMemory;
            EXPECT_NE(index, previousIndex);
            previousIndex = index;
        }
    }
    // Only four prompts in 200 seconds, though ten multiples of 20 pass, so the series stops at
    // four.
    EXPECT_EQ(prompts.size(), 4u);
    EXPECT_EQ(record.lines().back(), "P: " + prompts.back() + " ");
    send("jeste jednou");
    ticks(20);
    EXPECT_EQ(conversation().state().IdlePromptCount, 1) << "a sent sentence starts a new series";
}

TEST_F(ConversationTest, ActivityRestartsAndBusyWindowsSuspendTheIdleCount)
{
    ticks(19);
    // Restarting after 19 ticks makes the next 19 quiet; the 20th after the restart brings the
    // first prompt.
    conversation().restartIdleCount();
    ticks(19);
    EXPECT_TRUE(transcript.lines().empty());
    ticks(1);
    EXPECT_EQ(transcript.size(), 1u);

    conversation().setEngineBusy(true);
    ticks(500);
    EXPECT_EQ(transcript.size(), 1u);
    conversation().setEngineBusy(false);

    // A zero delay, then a disabled wake-up, each keep 100 further ticks free of prompts.
    settings.PocetSekundDoProbouzeni = 0;
    ticks(100);
    settings.PocetSekundDoProbouzeni = 20;
    settings.ZapnoutProbouzeni = false;
    ticks(100);
    EXPECT_EQ(transcript.size(), 1u);
}

TEST_F(ConversationTest, PromptsTakeTheUsersGenderAndAvoidTheLastSevenLines)
{
    // idlePrompt's second argument picks a gendered text for indexes 3 and 5, while index 0 is the
    // same for both.
    EXPECT_NE(idlePrompt(3, true), idlePrompt(3, false));
    EXPECT_NE(idlePrompt(5, true), idlePrompt(5, false));
    EXPECT_EQ(idlePrompt(3, false), cp("Neměla bys tak dlouho přemýšlet, protože se ti už kouří z hlavy."));
    EXPECT_EQ(idlePrompt(0, false), idlePrompt(0, true));

    settings.PohlaviUzivatele = "zena";
    // The scripted source draws 3, but prompt 3 is already among the last seven lines, so after 20
    // ticks prompt 4 appears while promptMemory keeps 3; with "zena" set, the false form is
    // expected.
    ScriptedRandom scripted({3});
    Conversation c({dictionary, transcript, scripted, settings, dir.path(), actions, effects});
    for (int i = 0; i < 6; ++i)
        transcript.addLine("x", LineKind::Other);
    transcript.addLine(idlePrompt(3, false), LineKind::Computer);
    for (int i = 0; i < 20; ++i)
        c.tmrDobaRozhovoruTimer();
    EXPECT_EQ(transcript.lines().back(), idlePrompt(4, false));
    EXPECT_EQ(c.memory().picks.promptMemory, 3) << "the memory keeps the index drawn";
}

TEST_F(ConversationTest, TheClockCountsHoursMinutesAndSeconds)
{
    settings.ZapnoutProbouzeni = false;
    // Prompts are off, so 3600 ticks only move the clock to 1:00:00.
    ticks(3600);
    // s is read again after more ticks, so the test relies on state() giving the live object.
    const auto& s = conversation().state();
    EXPECT_EQ(s.ConversationHours, 1);
    EXPECT_EQ(s.ConversationMinutes, 0);
    EXPECT_EQ(s.ConversationSeconds, 0);
    // 61 more seconds make 1:01:01.
    ticks(61);
    EXPECT_EQ(s.ConversationMinutes, 1);
    EXPECT_EQ(s.ConversationSeconds, 1);
    conversation().resetForNewUser();
    EXPECT_EQ(s.ConversationHours + s.ConversationMinutes + s.ConversationSeconds, 0);
}
