#pragma once

#include <Qt>

namespace tarak::ui {

/// The frame of the fixed dialogs: a caption with its system menu and close
/// button, no minimise or maximise button. Without CustomizeWindowHint the
/// window manager adds those regardless of the size being fixed.
inline constexpr Qt::WindowFlags kFixedDialogFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

}  // namespace tarak::ui
