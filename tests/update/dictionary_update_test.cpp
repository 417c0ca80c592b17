#include "test_support.h"

#include "app/integrity.h"
#include "engine/dictionary_codec.h"
#include "engine/dictionary_file.h"
#include "io/files.h"
#include "update/dictionary_update.h"

#include <QDateTime>
#include <QFileInfo>

#include <map>

using namespace tarak;
using namespace tarak::update;
using tarak::test::TempDir;
using tarak::test::writeBytes;

namespace {

/// Answers a GET at once from a table of bodies; a missing entry fails.
class FakeDownloader final : public Downloader {
public:
    void get(const std::string& url, const std::filesystem::path& target, Callbacks callbacks) override
    {
        requests.push_back(url);
        const auto it = bodies.find(url.substr(url.find("/data/")));
        if (it == bodies.end()) {
            callbacks.failed();
            return;
        }
        if (!skipWriting)
            writeBytes(target, it->second);
        callbacks.progress(std::int64_t(it->second.size()), std::int64_t(it->second.size()));
        callbacks.done();
    }
    bool busy() const override { return false; }

    std::map<std::string, std::string> bodies;
    std::vector<std::string> requests;
    bool skipWriting = false;
};

class RecordingView final : public UpdateView {
public:
    void setStatus(const std::string& s) override { statuses.push_back(s); }
    void setProgress(std::int64_t received, std::int64_t total) override { progress = {received, total}; }
    void setBusyCursor(bool busy) override { busyCursor = busy; }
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
    bool answer = true;
    bool ended = false;
};

class DictionaryUpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(program());
        std::filesystem::create_directories(temp());
        writeBytes(program() / "slovnik.trx", engine::writeDictionaryBytes("h", {"#o.stary", "Stary"}));
        ASSERT_TRUE(app::writeChecksumFile(program() / "tarak.crc",
            {"11", "22", std::to_string(app::FileCrc32(program() / "slovnik.trx")), "44", "5,5", "-6", "+7", "text"}));
        newDictionary = engine::writeDictionaryBytes("h", {"#o.novy", "Novy"});
        dictionary.bodies["/data/slovnik.trx"] = newDictionary;
    }

    std::filesystem::path program() const { return dir / "program"; }
    std::filesystem::path temp() const { return dir / "tmp"; }

    DictionaryUpdate flow()
    {
        UpdateSetup setup;
        setup.server = "http://127.0.0.1:1";
        setup.programFolder = program();
        setup.temporaryFolder = temp();
        setup.online = [this] { return online; };
        setup.shortDate = [](const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); };
        return DictionaryUpdate(setup, control, dictionary, view);
    }
    std::string localDate() { return flow().localDictionaryDate().toStdString(); }
    void serverDate(const std::string& date) { control.bodies["/data/slovnik.nfo"] = date + "\r\ndalsi radek\r\n"; }

    TempDir dir;
    FakeDownloader control, dictionary;
    RecordingView view;
    std::string newDictionary;
    bool online = true;
};

}  // namespace

TEST_F(DictionaryUpdateTest, AnotherDateFetchesTheDictionaryAndRecordsItsChecksum)
{
    serverDate("2004-08-15");  // another rendering of a date always counts as newer
    flow().start();
    EXPECT_EQ(*io::readFile(program() / "slovnik.trx"), newDictionary);
    const auto values = app::readChecksumBytes(*io::readFile(program() / "tarak.crc"), ',');
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(*values, (app::ChecksumValues{"11", "22", std::to_string(app::FileCrc32(program() / "slovnik.trx")),
                           "44", "5,5", "-6", "+7", "text"}));
    EXPECT_TRUE(app::CheckDictionaryIntegrity(program(), ',').passed());
    EXPECT_EQ(view.statuses, (std::vector<std::string>{"Stahuji řídící soubor aktualizace",
                                 "Zjišťuji stáří verze na serveru", "...", "Stahuji novou verzi slovníku",
                                 "Zapisuji CRC součet nové verze slovníku", "..."}));
    EXPECT_EQ(view.boxes, (std::vector<std::string>{"Slovník byl úspěšně aktualizován !"}));
    EXPECT_FALSE(std::filesystem::exists(temp() / "slovnik.nfo")) << "the control file is deleted";
    EXPECT_FALSE(view.busyCursor);
    EXPECT_EQ(view.progress.first, std::int64_t(newDictionary.size()));
}

