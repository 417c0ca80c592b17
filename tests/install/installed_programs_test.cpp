// The installed programs as a user meets them: the DESTDIR install of this
// build (prefix /usr under TARAK_INSTALL_ROOT), started through the commands
// in bin/ from another current folder, with no program folder named to them,
// and with the program folder closed to writing where that matters.

#include "test_support.h"

#include "disk_conditions.h"
#include "records/conversation_record.h"
#include "tarak_build_info.h"
#include "update/dictionary_update.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace tarak;
using tarak::test::cp;

namespace {

const fs::path kUsr = fs::path(TARAK_INSTALL_ROOT) / "usr";
const fs::path kProgram = kUsr / "lib/tarak";

struct Finished {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// Every path under `root` with its size, to see that nothing was written.
std::map<std::string, std::uintmax_t> contents(const fs::path& root)
{
    std::map<std::string, std::uintmax_t> all;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        all[fs::relative(entry.path(), root).string()] = entry.is_regular_file() ? entry.file_size() : 0;
    return all;
}

std::string fileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QString q(const fs::path& path) { return QString::fromStdString(path.string()); }

class Installed : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::is_directory(kProgram)) << "no install under " << TARAK_INSTALL_ROOT;
        fs::create_directories(elsewhere());
        fs::create_directories(dir / "run");
        fs::permissions(dir / "run", fs::perms::owner_all);
    }

    fs::path elsewhere() const { return dir / "elsewhere"; }
    fs::path dataHome() const { return dir / "data"; }

    /// A user's session without a display; nothing names a program folder.
    QProcessEnvironment environment() const
    {
        auto env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"TARAK_PROGRAM_DIR", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        env.insert("XDG_DATA_HOME", q(dataHome()));
        env.insert("XDG_RUNTIME_DIR", q(dir / "run"));
        env.insert("HOME", q(dir / "home"));
        return env;
    }

    /// Runs bin/`command` from the folder `elsewhere()` to its end.
    Finished run(const std::string& command, const QStringList& args, const std::string& input = "")
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.setWorkingDirectory(q(elsewhere()));
        p.start(q(kUsr / "bin" / command), args);
        EXPECT_TRUE(p.waitForStarted(10000)) << command;
        p.write(input.data(), qint64(input.size()));
        p.closeWriteChannel();
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << command << " did not end";
        }
        return {p.exitCode(), p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
    }

    test::TempDir dir;
};

}  // namespace

TEST(InstalledLayout, TheProgramFolderHoldsWhatTheProgramsLookFor)
{
    struct File {
        const char* path;
        bool executable;
    };
    const File files[] = {{"lib/tarak/tarak", true}, {"lib/tarak/pluginy/kartot", true}, {"bin/tarak-slovnik", true},
        {"lib/tarak/pluginy/pasmar", true}, {"lib/tarak/pluginy/stahomer", true},
        {"lib/tarak/pluginy/hlasar", true},
        {"lib/tarak/slovnik.trx", false}, {"lib/tarak/tarak.crc", false}, {"lib/tarak/vtipy.txt", false},
        {"lib/tarak/zvuky/klep.wav", false}, {"lib/tarak/zvuky/auto.wav", false}, {"lib/tarak/zvuky/gong.wav", false},
        {"lib/tarak/napoveda/index.html", false}, {"lib/tarak/libtarak-http.so", false}, {"lib/tarak/upravce", true}};
    for (const File& f : files) {
        const fs::path path = kUsr / f.path;
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << f.path;
        EXPECT_GT(fs::file_size(path), 0u) << f.path;
        const bool executable = (fs::status(path).permissions() & fs::perms::others_exec) != fs::perms::none;
        EXPECT_EQ(executable, f.executable) << f.path;
    }
    // Programs only: the address book of a run in the build folder must never be installed.
    for (const auto& entry : fs::directory_iterator(kProgram / "pluginy"))
        EXPECT_NE(entry.status().permissions() & fs::perms::others_exec, fs::perms::none) << entry.path();

    // Relative links, so that the tree still works where a package or DESTDIR puts it.
    const std::pair<const char*, const char*> links[] = {
        {"tarak", "lib/tarak/tarak"}, {"kartot", "lib/tarak/pluginy/kartot"}};
    for (const auto& [command, target] : links) {
        const fs::path link = kUsr / "bin" / command;
        ASSERT_TRUE(fs::is_symlink(link)) << command;
        EXPECT_TRUE(fs::read_symlink(link).is_relative()) << fs::read_symlink(link);
        EXPECT_EQ(fs::canonical(link), fs::canonical(kUsr / target)) << command;
    }
}

