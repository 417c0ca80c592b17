#pragma once

// The report of a file that could not be opened: a Czech text for the error
// box, chosen by the run-time input/output result code of the failed open.

#include <optional>
#include <string>
#include <string_view>

namespace tarak::app {

/// Run-time input/output result codes that the report knows by name.
namespace IoResult {
inline constexpr int Ok = 0;
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int FileNotOpen = 103;
}  // namespace IoResult

struct FileErrorReport {
    std::string caption;  ///< Windows-1250: always "Chyba"
    std::string text;     ///< Windows-1250; empty for a code without a text
};

/// What the error box shows for `code` and the file's name (Windows-1250);
/// nothing for code 0, when no box is shown. Shown with the stop icon and OK.
std::optional<FileErrorReport> Chyba(int code, std::string_view fileName);

/// The run-time result code of a failed open from the system's errno.
/// `creating` says the open may create the file: a missing entry is then a
/// missing folder on the way, as a create in a missing folder reports it.
int ioResultFromErrno(int errnoValue, bool creating);

}  // namespace tarak::app
