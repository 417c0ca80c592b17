/*
 * Tests the dictionary update end to end against two fake downloaders and a recording view, with a
 * temporary program folder holding a dictionary and its checksum file. Each test builds a fresh
 * update through flow(), so fields such as online, pairFault or the fake bodies must be set before
 * the call that should see them. The fake control downloader serves the date file and the fake
 * dictionary downloader the dictionary. The later tests inject errors or throw at each step of
 * swapping the pair, then check that repairInterruptedUpdate leaves one consistent pair.
 */
#include "test_support.h"

#include "app/integrity.h"
#include "engine/dictionary_codec.h"
#include "engine/dictionary_file.h"
#include "io/files.h"
#include "update/dictionary_update.h"

#include <cerrno>

#include <QDateTime>
#include <QFileInfo>

#include <map>

using namespace tarak;
using namespace tarak::update;
using tarak::test::TempDir;
using tarak::test::writeBytes;

namespace {

/// Answers a GET at once from a table of bodies, in pieces of at most 1000
/// bytes; a missing entry fails, and so does a body over the limit.
class FakeDownloader final : public Downloader {
public:
    void get(const std::string& url, std::int64_t maxBytes, Callbacks callbacks) override
    {
        requests.push_back(url);
        const auto it = bodies.find(url.substr(url.find("/data/")));
        // A body over maxBytes fails before any data is delivered, so the receiver never sees part
        // of it.
        if (it == bodies.end() || std::int64_t(it->second.size()) > maxBytes) {
            callbacks.failed();
            return;
        }
        const std::string& body = it->second;
        // substr clamps at the end: a 2500-byte body arrives as 1000, 1000 and 500 bytes, an empty
        // body as no piece at all.
        for (std::size_t at = 0; at < body.size(); at += 1000)
            if (!callbacks.data(std::string_view(body).substr(at, 1000))) {
                callbacks.failed();
                return;
            }
        // Progress is reported once, with received equal to total, after the last piece.
        callbacks.progress(std::int64_t(body.size()), std::int64_t(body.size()));
        callbacks.done();
    }
    // get answers before it returns, so a request is never in flight.
    bool busy() const override { return false; }

    std::map<std::string, std::string> bodies;
    // Every requested URL, found or not; tests check it is empty to prove nothing was fetched.
    std::vector<std::string> requests;
};

// Keeps what the update shows instead of showing it; warnings, errors and information share one
// list, the first two as "caption: text".
class RecordingView final : public UpdateView {
public:
    void setStatus(const std::string& s) override { statuses.push_back(s); }
    void setProgress(std::int64_t received, std::int64_t total) override { progress = {received, total}; }
    void setBusyCursor(bool busy) override { busyCursor = busy; }
    // Records the question and returns the preset answer.
    bool askYesNo(const std::string&, const std::string& text) override
    {
        asked.push_back(text);
        return answer;
    }
    void warning(const std::string& caption, const std::string& text) override { boxes.push_back(caption + ": " + text); }
    void error(const std::string& caption, const std::string& text) override { boxes.push_back(caption + ": " + text); }
    void information(const std::string& text) override { boxes.push_back(text); }
    void endProgram() override { ended = true; }

    std::vector<std::string> statuses, boxes, asked;
    std::pair<std::int64_t, std::int64_t> progress{};
    bool busyCursor = false;
    // Yes by default; only the offline test asks and answers no.
    bool answer = true;
    bool ended = false;
};

class DictionaryUpdateTest : public ::testing::Test {
protected:
    // The checksum file's third value is the CRC of the old dictionary; the other values, "5,5"
    // with the separator inside it and "text" among them, must come back unchanged after an
    // update.
    void SetUp() override
    {
        std::filesystem::create_directories(program());
        writeBytes(program() / "slovnik.trx", engine::writeDictionaryBytes("h", {"#o.stary", "Stary"}));
        ASSERT_TRUE(app::writeChecksumFile(program() / "tarak.crc",
            {"11", "22", std::to_string(app::FileCrc32(program() / "slovnik.trx")), "44", "5,5", "-6", "+7", "text"}));
        // Differs from the old dictionary only in its phrase and answer, so a read of the file
        // tells which one is in place.
        newDictionary = engine::writeDictionaryBytes("h", {"#o.novy", "Novy"});
        dictionary.bodies["/data/slovnik.trx"] = newDictionary;
    }

    std::filesystem::path program() const { return dir / "program"; }

