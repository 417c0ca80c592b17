#pragma once

#include "profiles/private_files.h"
#include "profiles/profile_list.h"
#include "profiles/profile_name.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarak::profiles {

struct AddProfileResult {
    ProfileRefusal refusal = ProfileRefusal::None;  ///< set when nothing was written
    FileResult file;                                ///< a write that failed after the checks passed

    bool added() const { return refusal == ProfileRefusal::None && file.ok; }
};

enum class DeleteStatus { Deleted, NoSuchProfile, WrongPassword, WriteFailed };

struct DeleteProfileResult {
    DeleteStatus status = DeleteStatus::Deleted;
    std::string error;  ///< Windows-1250, for WriteFailed
};

/// The profiles of one user account under its DataRoot: profily.txt, held in
/// memory in file order, and one folder per profile. Indices are positions in
/// entries(); the login list shows the names in the same order.
class ProfileStore {
public:
    explicit ProfileStore(std::filesystem::path dataRoot);

    const std::filesystem::path& dataRoot() const { return m_dataRoot; }
    std::filesystem::path listPath() const { return m_dataRoot / ProfileListFileName; }

    /// DataRoot + "/" + name, or nothing for a name that is not a valid
    /// folder name (such a profile, read from a hand-edited file, is listed but
    /// its folder is never created, opened or deleted).
    std::optional<std::filesystem::path> profileFolder(std::string_view name) const;

    /// Creates the profile's folder (0700) when it is missing; the folder, or
    /// nothing when the name is not valid or the folder cannot be made.
    std::optional<std::filesystem::path> ensureProfileFolder(std::string_view name) const;

    /// Creates the DataRoot (0700, with its missing parents) when it does not
    /// exist, then reads profily.txt when present. A read error leaves the list
    /// empty and is returned. Temporaries that a killed writer left beside
    /// profily.txt and the profiles' tarak.ini are removed.
    FileResult load();

    const ProfileList& entries() const { return m_entries; }
    std::size_t size() const { return m_entries.size(); }

    /// Exact, case-sensitive comparison of the typed text with the unscrambled
    /// password; false for an index that names no profile.
    bool checkPassword(std::size_t index, std::string_view typed) const;

    /// The KeyText of a sign-in: the unscrambled password when `typed` matches it.
    std::optional<std::string> signIn(std::size_t index, std::string_view typed) const;

    /// Checks the new profile (the dialog's checks, the names on disk, whether
    /// the password can be stored), then appends its line to profily.txt,
    /// creates its folder, adds it to the list and writes its tarak.ini with the
    /// creation defaults. A refusal writes nothing; a failed write stops there.
    AddProfileResult addProfile(std::string_view name, std::string_view password);

    /// After a successful password check: removes the entry, deletes its folder
    /// tree when the folder exists and rewrites profily.txt (whether or not the
    /// folder went completely). `afterEntry` is handed to SmazDir.
    DeleteProfileResult deleteProfile(std::size_t index, std::string_view typed,
                                      const std::function<void()>& afterEntry = {});

private:
    void removeStaleTemporaries() const;
    bool nameExistsOnDisk(std::string_view name, FileResult& readResult) const;

    std::filesystem::path m_dataRoot;
    ProfileList m_entries;
};

}  // namespace tarak::profiles
