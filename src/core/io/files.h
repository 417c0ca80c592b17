#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tarak::io {

/// Reads a whole file as bytes; nothing when it cannot be opened or read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Reads a whole file as bytes; returns 0, or the errno of the failed open or
/// read (a folder in the file's place fails with EISDIR).
int readFileErrno(const std::filesystem::path& path, std::string& bytes);

/// Replaces `path` by `bytes` atomically: a temporary file in the same folder
/// ("<name>.tarak-XXXXXX"), synced, renamed over the target, and the folder
/// synced. On failure the previous file stays and `error` (when given) holds
/// the system's reason.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

/// The replacement behind writeFileAtomically, with the errno of a failure
/// (0 on success). `mode` forces the new file's permissions.
int replaceFile(const std::filesystem::path& path, std::string_view bytes, std::optional<unsigned> mode = std::nullopt);

/// True when `path` names an existing regular file (following symbolic links).
bool isFile(const std::filesystem::path& path);

/// True when `path` itself is a regular file: a symbolic link is not one.
bool isPlainFile(const std::filesystem::path& path);

/// Opens a file of a user's own folder: a symbolic link in its place is
/// refused (ELOOP) and so is anything but a regular file (EISDIR for a
/// folder, EINVAL for a device, pipe or socket), without blocking on a pipe.
/// `flags` are open(2) flags; a created file gets `mode`. Returns the
/// descriptor, or -errno.
int openRegular(const std::filesystem::path& path, int flags, unsigned mode = 0600);

/// Reads a whole file opened with openRegular; returns 0 or the errno.
int readRegularFile(const std::filesystem::path& path, std::string& bytes);

/// Writes all of `bytes` to `fd`; returns 0 or the errno of the failed write.
int writeAll(int fd, std::string_view bytes);

/// Makes a rename or a new name in `folder` durable (fsync of the folder);
/// returns 0 or the errno.
int syncFolder(const std::filesystem::path& folder);

/// Removes what a killed writer of `writeFileAtomically` or of the private
/// files left in `folder`: "<name>.tarak-XXXXXX" beside each of `names`, unless a
/// writer still holds it. Returns how many were removed.
int removeStaleTemporaries(const std::filesystem::path& folder, std::initializer_list<std::string_view> names);

/// Creates a new "<name>.tarak-XXXXXX" temporary beside `target` with `mode` (less
/// the umask), locked against removeStaleTemporaries while it is open; `temp`
/// receives its path. Returns the descriptor, or -errno.
int createTemporaryBeside(const std::filesystem::path& target, std::string& temp, unsigned mode = 0600);

}  // namespace tarak::io
