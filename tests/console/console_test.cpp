// Whole sessions through `tarak --console`, on a temporary data folder and
// program folder, at chosen dates (faketime).

#include "test_support.h"

#include "app/integrity.h"
#include "command_line.h"
#include "engine/dictionary_file.h"
#include "io/files.h"
#include "records/conversation_record.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <sstream>

using namespace tarak;
using tarak::test::cp;
using Lines = std::vector<std::string>;

namespace {

// The result of one child run: its exit code, and its standard output and error split into lines.
struct Finished {
    int exitCode = -1;
    Lines out;
    Lines err;
};

// Splits UTF-8 output on newlines and drops the empty piece left after the final newline. So "a\n"
// gives one line, and empty output gives none.
Lines splitLines(const QByteArray& bytes)
{
    Lines lines;
    for (const auto& l : QString::fromUtf8(bytes).split('\n'))
        lines.push_back(l.toStdString());
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

class ConsoleSession : public ::testing::Test {
protected:
    // Uses the same program folder as the session tests, plus a dlouhy answer of fifty a's and
    // fifty b's joined by a space. It also holds two jokes, so one can be requested by number.
    void SetUp() override
    {
        std::filesystem::create_directories(program());
        test::writeBytes(program() / "slovnik.trx",
            engine::writeDictionaryBytes("h", {"ahoj=cau", "#o.ahoj", "Nazdar!", "#o.vtip", "Tady je:\"%napis_vtip\"",
                                                  "#o.dlouhy", std::string(50, 'a') + " " + std::string(50, 'b')}));
        // The third entry is the CRC32 of this dictionary. A test that rewrites slovnik.trx
        // afterwards makes the start check fail.
        ASSERT_TRUE(app::writeChecksumFile(program() / "tarak.crc",
            {"1", "0", std::to_string(app::FileCrc32(program() / "slovnik.trx")), "0", "0", "0", "0"}));
        test::writeBytes(program() / "vtipy.txt", "#1\r\nPrvni vtip.\r\n#2\r\nDruhy vtip.\r\n");
    }

    std::filesystem::path program() const { return dir / "program"; }
    std::filesystem::path data() const { return dir / "data"; }

    /// Runs tarak at `when` ("2004-01-24 08:05:09"; empty for now) with the
    /// lines of `input` on standard input.
    Finished tarak(const QStringList& args, const std::string& input, const std::string& when = "")
    {
        // TARAK_PROGRAM_DIR and XDG_DATA_HOME point the child at the temporary folders. Removing
        // DISPLAY and WAYLAND_DISPLAY leaves it with no display.
        QProcess p;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("TARAK_PROGRAM_DIR", QString::fromStdString(program().string()));
        env.insert("XDG_DATA_HOME", QString::fromStdString(data().string()));
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        p.setProcessEnvironment(env);
        // Because the seed is fixed, random replies repeat from run to run.
        QStringList all = QStringList{"--console", "--seed", "1"} + args;
        if (when.empty()) {
            p.start(TARAK_BINARY, all);
        } else {
            // With a date, the three prepends build, in reverse, the list -f, @2004-01-24
            // 08:05:09, TARAK_BINARY, --console and so on, which faketime then runs.
            all.prepend(TARAK_BINARY);
            all.prepend(QString::fromStdString("@" + when));
            all.prepend("-f");
            p.start(QStandardPaths::findExecutable("faketime"), all);
        }
        EXPECT_TRUE(p.waitForStarted(10000));
        // All input is written at once and the channel is closed, so the child reaches end of file
        // after the last line.
        p.write(input.data(), qint64(input.size()));
        p.closeWriteChannel();
        // Waits up to 30 seconds for the exit; both streams are read only afterwards.
        EXPECT_TRUE(p.waitForFinished(30000));
        return {p.exitCode(), splitLines(p.readAllStandardOutput()), splitLines(p.readAllStandardError())};
    }

    // Profiles live under data/Tarak. The password goes through cp() for loading, and the lines
    // are converted to UTF-8 so they compare with the plain literals below.
    Lines record(const std::string& profile, const std::string& password)
    {
        records::ConversationRecord r;
        EXPECT_TRUE(records::loadRecord(data() / "Tarak" / profile, cp(password), r).ok);
        Lines utf8;
        for (const auto& l : r.lines())
            utf8.push_back(text::toUtf8(l));
        return utf8;
    }

    // Marks the test skipped when faketime is not found on the PATH.
    void requireFaketime()
    {
        if (QStandardPaths::findExecutable("faketime").isEmpty())
            GTEST_SKIP() << "faketime is not installed";
    }

    test::TempDir dir;
};

}  // namespace

TEST_F(ConsoleSession, ANewProfileIsGreetedAnsweredAndSummarised)
{
    // The input is the password followed by four sentences: Čau twice, a request for joke 2, and
    // konec. All four are counted in the summary on standard error.
    const auto r = tarak({"--new-profile", "Petr"}, "heslo\nČau\nČau\nnapiš vtip 2\nkonec\n");
    EXPECT_EQ(r.exitCode, 0);
    // The session start's random joke comes first; the greeting follows it.
    const auto greeting = std::find(r.out.begin(), r.out.end(), "Vítám tě, nový uživateli !!!");
    ASSERT_NE(greeting, r.out.end());
    const Lines rest(greeting, r.out.end());
    ASSERT_GE(rest.size(), 13u);
    EXPECT_EQ(rest[1], "Jako první věc zmáčkni F4 a vyplň info o uživateli.");
    // rest[2] is not checked. Index 3 echoes Čau, which the ahoj=cau line leads to the #o.ahoj
    // answer Nazdar!.
    EXPECT_EQ(Lines(rest.begin() + 3, rest.begin() + 6), (Lines{"Čau", "Nazdar!", "Čau"}));
    // The repeated Čau draws one of three replies. They are joined here with | so that find
    // accepts any of them.
    EXPECT_NE(std::string("Nemáš pocit, že se nějak opakuješ ?|Jak vidím, tak prosazuješ heslo \"opakování je matka "
                          "moudrosti\", že ?|To neumíš vymyslet nic nového, že se opakuješ ?")
                  .find(rest[6]),
        std::string::npos)
        << rest[6];
    EXPECT_EQ(Lines(rest.begin() + 7, rest.begin() + 12), (Lines{"napiš vtip 2", "Tady je:", "Druhy vtip.", "", "konec"}));
    EXPECT_EQ(r.err, (Lines{"Tarak: Rozhovor trval 0 sekund.", "Napsal jsi 4 věty."}));
    // The prefix 00:00:0 accepts a run of 0 to 9 seconds.
    EXPECT_TRUE(record("Petr", "heslo").back().starts_with("Doba rozhovoru: 00:00:0"));
}

TEST_F(ConsoleSession, ASecondSessionGreetsTheReturningUser)
{
    requireFaketime();
    // These are the same dates as in the session test: 24 January 08:05:09 to 26 January 11:06:14
    // is 2 days, 3 hours, 1 minute and 5 seconds.
    ASSERT_EQ(tarak({"--new-profile", "Petr"}, "heslo\nahoj\n", "2004-01-24 08:05:09").exitCode, 0);
    const auto r = tarak({"--profile", "Petr"}, "heslo\n", "2004-01-26 11:06:14");
    ASSERT_EQ(r.exitCode, 0) << (r.err.empty() ? "" : r.err[0]);
    EXPECT_NE(std::find(r.out.begin(), r.out.end(), "Už jsme se neviděli 2 dny, 3 hodiny, 1 minutu a 5 sekund."),
        r.out.end())
        << r.out[3];
    EXPECT_NE(std::find(r.out.begin(), r.out.end(), "Ahoj chlapče, jsem rád, že jsi přišel se mnou pokecat."), r.out.end());

    const auto lines = record("Petr", "heslo");
    EXPECT_EQ(lines[1], "* Program Tarak spuštěn dne 24. ledna 2004 v 08:05:09.");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("* Program"); }), 2);
    // The first run's typed ahoj is saved in the record as C: ahoj.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l == "C: ahoj"; }));
    EXPECT_TRUE(lines.back().starts_with("Doba rozhovoru: 00:00:0")) << lines.back();
    // The second run types only the password, so its closing line counts no sentences.
    EXPECT_TRUE(lines.back().ends_with("   Napsaných vět: 0"));
}

