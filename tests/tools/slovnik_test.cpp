/*
 * Tests the slovnik command-line tool: packing a text source into a dictionary file, unpacking it,
 * answering sentences with ask, linting with check and updating the checksum file with crc. Each
 * command takes its arguments, an output stream and an error stream and returns an exit code; run
 * captures both streams as strings next to that code. The fixture packs kSource into a fresh
 * temporary folder before every test, and its ask puts the packed file in front of the given
 * arguments. The last test checks the program folder named by an environment variable instead.
 */
#include "test_support.h"

#include "app/integrity.h"
#include "commands.h"
#include "engine/dictionary_file.h"
#include "io/files.h"

#include <sstream>

using namespace tarak;
using tarak::test::TempDir;
using tarak::test::writeBytes;

namespace {

// The exit code and the full text each stream received during one command.
struct ToolRun {
    int code = 0;
    std::string out, err;
};

// command is called once with two string streams; any callable that takes two ostream references
// and returns an int fits.
template <typename F>
ToolRun run(F&& command)
{
    std::ostringstream out, err;
    ToolRun r;
    r.code = command(out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

constexpr const char* kSource =
    "ahoj=cau,caues\n"
    "\n"
    "#o.ahoj&o?\"jak se mas?\"\n"
    "Ahoj, jak se máš?\n"
    "#o.vtip\n"
    "Tak jeden:\"%napis_vtip\"\n"
    "#m.jsem unaveny\n"
    "Tak si odpočiň, kamaráde.\n"
    "#z.jsem unavena\n"
    "Tak si odpočiň, kamarádko.\n";

class SlovnikTool : public ::testing::Test {
protected:
    // Runs before each test, so every test starts from the same packed dictionary in its own
    // TempDir; a failed pack stops the test.
    void SetUp() override
    {
        writeBytes(dir / "zdroj.txt", kSource);
        ASSERT_EQ(slovnik::pack({(dir / "zdroj.txt").string(), trx()}, std::cerr), 0);
    }
    std::string trx() const { return (dir / "slovnik.trx").string(); }
    // The dictionary path goes first; input becomes standard input, from which ask reads its
    // sentences one per line when none are given as arguments.
    ToolRun ask(slovnik::Args args, const std::string& input = "")
    {
        args.insert(args.begin(), trx());
        std::istringstream in(input);
        return run([&](std::ostream& o, std::ostream& e) { return slovnik::ask(args, in, o, e); });
    }

    TempDir dir;
};

}  // namespace

TEST_F(SlovnikTool, PackedDictionaryUnpacksToTheNonEmptySourceLines)
{
    const auto r = run([&](std::ostream& o, std::ostream& e) { return slovnik::unpack({trx()}, o, e); });
    EXPECT_EQ(r.code, 0);
    std::string expected = kSource;
    // Unpacking gives back the source minus its blank line: erase removes one of the two adjacent
    // newlines.
    expected.erase(expected.find("\n\n"), 1);
    EXPECT_EQ(r.out, expected);
    const auto bytes = io::readFile(trx());
    // The packed file starts with the default header and a CRLF.
    EXPECT_TRUE(bytes->starts_with(std::string(engine::kDefaultDictionaryHeader) + "\r\n"));
}

TEST_F(SlovnikTool, PackRefusesTextTheCodePageCannotHoldAndWritesNothing)
{
    writeBytes(dir / "zly.txt", "#o.ahoj\nSeñor\n");
    std::ostringstream err;
    EXPECT_EQ(slovnik::pack({(dir / "zly.txt").string(), (dir / "zly.trx").string()}, err), 1);
    EXPECT_NE(err.str().find(":2:"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(dir / "zly.trx"));
}

// A CR inside a source line would end the stored line early and swallow
// the character after it.
TEST_F(SlovnikTool, PackRefusesALineWithACarriageReturnInside)
{
    writeBytes(dir / "zly.txt", "#o.ahoj\nJedna\rdva\n");
    std::ostringstream err;
    EXPECT_EQ(slovnik::pack({(dir / "zly.txt").string(), (dir / "zly.trx").string()}, err), 1);
    EXPECT_NE(err.str().find("zly.txt:2: konec řádku (CR nebo LF) uprostřed řádku"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(dir / "zly.trx"));
}

TEST_F(SlovnikTool, AskPrintsPhraseIndexReplyAndCommand)
{
    // The seed fixes the random draws so that the output is repeatable; "Čau" reaches the phrase
    // at index 1 through the synonym line, and "Jak se máš?" reaches the same phrase.
    const auto r = ask({"--seed", "1", "Čau", "Jak se máš?", "napiš vtip", "xyz"});
    EXPECT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);
    // Each line holds the phrase index, the reply and the command, separated by tabs; an empty
    // last field means no command.
    EXPECT_EQ(line, "1\tAhoj, jak se máš?\t");
    std::getline(lines, line);
    EXPECT_EQ(line, "1\tAhoj, jak se máš?\t");
    std::getline(lines, line);
    // The % command is cut out of the reply and printed in the third field without its %.
    EXPECT_EQ(line, "3\tTak jeden:\tnapis_vtip");
    std::getline(lines, line);
    // An unmatched sentence gets index -1; only the index is checked, not the reply.
    EXPECT_TRUE(line.starts_with("-1\t")) << line;
}

TEST_F(SlovnikTool, AskHonoursGenderAndReadsStandardInput)
{
    // Standard input may end its lines with CRLF or LF. With zena, "jsem unavena" reaches the #z
    // phrase at index 7 and "jsem unaveny" gets -1, while with muz the #m phrase at index 5
    // answers it; an unknown gender returns 2.
    const auto r = ask({"--gender", "zena"}, "jsem unavena\r\njsem unaveny\n");
    EXPECT_TRUE(r.out.starts_with("7\tTak si odpočiň, kamarádko.\t\n-1\t")) << r.out;
    EXPECT_EQ(ask({"--gender", "muz", "jsem unaveny"}).out, "5\tTak si odpočiň, kamaráde.\t\n");
    EXPECT_EQ(ask({"--gender", "dite"}).code, 2);
}

// --explain puts the explanation, indented, under each reply line; the reply
// lines themselves stay as without it.
TEST_F(SlovnikTool, AskExplainsUnderEachReply)
{
    // The same seed in both runs makes the reply lines of the explained run match the plain run
    // once the explanation lines, which start with two spaces, are taken out.
    const auto plain = ask({"--gender", "zena", "--seed", "1", "jsem unavena", "xyz"});
    const auto r = ask({"--gender", "zena", "--seed", "1", "--explain", "jsem unavena", "xyz"});
    EXPECT_EQ(r.code, 0) << r.err;
    std::string replies;
    std::vector<std::string> explained;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("  "))
            explained.push_back(line.substr(2));
        else
            replies += line + "\n";
    }
    EXPECT_EQ(replies, plain.out);
    const auto said = [&](const std::string& text) {
        return std::find(explained.begin(), explained.end(), text) != explained.end();
    };
    EXPECT_TRUE(said("Vybrána fráze (řádek 8: „jsem unavena“ – oznámení, váha 2).")) << r.out;
    EXPECT_TRUE(said("Žádná fráze se neshoduje: každé slovo fráze musí být mezi slovy věty (na pořadí nezáleží), "
                     "přesná věta se musí shodovat celá."))
        << r.out;
}

// With a user dictionary the explanation names each line by its file, as
// the dictionary editor does.
TEST_F(SlovnikTool, AskExplainsAMergedDictionaryByFileAndLine)
{
    writeBytes(dir / "uzivatel.txt", "kocka=micka\n#o.kocka\nMňau.\n");
    ASSERT_EQ(slovnik::pack({(dir / "uzivatel.txt").string(), (dir / "slovnik.uzv").string()}, std::cerr), 0);
    const auto r = ask({"--user-dictionary", (dir / "slovnik.uzv").string(), "--explain", "micka", "cau"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("  Synonymum (řádek 1 uživatelského slovníku): 1. slovo „micka“ se mění na „kocka“."),
        std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  Vybrána fráze (řádek 2 uživatelského slovníku: „kocka“ – oznámení, váha 1)."),
        std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  Odpověď (řádek 3 hlavního slovníku): „Ahoj, jak se máš?“"), std::string::npos) << r.out;
}

TEST_F(SlovnikTool, AskKeepsOneEngineStateSoGenericRepliesDoNotRepeat)
{
    std::string input;
    // Thirty different sentences that match no phrase, read in a single run; consecutive replies
    // can differ only if ask keeps one engine across the lines.
    for (int i = 0; i < 30; ++i)
        input += "nic " + std::to_string(i) + "\n";
    const auto r = ask({"--seed", "5"}, input);
    std::istringstream lines(r.out);
    std::vector<std::string> replies;
    for (std::string line; std::getline(lines, line);)
        replies.push_back(line);
    ASSERT_EQ(replies.size(), 30u);
    for (std::size_t i = 1; i < replies.size(); ++i)
        EXPECT_NE(replies[i], replies[i - 1]) << "a draw never repeats the one before";
}

TEST_F(SlovnikTool, CheckReportsFindingsWithLineNumbers)
{
    EXPECT_EQ(run([&](std::ostream& o, std::ostream& e) { return slovnik::check({trx()}, o, e); }).code, 0);
    writeBytes(dir / "zly.txt", "#o.máš\nA\n#o.bez odpovedi\n");
    ASSERT_EQ(slovnik::pack({(dir / "zly.txt").string(), (dir / "zly.trx").string()}, std::cerr), 0);
    const auto r = run([&](std::ostream& o, std::ostream& e) { return slovnik::check({(dir / "zly.trx").string()}, o, e); });
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("zly.trx:1: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("zly.trx:3: "), std::string::npos) << r.out;
}

TEST_F(SlovnikTool, CrcMakesTheIntegrityCheckPassAndKeepsTheOtherValues)
{
    // crc writes the dictionary's checksum into tarak.crc in the same folder, which
    // CheckDictionaryIntegrity on that folder then accepts.
    const auto crcFile = (dir / "tarak.crc").string();
    auto crc = [&] { return run([&](std::ostream& o, std::ostream& e) { return slovnik::crc({trx(), crcFile}, o, e); }); };
    EXPECT_EQ(crc().code, 0);
    EXPECT_TRUE(app::CheckDictionaryIntegrity(dir.path(), ',').passed());

    // With an existing file of eight values, crc replaces only the third with FileCrc32 of the
    // dictionary and keeps the other seven as they were.
    ASSERT_TRUE(app::writeChecksumFile(crcFile, {"11", "22", "0", "44", "55", "66", "77", "poznamka"}));
    EXPECT_EQ(crc().code, 0);
    const auto values = app::readChecksumFile(crcFile);
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(*values, (app::ChecksumValues{"11", "22", std::to_string(app::FileCrc32(trx())), "44", "55", "66", "77",
                           "poznamka"}));

    // A damaged checksum file is no error for crc: it is written anew and the integrity check
    // passes again.
    writeBytes(crcFile, "poskozeny");
    EXPECT_EQ(crc().code, 0);
    EXPECT_TRUE(app::CheckDictionaryIntegrity(dir.path(), ',').passed());
}

TEST_F(SlovnikTool, BadInputGivesAClearMessageNotACrash)
{
    // A file of junk bytes and a file that does not exist must each make check return 1 with a
    // message on the error stream.
    writeBytes(dir / "smeti.trx", std::string("\x00\xff\x1a\r\n\x13", 6));
    for (const auto& file : {(dir / "smeti.trx").string(), (dir / "chybi.trx").string()}) {
        const auto r = run([&](std::ostream& o, std::ostream& e) { return slovnik::check({file}, o, e); });
        EXPECT_EQ(r.code, 1);
        EXPECT_FALSE(r.err.empty());
    }
    std::istringstream in("ahoj\n");
    std::ostringstream out, err;
    // ask on a missing dictionary returns 1, and its message contains "nelze".
    EXPECT_EQ(slovnik::ask({(dir / "chybi.trx").string()}, in, out, err), 1);
    EXPECT_NE(err.str().find("nelze"), std::string::npos);
}

// The program folder the build lays out must pass its own start-up check.
TEST(ProgramFolder, ShippedDictionaryPassesTheIntegrityCheckAndTheLint)
{
    // The test build has to set TARAK_TEST_PROGRAM_DIR; without it the test fails instead of being
    // skipped.
    const char* folder = std::getenv("TARAK_TEST_PROGRAM_DIR");
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(app::CheckDictionaryIntegrity(folder, ',').passed());
    const auto r = run([&](std::ostream& o, std::ostream& e) {
        return slovnik::check({(std::filesystem::path(folder) / "slovnik.trx").string()}, o, e);
    });
    EXPECT_EQ(r.code, 0) << r.out << r.err;
}