TEST(InstalledLayout, EachProgramHasItsMenuEntryIconsMetadataAndManualPage)
{
    std::vector<std::string> expected{"share/man/man1/tarak.1.gz", "share/man/man1/kartot.1.gz",
        "share/man/man1/tarak-slovnik.1.gz", "share/doc/tarak/copyright", "share/doc/tarak/changelog.gz"};
    for (const std::string id : {build::kTarakAppId, build::kKartotAppId}) {
        expected.push_back("share/applications/" + id + ".desktop");
        expected.push_back("share/metainfo/" + id + ".metainfo.xml");
        expected.push_back("share/icons/hicolor/scalable/apps/" + id + ".svg");
        // The theme's folder names the size: a picture of another size is not used as this one.
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const std::string png =
                "share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/" + id + ".png";
            expected.push_back(png);
            const QImage image(q(kUsr / png));
            EXPECT_EQ(image.size(), QSize(size, size)) << png;
        }
        const std::string entry = fileText(kUsr / "share/applications" / (id + ".desktop"));
        EXPECT_NE(entry.find("\nIcon=" + id + "\n"), std::string::npos) << entry;
    }
    for (const auto& path : expected)
        EXPECT_TRUE(fs::is_regular_file(kUsr / path)) << path;
}

TEST_F(Installed, CommandsTellTheirVersion)
{
    const std::string version = build::kVersion;
    ASSERT_FALSE(version.empty());
    const auto tarak = run("tarak", {"--version"});
    EXPECT_EQ(tarak.exitCode, 0);
    EXPECT_EQ(tarak.out, "tarak " + version + "\n");
    const auto slovnik = run("tarak-slovnik", {"--version"});
    EXPECT_EQ(slovnik.exitCode, 0);
    EXPECT_EQ(slovnik.out, "tarak-slovnik " + version + "\n");
}

// The program finds its folder from the link it was started through: a
// wrong folder has no dictionary, and the start then fails.
TEST_F(Installed, AConsoleSessionFromAnotherFolderAnswersAndKeepsTheRecord)
{
    const auto before = contents(kUsr);
    const auto r = run("tarak", {"--console", "--seed", "1", "--new-profile", "Petr"},
        "heslo\nAhoj, jak se máš?\nkonec\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Vítám tě, nový uživateli !!!"), std::string::npos) << r.out;

    records::ConversationRecord record;
    ASSERT_TRUE(records::loadRecord(dataHome() / "Tarak" / "Petr", cp("heslo"), record).ok);
    const auto& lines = record.lines();
    const auto asked = std::find(lines.begin(), lines.end(), cp("C: Ahoj, jak se máš?"));
    ASSERT_NE(asked, lines.end());
    // The installed dictionary's answer follows the sentence, and is printed.
    ASSERT_NE(asked + 1, lines.end());
    ASSERT_TRUE((asked + 1)->starts_with("P: ")) << *(asked + 1);
    EXPECT_NE(r.out.find(text::toUtf8(asked[1].substr(3, 20))), std::string::npos) << r.out;

    EXPECT_EQ(contents(kUsr), before);
    EXPECT_TRUE(fs::is_empty(elsewhere()));
}