TEST_F(ConsoleSession, BirthdayNameDayAndLargeRecordGreetings)
{
    requireFaketime();
    ASSERT_EQ(tarak({"--new-profile", "Milena"}, "x\n", "2004-01-20 10:00:00").exitCode, 0);
    const auto ini = data() / "Tarak" / "Milena" / "tarak.ini";
    auto bytes = *io::readFile(ini);
    // Replaces the value after key= up to the next CRLF. Searching for key plus = keeps
    // JmenoUzivatele from matching inside JmenoUzivatele5=, and a missing key fails the test.
    auto set = [&](const std::string& key, const std::string& value) {
        const auto at = bytes.find(key + "=");
        ASSERT_NE(at, std::string::npos) << key;
        bytes.replace(at, bytes.find("\r\n", at) - at, key + "=" + value);
    };
    set("PohlaviUzivatele", "zena");
    set("JmenoUzivatele", "Milena");
    set("JmenoUzivatele5", "Mileno");
    set("DenNarozeni", "25");
    set("MesicNarozeni", "1");
    set("RokNarozeni", "1980");
    set("PsaniVtipuPriStartu", "0");
    test::writeBytes(ini, bytes);

    auto greeting = [&](const std::string& when) {
        const auto r = tarak({"--profile", "Milena"}, "x\n", when);
        EXPECT_EQ(r.exitCode, 0);
        return r.out.size() > 2 ? r.out[1] + "|" + r.out[2] : std::string();
    };
    // 24 January is the Milena name day; a birth date of 25 January 1980 gives the 24th birthday
    // on 25 January 2004.
    EXPECT_EQ(greeting("2004-01-24 10:00:00"), "Všechno nejlepší k svátku, Mileno !| ");
    EXPECT_EQ(greeting("2004-01-25 10:00:00"), "Mileno, přeji ti vše nejlepší k tvým 24. narozeninám !!!| ");
    std::string many;
    for (int i = 0; i < 80; ++i)
        many += "věta " + std::to_string(i) + "\n";
    // Eighty typed sentences make the record large enough that the next start prints the two-line
    // request in place of a greeting.
    tarak({"--profile", "Milena"}, "x\n" + many, "2004-01-26 10:00:00");
    EXPECT_EQ(greeting("2004-01-27 10:00:00"),
        "Zápisy z rozhovorů jsou už dost velké, pošli je prosím autorovi ! Stiskni|F9 pro další informace.");
}

