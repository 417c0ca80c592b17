/*
 * Tests reading and writing a profile's settings file, an INI file with the sections
 * [OknoAplikace] and [Nastaveni]. Files written by writeCreationDefaults and saveSettings are
 * compared byte for byte. loadSettings is checked to fall back key by key to the defaults of
 * ProfileSettings, with a table of hand-written files covering number, boolean, colour and text
 * parsing. isMale and standardValues are checked on plain values, and failed writes must leave the
 * earlier file unchanged.
 */
#include "profiles/profile_settings.h"

#include "profiles/file_fixture.h"

#include <gtest/gtest.h>

namespace tarak::profiles {
namespace {

namespace fs = std::filesystem;
using testing::cp;
using testing::modeOf;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// The exact bytes written for a new profile: CRLF line ends, the window section first, and colours
// either as a cl identifier or as $ followed by eight hex digits.
const std::string DefaultFile =
    "[OknoAplikace]\r\nLevaPozice=65\r\nHorniPozice=92\r\n"
    "[Nastaveni]\r\nPohlaviUzivatele=muz\r\nPipnuti=1\r\nPsaniVtipuPriStartu=1\r\nInfoODelceRozhovoru=1\r\n"
    "ZapnoutProbouzeni=1\r\nPocetSekundDoProbouzeni=20\r\nDeaktivaceSetrice=0\r\nPrehratPoSpusteni=0\r\n"
    "PrehratSoubor=\r\nBarvaBoxu=$00F3DBC7\r\nBarvaTextuPocitace=clGreen\r\nBarvaTextuUzivatele=clNavy\r\n"
    "BarvaTextuOstatni=$008000FF\r\nBarvaZaznamu=clMaroon\r\nNezobrazujText=0\r\nStylXP=1\r\nJmenoUzivatele=\r\n"
    "JmenoUzivatele5=\r\nDenNarozeni=-1\r\nMesicNarozeni=-1\r\nRokNarozeni=-1\r\nAuticko=0\r\nPouzivatZvuky=1\r\n"
    "Hlasitost=0\r\n";

// Gives each key listed in DefaultFile a value other than the one written there, so round trips
// and selective resets can tell kept fields from reset ones.
ProfileSettings someSettings()
{
    ProfileSettings s;
    s.LevaPozice = -20;
    s.HorniPozice = 1000;
    s.PohlaviUzivatele = "zena";
    s.Pipnuti = false;
    s.PsaniVtipuPriStartu = false;
    s.InfoODelceRozhovoru = false;
    s.ZapnoutProbouzeni = false;
    s.PocetSekundDoProbouzeni = 45;
    s.DeaktivaceSetrice = true;
    s.PrehratPoSpusteni = true;
    s.PrehratSoubor = cp("/home/jana/Hudba/píseň.mp3");
    s.BarvaBoxu = plainColour(1, 2, 3);
    s.BarvaTextuPocitace = plainColour(255, 0, 0);
    // The save must write this value as clWindow, and the load must give it back unchanged.
    s.BarvaTextuUzivatele = 0xFF000005u;
    s.BarvaTextuOstatni = 0x1FFFFFFFu;
    s.BarvaZaznamu = plainColour(0, 0, 0);
    s.NezobrazujText = true;
    s.StylXP = false;
    s.JmenoUzivatele = cp("Jana");
    s.JmenoUzivatele5 = cp("Jano");
    s.DenNarozeni = 29;
    s.MesicNarozeni = 2;
    s.RokNarozeni = 1984;
    s.Auticko = true;
    s.PouzivatZvuky = false;
    s.Hlasitost = 255;
    return s;
}

class ProfileSettingsTest : public ::testing::Test {
protected:
    TempFolder temp;
    fs::path ini = temp / "tarak.ini";
};

TEST_F(ProfileSettingsTest, CreationDefaultsAreWrittenInKeyOrder)
{
    ASSERT_TRUE(writeCreationDefaults(ini).ok);
    EXPECT_EQ(readBytes(ini), DefaultFile);
    // The new file must be readable and writable by its owner only.
    EXPECT_EQ(modeOf(ini), 0600u);
}

TEST_F(ProfileSettingsTest, AMissingFileGivesTheDefaultsAndIsNotCreated)
{
    const LoadedSettings loaded = loadSettings(ini);
    EXPECT_FALSE(loaded.fileFound);
    EXPECT_EQ(loaded.values, ProfileSettings{});
    // Loading never creates the file; fileFound false tells a caller that the values are only
    // defaults.
    EXPECT_FALSE(fs::exists(ini));
}

TEST_F(ProfileSettingsTest, SavedSettingsLoadBack)
{
    const ProfileSettings saved = someSettings();
    ASSERT_TRUE(saveSettings(ini, saved).ok);
    const LoadedSettings loaded = loadSettings(ini);
    EXPECT_TRUE(loaded.fileFound);
    EXPECT_EQ(loaded.values, saved);
    // Colours that equal a named identifier are written by name, others as $ with the bytes in
    // blue, green, red order, so plainColour(1, 2, 3) becomes $00030201.
    EXPECT_NE(readBytes(ini).find("BarvaTextuPocitace=clRed\r\n"), std::string::npos);
    EXPECT_NE(readBytes(ini).find("BarvaTextuUzivatele=clWindow\r\n"), std::string::npos);
    EXPECT_NE(readBytes(ini).find("BarvaBoxu=$00030201\r\n"), std::string::npos);
}

// Saving over a file rewrites the keys in place and keeps what else it holds.
TEST_F(ProfileSettingsTest, SavingOverAFileKeepsItsOtherLines)
{
    writeBytes(ini, "[Nastaveni]\r\nstylxp=0\r\nMoje=ano\r\n\r\n[Cizi]\r\nA=1\r\n");
    ProfileSettings s;
    s.StylXP = true;
    ASSERT_TRUE(saveSettings(ini, s).ok);
    const std::string bytes = readBytes(ini);
    // The existing key keeps its own spelling and place and the unknown line stays; keys missing
    // from the section follow its last line, starting with PohlaviUzivatele.
    EXPECT_EQ(bytes.rfind("[Nastaveni]\r\nstylxp=1\r\nMoje=ano\r\nPohlaviUzivatele=muz\r\n", 0), 0u) << bytes;
    // The blank line and the foreign section stay after [Nastaveni], and the absent [OknoAplikace]
    // section is appended at the end of the file.
    EXPECT_NE(bytes.find("Hlasitost=0\r\n\r\n[Cizi]\r\nA=1\r\n[OknoAplikace]\r\nLevaPozice=65\r\n"), std::string::npos)
        << bytes;
    EXPECT_EQ(loadSettings(ini).values, s);
}

// One table row: a label, the file's bytes, and a change that turns the default settings into the
// expected result.
struct LoadCase {
    const char* what;
    std::string file;
    std::function<void(ProfileSettings&)> expect;  // applied to the defaults
};

class SettingsLoading : public ::testing::TestWithParam<LoadCase> {
protected:
    TempFolder temp;
};

TEST_P(SettingsLoading, GivesEachKeyItsValueOrItsDefault)
{
    const fs::path ini = temp / "tarak.ini";
    writeBytes(ini, GetParam().file);
    ProfileSettings expected;
    GetParam().expect(expected);
    const LoadedSettings loaded = loadSettings(ini);
    EXPECT_TRUE(loaded.fileFound);
    EXPECT_EQ(loaded.values, expected) << GetParam().what;
}

// The rows show the rules. 0x and $ both mean hexadecimal, while letters fall back to the default.
// Quotes around text are removed and an empty text counts as a value. A key counts only in its own
// section, and text is cut to 2047 bytes. A line without an equals sign is ignored, and a section
// name in other capitals still counts.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsLoading,
    ::testing::Values(
        LoadCase{"only Pipnuti", "[Nastaveni]\r\nPipnuti=0\r\n", [](ProfileSettings& s) { s.Pipnuti = false; }},
        LoadCase{"hexadecimal 0x", "[Nastaveni]\r\nPocetSekundDoProbouzeni=0x10\r\n",
                 [](ProfileSettings& s) { s.PocetSekundDoProbouzeni = 16; }},
        LoadCase{"hexadecimal $", "[Nastaveni]\r\nPocetSekundDoProbouzeni=$10\r\n",
                 [](ProfileSettings& s) { s.PocetSekundDoProbouzeni = 16; }},
        LoadCase{"letters give the default", "[Nastaveni]\r\nPocetSekundDoProbouzeni=abc\r\n",
                 [](ProfileSettings&) {}},
        LoadCase{"any non-zero boolean is true", "[Nastaveni]\r\nAuticko=-5\r\nStylXP=0\r\n",
                 [](ProfileSettings& s) {
                     // -5 counts as true; only zero reads as false.
                     s.Auticko = true;
                     s.StylXP = false;
                 }},
        LoadCase{"an unreadable boolean keeps its default", "[Nastaveni]\r\nPipnuti=ano\r\n", [](ProfileSettings&) {}},
        LoadCase{"colour identifiers in capitals", "[Nastaveni]\r\nBarvaZaznamu=CLRED\r\nBarvaBoxu=clwhite\r\n",
                 [](ProfileSettings& s) {
                     // CLRED and clwhite both match, so the identifier lookup ignores case.
                     s.BarvaZaznamu = plainColour(255, 0, 0);
                     s.BarvaBoxu = plainColour(255, 255, 255);
                 }},
        LoadCase{"a colour that is neither name nor number", "[Nastaveni]\r\nBarvaTextuOstatni=zelena\r\n",
                 [](ProfileSettings&) {}},
        LoadCase{"quoted text", "[Nastaveni]\r\nJmenoUzivatele=\"Pepa\"\r\n",
                 [](ProfileSettings& s) { s.JmenoUzivatele = "Pepa"; }},
        LoadCase{"an empty text is a value", "[Nastaveni]\r\nPohlaviUzivatele=\r\n",
                 [](ProfileSettings& s) { s.PohlaviUzivatele = ""; }},
        LoadCase{"window keys live in their own section", "[Nastaveni]\r\nLevaPozice=1\r\n[OknoAplikace]\r\nHorniPozice=-3\r\n",
                 [](ProfileSettings& s) { s.HorniPozice = -3; }},
        LoadCase{"a huge text is cut", "[Nastaveni]\r\nPrehratSoubor=" + std::string(100000, 'a') + "\r\n",
                 [](ProfileSettings& s) { s.PrehratSoubor = std::string(2047, 'a'); }},
        LoadCase{"garbage", std::string("\x00\xFF\x1A[[[\r\n=\r\n]]\n\r", 12), [](ProfileSettings&) {}},
        LoadCase{"duplicate sections and a line without equals",
                 "[Nastaveni]\r\nHlasitost\r\n[NASTAVENI]\r\nHlasitost=7\r\n",
                 [](ProfileSettings& s) { s.Hlasitost = 7; }}));

TEST_F(ProfileSettingsTest, WomanIsAnyGenderButMuz)
{
    ProfileSettings s;
    EXPECT_TRUE(isMale(s));
    // Only the exact text muz counts as male; other capitals, a trailing space or an empty text
    // all count as woman.
    for (const char* other : {"zena", "", "MUZ", "muz "}) {
        s.PohlaviUzivatele = other;
        EXPECT_FALSE(isMale(s)) << other;
    }
}

TEST_F(ProfileSettingsTest, StandardValuesTurnTheCarOnAndKeepPositionAndVolume)
{
    const ProfileSettings current = someSettings();
    // Everything goes back to the defaults except position and volume, and Auticko is switched on
    // although the defaults leave it off.
    ProfileSettings expected;
    expected.Auticko = true;
    expected.LevaPozice = current.LevaPozice;
    expected.HorniPozice = current.HorniPozice;
    expected.Hlasitost = current.Hlasitost;
    EXPECT_EQ(standardValues(current), expected);
}

// A failed write names the file and leaves the previous one as it was.
TEST_F(ProfileSettingsTest, AFailedWriteReportsAndKeepsThePreviousFile)
{
    ASSERT_TRUE(writeCreationDefaults(ini).ok);
    FileResult result;
    {
        // Scoped to the save alone; 500 bytes of path push the rewritten file past
        // DefaultFile.size() + 10.
        testing::FileSizeLimit limit(DefaultFile.size() + 10);
        ProfileSettings s;
        s.PrehratSoubor = std::string(500, 'x');
        result = saveSettings(ini, s);
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Unable to write to " + ini.native());
    // The old bytes must remain, and no temporary or partial file may stay beside tarak.ini.
    EXPECT_EQ(readBytes(ini), DefaultFile);
    for (const auto& entry : fs::directory_iterator(temp.path()))
        EXPECT_EQ(entry.path().filename(), "tarak.ini") << "left behind: " << entry.path();
}

TEST_F(ProfileSettingsTest, AMissingFolderCannotBeWritten)
{
    const fs::path nowhere = temp / "chybi" / "tarak.ini";
    const FileResult result = saveSettings(nowhere, ProfileSettings{});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Unable to write to " + nowhere.native());
    // A save must not create the missing folder.
    EXPECT_FALSE(fs::exists(temp / "chybi"));
}

}  // namespace
}  // namespace tarak::profiles
