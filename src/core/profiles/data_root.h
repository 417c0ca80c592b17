#pragma once

// Where the profiles of the current user account live: the freedesktop data
// folder ($XDG_DATA_HOME, by default ~/.local/share) followed by "Tarak".

#include <filesystem>
#include <string>

namespace tarak::profiles {

/// The parts of the process environment that decide the data folder, so that
/// tests need not change the real environment.
struct DataDirEnvironment {
    std::string xdgDataHome;  ///< $XDG_DATA_HOME; ignored unless it is an absolute path
    std::string home;         ///< the home folder; empty when unknown

    /// Taken from the running process: $XDG_DATA_HOME, and $HOME or else the
    /// home folder of the account database.
    static DataDirEnvironment fromProcess();
};

/// The user's application-data folder: $XDG_DATA_HOME when absolute, else
/// home + "/.local/share"; empty when neither is known.
std::filesystem::path GetSpecialDir(const DataDirEnvironment& env);

/// The application-data folder + "/Tarak". An unknown data folder leaves "/Tarak"
/// at the root, which is what an unavailable application-data folder gives.
std::filesystem::path DataRoot(const DataDirEnvironment& env);

}  // namespace tarak::profiles