TEST_F(DictionaryUpdateTest, TheSameDateFetchesNothing)
{
    serverDate(localDate());
    flow().start();
    EXPECT_EQ(dictionary.requests.size(), 0u);
    EXPECT_EQ(view.boxes, (std::vector<std::string>{"Na serveru není novější slovník !"}));
    EXPECT_NE(*io::readFile(program() / "slovnik.trx"), newDictionary);
}

TEST_F(DictionaryUpdateTest, WithoutADictionaryTheZeroDateIsCompared)
{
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
    flow().start();
    ASSERT_EQ(view.asked.size(), 1u);
    EXPECT_TRUE(view.asked[0].starts_with("Jste OFFLINE - nejste připojen k internetu.\r\n"));
    EXPECT_TRUE(control.requests.empty());
    view.answer = true;
    flow().start();
    EXPECT_EQ(*io::readFile(program() / "slovnik.trx"), newDictionary);
}

TEST_F(DictionaryUpdateTest, FailedDownloadsLeaveTheDictionaryAsItWas)
{
    const auto before = *io::readFile(program() / "slovnik.trx");
    flow().start();  // no control file on the server
    EXPECT_EQ(view.statuses.back(), "Vyskytla se chyba !");
    EXPECT_FALSE(view.busyCursor);

    serverDate("15.08.2004");
    dictionary.bodies.clear();
    flow().start();
    EXPECT_EQ(view.statuses.back(), "Vyskytla se chyba !");
    EXPECT_EQ(*io::readFile(program() / "slovnik.trx"), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(program()), std::filesystem::directory_iterator()), 2)
        << "no partial file is left behind";
}

TEST_F(DictionaryUpdateTest, AControlFileThatDidNotArriveIsReported)
{
    serverDate("15.08.2004");
    control.skipWriting = true;
    flow().start();
    EXPECT_EQ(view.boxes.back(),
        "Nemohu otevřít soubor s informacemi o slovníku z odkládacího adresáře - soubor asi nebyl stáhnut !");
    EXPECT_TRUE(dictionary.requests.empty());
}

TEST_F(DictionaryUpdateTest, ADamagedChecksumFileEndsTheProgramAndKeepsTheOldDictionary)
{
    const auto before = *io::readFile(program() / "slovnik.trx");
    writeBytes(program() / "tarak.crc", "varovani\r\n" + engine::DictionaryCodec::scramble("1\r\n2"));
    serverDate("15.08.2004");
    flow().start();
    EXPECT_EQ(view.boxes.back(),
        "Soubor porušen: Soubor tarak.crc je porušen !!!\r\nProvedli jste nepovolené změny a proto nelze použít ani "
        "Editor slovníku !");
    EXPECT_TRUE(view.ended);
    EXPECT_EQ(*io::readFile(program() / "slovnik.trx"), before);
}

TEST_F(DictionaryUpdateTest, AnUnreadableChecksumFileKeepsTheOldDictionary)
{
    const auto before = *io::readFile(program() / "slovnik.trx");
    std::filesystem::remove(program() / "tarak.crc");
    std::filesystem::create_directory(program() / "tarak.crc");
    serverDate("15.08.2004");
    flow().start();
    EXPECT_TRUE(view.boxes.back().starts_with("Chyba: ")) << view.boxes.back();
    EXPECT_FALSE(view.ended);
    EXPECT_EQ(*io::readFile(program() / "slovnik.trx"), before);
}
