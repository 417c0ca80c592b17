#pragma once

#include <string>
#include <vector>

namespace tarak::console {

/// `tarak --console`: the chat on standard input and output (UTF-8), with the
/// same program folder, profiles, files and session as the window. Messages
/// go to standard error as "caption: text". Returns the exit status.
int runConsole(const std::vector<std::string>& args);

}  // namespace tarak::console
