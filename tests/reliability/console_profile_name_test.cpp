// `tarak --console` refuses to sign in to a profile whose name (from a
// hand-edited profily.txt) breaks the name rules, with the message the login
// dialog shows, and touches no file in its working folder.

#include "test_support.h"

#include "app/integrity.h"
#include "engine/dictionary_file.h"
#include "io/files.h"
#include "profiles/password_codec.h"

#include <QProcess>
#include <QProcessEnvironment>

using namespace tarak;

// Checks that a console sign-in is refused for each of three profile names that break the name
// rules. For each name the test writes a one-profile profily.txt with that name and its encoded
// password, then runs the binary in console mode with that profile. It feeds a password and a
// sentence on standard input. It then expects exit code 1, the exact refusal text on standard
// error, an unchanged planted tarak.ini and no zapisy.txt in the working folder.
TEST(ConsoleProfileName, ABrokenNameIsRefusedWithTheDialogsMessage)
{
    test::TempDir dir;
    const auto program = dir / "program";
    const auto work = dir / "prace";
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(work);
    std::filesystem::create_directories(dir / "data" / "Tarak");
    test::writeBytes(program / "slovnik.trx", engine::writeDictionaryBytes("h", {"#o.ahoj", "Nazdar"}));
    // The checksum file carries the CRC32 of the dictionary written just above, so it matches the
    // program folder's contents.
    ASSERT_TRUE(app::writeChecksumFile(program / "tarak.crc",
        {"1", "0", std::to_string(app::FileCrc32(program / "slovnik.trx")), "0", "0", "0", "0"}));
    // A tarak.ini with another user name is planted in the working folder, so the byte-for-byte
    // check below shows the refused run left it alone.
    const std::string planted = "[Nastaveni]\r\nJmenoUzivatele=Podvrzeny\r\n";
    test::writeBytes(work / "tarak.ini", planted);

    for (const std::string name : {"a.b", "..", "x/y"}) {
        // The password is encoded with the profile's own name, so the stored password matches the
        // typed "heslo" and only the name can cause the refusal.
        test::writeBytes(dir / "data" / "Tarak" / "profily.txt",
            name + "**" + profiles::PasswordCodec::Encode("heslo", name) + "\r\n");
        QProcess p;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("TARAK_PROGRAM_DIR", QString::fromStdString(program.string()));
        // XDG_DATA_HOME moves the data root into the temporary folder, which is why profily.txt is
        // written under data/Tarak.
        env.insert("XDG_DATA_HOME", QString::fromStdString((dir / "data").string()));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QString::fromStdString(work.string()));
        p.start(TARAK_BINARY, {"--console", "--profile", QString::fromStdString(name)});
        ASSERT_TRUE(p.waitForStarted(10000));
        p.write("heslo\nahoj\n");
        // Closing standard input gives the process end-of-file, so it cannot sit waiting for more
        // lines.
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 1) << name;
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()).trimmed().toStdString(),
            "Chyba ve jméně uživatele: Jméno uživatele „" + name + "“ není platné, přihlášení není možné.");
        EXPECT_EQ(*io::readFile(work / "tarak.ini"), planted);
        EXPECT_FALSE(std::filesystem::exists(work / "zapisy.txt")) << name;
    }
}