    // Nothing is cached between calls; every start runs on the folder and fakes as they are at
    // that moment.
    DictionaryUpdate flow()
    {
        UpdateSetup setup;
        setup.server = "http://127.0.0.1:1";
        setup.programFolder = program();
        setup.pairFault = pairFault;
        // Captures this, so online is read when the update asks, not when it is built.
        setup.online = [this] { return online; };
        // Dates render as day.month.year, so the local date reads like "30.12.1899".
        setup.shortDate = [](const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); };
        return DictionaryUpdate(setup, control, dictionary, view);
    }
    std::string localDate() { return flow().localDictionaryDate().toStdString(); }
    // Only the first line of the control file holds the date; the second line checks that the rest
    // is ignored.
    void serverDate(const std::string& date) { control.bodies["/data/slovnik.nfo"] = date + "\r\ndalsi radek\r\n"; }

    TempDir dir;
    FakeDownloader control, dictionary;
    RecordingView view;
    std::string newDictionary;
    bool online = true;
    // Tests set it to return an errno, or to throw, at a chosen step of swapping the pair.
    PairFault pairFault;
};

}  // namespace

TEST_F(DictionaryUpdateTest, AnotherDateFetchesTheDictionaryAndRecordsItsChecksum)
{
    serverDate("2004-08-15");  // another rendering of a date always counts as newer
    // "2004-08-15" differs from any day.month.year text, so the update fetches the new dictionary.
    flow().start();
    EXPECT_EQ(*io::readFile(program() / "slovnik.trx"), newDictionary);
    const auto values = app::readChecksumBytes(*io::readFile(program() / "tarak.crc"), ',');
    ASSERT_TRUE(values.has_value());
    // Only the third value changes, to the CRC of the new dictionary.
    EXPECT_EQ(*values, (app::ChecksumValues{"11", "22", std::to_string(app::FileCrc32(program() / "slovnik.trx")),
                           "44", "5,5", "-6", "+7", "text"}));
    EXPECT_TRUE(app::CheckDictionaryIntegrity(program(), ',').passed());
    EXPECT_EQ(view.statuses, (std::vector<std::string>{"Stahuji řídící soubor aktualizace",
                                 "Zjišťuji stáří verze na serveru", "...", "Stahuji novou verzi slovníku",
                                 "Zapisuji CRC součet nové verze slovníku", "..."}));
    EXPECT_EQ(view.boxes, (std::vector<std::string>{"Slovník byl úspěšně aktualizován !"}));
    EXPECT_FALSE(view.busyCursor);
    EXPECT_EQ(view.progress.first, std::int64_t(newDictionary.size()));
}

TEST_F(DictionaryUpdateTest, TheSameDateFetchesNothing)
{
    // The server shows exactly the local rendering, so no dictionary request is made.
    serverDate(localDate());
    flow().start();
    EXPECT_EQ(dictionary.requests.size(), 0u);
    EXPECT_EQ(view.boxes, (std::vector<std::string>{"Na serveru není novější slovník !"}));
    EXPECT_NE(*io::readFile(program() / "slovnik.trx"), newDictionary);
}

TEST_F(DictionaryUpdateTest, WithoutADictionaryTheZeroDateIsCompared)
{
    // Without a dictionary file the local date falls back to the zero date, and any server date
    // then differs.
    std::filesystem::remove(program() / "slovnik.trx");
    EXPECT_EQ(localDate(), "30.12.1899");
    serverDate("15.08.2004");
    flow().start();
    EXPECT_EQ(*io::readFile(program() / "slovnik.trx"), newDictionary);
}

TEST_F(DictionaryUpdateTest, OfflineAsksFirstAndNoEndsQuietly)
{
    online = false;
    view.answer = false;
    serverDate("15.08.2004");
    // With answer false, the flow stops after the question and makes no request.
    flow().start();
    ASSERT_EQ(view.asked.size(), 1u);
    EXPECT_TRUE(view.asked[0].starts_with("Jste OFFLINE - nejste připojen k internetu.\r\n"));
    EXPECT_TRUE(control.requests.empty());
    view.answer = true;
    // A yes lets the update run while still offline.
    flow().start();
    EXPECT_EQ(*io::readFile(program() / "slovnik.trx"), newDictionary);
}

TEST_F(DictionaryUpdateTest, FailedDownloadsLeaveTheDictionaryAsItWas)
{
    const auto before = *io::readFile(program() / "slovnik.trx");
    // The control fake has no body yet, so the first request fails.
    flow().start();  // no control file on the server
    EXPECT_EQ(view.statuses.back(), "Vyskytla se chyba !");
    EXPECT_FALSE(view.busyCursor);

    serverDate("15.08.2004");
    // The date is now served but the dictionary is not, so the second request fails.
    dictionary.bodies.clear();
    flow().start();
    EXPECT_EQ(view.statuses.back(), "Vyskytla se chyba !");
    EXPECT_EQ(*io::readFile(program() / "slovnik.trx"), before);
    // Two entries means only slovnik.trx and tarak.crc remain.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(program()), std::filesystem::directory_iterator()), 2)
        << "no partial file is left behind";
}

