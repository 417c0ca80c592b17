/*
 * Covers the platform helpers: a desktop shortcut is written, overwritten and removed, and its
 * Exec line is quoted. A CD tray call on a wrong device throws an Error that carries the system's
 * reason. The program folder follows an environment variable when it is set. Opening the sound
 * output leaves the ending signals at their default handlers.
 */
#include "test_support.h"

#include "io/error.h"
#include "io/files.h"
#include "platform/audio_device.h"
#include "platform/cd_tray.h"
#include "platform/desktop_shortcut.h"
#include "platform/program_folder.h"

#include <csignal>
#include <cstdlib>

using namespace tarak;

TEST(DesktopShortcut, IsCreatedExecutableAndDeletedAgain)
{
    test::TempDir dir;
    const auto desktop = dir / "Plocha";
    EXPECT_FALSE(platform::DesktopShortcutExists(desktop));
    // The path holds a blank, so Exec must carry it inside double quotes, while Path gets the
    // folder unquoted.
    platform::CreateDesktopShortcut("/opt/ta rak/tarak", desktop);
    ASSERT_TRUE(platform::DesktopShortcutExists(desktop));
    const auto entry = *io::readFile(desktop / "Tarak.desktop");
    EXPECT_NE(entry.find("[Desktop Entry]\n"), std::string::npos);
    EXPECT_NE(entry.find("Exec=\"/opt/ta rak/tarak\"\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Path=/opt/ta rak\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Name=Tarak\n"), std::string::npos);
    const auto perms = std::filesystem::status(desktop / "Tarak.desktop").permissions();
    EXPECT_NE(perms & std::filesystem::perms::owner_exec, std::filesystem::perms::none);

    platform::CreateDesktopShortcut("/usr/bin/tarak", desktop);  // an existing one is overwritten
    EXPECT_NE(io::readFile(desktop / "Tarak.desktop")->find("Exec=\"/usr/bin/tarak\""), std::string::npos);
    platform::DeleteDesktopShortcut(desktop);
    EXPECT_FALSE(platform::DesktopShortcutExists(desktop));
    // Removing a shortcut that is already gone must not throw; an exception here would fail the
    // test.
    platform::DeleteDesktopShortcut(desktop);  // a missing one is no error
}

TEST(DesktopShortcut, ExecQuotesWhatTheFormatReserves)
{
    test::TempDir dir;
    platform::CreateDesktopShortcut("/home/a\"b$c/tarak", dir.path());
    const auto entry = *io::readFile(dir / "Tarak.desktop");
    // In the expected text the quote and the dollar each follow two backslashes. Exec quoting puts
    // one backslash before them, and the desktop file's own string escaping then doubles that
    // backslash.
    EXPECT_NE(entry.find("Exec=\"/home/a\\\\\"b\\\\$c/tarak\"\n"), std::string::npos) << entry;
}

TEST(CdTray, ADriveThatIsNotThereReportsTheSystemsReason)
{
    test::TempDir dir;
    try {
        platform::ejectTray({dir / "zadna-mechanika"});
        FAIL() << "no error";
    } catch (const Error& e) {
        // The thrown message must include the system's text for a missing file, not only a message
        // of the program's own.
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos) << e.what();
    }
    // A file that is no CD drive refuses the request.
    test::writeBytes(dir / "soubor", "x");
    EXPECT_THROW(platform::closeTray({dir / "soubor"}), Error);
}

TEST(ProgramFolder, FollowsTheEnvironmentWhenSet)
{
    ::setenv("TARAK_PROGRAM_DIR", "/tmp/jinde", 1);
    EXPECT_EQ(platform::programFolder(), "/tmp/jinde");
    ::unsetenv("TARAK_PROGRAM_DIR");
    // With the variable gone, the folder is the one holding the running binary, and this test
    // binary sits in a folder named "platform".
    EXPECT_EQ(platform::programFolder().filename(), "platform");  // this test binary's folder
}

// Opening the sound output leaves SIGTERM and SIGINT to the system, so that a
// shut-down or Ctrl+C still ends tarak.
TEST(AudioDevice, LeavesTheEndingSignalsAlone)
{
    // The dummy driver lets the device open without sound hardware. It has to be set before the
    // device is built and opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::AudioDevice device;
    // A machine without the mixer library skips the test instead of failing it.
    if (!device.library())
        GTEST_SKIP() << "SDL2_mixer cannot be loaded: " << device.lastError();
    ASSERT_EQ(device.open(), platform::AudioDevice::OpenResult::Opened) << device.lastError();
    for (const int signal : {SIGTERM, SIGINT}) {
        struct sigaction current {};
        // A null new action makes sigaction only read the current handler, so the check changes
        // nothing.
        ASSERT_EQ(sigaction(signal, nullptr, &current), 0);
        EXPECT_EQ(current.sa_handler, SIG_DFL) << "signal " << signal;
    }
}
