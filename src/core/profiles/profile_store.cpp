/*
 * Keeps the in-memory profile list in step with the list file and the per-profile folders under
 * the data root. Until load runs, m_entries is empty and the index-based calls find no profile.
 * addProfile checks for duplicates against the file as it stands on disk and appends to it, while
 * deleteProfile rewrites the file from m_entries. Listed names that fail the name rules get no
 * path from profileFolder, so their folders are neither swept, ensured nor deleted.
 */
#include "profiles/profile_store.h"

#include "io/files.h"
#include "profiles/password_codec.h"
#include "profiles/profile_settings.h"
#include "profiles/smaz_dir.h"

namespace tarak::profiles {

namespace fs = std::filesystem;

ProfileStore::ProfileStore(fs::path dataRoot)
    : m_dataRoot(std::move(dataRoot))
{
}

std::optional<fs::path> ProfileStore::profileFolder(std::string_view name) const
{
    if (!isValidProfileName(name))
        return std::nullopt;
    return m_dataRoot / profileFolderName(name);
}

std::optional<fs::path> ProfileStore::ensureProfileFolder(std::string_view name) const
{
    auto folder = profileFolder(name);
    // createPrivateFolder is reached only for a name that passed the name rules.
    if (!folder || !createPrivateFolder(*folder))
        return std::nullopt;
    return folder;
}

FileResult ProfileStore::load()
{
    m_entries.clear();
    std::error_code ec;
    // An error while checking counts as a missing root, and the attempt to create the root is made
    // anyway.
    if (!fs::exists(m_dataRoot, ec)) {
        // A fresh account may lack ~/.local/share as well.
        createPrivateFolder(m_dataRoot, true);
        return FileResult::success();
    }
    FileResult read;
    // symlink_status makes a dangling link count as present, so the read is attempted and its
    // error is returned.
    if (fs::exists(fs::symlink_status(listPath(), ec))) {
        std::string bytes;
        read = readWholeFile(listPath(), bytes);
        if (read.ok)
            m_entries = parseProfileList(bytes);
    }
    // Runs after the list is read, so every listed profile's folder is swept as well. After a
    // failed read only the data root is swept.
    removeStaleTemporaries();
    return read;
}

void ProfileStore::removeStaleTemporaries() const
{
    // A writer killed between creating its temporary and renaming it leaves
    // the temporary behind, and the one of profily.txt holds the scrambled
    // passwords.
    io::removeStaleTemporaries(m_dataRoot, {ProfileListFileName});
    for (const auto& entry : m_entries)
        if (const auto folder = profileFolder(entry.name))
            io::removeStaleTemporaries(*folder, {SettingsFileName});
}

bool ProfileStore::checkPassword(std::size_t index, std::string_view typed) const
{
    return signIn(index, typed).has_value();
}

std::optional<std::string> ProfileStore::signIn(std::size_t index, std::string_view typed) const
{
    if (index >= m_entries.size())
        return std::nullopt;
    const ProfileEntry& entry = m_entries[index];
    // The stored text is decoded with the entry's name as key and compared byte for byte with what
    // was typed.
    std::string plain = PasswordCodec::Decode(entry.scrambled, entry.name);
    if (plain != typed)
        return std::nullopt;
    return plain;
}

// Reads the file afresh rather than using m_entries, so the current file contents decide. A failed
// read is reported through readResult, and the caller then stops.
bool ProfileStore::nameExistsOnDisk(std::string_view name, FileResult& readResult) const
{
    std::error_code ec;
    if (!fs::exists(listPath(), ec))
        return false;
    std::string bytes;
    readResult = readWholeFile(listPath(), bytes);
    for (const ProfileEntry& entry : parseProfileList(bytes)) {
        if (entry.name == name)
            return true;
    }
    return false;
}

AddProfileResult ProfileStore::addProfile(std::string_view name, std::string_view password)
{
    AddProfileResult result;
    result.refusal = checkNewProfile(name, password);
    if (result.refusal != ProfileRefusal::None)
        return result;
    if (nameExistsOnDisk(name, result.file)) {
        result.refusal = ProfileRefusal::NameExists;
        return result;
    }
    // A list file that exists but cannot be read stops the add, because a duplicate name could not
    // be ruled out.
    if (!result.file.ok)
        return result;
    if (!isStorablePassword(password, name)) {
        result.refusal = ProfileRefusal::PasswordNotStorable;
        return result;
    }

    const ProfileEntry entry{std::string(name), PasswordCodec::Encode(password, name)};
    // Creates the data root and its parents, since the list file lives inside it. The result is
    // not checked; a missing root shows up as a failed write below.
    createPrivateFolder(m_dataRoot, true);
    std::string bytes;
    std::error_code ec;
    if (fs::exists(listPath(), ec)) {
        result.file = readWholeFile(listPath(), bytes);
        if (!result.file.ok)
            return result;
    }
    // Readers stop at byte 26, and a last line without its end would swallow
    // the new one; either way the new profile would not be seen.
    if (const auto eof = bytes.find('\x1A'); eof != std::string::npos)
        bytes.resize(eof);
    // For example, an existing "Eva**x" with no line ending becomes "Eva**x\r\n" before the new
    // line is appended.
    if (!bytes.empty() && bytes.back() != '\n')
        bytes += "\r\n";
    bytes += profileListLine(entry);
    result.file = writePrivateFileAtomically(listPath(), bytes);
    if (!result.file.ok)
        return result;

    // The name already passed checkNewProfile, so no profileFolder check is needed here.
    const fs::path folder = m_dataRoot / profileFolderName(name);
    createPrivateFolder(folder);
    // The entry joins m_entries once the list write has succeeded, even if the folder or settings
    // file fails afterwards. result.file then carries that later failure.
    m_entries.push_back(entry);
    result.file = writeCreationDefaults(folder / SettingsFileName);
    return result;
}

DeleteProfileResult ProfileStore::deleteProfile(std::size_t index, std::string_view typed,
                                                const std::function<void()>& afterEntry)
{
    if (index >= m_entries.size())
        return {DeleteStatus::NoSuchProfile, {}};
    if (!checkPassword(index, typed))
        return {DeleteStatus::WrongPassword, {}};

    // Copied before the erase, because a reference into m_entries would dangle after it.
    const ProfileEntry entry = m_entries[index];
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    if (const auto folder = profileFolder(entry.name)) {
        std::error_code ec;
        // symlink_status makes a link in the folder's place count as present too. SmazDir then
        // removes the link itself.
        if (fs::exists(fs::symlink_status(*folder, ec)))
            SmazDir(*folder, m_dataRoot, afterEntry);
    }
    // Rebuilt from m_entries whether or not the folder was removed completely. On failure the
    // entry is already gone from memory.
    const FileResult written = writePrivateFileAtomically(listPath(), serialiseProfileList(m_entries));
    if (!written.ok)
        return {DeleteStatus::WriteFailed, written.error};
    return {DeleteStatus::Deleted, {}};
}

}  // namespace tarak::profiles
