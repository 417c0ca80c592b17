/*
 * Builds two fixed style sheets for the flat look that the main window turns on and off: one for
 * menus and one for push buttons. Each call returns the same text. The button sheet gives the
 * hover, pressed, focus and disabled states their own frame or background, and the menu sheet
 * takes its selection colours from the palette.
 */
#include "app/xp_style.h"

namespace tarak::ui {

QString xpMenuStyle()
{
    return QStringLiteral(
        "QMenu { font-family: Tahoma, 'DejaVu Sans'; background: #ffffff; border: 1px solid #8a8a96; }"
        "QMenu::item { padding: 4px 24px 4px 28px; }"
        "QMenu::item:selected { background: palette(highlight); color: palette(highlighted-text); }"
        "QMenu::separator { height: 1px; background: #c0c0c8; margin: 3px 4px; }");
}

QString xpButtonStyle()
{
    return QStringLiteral(
        "QPushButton { font-family: Tahoma, 'DejaVu Sans'; background: #fcfcfe; color: #000000;"
        " border: 1px solid #7f9db9; padding: 3px 10px; min-height: 15px; }"
        "QPushButton:default { border: 1px solid #316ac5; }"
        "QPushButton:hover { background: #c1d2ee; border: 1px solid #316ac5; }"
        "QPushButton:pressed { background: #98b5e2; border: 1px solid #316ac5; }"
        "QPushButton:focus { border: 1px solid #316ac5; }"
        "QPushButton:disabled { color: #a0a0a0; border: 1px solid #c0c0c8; }");
}

}  // namespace tarak::ui
