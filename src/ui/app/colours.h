#pragma once

#include "profiles/colour_text.h"

#include <QColor>

namespace tarak::ui {

/// The screen colour of a settings colour value; system colours follow the
/// desktop's palette.
QColor toQColor(profiles::ColourValue value);

}  // namespace tarak::ui
