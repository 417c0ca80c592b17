#pragma once

namespace tarak::platform {

/// Whether the machine has a network address other than loopback and
/// link-local ones (an address a server could be reached from).
bool hasNetworkAddress();

}  // namespace tarak::platform
