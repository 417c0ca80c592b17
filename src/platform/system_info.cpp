/*
 * Describes the system from the PRETTY_NAME line of os-release and the kernel release reported by
 * uname.
 */
#include "platform/system_info.h"

#include <fstream>
#include <sys/utsname.h>

namespace tarak::platform {

std::string osPrettyName()
{
    // The first file that holds a PRETTY_NAME line wins; a missing file simply yields no lines.
    for (const char* file : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            if (!line.starts_with("PRETTY_NAME="))
                continue;
            // 12 is the length of "PRETTY_NAME=". One pair of matching quotes is then stripped, so
            // "Debian" in quotes becomes Debian.
            std::string value = line.substr(12);
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

std::string kernelRelease()
{
    utsname names{};
    return ::uname(&names) == 0 ? names.release : "";
}

std::string systemDescription()
{
    return osPrettyName() + "  Build " + kernelRelease();
}

}  // namespace tarak::platform
