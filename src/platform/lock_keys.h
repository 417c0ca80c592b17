#pragma once

#include "engine/system_actions.h"

namespace tarak::platform {

/// Switches NumLock, CapsLock and ScrollLock (and their lights) on the X
/// display through XKB. Without an X display nothing happens.
void setLockKey(engine::LockKey key, bool on);

}  // namespace tarak::platform
