#pragma once

// tarak.ini of a profile: the window position in [OknoAplikace], everything
// else in [Nastaveni]. Field names are the key names of the file.

#include "profiles/colour_text.h"
#include "profiles/private_files.h"

#include <filesystem>
#include <string>

namespace tarak::profiles {

inline constexpr const char* SettingsFileName = "tarak.ini";

/// The settings of a profile; the member initialisers are the creation
/// defaults. Texts are Windows-1250.
struct ProfileSettings {
    int LevaPozice = 65;
    int HorniPozice = 92;
    std::string PohlaviUzivatele = "muz";  ///< "muz" for a man; any other text means a woman
    bool Pipnuti = true;
    bool PsaniVtipuPriStartu = true;
    bool InfoODelceRozhovoru = true;
    bool ZapnoutProbouzeni = true;
    int PocetSekundDoProbouzeni = 20;
    bool DeaktivaceSetrice = false;
    bool PrehratPoSpusteni = false;
    std::string PrehratSoubor;
    ColourValue BarvaBoxu = plainColour(199, 219, 243);
    ColourValue BarvaTextuPocitace = plainColour(0, 128, 0);    ///< clGreen: the user's own lines (kind 1)
    ColourValue BarvaTextuUzivatele = plainColour(0, 0, 128);   ///< clNavy: the computer's replies (kind 2)
    ColourValue BarvaTextuOstatni = plainColour(255, 0, 128);
    ColourValue BarvaZaznamu = plainColour(128, 0, 0);          ///< clMaroon
    bool NezobrazujText = false;
    bool StylXP = true;
    std::string JmenoUzivatele;
    std::string JmenoUzivatele5;
    int DenNarozeni = -1;
    int MesicNarozeni = -1;
    int RokNarozeni = -1;
    bool Auticko = false;
    bool PouzivatZvuky = true;
    int Hlasitost = 0;

    bool operator==(const ProfileSettings&) const = default;
};

bool isMale(const ProfileSettings& settings);

/// What the settings dialog's "Standardní hodnoty" proposes: the creation
/// defaults with the car animation on, keeping the window position and the
/// volume of `current`.
ProfileSettings standardValues(const ProfileSettings& current);

struct LoadedSettings {
    ProfileSettings values;
    /// False when tarak.ini does not exist: every value is then the default,
    /// and the caller keeps its volume slider where it is instead of Hlasitost.
    bool fileFound = false;
};

/// Every key read with its default: a missing key, an unreadable number and a
/// colour that is neither an identifier nor a number all give the default. An
/// unreadable file reads like one without keys.
LoadedSettings loadSettings(const std::filesystem::path& iniFile);

/// Writes all 26 keys in their order into the file, keeping whatever else it
/// holds. The file is replaced atomically; on failure it stays as it was and
/// the error is "Unable to write to " + the file's path.
FileResult saveSettings(const std::filesystem::path& iniFile, const ProfileSettings& settings);

/// The file of a new profile.
FileResult writeCreationDefaults(const std::filesystem::path& iniFile);

}  // namespace tarak::profiles
