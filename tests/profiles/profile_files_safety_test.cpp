// Profile files are reached only inside the DataRoot, never through a link
// planted in a profile folder, and temporaries of killed writers go away.

#include "app/login.h"
#include "app/session.h"
#include "engine/dictionary_file.h"
#include "engine/dictionary_loader.h"
#include "io/error.h"
#include "io/files.h"
#include "profiles/file_fixture.h"
#include "test_support.h"
#include "profiles/password_codec.h"
#include "profiles/profile_settings.h"
#include "profiles/profile_store.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tarak {
namespace {

namespace fs = std::filesystem;
using testing::cp;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

class NoHost final : public app::SessionHost {
public:
    void showMessage(app::MessageKind, std::string_view, std::string_view text) override { shown.emplace_back(text); }
    void showFileError(std::string_view, std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

/// Runs the test in another working folder and comes back afterwards.
class WorkingFolder {
public:
    explicit WorkingFolder(const fs::path& folder) : m_saved(fs::current_path()) { fs::current_path(folder); }
    ~WorkingFolder() { fs::current_path(m_saved); }

private:
    fs::path m_saved;
};

// A hand-edited profily.txt can list names that break the name rules. Signing
// in to one is refused with a message, and nothing is read or written in the
// working folder, where a planted tarak.ini waits.
TEST(ProfilePaths, ANameThatBreaksTheRulesCannotSignIn)
{
    TempFolder temp;
    const fs::path program = temp / "program";
    const fs::path data = temp / "Tarak";
    const fs::path work = temp / "prace";
    fs::create_directories(program);
    fs::create_directories(data);
    fs::create_directories(work / "x");
    writeBytes(program / "slovnik.trx", engine::writeDictionaryBytes("h", {"#o.ahoj", "Nazdar"}));
    const std::string planted = "[Nastaveni]\r\nJmenoUzivatele=Podvrzeny\r\n";
    writeBytes(work / "tarak.ini", planted);
    writeBytes(work / "x" / "tarak.ini", planted);

    const std::vector<std::string> names = {"a.b", "..", "x/y", "/tmp/cizi", "x\\y"};
    std::string list;
    for (const auto& name : names)
        list += name + "**" + profiles::PasswordCodec::Encode("heslo", name) + "\r\n";
    writeBytes(data / "profily.txt", list);

    WorkingFolder inWork(work);
    FixedClock clock{QDateTime(QDate(2004, 1, 24), QTime(8, 0))};
    SeededRandom random(1);
    NoHost host;
    test::NoActions actions;
    app::Session session({program, data}, clock, random, host, actions);
    session.prepare();
    app::LoginFlow login(session);
    ASSERT_FALSE(login.load().has_value());
    ASSERT_EQ(login.profiles().size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto refusal = login.signIn(i, "heslo");
        ASSERT_TRUE(refusal.has_value()) << names[i];
        EXPECT_EQ(refusal->caption, cp("Chyba ve jméně uživatele"));
        EXPECT_EQ(refusal->text, cp("Jméno uživatele „") + names[i] + cp("“ není platné, přihlášení není možné."));
        EXPECT_FALSE(session.inSession());
        EXPECT_THROW(session.signIn(names[i], "heslo"), Error) << names[i];
    }
    EXPECT_NE(session.state().settings.JmenoUzivatele, "Podvrzeny");
    EXPECT_EQ(readBytes(work / "tarak.ini"), planted);
    EXPECT_FALSE(fs::exists(work / "zapisy.txt"));
    EXPECT_FALSE(fs::exists(work / "x" / "zapisy.txt"));
}

class PlantedLinks : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(folder);
        writeBytes(victim, victimBytes);
    }
    void plant(const char* name) { fs::create_symlink(victim, folder / name); }

