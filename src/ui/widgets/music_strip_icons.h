#pragma once

#include <QIcon>

namespace tarak::ui {

/// The player's button pictures, drawn rather than shipped as image files.
QIcon playIcon();
QIcon stopIcon();
QIcon openIcon();

}  // namespace tarak::ui
