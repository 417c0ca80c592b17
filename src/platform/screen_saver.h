#pragma once

#include <cstdint>
#include <optional>

namespace tarak::platform {

/// Keeps the screen saver away through org.freedesktop.ScreenSaver on the
/// session bus; where no service answers nothing happens.
class ScreenSaverInhibitor {
public:
    ~ScreenSaverInhibitor();
    void inhibit(bool on);
    bool active() const { return m_cookie.has_value(); }

private:
    std::optional<std::uint32_t> m_cookie;
};

}  // namespace tarak::platform
