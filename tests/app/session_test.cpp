/*
 * Drives a whole Session through its host interface without a window. The fixture builds a program
 * folder with a small dictionary, a matching checksum file and one joke, and it creates the
 * Session lazily over a temporary data folder. RecordingHost turns every host call into strings or
 * flags, so each test can compare what the user would see, hear and have saved. restart() drops
 * the Session while the clock, random source, host and files stay, so the next session() behaves
 * like a fresh program start on the same disk. Profiles are made and opened through LoginFlow, and
 * the saved record and settings are read back from the profile folder.
 */
#include "test_support.h"

#include "app/integrity.h"
#include "app/login.h"
#include "app/session.h"
#include "engine/dictionary_file.h"
#include "io/error.h"
#include "profiles/profile_settings.h"

using namespace tarak;
using namespace tarak::app;
using tarak::test::NoActions;
using tarak::test::cp;
using Lines = std::vector<std::string>;

namespace {

// Keeps every host call as plain data. Caption and text are joined with ": " and converted to
// UTF-8 so tests can compare them with ordinary literals, and MessageKind is dropped.
class RecordingHost final : public SessionHost {
public:
    void showMessage(MessageKind, std::string_view caption, std::string_view text) override
    {
        messages.push_back(text::toUtf8(caption) + ": " + text::toUtf8(text));
    }
    void showFileError(std::string_view caption, std::string_view text) override
    {
        messages.push_back(text::toUtf8(caption) + ": " + text::toUtf8(text));
    }
    // Returns whatever the test stored in placement. It stays empty unless a test sets it, as the
    // close test does.
    std::optional<WindowPlacement> currentPlacement() const override { return placement; }
    void playSound(std::string_view file) override { sounds.push_back(std::string(file)); }
    void setDateLine(std::string_view date, std::string_view nameDay) override
    {
        dateLine = text::toUtf8(date) + " | " + text::toUtf8(nameDay);
    }
    void setWindowEnabled(bool enabled) override { windowEnabled = enabled; }
    void setLightsGreen(bool green) override { lightsGreen = green; }
    // Each call is appended, so a test can check both the order and the number of inhibit and
    // release calls.
    void inhibitScreenSaver(bool inhibit) override { screenSaver.push_back(inhibit); }
    void startMusic(const std::filesystem::path& file) override { music.push_back("start " + file.filename().string()); }
    void stopMusic() override { music.push_back("stop"); }

