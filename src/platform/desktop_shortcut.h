#pragma once

#include <filesystem>

namespace tarak::platform {

/// The user's desktop folder: `xdg-user-dir DESKTOP`, else ~/Desktop.
std::filesystem::path desktopFolder();

/// Tarak.desktop on the desktop, starting `executable` in its own folder.
/// Failures are silent, as for a shortcut the user can make again.
void CreateDesktopShortcut(const std::filesystem::path& executable,
    const std::filesystem::path& desktop = desktopFolder());
void DeleteDesktopShortcut(const std::filesystem::path& desktop = desktopFolder());
bool DesktopShortcutExists(const std::filesystem::path& desktop = desktopFolder());

}  // namespace tarak::platform
