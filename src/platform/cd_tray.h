#pragma once

#include <filesystem>
#include <vector>

namespace tarak::platform {

/// The CD drives to try, in order: /dev/cdrom, then /dev/sr0.
std::vector<std::filesystem::path> cdDevices();

/// Opens / closes the tray of the first CD drive that can be opened. Throws
/// tarak::Error with the system's reason when none can.
void ejectTray(const std::vector<std::filesystem::path>& devices = cdDevices());
void closeTray(const std::vector<std::filesystem::path>& devices = cdDevices());

}  // namespace tarak::platform