TEST_F(DictionaryUpdateTest, ADamagedChecksumFileEndsTheProgramAndKeepsTheOldDictionary)
{
    const auto before = *io::readFile(program() / "slovnik.trx");
    // A header line and a scrambled body of two lines, where the file from SetUp holds eight
    // values.
    writeBytes(program() / "tarak.crc", "varovani\r\n" + engine::DictionaryCodec::scramble("1\r\n2"));
    serverDate("15.08.2004");
    flow().start();
    EXPECT_EQ(view.boxes.back(),
        "Soubor porušen: Soubor tarak.crc je porušen !!!\r\nProvedli jste nepovolené změny a proto nelze použít ani "
        "Editor slovníku !");
    // A damaged checksum file ends the program, unlike the unreadable one in the next test.
    EXPECT_TRUE(view.ended);
    EXPECT_EQ(*io::readFile(program() / "slovnik.trx"), before);
}

TEST_F(DictionaryUpdateTest, AnUnreadableChecksumFileKeepsTheOldDictionary)
{
    const auto before = *io::readFile(program() / "slovnik.trx");
    std::filesystem::remove(program() / "tarak.crc");
    // A folder in place of the file makes reading fail without the content being damaged.
    std::filesystem::create_directory(program() / "tarak.crc");
    serverDate("15.08.2004");
    flow().start();
    EXPECT_TRUE(view.boxes.back().starts_with("Chyba: ")) << view.boxes.back();
    // Reported as an error, but the program goes on.
    EXPECT_FALSE(view.ended);
    EXPECT_EQ(*io::readFile(program() / "slovnik.trx"), before);
}

// Whatever arrives with a success status and the announced length is checked
// to be a dictionary first; anything else keeps the old pair and reports.
TEST_F(DictionaryUpdateTest, ADownloadThatIsNoDictionaryKeepsTheOldPair)
{
    const auto before = *io::readFile(program() / "slovnik.trx");
    const auto crcBefore = *io::readFile(program() / "tarak.crc");
    std::string noise;
    // 5000 bytes, so the fake delivers them in five pieces.
    for (int i = 0; i < 5000; ++i)
        noise += char((i * 7919 + 13) % 256);
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"a sign-in page", "<!DOCTYPE html>\r\n<html><head><title>Prihlaseni k Wi-Fi</title></head>\r\n<body>Prijmete "
                           "podminky</body></html>\r\n"},
        {"an empty body", ""},
        {"random bytes", noise},
        {"no header line", engine::writeDictionaryBytes("h", {"#o.novy", "Novy"}).substr(3)},
        {"a header alone", "Slovnik programu Tarak\r\n"},
        {"synonyms without any phrase", engine::writeDictionaryBytes("h", {"a=b", "c=d"})},
        {"a phrase the lint refuses", engine::writeDictionaryBytes("h", {"#x.novy", "Novy"})},
        {"a phrase without answers", engine::writeDictionaryBytes("h", {"#o.novy"})},
    };
    serverDate("15.08.2004");
    for (const auto& c : cases) {
        dictionary.bodies["/data/slovnik.trx"] = c.body;
        // Cleared each round so back() is the status of this case alone.
        view.statuses.clear();
        flow().start();
        EXPECT_EQ(view.statuses.back(), "Vyskytla se chyba !") << c.what;
        EXPECT_FALSE(view.busyCursor) << c.what;
        EXPECT_EQ(*io::readFile(program() / "slovnik.trx"), before) << c.what;
        EXPECT_EQ(*io::readFile(program() / "tarak.crc"), crcBefore) << c.what;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(program()), std::filesystem::directory_iterator()), 2)
            << c.what;
    }
    // After all eight refused bodies the old pair still agrees.
    EXPECT_TRUE(app::CheckDictionaryIntegrity(program(), ',').passed());
}

// A link planted where the download is written is replaced, not followed.
TEST_F(DictionaryUpdateTest, ALinkPlantedBesideTheDictionaryIsNotFollowed)
{
    const auto victim = dir / "cizi.txt";
    writeBytes(victim, "cizi soubor");
    // The symlink sits at the path the download is written to and points outside the program
    // folder.
    std::filesystem::create_symlink(victim, program() / kNewDictionary);
    serverDate("15.08.2004");
    flow().start();
    // The file behind the link is untouched while the dictionary itself is replaced.
    EXPECT_EQ(*io::readFile(victim), "cizi soubor");
    EXPECT_EQ(*io::readFile(program() / "slovnik.trx"), newDictionary);
    EXPECT_TRUE(app::CheckDictionaryIntegrity(program(), ',').passed());
}

