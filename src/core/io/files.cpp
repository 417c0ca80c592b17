/*
 * Reads and replaces files with POSIX calls and reports failures as errno values. replaceFile
 * writes a locked temporary beside the target, named in the shape isTemporaryOf recognises, syncs
 * it, renames it over the target and syncs the folder. removeStaleTemporaries deletes such
 * temporaries only when it can take their lock, so a writer that is still running keeps its file.
 * The int functions return 0 or an errno. createTemporaryBeside and openRegular instead return a
 * descriptor or a negative errno.
 */
#include "io/files.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tarak::io {

namespace {

// A mark of our own, so that a user's "profily.txt.backup" is never taken
// for a temporary.
constexpr std::string_view kTemporaryMark = ".tarak-";
// A temporary is named target + kTemporaryMark + six letters from A-Z, a-z and 0-9.
constexpr std::size_t kRandomLetters = 6;

// For profily.txt, profily.txt.tarak-a1B2c3 matches, while a shorter suffix or one containing "_"
// does not.
bool isTemporaryOf(std::string_view file, std::string_view name)
{
    if (file.size() != name.size() + kTemporaryMark.size() + kRandomLetters || !file.starts_with(name)
        || file.substr(name.size(), kTemporaryMark.size()) != kTemporaryMark)
        return false;
    for (const char c : file.substr(name.size() + kTemporaryMark.size()))
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// Retries reads interrupted by EINTR. It returns 0 at end of file, or the errno, with whatever was
// already read left in bytes.
int readAll(int fd, std::string& bytes)
{
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            bytes.append(buffer, std::size_t(n));
        else if (n == 0)
            return 0;
        else if (errno != EINTR)
            return errno;
    }
}

std::filesystem::path folderOf(const std::filesystem::path& file)
{
    const auto parent = file.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec)
        bytes.reserve(static_cast<std::size_t>(size));
    char buffer[65536];
    // The last partial block makes read fail but still sets gcount, so it is appended; the next
    // pass reads nothing and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        return std::nullopt;
    return bytes;
}

int readFileErrno(const std::filesystem::path& path, std::string& bytes)
{
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = readAll(fd, bytes);
    ::close(fd);
    return error;
}

int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return 0;
}

int syncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

// Tries up to 100 random names. O_EXCL with O_NOFOLLOW never opens an existing file or link, and a
// taken name is simply retried.
int createTemporaryBeside(const std::filesystem::path& target, std::string& temp, unsigned mode)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[kRandomLetters];
        if (::getrandom(random, sizeof random, 0) != ssize_t(sizeof random))
            return -EIO;
        temp = target.native() + std::string(kTemporaryMark);
        for (const unsigned char r : random)
            temp += kLetters[r % (sizeof kLetters - 1)];
        const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode_t(mode));
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return -errno;
        // The lock tells removeStaleTemporaries that a writer still lives.
        ::flock(fd, LOCK_EX | LOCK_NB);
        return fd;
    }
    return -EEXIST;
}

int replaceFile(const std::filesystem::path& path, std::string_view bytes, std::optional<unsigned> mode)
{
    std::string temp;
    const int fd = createTemporaryBeside(path, temp, mode.value_or(0666));
    if (fd < 0)
        return -fd;
    struct stat old {};
    // Without a mode of its own a new file gets what the umask allows and a
    // replaced one keeps its permissions.
    if (!mode && ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
    int failure = writeAll(fd, bytes);
    if (failure == 0 && ::fsync(fd) != 0)
        failure = errno;
    // Renamed while still open and locked, so the start-up clean-up of a
    // concurrent process cannot take the temporary away in between.
    if (failure == 0 && ::rename(temp.c_str(), path.c_str()) != 0)
        failure = errno;
    // Only a failure before or at the rename leaves a temporary to delete; after a successful
    // rename its name no longer exists.
    if (failure != 0)
        ::unlink(temp.c_str());
    // A close error counts only when nothing failed before it.
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    // Syncing the folder makes the rename itself durable.
    if (failure == 0)
        failure = syncFolder(folderOf(path));
    return failure;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error)
{
    const int failure = replaceFile(path, bytes);
    if (failure != 0 && error)
        *error = path.string() + ": " + std::system_category().message(failure);
    return failure == 0;
}

bool isFile(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Unlike isFile, which follows symlinks, lstat makes a link to a regular file count as not plain.
bool isPlainFile(const std::filesystem::path& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Opening non-blocking keeps a FIFO from hanging the open before fstat rejects it; blocking mode
// is restored afterwards. O_NOFOLLOW makes a symlink fail. A directory gives -EISDIR and any other
// non-regular file gives -EINVAL.
int openRegular(const std::filesystem::path& path, int flags, unsigned mode)
{
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode_t(mode));
    if (fd < 0)
        return -errno;
    struct stat st {};
    int error = 0;
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (S_ISDIR(st.st_mode))
        error = EISDIR;
    else if (!S_ISREG(st.st_mode))
        error = EINVAL;
    if (error != 0) {
        ::close(fd);
        return -error;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int readRegularFile(const std::filesystem::path& path, std::string& bytes)
{
    bytes.clear();
    const int fd = openRegular(path, O_RDONLY);
    if (fd < 0)
        return -fd;
    const int error = readAll(fd, bytes);
    ::close(fd);
    // On a read error the caller gets no partial content.
    if (error != 0)
        bytes.clear();
    return error;
}

int removeStaleTemporaries(const std::filesystem::path& folder, std::initializer_list<std::string_view> names)
{
    int removed = 0;
    std::error_code ec;
    // An error opening or walking the folder ends the scan quietly, and the count so far is
    // returned.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().native();
        bool ours = false;
        for (const auto name : names)
            ours = ours || isTemporaryOf(file, name);
        if (!ours)
            continue;
        const int fd = openRegular(it->path(), O_RDONLY);
        if (fd < 0)
            continue;
        // The lock succeeds only when no live writer holds one, as createTemporaryBeside takes for
        // each temporary.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(it->path().c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

}  // namespace tarak::io
