#include "profiles/private_files.h"

#include "text/cp1250.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tarak::profiles {

namespace {

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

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
    if (errno == EEXIST) {
        std::error_code ec;
        return std::filesystem::is_directory(folder, ec);
    }
    if (errno != ENOENT || !withParents)
        return false;
    const auto parent = folder.lexically_normal().parent_path();
    if (parent.empty() || parent == folder || !createPrivateFolder(parent, true))
        return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

FileResult writePrivateFileAtomically(const std::filesystem::path& file, std::string_view bytes)
{
    std::string temp = file.native() + ".XXXXXX";
    // mkstemp creates the file 0600, so the content is never readable by others.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return FileResult::failure(systemErrorText(file, errno));
    int failure = 0;
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure == 0 && ::rename(temp.c_str(), file.c_str()) != 0)
        failure = errno;
    if (failure != 0) {
        ::unlink(temp.c_str());
        return FileResult::failure(systemErrorText(file, failure));
    }
    return FileResult::success();
}

FileResult readWholeFile(const std::filesystem::path& file, std::string& bytes)
{
    bytes.clear();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return FileResult::failure(systemErrorText(file, errno));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int failure = errno;
            ::close(fd);
            bytes.clear();
            return FileResult::failure(systemErrorText(file, failure));
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return FileResult::success();
}

}  // namespace tarak::profiles
