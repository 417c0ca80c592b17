#pragma once

// A profile's user dictionary is merged into the main dictionary at sign-in.
// Whoever writes a user dictionary needs the way back: which file and line a
// line of the merged dictionary came from, and whether the user lines land
// where they work.

#include "engine/dictionary.h"
#include "engine/dictionary_lint.h"
#include "engine/explanation.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarak::engine {

/// A line of the merged dictionary traced back to its file.
struct LineOrigin {
    enum class File { Main, User };
    File file = File::Main;
    std::size_t line = 0;  ///< 0-based line of that file
};

/// "řádek 3 uživatelského slovníku", "řádek 120 hlavního slovníku"
/// (Windows-1250); `number` counts from 1.
std::string originLineName(LineOrigin::File file, std::size_t number);

/// Names a line by its file and its line there (Windows-1250). The default
/// counts the file's lines from 1; an editor that shows blank lines between
/// them names its own line numbers.
using OriginName = std::function<std::string(const LineOrigin&)>;
std::string originLineName(const LineOrigin& origin);

/// The dictionary as tarak loads it for a profile that has a user dictionary.
class MergedDictionary {
public:
    MergedDictionary(std::vector<std::string> main, const std::vector<std::string>& user);

    const Dictionary& dictionary() const { return m_dictionary; }

    /// False when the main dictionary offers no place for the user lines.
    bool userPlaced() const { return m_insertAt.has_value(); }

    LineOrigin originOf(std::uint32_t line) const;

    /// The merged line that line `userLine` (0-based) of the user dictionary became.
    std::optional<std::uint32_t> lineOfUser(std::size_t userLine) const;

    /// Names merged lines by their file and line there, for explainReply.
    /// The names refer to this object: it must outlive them.
    LineName lineNames(OriginName name = [](const LineOrigin& o) { return originLineName(o); }) const;

private:
    Dictionary m_dictionary;
    std::optional<std::size_t> m_insertAt;
    std::size_t m_userCount = 0;
};

/// What a user dictionary needs beyond the lint of its own lines, found
/// against the main dictionary it is merged into: a place in it, its
/// synonyms before its phrases, and words that a synonym line standing
/// before them changes before they are compared. `line` is the 1-based line
/// of the user dictionary; 0 for a finding about the whole file.
std::vector<LintFinding> lintMerge(const std::vector<std::string>& main, const std::vector<std::string>& user,
    const OriginName& name = [](const LineOrigin& o) { return originLineName(o); });

}  // namespace tarak::engine
