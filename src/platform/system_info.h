#pragma once

#include <string>

namespace tarak::platform {

/// What the system is, for the author: the distribution's name, two blanks,
/// "Build " and the kernel release ("Debian GNU/Linux 12 (bookworm)  Build
/// 6.1.0-18-amd64"). UTF-8.
std::string systemDescription();

}  // namespace tarak::platform
