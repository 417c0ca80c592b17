#pragma once

#include <QString>

namespace kartot {

/// The cause of a failed system call as a Czech phrase for the user ("na disku
/// není místo"), whatever the locale of the process: the program speaks Czech.
QString systemReason(int errnoValue);

}  // namespace kartot
