/*
 * Deletes a profile's folder tree, but only after checking that it lies strictly inside the data
 * root. liesInside resolves the real location of the parent and compares path components. SmazDir
 * then either removes a link found in the folder's place or walks the tree with removeTree.
 * removeTree lists each folder fully before deleting from it and leaves entries whose names start
 * with a dot.
 */
#include "profiles/smaz_dir.h"

#include <vector>

namespace tarak::profiles {

namespace fs = std::filesystem;

namespace {

fs::path withoutTrailingSeparator(const fs::path& path)
{
    fs::path normal = path.lexically_normal();
    // Strips a trailing separator. lexically_normal keeps "a/b/" with an empty filename, and
    // parent_path then gives "a/b". A root such as "/" is left unchanged.
    if (!normal.has_filename() && normal.has_parent_path() && normal != normal.root_path())
        normal = normal.parent_path();
    return normal;
}

void removeTree(const fs::path& folder, const std::function<void()>& afterEntry)
{
    std::error_code ec;
    // Collect first: deleting while a directory stream is open may skip entries.
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);

    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().native();
        // A dot entry stays behind and keeps its folder non-empty, so removing that folder fails
        // quietly.
        if (!name.empty() && name.front() != '.') {
            const auto status = entry.symlink_status(ec);
            if (!ec && fs::is_directory(status)) {
                removeTree(entry.path(), afterEntry);
            } else {
                fs::remove(entry.path(), ec);
            }
        }
        // Runs for every listed entry, whether it was removed or kept.
        if (afterEntry)
            afterEntry();
    }
    fs::remove(folder, ec);
}

}  // namespace

bool liesInside(const fs::path& path, const fs::path& boundary)
{
    std::error_code ec;
    const fs::path target = withoutTrailingSeparator(fs::absolute(path, ec));
    // Refusing "." and ".." as the last component stops the boundary itself or its parent from
    // being the target.
    if (ec || !target.has_filename() || target.filename() == "." || target.filename() == "..")
        return false;
    // Only the parent is resolved, so a link as the last component is judged by where it sits, not
    // by where it points.
    const fs::path parent = fs::weakly_canonical(target.parent_path(), ec);
    if (ec)
        return false;
    const fs::path root = withoutTrailingSeparator(fs::weakly_canonical(boundary, ec));
    if (ec || root.empty())
        return false;
    const fs::path real = parent / target.filename();
    auto r = root.begin();
    auto p = real.begin();
    for (; r != root.end(); ++r, ++p) {
        if (p == real.end() || *p != *r)
            return false;
    }
    // real must have at least one component beyond root. For example, with root /d, real /d/x
    // passes but real /d fails.
    return p != real.end();
}

void SmazDir(const fs::path& folder, const fs::path& boundary, const std::function<void()>& afterEntry)
{
    if (!liesInside(folder, boundary))
        return;
    const fs::path target = withoutTrailingSeparator(folder);
    std::error_code ec;
    const auto status = fs::symlink_status(target, ec);
    if (ec)
        return;
    if (fs::is_symlink(status)) {
        fs::remove(target, ec);
        return;
    }
    if (fs::is_directory(status))
        removeTree(target, afterEntry);
}

}  // namespace tarak::profiles
