/*
 * Opens or closes a CD tray with the Linux CDROM ioctls, trying each given device node in turn.
 */
#include "platform/cd_tray.h"

#include "io/error.h"
#include "text/cp1250.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tarak::platform {

namespace {

void trayRequest(const std::vector<std::filesystem::path>& devices, unsigned long request)
{
    // Stays ENOENT only when the list is empty, so the message still gives a reason.
    int error = ENOENT;
    for (const auto& device : devices) {
        // O_NONBLOCK lets the drive open without a disc in it.
        const int fd = ::open(device.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            error = errno;
            continue;
        }
        const int result = ::ioctl(fd, request, 0);
        error = result == 0 ? 0 : errno;
        ::close(fd);
        if (result == 0)
            return;
        // The first drive that opens decides the outcome: a failing ioctl there ends the search
        // instead of moving on to the next path.
        break;
    }
    throw Error(text::fromUtf8Lossy(std::string("Mechaniku CD nelze ovládat: ") + std::strerror(error)));
}

}  // namespace

std::vector<std::filesystem::path> cdDevices() { return {"/dev/cdrom", "/dev/sr0"}; }

void ejectTray(const std::vector<std::filesystem::path>& devices) { trayRequest(devices, CDROMEJECT); }

void closeTray(const std::vector<std::filesystem::path>& devices) { trayRequest(devices, CDROMCLOSETRAY); }

}  // namespace tarak::platform
