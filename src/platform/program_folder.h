#pragma once

#include <filesystem>

namespace tarak::platform {

/// The folder of the running executable, where slovnik.trx, vtipy.txt and
/// zvuky/ live; $TARAK_PROGRAM_DIR names another one (tests, portable use).
std::filesystem::path programFolder();

}  // namespace tarak::platform