    Lines messages, sounds, music;
    std::vector<bool> screenSaver;
    std::string dateLine;
    bool windowEnabled = true;
    bool lightsGreen = true;
    std::optional<WindowPlacement> placement;
};

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(program());
        // The dictionary holds a synonym line, an answer for ahoj, and an answer for vtip that
        // pulls in a joke through %napis_vtip.
        test::writeBytes(program() / "slovnik.trx",
            engine::writeDictionaryBytes("h", {"ahoj=cau", "#o.ahoj", "Nazdar!", "#o.vtip", "Tady je:\"%napis_vtip\""}));
        // The third entry is the CRC32 of the dictionary just written, so startChecks accepts it.
        // Any later change to slovnik.trx without a new checksum file makes the check fail.
        ASSERT_TRUE(writeChecksumFile(program() / "tarak.crc",
            {"1", "0", std::to_string(FileCrc32(program() / "slovnik.trx")), "0", "0", "0", "0"}));
        // There is a single joke, so the joke picked at the start is Jediny vtip whatever the
        // seed.
        test::writeBytes(program() / "vtipy.txt", "#1\r\nJediny vtip.\r\n");
    }

    std::filesystem::path program() const { return dir / "program"; }
    std::filesystem::path data() const { return dir / "data"; }

    // Builds and prepares the Session on first use only. prepare() already sets the date line,
    // which the locale test reads without anyone signing in.
    Session& session()
    {
        if (!m_session) {
            m_session = std::make_unique<Session>(Session::Paths{program(), data()}, clock, random, host, actions);
            m_session->prepare();
        }
        return *m_session;
    }
    // Destroying the Session imitates quitting the program. The clock, random source and host
    // survive, so time advanced between runs is seen by the next start.
    void restart() { m_session.reset(); }

    // Every step must succeed in turn: loading the profile list, creating the profile, then
    // signing in to the index that find returns for the name.
    void createAndSignIn(const std::string& name, const std::string& password)
    {
        LoginFlow login(session());
        ASSERT_FALSE(login.load().has_value());
        ASSERT_FALSE(login.createProfile(cp(name), password).refusal.has_value());
        ASSERT_FALSE(login.signIn(login.find(cp(name)), password).has_value());
    }
    void signIn(const std::string& name, const std::string& password)
    {
        LoginFlow login(session());
        ASSERT_FALSE(login.load().has_value());
        ASSERT_FALSE(login.signIn(login.find(cp(name)), password).has_value());
    }
    // Tests call this after closeSequence, which writes tarak.ini itself, and before restart, so
    // the next sign-in reads the changed values.
    void setSettings(const std::string& name, const std::function<void(profiles::ProfileSettings&)>& change)
    {
        const auto ini = data() / text::toUtf8(cp(name)) / "tarak.ini";
        auto loaded = profiles::loadSettings(ini);
        change(loaded.values);
        ASSERT_TRUE(profiles::saveSettings(ini, loaded.values).ok);
    }
    // Loads the saved record with the password. Its lines are left in the program's own text form,
    // so tests compare them with cp() of the expected text.
    Lines recordFile(const std::string& name, const std::string& password)
    {
        records::ConversationRecord r;
        EXPECT_TRUE(records::loadRecord(data() / text::toUtf8(cp(name)), password, r).ok);
        return r.lines();
    }
    // Valid only after session() has created the Session, because m_session is dereferenced
    // without a check.
    Lines shown() const
    {
        Lines out;
        for (const auto& l : m_session->transcript().lines())
            out.push_back(text::toUtf8(l));
        return out;
    }

    test::TempDir dir;
    // Every test starts at 24 January 2004, 08:05:09. That moment fixes the name day, the record
    // headers and the elapsed-time texts below.
    FixedClock clock{QDateTime(QDate(2004, 1, 24), QTime(8, 5, 9))};
    // A fixed seed keeps random choices the same on every run.
    SeededRandom random{3};
    RecordingHost host;
    NoActions actions;
    std::unique_ptr<Session> m_session;
};

}  // namespace

TEST_F(SessionTest, StartChecksReportWhatIsMissingOrDamaged)
{
    EXPECT_TRUE(session().startChecks());
    EXPECT_TRUE(host.messages.empty());

    std::filesystem::remove(program() / "slovnik.trx");
    // The fixture's session is reused, so this second call checks the same Session again after the
    // file is gone.
    EXPECT_TRUE(session().startChecks()) << "a missing dictionary is reported, the start goes on";
    EXPECT_EQ(host.messages, (Lines{"Chybí slovník: Chybí soubor slovnik.trx !!! Bez tohoto souboru není program použitelný !"}));

    host.messages.clear();
    // Messages are not cleared again after this point, so the later checks read only the newest
    // one through back().
    std::filesystem::remove(program() / "tarak.crc");
    EXPECT_FALSE(session().startChecks());
    EXPECT_EQ(host.messages.back(), "Soubor nenalezen: Chybí soubor tarak.crc pro kontrolu integrity, nemohu dále pokračovat !!!");

    // A changed dictionary with a checksum file naming the wrong CRC yields an integrity error
    // rather than a missing-file message.
    test::writeBytes(program() / "slovnik.trx", "jiny obsah");
    ASSERT_TRUE(writeChecksumFile(program() / "tarak.crc", {"1", "0", "12345", "0", "0", "0", "0"}));
    EXPECT_FALSE(session().startChecks());
    EXPECT_TRUE(host.messages.back().starts_with("Chyba integrity: "));
}

