#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarak::io {

/// Reads a whole file as bytes; nothing when it cannot be opened or read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Reads a whole file as bytes; returns 0, or the errno of the failed open or
/// read (a folder in the file's place fails with EISDIR).
int readFileErrno(const std::filesystem::path& path, std::string& bytes);

/// Replaces `path` by `bytes` atomically: a temporary file in the same folder,
/// flushed, then renamed over the target. On failure the previous file stays
/// and `error` (when given) holds the system's reason.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

/// True when `path` names an existing regular file (following symbolic links).
bool isFile(const std::filesystem::path& path);

}  // namespace tarak::io
