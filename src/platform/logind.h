#pragma once

#include <optional>
#include <string>

namespace tarak::platform {

/// What the shut-down dialog offers.
enum class ShutdownChoice { PowerOff, Reboot, LogOut, Cancel };

/// Asks systemd-logind on the system bus to carry out the choice. Returns the
/// error text (UTF-8) when it refused or could not be reached; nothing for
/// success or Cancel.
std::optional<std::string> carryOutShutdown(ShutdownChoice choice);

}  // namespace tarak::platform