TEST_F(SessionTest, ANewProfileIsGreetedAsNewAfterTheJoke)
{
    createAndSignIn("Petr", "heslo");
    // The joke comes first, followed by an empty line and a single-space line, then the greeting.
    // Index 2, the space line, is marked Computer, while the greeting at 3 is Other.
    EXPECT_EQ(shown(), (Lines{"Jediny vtip.", "", " ", "Vítám tě, nový uživateli !!!",
                           "Jako první věc zmáčkni F4 a vyplň info o uživateli.", " "}));
    const auto& kinds = session().transcript().kinds();
    EXPECT_EQ(kinds[3], engine::LineKind::Other);
    EXPECT_EQ(kinds[2], engine::LineKind::Computer);
    EXPECT_TRUE(host.windowEnabled);
    EXPECT_FALSE(session().conversation().state().EngineBusy);
    EXPECT_EQ(session().dictionary().size(), 5u) << "the dictionary is loaded when the start returns";
    // The record starts with a single-space line and the start header, and each transcript line is
    // saved behind a P: prefix.
    EXPECT_EQ(recordFile("Petr", "heslo"),
        (Lines{" ", cp("* Program Tarak spuštěn dne 24. ledna 2004 v 08:05:09."), "P: Jediny vtip.", "P: ", "P:",
            cp("Vítám tě, nový uživateli !!!"), cp("Jako první věc zmáčkni F4 a vyplň info o uživateli."), "P:"}));
}

TEST_F(SessionTest, ASecondSessionIsGreetedWithTheLastVisitAndTheHello)
{
    createAndSignIn("Petr", "heslo");
    session().closeSequence();
    setSettings("Petr", [](auto& s) { s.PsaniVtipuPriStartu = false; });

    restart();
    // The advance is 2·86400 + 3·3600 + 65 = 183665 seconds. The greeting spells this as 2 days, 3
    // hours, 1 minute and 5 seconds, and the clock moves to 26 January 2004, 11:06:14.
    clock.advanceSeconds(2 * 86400 + 3 * 3600 + 65);
    signIn("Petr", "heslo");
    // With PsaniVtipuPriStartu set to false, the transcript begins straight with the last-visit
    // line, unlike the first session, which opened with the joke.
    EXPECT_EQ(shown(), (Lines{"Už jsme se neviděli 2 dny, 3 hodiny, 1 minutu a 5 sekund.",
                           "Ahoj chlapče, jsem rád, že jsi přišel se mnou pokecat.", " "}));
    session().send("ahoj");
    session().closeSequence();
    const auto lines = recordFile("Petr", "heslo");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("* Program"); }), 2);
    // Indexes 0 to 7 are the first session's eight lines from the new-profile test. So index 8 is
    // that session's closing line with no sentence typed, and index 10 is the second start header
    // after one more line at 9.
    EXPECT_EQ(lines[8], cp("Doba rozhovoru: 00:00:00   Napsaných vět: 0"));
    EXPECT_EQ(lines[10], cp("* Program Tarak spuštěn dne 26. ledna 2004 v 11:06:14."));
    // The second session counts the one sentence sent before closing.
    EXPECT_EQ(lines.back(), cp("Doba rozhovoru: 00:00:00   Napsaných vět: 1"));
}

TEST_F(SessionTest, BirthdayAndNameDayGreetingsFollowTheDate)
{
    createAndSignIn("Milena", "x");
    session().closeSequence();
    setSettings("Milena", [](auto& s) {
        s.PohlaviUzivatele = "zena";
        s.JmenoUzivatele = cp("Milena");
        s.JmenoUzivatele5 = cp("Mileno");
        // The clock still shows 24 January, which the date-line test pairs with Milena, so the
        // first sign-in gives the name-day wish using the JmenoUzivatele5 form.
        s.DenNarozeni = 25;
        s.MesicNarozeni = 1;
        s.RokNarozeni = 1980;
        s.PsaniVtipuPriStartu = false;
    });
    restart();
    signIn("Milena", "x");
    EXPECT_EQ(shown()[1], "Všechno nejlepší k svátku, Mileno !");
    session().closeSequence();

    restart();
    clock.set(QDateTime(QDate(2004, 1, 25), QTime(10, 0, 0)));
    signIn("Milena", "x");
    // Born on 25 January 1980, so on 25 January 2004 the greeting names the 24th birthday.
    EXPECT_EQ(shown()[1], "Mileno, přeji ti vše nejlepší k tvým 24. narozeninám !!!");
}

