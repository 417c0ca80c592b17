#pragma once

#include <filesystem>
#include <functional>

namespace tarak::profiles {

/// Deletes the folder tree `folder`, quietly: failures of single deletions are
/// ignored and the rest goes on. Entries whose names begin with "." are left,
/// and with them the folders that hold them. Symbolic links are removed
/// themselves, never followed. Nothing happens unless `folder` lies strictly
/// inside `boundary` (the DataRoot). `afterEntry`, when given, runs after every
/// entry so that a window can stay responsive during a long deletion.
void SmazDir(const std::filesystem::path& folder, const std::filesystem::path& boundary,
             const std::function<void()>& afterEntry = {});

/// True when `path` names something strictly inside `boundary`, judged on the
/// real location of its parent folder (links on the way are resolved).
bool liesInside(const std::filesystem::path& path, const std::filesystem::path& boundary);

}  // namespace tarak::profiles