TEST_F(ConsoleSession, RefusalsEndWithStatusOneAndWriteNothing)
{
    ASSERT_EQ(tarak({"--new-profile", "Petr"}, "heslo\n").exitCode, 0);
    // The case differs from the real password, so the start is refused with status 1 and the
    // message on standard error.
    const auto wrong = tarak({"--profile", "Petr"}, "Heslo\n");
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_EQ(wrong.err, (Lines{"Heslo: Špatné heslo !!!"}));
    // The record after this refusal is the baseline that none of the refused runs below may
    // change.
    const auto before = record("Petr", "heslo");
    // A profile name that does not exist also ends with status 1.
    EXPECT_EQ(tarak({"--profile", "Nikdo"}, "x\n").exitCode, 1);

    struct Case {
        const char* name;
        const char* password;
        const char* message;
    };
    // The name checks come in the same order as in the app, but here the captions name the field
    // in question. An existing name gets the Tarak caption.
    const Case cases[] = {
        {"", "x", "Chyba ve jméně uživatele: Nebylo zadáno jméno uživatele !!!"},
        {"Jana", "", "Chyba v hesle uživatele: Nebylo zadáno heslo uživatele !!!"},
        {" Jana", "x", "Chyba ve jméně uživatele: První znak nesmí být mezera !!!"},
        {"J.", "x", "Chyba ve jméně uživatele: Jméno uživatele nesmí obsahovat znaky .?* !!!"},
        {"Petr", "x", "Tarak: Toto jméno již existuje, zvolte prosím jiné."},
    };
    for (const auto& c : cases) {
        const auto r = tarak({"--new-profile", c.name}, std::string(c.password) + "\n");
        EXPECT_EQ(r.exitCode, 1) << c.name;
        EXPECT_EQ(r.err, (Lines{c.message})) << c.name;
    }
    // None of the refused Jana cases leaves a profile folder behind.
    EXPECT_FALSE(std::filesystem::exists(data() / "Tarak" / "Jana"));
    EXPECT_EQ(record("Petr", "heslo"), before);
}

