/*
 * The folder is TARAK_PROGRAM_DIR when it is set and non-empty, otherwise the parent of
 * /proc/self/exe with the link resolved, or the current directory when that link cannot be read.
 */
#include "platform/program_folder.h"

#include <cstdlib>
#include <system_error>

namespace tarak::platform {

std::filesystem::path programFolder()
{
    if (const char* folder = std::getenv("TARAK_PROGRAM_DIR"); folder && *folder)
        return folder;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace tarak::platform
