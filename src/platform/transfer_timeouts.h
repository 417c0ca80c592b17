#pragma once

#include <chrono>

namespace tarak::platform {

/// How long a transfer may take: a server that stops sending, or one that
/// sends a byte a second, is given up.
struct TransferTimeouts {
    std::chrono::milliseconds idle{30'000};   ///< no bytes for this long
    std::chrono::milliseconds total{600'000}; ///< the whole transfer, a few MB even on a slow line
};

}  // namespace tarak::platform