TEST_F(ConsoleSession, StartChecksEndTheProgramWithStatusOne)
{
    // The dictionary no longer matches the CRC from SetUp, so the integrity check stops the start
    // before any profile list is written.
    test::writeBytes(program() / "slovnik.trx", engine::writeDictionaryBytes("h", {"#o.jine", "Jine"}));
    const auto r = tarak({"--new-profile", "Petr"}, "heslo\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, (Lines{"Chyba integrity: V souboru slovnik.trx byla porušena integrita !!!", "Program bude ukončen."}));
    EXPECT_FALSE(std::filesystem::exists(data() / "Tarak" / "profily.txt"));
}

TEST_F(ConsoleSession, WithoutOptionsTheProfileIsChosenAtThePrompt)
{
    // At the prompt, a line "nový NAME" creates a profile, and the next line gives its password.
    const auto created = tarak({}, "nový Jana\njana\nahoj\n");
    ASSERT_EQ(created.exitCode, 0);
    EXPECT_NE(std::find(created.out.begin(), created.out.end(), "Vítám tě, nový uživateli !!!"), created.out.end());
    ASSERT_EQ(tarak({"--new-profile", "Petr"}, "heslo\n").exitCode, 0);

    // The list printed at the prompt shows Petr as entry 2, and typing 2 selects him.
    const auto byNumber = tarak({}, "2\nheslo\n");
    EXPECT_EQ(byNumber.exitCode, 0);
    EXPECT_NE(std::find(byNumber.out.begin(), byNumber.out.end(), "  2. Petr"), byNumber.out.end());
    // A wrong password brings the prompt back. Choosing Jana again with the right password
    // continues, and the welcome-back line shows she is no longer new.
    const auto byName = tarak({}, "Jana\nspatne\nJana\njana\n");
    EXPECT_EQ(byName.exitCode, 0);
    EXPECT_EQ(byName.err.front(), "Heslo: Špatné heslo !!!");
    EXPECT_NE(std::find(byName.out.begin(), byName.out.end(), "Ani jsem si nestačil oddychnout a už se zase vidíme !"),
        byName.out.end());
}

TEST_F(ConsoleSession, WithoutAWindowThePositionAndVolumeAreWrittenBackAsRead)
{
    ASSERT_EQ(tarak({"--new-profile", "Petr"}, "heslo\n").exitCode, 0);
    const auto ini = data() / "Tarak" / "Petr" / "tarak.ini";
    auto bytes = *io::readFile(ini);
    // Each key=value text found in the new profile's file is replaced by a different value, so
    // that a write-back becomes visible.
    for (const auto& [key, value] : {std::pair{"LevaPozice=65", "LevaPozice=321"}, {"HorniPozice=92", "HorniPozice=123"}})
        bytes.replace(bytes.find(key), std::string(key).size(), value);
    // Hlasitost is replaced up to its CRLF, whatever value it held.
    bytes.replace(bytes.find("Hlasitost="), bytes.find("\r\n", bytes.find("Hlasitost=")) - bytes.find("Hlasitost="),
        "Hlasitost=77");
    test::writeBytes(ini, bytes);
    // Without a window there is no placement, so closing writes back the three values just read.
    ASSERT_EQ(tarak({"--profile", "Petr"}, "heslo\nahoj\n").exitCode, 0);
    const auto after = *io::readFile(ini);
    EXPECT_NE(after.find("LevaPozice=321\r\n"), std::string::npos);
    EXPECT_NE(after.find("HorniPozice=123\r\n"), std::string::npos);
    EXPECT_NE(after.find("Hlasitost=77\r\n"), std::string::npos);
}

TEST_F(ConsoleSession, TranscriptLinesArePrintedAsTheyFinallyStand)
{
    // Only two jokes exist, so asking for joke 9 gets the refusal. dlouhy answers with 101
    // characters, which reach the output as two lines split at the space.
    const auto r = tarak({"--new-profile", "Petr"}, "heslo\nnapis vtip 9\ndlouhy\n");
    ASSERT_EQ(r.exitCode, 0);
    // The last five output lines hold both exchanges.
    const Lines tail(r.out.end() - 5, r.out.end());
    EXPECT_EQ(tail, (Lines{"napis vtip 9", "Tolik vtipů bohužel neznám !", "dlouhy", std::string(50, 'a'),
                        std::string(50, 'b')}));
}

// The command line is read before anything else.

namespace {

// One expected parse: the action chosen, whether --console was seen, and the refusal text.
struct ParseCase {
    std::vector<std::string> args;
    program::CommandLine::Action action;
    bool console;
    std::string error;
};

class CommandLineParse : public ::testing::TestWithParam<ParseCase> {};

}  // namespace

TEST_P(CommandLineParse, KnownOptionsRunAndOthersAreRefused)
{
    const ParseCase& c = GetParam();
    // The argument list excludes the program name.
    const auto line = program::parseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.console, c.console);
    EXPECT_EQ(line.error, c.error);
}

