#pragma once

#include <string>

namespace tarak::platform {

/// The distribution's own name, PRETTY_NAME of os-release ("Debian GNU/Linux
/// 12 (bookworm)"); empty when the system has no os-release. UTF-8.
std::string osPrettyName();

/// The release of the running kernel ("6.1.0-18-amd64"); empty when unknown.
std::string kernelRelease();

/// What the system is, for the author: the distribution's name, two blanks,
/// "Build " and the kernel release ("Debian GNU/Linux 12 (bookworm)  Build
/// 6.1.0-18-amd64"). UTF-8.
std::string systemDescription();

}  // namespace tarak::platform
