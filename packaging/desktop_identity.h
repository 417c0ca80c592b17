#pragma once

namespace tarak::desktop {

enum class Program { Tarak, Kartot };

/// Ties the program's windows to its desktop entry: the entry's id, by which
/// Wayland desktops match windows to it, and the entry's icon for every
/// window, taken from the installed icon theme, else from the copy built into
/// the program (the same picture). Call once the application object exists.
void applyDesktopIdentity(Program program);

}  // namespace tarak::desktop