using Action = program::CommandLine::Action;
// -createshortcut and -deleteshortcut are accepted only in lower case, and a bare word such as
// slovo passes without refusal. The console flag is still reported when the line is refused.
INSTANTIATE_TEST_SUITE_P(Table, CommandLineParse,
    ::testing::Values(ParseCase{{}, Action::Run, false, ""}, ParseCase{{"--console"}, Action::Run, true, ""},
        ParseCase{{"-createshortcut", "-deleteshortcut"}, Action::Run, false, ""},
        ParseCase{{"--console", "--seed", "7", "--new-profile", "Petr"}, Action::Run, true, ""},
        // A value is taken whole, even one that looks like an option.
        ParseCase{{"--profile", "--console"}, Action::Run, false, ""},
        ParseCase{{"slovo"}, Action::Run, false, ""}, ParseCase{{"--help"}, Action::Help, false, ""},
        ParseCase{{"--console", "--help"}, Action::Help, true, ""},
        // Of --help and --version the first one is answered.
        ParseCase{{"--version"}, Action::Version, false, ""},
        ParseCase{{"--version", "--help"}, Action::Version, false, ""},
        ParseCase{{"--help", "--version"}, Action::Help, false, ""},
        ParseCase{{"--version", "-x"}, Action::Refuse, false, "neznámá volba „-x“. Seznam voleb vypíše tarak --help."},
        ParseCase{{"--profil", "Petr"}, Action::Refuse, false,
            "neznámá volba „--profil“. Seznam voleb vypíše tarak --help."},
        ParseCase{{"-CreateShortcut"}, Action::Refuse, false,
            "neznámá volba „-CreateShortcut“. Seznam voleb vypíše tarak --help."},
        ParseCase{{"--help", "-x"}, Action::Refuse, false, "neznámá volba „-x“. Seznam voleb vypíše tarak --help."},
        ParseCase{{"--console", "--seed"}, Action::Refuse, true, "volba --seed potřebuje hodnotu (ČÍSLO)."}));

