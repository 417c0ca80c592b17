#pragma once

#include <string>
#include <vector>

namespace tarak::program {

/// What the command line asks of tarak.
struct CommandLine {
    enum class Action {
        Run,     ///< start the window or the console chat
        Help,    ///< print the usage and end
        Version, ///< print the version and end
        Refuse,  ///< an unknown option or a missing value: `error` says which
    };
    Action action = Action::Run;
    bool console = false;  ///< --console: the chat in the terminal
    std::string error;     ///< UTF-8, Czech
};

/// Reads the arguments after the program name. Options are whole arguments
/// compared exactly; every option tarak does not know is refused (before
/// anything touches the disk), while plain words are left alone.
CommandLine parseCommandLine(const std::vector<std::string>& args);

/// The usage printed by --help (UTF-8), made from the table of options.
std::string usageText();

}  // namespace tarak::program
