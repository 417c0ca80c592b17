#pragma once

#include <QString>

namespace tarak::ui {

/// The flat Office XP look of menus (Tahoma, a light frame, the selection in
/// the system's highlight colour), as a style sheet for a QMenu.
QString xpMenuStyle();

/// The flat Office XP look of push buttons: a thin frame, light blue under
/// the pointer. A style sheet for a window, its buttons take it.
QString xpButtonStyle();

}  // namespace tarak::ui