// Every option the usage names is one the command line takes.
TEST(CommandLineUsage, NamesEveryOptionOnceAndOnlyThose)
{
    // Option names come from usage lines that start with two spaces and a dash, up to the next
    // space, and they must appear in exactly this order.
    const std::string usage = program::usageText();
    std::vector<std::string> named;
    std::istringstream lines(usage);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("  -"))
            named.push_back(line.substr(2, line.find(' ', 2) - 2));
    EXPECT_EQ(named, (std::vector<std::string>{"-createshortcut", "-deleteshortcut", "--console", "--help",
                         "--version", "--profile", "--new-profile", "--seed"}));
    for (const auto& option : named) {
        std::vector<std::string> args{option};
        // Each option that takes a value gets 1, which all three accept.
        if (option == "--profile" || option == "--new-profile" || option == "--seed")
            args.push_back("1");
        // Each named option on its own must parse to an action other than Refuse.
        EXPECT_NE(program::parseCommandLine(args).action, Action::Refuse) << option;
    }
}

namespace {

// One whole-program run: its arguments, whether a display exists, and the expected exit code and
// streams.
struct WholeRun {
    QStringList args;
    bool window;  ///< with a display (offscreen), or without any
    int exitCode;
    std::string out;  ///< the beginning of standard output
    std::string err;
};

class CommandLineRun : public ::testing::TestWithParam<WholeRun> {};

}  // namespace

// Help and refusals answer at once and leave the disk as it was: no data
// folder, no lock, nothing in the program folder, with or without a display.
TEST_P(CommandLineRun, AnswersWithoutTouchingTheDisk)
{
    const WholeRun& c = GetParam();
    test::TempDir dir;
    std::filesystem::create_directories(dir / "program");
    std::filesystem::create_directories(dir / "run");
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("TARAK_PROGRAM_DIR", QString::fromStdString((dir / "program").string()));
    env.insert("XDG_DATA_HOME", QString::fromStdString((dir / "data").string()));
    // The runtime folder and HOME also point into the temporary folder, so anything the program
    // would create there is caught by the checks at the end.
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((dir / "run").string()));
    env.insert("HOME", QString::fromStdString((dir / "home").string()));
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // offscreen gives Qt a platform without a screen. Otherwise no platform is forced and no
    // display variable is left.
    if (c.window)
        env.insert("QT_QPA_PLATFORM", "offscreen");
    else
        env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.start(TARAK_BINARY, c.args);
    ASSERT_TRUE(p.waitForStarted(10000));
    p.closeWriteChannel();
    // A run still going after ten seconds is killed, so the test fails instead of hanging.
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
        FAIL() << "tarak did not end by itself";
    }
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), c.exitCode);
    const std::string out = p.readAllStandardOutput().toStdString();
    EXPECT_TRUE(out.starts_with(c.out)) << out;
    EXPECT_EQ(p.readAllStandardError().toStdString(), c.err);
    // data and home must never be created, and program and run, which the test made, must stay
    // empty.
    for (const char* sub : {"data", "home"})
        EXPECT_FALSE(std::filesystem::exists(dir / sub)) << sub;
    for (const char* sub : {"program", "run"})
        EXPECT_TRUE(std::filesystem::is_empty(dir / sub)) << sub;
}

// Help and version print to standard output with status 0. Refused options print to standard error
// with status 2, unlike the status 1 a refused profile gets in a console session.
INSTANTIATE_TEST_SUITE_P(Table, CommandLineRun,
    ::testing::Values(WholeRun{{"--help"}, true, 0, "Použití: tarak [VOLBY]\n", ""},
        WholeRun{{"--help"}, false, 0, "Použití: tarak [VOLBY]\n", ""},
        WholeRun{{"--console", "--help"}, false, 0, "Použití: tarak [VOLBY]\n", ""},
        WholeRun{{"--version"}, true, 0, "tarak " + std::string(TARAK_VERSION) + "\n", ""},
        WholeRun{{"--console", "--version"}, false, 0, "tarak " + std::string(TARAK_VERSION) + "\n", ""},
        WholeRun{{"--profil", "Petr"}, true, 2, "",
            "tarak: neznámá volba „--profil“. Seznam voleb vypíše tarak --help.\n"},
        WholeRun{{"--console", "--profil", "Petr"}, false, 2, "",
            "tarak: neznámá volba „--profil“. Seznam voleb vypíše tarak --help.\n"},
        WholeRun{{"--console", "--profile"}, false, 2, "", "tarak: volba --profile potřebuje hodnotu (JMÉNO).\n"}));