// A control file over the limit is refused whole: only its first line would
// count, and a hostile server must not fill the memory.
TEST_F(DictionaryUpdateTest, AControlFileOverTheLimitIsRefused)
{
    // The body is longer than kControlFileLimit by the 12 bytes of the date line.
    control.bodies["/data/slovnik.nfo"] = "15.08.2004\r\n" + std::string(std::size_t(kControlFileLimit), 'x');
    flow().start();
    EXPECT_EQ(view.statuses.back(), "Vyskytla se chyba !");
    EXPECT_TRUE(dictionary.requests.empty());
    // The date ends at CRLF, LF, a \x1a byte or the end of the text.
    EXPECT_EQ(controlFileDate("15.08.2004\r\nx"), "15.08.2004");
    EXPECT_EQ(controlFileDate("15.08.2004\nx"), "15.08.2004");
    EXPECT_EQ(controlFileDate(std::string("15.08.2004\x1a", 11)), "15.08.2004");
    EXPECT_EQ(controlFileDate("15.08.2004"), "15.08.2004");
}

namespace {

// The four steps of swapping the pair in order; RollBack is not among them and is faulted only in
// the last part of the next test.
const PairStep kSteps[] = {PairStep::WriteNewChecksum, PairStep::KeepOldDictionary, PairStep::RenameDictionary,
    PairStep::RenameChecksum};

}  // namespace

// A step of the replacement that fails (an injected EIO) puts the old pair
// back; the next start finds a pair that passes the integrity check.
TEST_F(DictionaryUpdateTest, AFailedStepPutsTheOldPairBack)
{
    const auto before = *io::readFile(program() / "slovnik.trx");
    const auto crcBefore = *io::readFile(program() / "tarak.crc");
    serverDate("15.08.2004");
    for (const auto step : kSteps) {
        // Only the chosen step fails, so each round tests the way back from a different point.
        pairFault = [step](PairStep s) { return s == step ? EIO : 0; };
        view.boxes.clear();
        flow().start();
        ASSERT_EQ(view.boxes.size(), 1u);
        EXPECT_TRUE(view.boxes[0].starts_with("Chyba: ")) << view.boxes[0];
        EXPECT_EQ(*io::readFile(program() / "slovnik.trx"), before) << int(step);
        EXPECT_EQ(*io::readFile(program() / "tarak.crc"), crcBefore) << int(step);
        // The rollback already restored the pair, so the repair has nothing to do.
        EXPECT_EQ(repairInterruptedUpdate(program(), ','), PairRepair::Nothing) << int(step);
        EXPECT_TRUE(app::CheckDictionaryIntegrity(program(), ',').passed()) << int(step);
    }
    // When even the way back fails, the next start finishes the new pair.
    pairFault = [](PairStep s) { return s == PairStep::RenameChecksum || s == PairStep::RollBack ? EIO : 0; };
    // The new dictionary is in place but the checksum file is not yet renamed, so the pair fails
    // the check.
    flow().start();
    EXPECT_FALSE(app::CheckDictionaryIntegrity(program(), ',').passed());
    // The repair completes the new pair instead of restoring the old one.
    EXPECT_EQ(repairInterruptedUpdate(program(), ','), PairRepair::Finished);
    EXPECT_EQ(*io::readFile(program() / "slovnik.trx"), newDictionary);
    EXPECT_TRUE(app::CheckDictionaryIntegrity(program(), ',').passed());
}

// The process dies before a step (the test throws out of the update there);
// the repair at the next start leaves the old pair or the new one, nothing
// beside it, and the integrity check passes.
TEST_F(DictionaryUpdateTest, DeathAtAnyStepIsRepairedAtTheNextStart)
{
    const auto before = *io::readFile(program() / "slovnik.trx");
    serverDate("15.08.2004");
    for (const auto step : kSteps) {
        // Rewritten each round because the previous death may have left the new dictionary in
        // place.
        writeBytes(program() / "slovnik.trx", before);
        ASSERT_TRUE(app::writeChecksumFile(program() / "tarak.crc",
            {"11", "22", std::to_string(app::FileCrc32(program() / "slovnik.trx")), "44", "5,5", "-6", "+7"}));
        struct Killed {};
        // Throwing skips everything after the chosen step, as a process death would.
        pairFault = [step](PairStep s) -> int {
            if (s == step)
                throw Killed{};
            return 0;
        };
        EXPECT_THROW(flow().start(), Killed);
        // Its result is not checked; only the state it leaves counts, since either pair is
        // acceptable.
        repairInterruptedUpdate(program(), ',');
        const auto now = *io::readFile(program() / "slovnik.trx");
        EXPECT_TRUE(now == before || now == newDictionary) << int(step);
        EXPECT_TRUE(app::CheckDictionaryIntegrity(program(), ',').passed()) << int(step);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(program()), std::filesystem::directory_iterator()), 2)
            << int(step);
    }
}
