/*
 * Provides the profile code's private folders and files: folders are made with mode 0700, files
 * are replaced through io::replaceFile with mode 0600 and read through io::readRegularFile, and
 * failures become Windows-1250 messages of path and system reason.
 */
#include "profiles/private_files.h"

#include "io/files.h"
#include "text/cp1250.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

namespace tarak::profiles {

std::string pathText(const std::filesystem::path& path)
{
    return text::fromUtf8Lossy(path.native());
}

std::string systemErrorText(const std::filesystem::path& file, int errnoValue)
{
    return pathText(file) + ": " + text::fromUtf8Lossy(std::system_category().message(errnoValue));
}

bool createPrivateFolder(const std::filesystem::path& folder, bool withParents)
{
    if (folder.empty())
        return false;
    if (::mkdir(folder.c_str(), 0700) == 0)
        return true;
    // An existing name counts only when it is a folder (following a link); a file there fails.
    if (errno == EEXIST) {
        std::error_code ec;
        return std::filesystem::is_directory(folder, ec);
    }
    if (errno != ENOENT || !withParents)
        return false;
    const auto parent = folder.lexically_normal().parent_path();
    // Recurses towards the root; a path whose parent is empty or itself stops the climb.
    if (parent.empty() || parent == folder || !createPrivateFolder(parent, true))
        return false;
    // EEXIST on the retry counts as success, as when another process created the folder meanwhile.
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

FileResult writePrivateFileAtomically(const std::filesystem::path& file, std::string_view bytes)
{
    // 0600 from its creation, so the content is never readable by others.
    if (const int failure = io::replaceFile(file, bytes, 0600))
        return FileResult::failure(systemErrorText(file, failure));
    return FileResult::success();
}

FileResult readWholeFile(const std::filesystem::path& file, std::string& bytes)
{
    if (const int error = io::readRegularFile(file, bytes))
        return FileResult::failure(systemErrorText(file, error));
    return FileResult::success();
}

}  // namespace tarak::profiles