    TempFolder temp;
    fs::path folder = temp / "Tarak" / "Pepa";
    fs::path victim = temp / "cizi.txt";
    std::string victimBytes = "[Nastaveni]\r\nJmenoUzivatele=Cizi\r\nPipnuti=0\r\n";
};

// tarak.ini planted as a link is neither read (the defaults hold) nor written
// through; saving replaces the link by the profile's own file.
TEST_F(PlantedLinks, ASettingsLinkIsReplacedNotFollowed)
{
    plant("tarak.ini");
    const auto loaded = profiles::loadSettings(folder / "tarak.ini");
    EXPECT_FALSE(loaded.fileFound);
    EXPECT_EQ(loaded.values.JmenoUzivatele, "");
    EXPECT_TRUE(loaded.values.Pipnuti);

    profiles::ProfileSettings mine;
    mine.JmenoUzivatele = "Pepa";
    ASSERT_TRUE(profiles::saveSettings(folder / "tarak.ini", mine).ok);
    EXPECT_EQ(readBytes(victim), victimBytes);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "tarak.ini")));
    EXPECT_EQ(readBytes(folder / "tarak.ini").find("Cizi"), std::string::npos);
    EXPECT_EQ(testing::modeOf(folder / "tarak.ini"), 0600u);
}

// profily.txt planted as a link is not read as the profile list.
TEST_F(PlantedLinks, AProfileListLinkIsNotRead)
{
    writeBytes(victim, "Cizi**x\r\n");
    fs::create_symlink(victim, temp / "Tarak" / "profily.txt");
    profiles::ProfileStore store(temp / "Tarak");
    EXPECT_FALSE(store.load().ok);
    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(readBytes(victim), "Cizi**x\r\n");
}

// slovnik.uzv planted as a link adds nothing to the dictionary.
TEST_F(PlantedLinks, AUserDictionaryLinkIsNotMerged)
{
    const auto main = temp / "slovnik.trx";
    writeBytes(main, engine::writeDictionaryBytes("h", {"a=b", "#o.ahoj", "Nazdar"}));
    writeBytes(victim, engine::writeDictionaryBytes("h", {"cizi=radek"}));
    plant("slovnik.uzv");
    const auto dictionary = engine::loadDictionary({main, folder / "slovnik.uzv"});
    ASSERT_TRUE(dictionary.has_value());
    EXPECT_EQ(dictionary->lines(), (std::vector<std::string>{"a=b", "#o.ahoj", "Nazdar"}));

    fs::remove(folder / "slovnik.uzv");
    fs::copy_file(victim, folder / "slovnik.uzv");
    EXPECT_EQ(engine::loadDictionary({main, folder / "slovnik.uzv"})->lines(),
        (std::vector<std::string>{"a=b", "cizi=radek", "#o.ahoj", "Nazdar"}));
}

// Temporaries left by a writer that was killed before its rename are removed
// when the profiles are loaded; other files, and a temporary whose writer
// still works on it, stay.
TEST(StaleTemporaries, AreRemovedWhenTheProfilesAreLoaded)
{
    TempFolder temp;
    const fs::path data = temp / "Tarak";
    fs::create_directories(data / "Pepa");
    writeBytes(data / "profily.txt", "Pepa**" + profiles::PasswordCodec::Encode("x", "Pepa") + "\r\n");
    const std::vector<fs::path> stale = {data / "profily.txt.tarak-a1B2c3", data / "Pepa" / "tarak.ini.tarak-Zz09Yy"};
    const std::vector<fs::path> kept = {data / "profily.txt.backup", data / "profily.txt.tarak-abc",
        data / "Pepa" / "zapisy.txt", data / "Pepa" / "tarak.ini.tarak-a_cdef", data / "profily.txt.tarak-L0cked"};
    for (const auto& f : stale)
        writeBytes(f, "Pepa**tajne\r\n");
    for (const auto& f : kept)
        writeBytes(f, "x");
    const int writer = ::open(kept.back().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);

    profiles::ProfileStore store(data);
    ASSERT_TRUE(store.load().ok);
    ::close(writer);
    for (const auto& f : stale)
        EXPECT_FALSE(fs::exists(f)) << f;
    for (const auto& f : kept)
        EXPECT_TRUE(fs::exists(f)) << f;
    EXPECT_EQ(store.size(), 1u);
}

// The writers of profile files leave no temporary behind.
TEST(StaleTemporaries, WritersLeaveNone)
{
    TempFolder temp;
    profiles::ProfileStore store(temp / "Tarak");
    ASSERT_TRUE(store.load().ok);
    ASSERT_TRUE(store.addProfile("Pepa", "heslo").added());
    ASSERT_TRUE(profiles::saveSettings(temp / "Tarak" / "Pepa" / "tarak.ini", {}).ok);
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(temp / "Tarak"))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Pepa", "profily.txt", "tarak.ini"}));
}

}  // namespace
}  // namespace tarak