TEST_F(SessionTest, WrongPasswordAndMissingSelectionChangeNothing)
{
    createAndSignIn("Petr", "heslo");
    session().closeSequence();
    restart();
    LoginFlow login(session());
    ASSERT_FALSE(login.load().has_value());
    // Index 0 is the only profile, Petr. The password differs from the real one only in case and
    // is still refused.
    const auto wrong = login.signIn(0, "Heslo");
    ASSERT_TRUE(wrong.has_value());
    EXPECT_EQ(wrong->caption, "Heslo");
    EXPECT_EQ(wrong->text, cp("Špatné heslo !!!"));
    EXPECT_FALSE(session().inSession());
    // Even with the right password, having no profile selected is refused.
    const auto none = login.signIn(std::nullopt, "heslo");
    EXPECT_EQ(none->text, cp("Musíte nejdřív vybrat nějakého uživatele !!"));
    // A wrong password leaves the profile folder and its zapisy.txt in place. The right password
    // removes the whole folder and empties the list.
    EXPECT_TRUE(login.deleteProfile(0, "spatne").has_value());
    EXPECT_TRUE(std::filesystem::exists(data() / "Petr" / "zapisy.txt"));
    EXPECT_FALSE(login.deleteProfile(0, "heslo").has_value());
    EXPECT_FALSE(std::filesystem::exists(data() / "Petr"));
    EXPECT_TRUE(login.profiles().empty());
}

TEST_F(SessionTest, NewProfileChecksComeInTheirOrder)
{
    LoginFlow login(session());
    ASSERT_FALSE(login.load().has_value());
    struct Case {
        const char* name;
        const char* password;
        const char* text;
        bool clearName;
    };
    // The cases follow the order of the checks: each passes every earlier check and fails only the
    // next one, so an empty name is reported even though the password is empty too. clearName is
    // true only for the forbidden-character refusal.
    const Case cases[] = {
        {"", "", "Nebylo zadáno jméno uživatele !!!", false},
        {"Petr", "", "Nebylo zadáno heslo uživatele !!!", false},
        {" Petr", "x", "První znak nesmí být mezera !!!", false},
        {"P.", "x", "Jméno uživatele nesmí obsahovat znaky .?* !!!", true},
    };
    for (const auto& c : cases) {
        const auto created = login.createProfile(cp(c.name), cp(c.password));
        ASSERT_TRUE(created.refusal.has_value()) << c.name;
        EXPECT_EQ(created.refusal->text, cp(c.text));
        EXPECT_EQ(created.clearName, c.clearName) << c.name;
    }
    EXPECT_FALSE(login.createProfile("Petr", "x").refusal.has_value());
    // A duplicate name is refused, and NewProfileName still holds the name of the profile created
    // just before.
    const auto again = login.createProfile("Petr", "y");
    EXPECT_EQ(again.refusal->text, cp("Toto jméno již existuje, zvolte prosím jiné."));
    EXPECT_EQ(session().state().NewProfileName, "Petr");
}

TEST_F(SessionTest, CloseSequenceSavesTheWindowAndWritesTheClosingLineOnly)
{
    createAndSignIn("Petr", "heslo");
    // closeSequence reads this placement and stores its three numbers as LevaPozice, HorniPozice
    // and Hlasitost.
    host.placement = WindowPlacement{300, 200, 55};
    // Each tick adds one second. 3725 = 3600 + 2·60 + 5, which shows as 1 hour, 2 minutes and 5
    // seconds and is written as 01:02:05.
    for (int i = 0; i < 3725; ++i)
        session().conversation().tmrDobaRozhovoruTimer();
    session().send("ahoj");
    session().closeSequence();
    const auto settings = profiles::loadSettings(data() / "Petr" / "tarak.ini").values;
    EXPECT_EQ(settings.LevaPozice, 300);
    EXPECT_EQ(settings.HorniPozice, 200);
    EXPECT_EQ(settings.Hlasitost, 55);
    EXPECT_EQ(host.messages.back(), "Tarak: Rozhovor trval 1 hodinu, 2 minuty a 5 sekund.\nNapsal jsi 1 větu.");
    EXPECT_EQ(recordFile("Petr", "heslo").back(), cp("Doba rozhovoru: 01:02:05   Napsaných vět: 1"));
    // The closing line goes only to the saved file; the in-memory record does not end with it.
    EXPECT_NE(session().record().lines().back(), cp("Doba rozhovoru: 01:02:05   Napsaných vět: 1"));
    // No music was started, yet closing still asks the host to stop it.
    EXPECT_EQ(host.music, (Lines{"stop"}));
}

