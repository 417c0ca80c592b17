/*
 * Loads and saves a profile's settings file through one table that binds each INI section and key
 * to a ProfileSettings member of one of four types. readKey and valueText pick the handling by
 * member type with std::visit, so a new setting needs a field plus a row in Keys. Saving first
 * parses the existing file and overwrites only these keys, so anything else in it survives. The
 * result then replaces the file atomically.
 */
#include "profiles/profile_settings.h"

#include "io/files.h"
#include "profiles/ini_file.h"

#include <array>
#include <variant>

namespace tarak::profiles {

namespace {

using Field = std::variant<int ProfileSettings::*, bool ProfileSettings::*, std::string ProfileSettings::*,
                           ColourValue ProfileSettings::*>;

struct Key {
    const char* section;
    const char* name;
    Field field;
};

constexpr const char* Window = "OknoAplikace";
constexpr const char* Main = "Nastaveni";

// File order: a key written for the first time is added at the end of its
// section, so writing them in this order gives this order in a new file.
const std::array<Key, 26> Keys{{
    {Window, "LevaPozice", &ProfileSettings::LevaPozice},
    {Window, "HorniPozice", &ProfileSettings::HorniPozice},
    {Main, "PohlaviUzivatele", &ProfileSettings::PohlaviUzivatele},
    {Main, "Pipnuti", &ProfileSettings::Pipnuti},
    {Main, "PsaniVtipuPriStartu", &ProfileSettings::PsaniVtipuPriStartu},
    {Main, "InfoODelceRozhovoru", &ProfileSettings::InfoODelceRozhovoru},
    {Main, "ZapnoutProbouzeni", &ProfileSettings::ZapnoutProbouzeni},
    {Main, "PocetSekundDoProbouzeni", &ProfileSettings::PocetSekundDoProbouzeni},
    {Main, "DeaktivaceSetrice", &ProfileSettings::DeaktivaceSetrice},
    {Main, "PrehratPoSpusteni", &ProfileSettings::PrehratPoSpusteni},
    {Main, "PrehratSoubor", &ProfileSettings::PrehratSoubor},
    {Main, "BarvaBoxu", &ProfileSettings::BarvaBoxu},
    {Main, "BarvaTextuPocitace", &ProfileSettings::BarvaTextuPocitace},
    {Main, "BarvaTextuUzivatele", &ProfileSettings::BarvaTextuUzivatele},
    {Main, "BarvaTextuOstatni", &ProfileSettings::BarvaTextuOstatni},
    {Main, "BarvaZaznamu", &ProfileSettings::BarvaZaznamu},
    {Main, "NezobrazujText", &ProfileSettings::NezobrazujText},
    {Main, "StylXP", &ProfileSettings::StylXP},
    {Main, "JmenoUzivatele", &ProfileSettings::JmenoUzivatele},
    {Main, "JmenoUzivatele5", &ProfileSettings::JmenoUzivatele5},
    {Main, "DenNarozeni", &ProfileSettings::DenNarozeni},
    {Main, "MesicNarozeni", &ProfileSettings::MesicNarozeni},
    {Main, "RokNarozeni", &ProfileSettings::RokNarozeni},
    {Main, "Auticko", &ProfileSettings::Auticko},
    {Main, "PouzivatZvuky", &ProfileSettings::PouzivatZvuky},
    {Main, "Hlasitost", &ProfileSettings::Hlasitost},
}};

// Lets one std::visit call take a separate lambda for each member-pointer type. The deduction
// guide below builds the type from the lambdas given.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// For numbers and colours, a key that does not parse leaves the member as it was, which is its
// default during loading. A string member takes the raw text as it is, even when that text is
// empty.
void readKey(const IniFile& ini, const Key& key, ProfileSettings& settings)
{
    const auto raw = ini.readString(key.section, key.name);
    if (!raw)
        return;
    std::visit(Overloaded{
                   [&](int ProfileSettings::*field) {
                       if (const auto n = parseIniInteger(*raw))
                           settings.*field = *n;
                   },
                   [&](bool ProfileSettings::*field) {
                       if (const auto n = parseIniInteger(*raw))
                           settings.*field = *n != 0;
                   },
                   [&](std::string ProfileSettings::*field) { settings.*field = *raw; },
                   [&](ColourValue ProfileSettings::*field) {
                       if (const auto c = ColourText::parse(*raw))
                           settings.*field = *c;
                   },
               },
               key.field);
}

// The counterpart of readKey: booleans are written as 1 or 0, numbers in decimal, and colours
// through ColourText::format.
std::string valueText(const Key& key, const ProfileSettings& settings)
{
    return std::visit(Overloaded{
                          [&](int ProfileSettings::*field) { return std::to_string(settings.*field); },
                          [&](bool ProfileSettings::*field) { return std::string(settings.*field ? "1" : "0"); },
                          [&](std::string ProfileSettings::*field) { return settings.*field; },
                          [&](ColourValue ProfileSettings::*field) { return ColourText::format(settings.*field); },
                      },
                      key.field);
}

FileResult unableToWrite(const std::filesystem::path& iniFile)
{
    return FileResult::failure("Unable to write to " + pathText(iniFile));
}

}  // namespace

bool isMale(const ProfileSettings& settings)
{
    // Exact, case-sensitive comparison, so "Muz" or an empty text counts as a woman.
    return settings.PohlaviUzivatele == "muz";
}

ProfileSettings standardValues(const ProfileSettings& current)
{
    // Starts from the member initialisers, so every field not copied below returns to its creation
    // default, including the texts and the birth date.
    ProfileSettings proposed;
    proposed.Auticko = true;
    proposed.LevaPozice = current.LevaPozice;
    proposed.HorniPozice = current.HorniPozice;
    proposed.Hlasitost = current.Hlasitost;
    return proposed;
}

LoadedSettings loadSettings(const std::filesystem::path& iniFile)
{
    LoadedSettings loaded;
    // A link planted in its place is no settings file of the profile.
    loaded.fileFound = io::isPlainFile(iniFile);
    if (!loaded.fileFound)
        return loaded;
    std::string bytes;
    // A failed read returns with fileFound still true and every value at its default.
    if (!readWholeFile(iniFile, bytes).ok)
        return loaded;
    const IniFile ini = IniFile::parse(bytes);
    // Each key is read into the defaults already in loaded.values, so a missing key simply keeps
    // its default.
    for (const Key& key : Keys)
        readKey(ini, key, loaded.values);
    return loaded;
}

FileResult saveSettings(const std::filesystem::path& iniFile, const ProfileSettings& settings)
{
    std::string bytes;
    // A link in its place is replaced, never read: its target is not ours.
    if (io::isPlainFile(iniFile) && !readWholeFile(iniFile, bytes).ok) {
        // Writing without the old content would silently drop whatever else
        // the file holds.
        return unableToWrite(iniFile);
    }
    // When the path is missing or is not a plain file, bytes is empty, and the file is built fresh
    // in Keys order.
    IniFile ini = IniFile::parse(bytes);
    for (const Key& key : Keys)
        ini.writeString(key.section, key.name, valueText(key, settings));
    // Every key is written on each save, even the ones equal to their defaults.
    if (!writePrivateFileAtomically(iniFile, ini.bytes()).ok)
        return unableToWrite(iniFile);
    return FileResult::success();
}

FileResult writeCreationDefaults(const std::filesystem::path& iniFile)
{
    // A default-constructed ProfileSettings holds the creation defaults. If a file is already
    // there, its own keys are overwritten and its other content kept.
    return saveSettings(iniFile, ProfileSettings{});
}

}  // namespace tarak::profiles
