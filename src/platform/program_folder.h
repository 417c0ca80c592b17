#pragma once

#include <filesystem>

namespace tarak::platform {

/// The folder of the running executable, where slovnik.trx, vtipy.txt and
/// zvuky/ live; $TARAK_PROGRAM_DIR names another one (tests, portable use).
/// The executable's real location counts, links resolved: started as
/// <prefix>/bin/tarak, a link, the folder is <prefix>/lib/tarak.
std::filesystem::path programFolder();

}  // namespace tarak::platform