TEST_F(SessionTest, WithoutTheSummaryOptionTheClosingLineIsStillWritten)
{
    createAndSignIn("Petr", "heslo");
    session().closeSequence();
    setSettings("Petr", [](auto& s) { s.InfoODelceRozhovoru = false; });
    restart();
    signIn("Petr", "heslo");
    host.messages.clear();
    session().closeSequence();
    // No message at all reaches the host, yet the record file still gets its closing line with
    // zero time and zero sentences.
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(recordFile("Petr", "heslo").back(), cp("Doba rozhovoru: 00:00:00   Napsaných vět: 0"));
}

TEST_F(SessionTest, AFailedSettingsWriteStopsTheCloseAndALaterRequestFinishesIt)
{
    createAndSignIn("Petr", "heslo");
    const auto ini = data() / "Petr" / "tarak.ini";
    std::filesystem::remove(ini);
    std::filesystem::create_directory(ini);  // a folder in the file's place cannot be replaced
    // Settings are saved before the closing line is written. The throw leaves the session open and
    // the record without its Doba line, so a second closeSequence, once the folder is removed,
    // completes both.
    EXPECT_THROW(session().closeSequence(), Error);
    EXPECT_TRUE(session().inSession());
    // rfind with position 0 can only match at the start, so this asserts that the last line does
    // not begin with Doba.
    EXPECT_NE(recordFile("Petr", "heslo").back().rfind("Doba", 0), 0u);
    std::filesystem::remove(ini);
    session().closeSequence();
    EXPECT_FALSE(session().inSession());
    EXPECT_TRUE(recordFile("Petr", "heslo").back().starts_with("Doba rozhovoru: "));
}

TEST_F(SessionTest, SwitchOfUserEndsTheConversationAndStartsAFreshOne)
{
    createAndSignIn("Petr", "heslo");
    EXPECT_TRUE(host.lightsGreen);
    session().send("ahoj");
    session().switchUser();
    EXPECT_FALSE(host.lightsGreen) << "red while the login dialog waits for somebody";
    EXPECT_TRUE(session().transcript().lines().empty());
    EXPECT_TRUE(session().state().NewProfileName.empty());
    EXPECT_EQ(session().conversation().state().SentenceCount, 0);
    // EngineBusy stays true and the window stays disabled while nobody is signed in. The next
    // sign-in clears both, as the Jana check below shows.
    EXPECT_TRUE(session().conversation().state().EngineBusy);
    EXPECT_FALSE(host.windowEnabled);
    EXPECT_EQ(recordFile("Petr", "heslo").back(), cp("Doba rozhovoru: 00:00:00   Napsaných vět: 1"));

    createAndSignIn("Jana", "jana");
    EXPECT_FALSE(session().conversation().state().EngineBusy);
    // The greeting is at index 3 because the start joke, an empty line and a single-space line
    // come before it, as in the new-profile test.
    EXPECT_EQ(shown()[3], "Vítám tě, nový uživateli !!!");
    session().switchUser();
    signIn("Petr", "heslo");
    // The same index 3 now holds the returning-user line.
    EXPECT_EQ(shown()[3], "Ani jsem si nestačil oddychnout a už se zase vidíme !")
        << "Petr is no longer new after the switch";
}

// The date line speaks Czech whatever the user's locale, like every other
// text of the program.
TEST_F(SessionTest, TheDateLineIsCzechWhateverTheLocale)
{
    // Creating the Session is enough to set the date line, with no one signed in.
    session();
    EXPECT_EQ(host.dateLine, "24. ledna 2004 | Milena");
    const std::pair<QDate, const char*> cases[] = {{QDate(2026, 12, 13), "13. prosince 2026"},
        {QDate(2005, 3, 1), "1. března 2005"}, {QDate(2004, 2, 29), "29. února 2004"},
        {QDate(1999, 10, 31), "31. října 1999"}};
    // longDateText is checked directly for other months, a leap day and a two-digit day.
    for (const auto& [date, shown] : cases)
        EXPECT_EQ(longDateText(date), cp(shown));
}

