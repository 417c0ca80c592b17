#pragma once

// Files of a profile hold private conversations and passwords: every folder is
// created for its owner only (0700) and every file is written 0600.

#include <filesystem>
#include <string>
#include <string_view>

namespace tarak::profiles {

/// Outcome of a file operation. `error` is a Windows-1250 text for the
/// application's general error box and is only meaningful when !ok.
struct FileResult {
    bool ok = true;
    std::string error;

    static FileResult success() { return {}; }
    static FileResult failure(std::string error) { return {false, std::move(error)}; }
};

/// Creates one folder with mode 0700. An existing folder counts as success;
/// `withParents` also creates missing parent folders, each 0700.
bool createPrivateFolder(const std::filesystem::path& folder, bool withParents = false);

/// Replaces `file` by `bytes`: a 0600 temporary file in the same folder is
/// written, synced and renamed over the target, and the folder is synced, so a
/// crash or a power cut leaves either the previous file or the new one, never
/// a half-written one. A link in the target's place is replaced, not followed.
FileResult writePrivateFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Reads the whole file. A missing file is an error like any other; callers
/// that treat absence specially check it first. A symbolic link or anything
/// but a regular file in its place is refused, so a link planted in a
/// profile folder never makes tarak read another file.
FileResult readWholeFile(const std::filesystem::path& file, std::string& bytes);

/// The system's reason for `errnoValue`, with the path, as a Windows-1250 text.
std::string systemErrorText(const std::filesystem::path& file, int errnoValue);

/// A path as Windows-1250 text for messages (characters the code page lacks become "?").
std::string pathText(const std::filesystem::path& path);

}  // namespace tarak::profiles
