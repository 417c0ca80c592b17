/*
 * Sets Num Lock, Caps Lock or Scroll Lock on the X display through XKB, opening a connection of
 * its own for each call.
 */
#include "platform/lock_keys.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <cstdlib>

namespace tarak::platform {

namespace {

/// The modifier bit that a lock key sets, found by its key symbol.
unsigned int lockMask(Display* display, KeySym sym)
{
    if (sym == XK_Caps_Lock)
        return LockMask;
    const KeyCode code = XKeysymToKeycode(display, sym);
    unsigned int mask = 0;
    if (XModifierKeymap* map = XGetModifierMapping(display)) {
        // Scans the eight modifier rows, and the row holding the key's code gives the bit: row 4
        // gives 1 << 4 = 16. A symbol with no key leaves code 0, so the mask stays 0.
        for (int m = 0; m < 8; ++m)
            for (int k = 0; k < map->max_keypermod; ++k)
                if (code && map->modifiermap[m * map->max_keypermod + k] == code)
                    mask = 1u << m;
        XFreeModifiermap(map);
    }
    return mask;
}

}  // namespace

void setLockKey(engine::LockKey key, bool on)
{
    // Without an X display the call does nothing.
    if (!std::getenv("DISPLAY"))
        return;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    switch (key) {
    case engine::LockKey::NumLock:
    case engine::LockKey::CapsLock: {
        const unsigned int mask = lockMask(display, key == engine::LockKey::NumLock ? XK_Num_Lock : XK_Caps_Lock);
        if (mask)
            XkbLockModifiers(display, XkbUseCoreKbd, mask, on ? mask : 0);
        break;
    }
    case engine::LockKey::ScrollLock: {
        // Scroll Lock rarely drives a modifier; its light is named.
        const Atom light = XInternAtom(display, "Scroll Lock", False);
        XkbSetNamedIndicator(display, light, True, on ? True : False, False, nullptr);
        break;
    }
    }
    // Flushed so the request is sent before the connection closes.
    XFlush(display);
    XCloseDisplay(display);
}

}  // namespace tarak::platform