TEST_F(SessionTest, StartOptionsMusicAndScreenSaver)
{
    createAndSignIn("Petr", "heslo");
    session().closeSequence();
    test::writeBytes(dir / "song.mod", "x");
    setSettings("Petr", [&](auto& s) {
        s.PrehratPoSpusteni = true;
        // The path is absolute under the temporary folder. The host records only its file name.
        s.PrehratSoubor = (dir / "song.mod").string();
        s.DeaktivaceSetrice = true;
    });
    restart();
    signIn("Petr", "heslo");
    EXPECT_EQ(host.music.back(), "start song.mod");
    // Sign-in inhibits the screen saver once, and closing releases it.
    EXPECT_EQ(host.screenSaver, (std::vector<bool>{true}));
    session().closeSequence();
    EXPECT_EQ(host.screenSaver, (std::vector<bool>{true, false}));

    restart();
    // With the file gone, the next sign-in reports an error instead of starting music.
    std::filesystem::remove(dir / "song.mod");
    signIn("Petr", "heslo");
    EXPECT_EQ(host.messages.back(), "Chyba: Soubor k přehrávání hudby neexistuje !!");
}

TEST_F(SessionTest, ClockTickRefreshesTheDateAtMidnightAndGongsBeforeTheHour)
{
    createAndSignIn("Petr", "heslo");
    std::filesystem::create_directories(program() / "zvuky");
    test::writeBytes(program() / "zvuky" / "gong.wav", "RIFF");
    // No gong at 08:59:58, one at 08:59:59 and none at 09:00:00, so the gong belongs only to the
    // last second before a full hour.
    clock.set(QDateTime(QDate(2004, 2, 28), QTime(8, 59, 58)));
    session().tmrHodinyTimer();
    EXPECT_TRUE(host.sounds.empty());
    clock.advanceSeconds(1);
    session().tmrHodinyTimer();
    // The host receives the path relative to the program folder.
    EXPECT_EQ(host.sounds, (Lines{"zvuky/gong.wav"}));
    clock.advanceSeconds(1);
    session().tmrHodinyTimer();
    EXPECT_EQ(host.sounds.size(), 1u) << "not at the full hour itself";

    // At 23:59:59 on 28 February 2004, the date line already shows Horymír, the name of the leap
    // day 29 February, so the midnight refresh uses the coming day one second early.
    clock.set(QDateTime(QDate(2004, 2, 28), QTime(23, 59, 59)));
    session().tmrHodinyTimer();
    EXPECT_TRUE(host.dateLine.ends_with("| Horymír")) << host.dateLine;

    session().closeSequence();
    // With PouzivatZvuky false, the 09:59:59 tick stays silent. The midnight refresh still runs
    // and, in the common year 2005, moves to Bedřich of 1 March.
    setSettings("Petr", [](auto& s) { s.PouzivatZvuky = false; });
    restart();
    signIn("Petr", "heslo");
    host.sounds.clear();
    clock.set(QDateTime(QDate(2005, 2, 28), QTime(9, 59, 59)));
    session().tmrHodinyTimer();
    EXPECT_TRUE(host.sounds.empty());
    clock.set(QDateTime(QDate(2005, 2, 28), QTime(23, 59, 59)));
    session().tmrHodinyTimer();
    EXPECT_TRUE(host.dateLine.ends_with("| Bedřich"));
}

TEST_F(SessionTest, NoGongBeforeTheFirstSignIn)
{
    std::filesystem::create_directories(program() / "zvuky");
    test::writeBytes(program() / "zvuky" / "gong.wav", "RIFF");
    // This is the same gong second as above, but with no profile signed in the tick plays nothing.
    clock.set(QDateTime(QDate(2004, 2, 28), QTime(8, 59, 59)));
    session().tmrHodinyTimer();
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(SessionTest, ReloadPicksUpTheUserDictionary)
{
    createAndSignIn("Petr", "heslo");
    // A user dictionary in the profile folder is read only by reloadDictionary. After the reload,
    // kocka gets its answer.
    test::writeBytes(data() / "Petr" / "slovnik.uzv", engine::writeDictionaryBytes("u", {"#o.kocka", "Mnau."}));
    session().reloadDictionary();
    EXPECT_EQ(host.messages.back(), "Tarak: Slovník byl znovu načten");
    session().send("kocka");
    EXPECT_EQ(shown().back(), "Mnau.");
}
