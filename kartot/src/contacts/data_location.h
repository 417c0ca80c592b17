#pragma once

#include <QString>

#include <functional>

namespace kartot {

/// Where the address book keeps data.txt. Beside the program whenever the
/// program's folder can be written there (a run from the build folder or a
/// user's own copy, or a data.txt there that the user may write); otherwise,
/// as in an installed program folder that belongs to root, in the user's data
/// folder: $XDG_DATA_HOME/Tarak/kartot/data.txt (~/.local/share/... when the
/// variable is unset), whose folders are created private (0700).
/// Throws FileError when that folder cannot be created.
QString dataFileLocation(const QString& programFolder, const std::function<QByteArray(const char*)>& environment);

}  // namespace kartot