TEST_F(Installed, TheDictionaryToolAnswersFromTheInstalledDictionary)
{
    const auto r = run("tarak-slovnik", {"ask", q(kProgram / "slovnik.trx"), "--seed", "1", "Ahoj, jak se máš?"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // index TAB answer TAB command: a phrase was found and answered.
    std::istringstream fields(r.out);
    std::string index, answer;
    std::getline(fields, index, '\t');
    std::getline(fields, answer, '\t');
    EXPECT_GE(std::stoi(index), 0) << r.out;
    EXPECT_FALSE(answer.empty()) << r.out;
}

// An installed program folder belongs to root: the address book keeps the
// user's book in the user's data folder, private, and never beside itself.
TEST_F(Installed, KartotInAFolderItCannotWriteUsesTheUsersDataFolder)
{
    kartot::test::Unwritable closed(q(kProgram / "pluginy"));
    if (!closed.active())
        GTEST_SKIP() << "the program folder cannot be made read-only here (no permissions, no immutable flag)";
    QProcess kartot;
    auto env = environment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    kartot.setProcessEnvironment(env);
    kartot.setWorkingDirectory(q(elsewhere()));
    kartot.start(q(kUsr / "bin/kartot"), {});
    ASSERT_TRUE(kartot.waitForStarted(10000));
    const fs::path folder = dataHome() / "Tarak" / "kartot";
    for (int i = 0; i < 200 && !fs::is_directory(folder) && kartot.state() == QProcess::Running; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Still running: the window is open on the book in the data folder.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(kartot.state(), QProcess::Running) << kartot.readAllStandardError().toStdString();
    kartot.kill();
    kartot.waitForFinished();

    ASSERT_TRUE(fs::is_directory(folder));
    for (const fs::path& created : {dataHome() / "Tarak", folder})
        EXPECT_EQ(kartot::test::permissions(q(created)), 0700u) << created;
    EXPECT_FALSE(fs::exists(kProgram / "pluginy/data.txt"));
    EXPECT_TRUE(fs::is_empty(elsewhere()));
}

namespace {

/// Records what the update asks for; nothing is ever fetched.
class QuietDownloader final : public update::Downloader {
public:
    void get(const std::string& url, std::int64_t, Callbacks) override { requests.push_back(url); }
    bool busy() const override { return false; }
    std::vector<std::string> requests;
};

class BoxesView final : public update::UpdateView {
public:
    void setStatus(const std::string&) override {}
    void setProgress(std::int64_t, std::int64_t) override {}
    void setBusyCursor(bool) override {}
    bool askYesNo(const std::string&, const std::string&) override { return true; }
    void warning(const std::string& caption, const std::string& text) override { box(caption, text); }
    void error(const std::string& caption, const std::string& text) override { box(caption, text); }
    void information(const std::string& text) override { boxes.push_back(text); }
    void endProgram() override { boxes.push_back("end"); }
    void box(const std::string& caption, const std::string& text) { boxes.push_back(caption + ": " + text); }
    std::vector<std::string> boxes;
};

struct UpdateCase {
    const char* closed;  ///< what the user may not write in the program folder ("": nothing)
    std::vector<std::string> boxes;
    std::vector<std::string> requests;
};

class InstalledUpdate : public ::testing::TestWithParam<UpdateCase> {};

}  // namespace

// The update replaces slovnik.trx and tarak.crc in the program folder. Where
// the user may not, it says that administrator rights are needed, and
// nothing is fetched or written.
TEST_P(InstalledUpdate, AFolderTheUserMayNotWriteAsksForAdministratorRights)
{
    const UpdateCase& c = GetParam();
    const auto before = contents(kProgram);
    const std::string dictionary = fileText(kProgram / "slovnik.trx");
    std::optional<kartot::test::Unwritable> closed;
    if (*c.closed) {
        closed.emplace(q(kProgram / c.closed));
        if (!closed->active())
            GTEST_SKIP() << "the program folder cannot be made read-only here";
    }
    QuietDownloader control, download;
    BoxesView view;
    update::UpdateSetup setup;
    setup.server = "http://127.0.0.1:1";
    setup.programFolder = kProgram;
    setup.online = [] { return true; };
    setup.shortDate = [](const QDate& d) { return d.toString(QStringLiteral("d.M.yyyy")); };
    update::DictionaryUpdate(setup, control, download, view).start();

    EXPECT_EQ(view.boxes, c.boxes);
    EXPECT_EQ(control.requests, c.requests);
    EXPECT_TRUE(download.requests.empty());
    EXPECT_EQ(contents(kProgram), before);
    EXPECT_EQ(fileText(kProgram / "slovnik.trx"), dictionary);
}

const std::string kNeedsAdministrator = "Chyba: Aby jste mohl provézt aktualizaci, musíte mít práva Administrátora !!!";

INSTANTIATE_TEST_SUITE_P(Table, InstalledUpdate,
    ::testing::Values(UpdateCase{".", {kNeedsAdministrator}, {}}, UpdateCase{"slovnik.trx", {kNeedsAdministrator}, {}},
        UpdateCase{"tarak.crc", {kNeedsAdministrator}, {}},
        // The owner of a copy of the program (here whoever installed it) goes on to the server.
        UpdateCase{"", {}, {"http://127.0.0.1:1/data/slovnik.nfo"}}));
