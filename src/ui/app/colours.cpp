/*
 * Turns a stored colour into a QColor. Plain values are built from their red, green and blue
 * parts; system colours are looked up by their low byte in the application's current palette.
 */
#include "app/colours.h"

#include <QApplication>
#include <QPalette>

namespace tarak::ui {

QColor toQColor(profiles::ColourValue value)
{
    if (!profiles::isSystemColour(value))
        return QColor(profiles::redOf(value), profiles::greenOf(value), profiles::blueOf(value));
    // The desktop's colours by their classic indices.
    const QPalette palette = QApplication::palette();
    // Only the low byte picks the role. The palette is read on each call, so the colours follow
    // the current theme, and any index not listed falls back to the window-text colour.
    switch (value & 0xFF) {
    case 1: return palette.color(QPalette::Window);             // desktop
    case 5: return palette.color(QPalette::Base);               // window
    case 8: return palette.color(QPalette::Text);               // window text
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);            // button face
    case 16: return palette.color(QPalette::Dark);              // button shadow
    case 17: return palette.color(QPalette::PlaceholderText);   // grey text
    case 18: return palette.color(QPalette::ButtonText);
    case 20: return palette.color(QPalette::Light);             // button highlight
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    default: return palette.color(QPalette::WindowText);
    }
}

}  // namespace tarak::ui
