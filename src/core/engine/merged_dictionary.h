#pragma once

// A profile's user dictionary is merged into the main dictionary at sign-in.
// Whoever writes a user dictionary needs the way back: which file and line a
// line of the merged dictionary came from, and whether the user lines work
// where the merge puts them.

#include "engine/dictionary.h"
#include "engine/dictionary_lint.h"
#include "engine/explanation.h"

#include <cstddef>
#include <cstdint>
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

/// How an editor numbers the user dictionary's lines: for each of them, the
/// 1-based line it shows it on (blank lines between them count). Without
/// one, line i of the user dictionary is number i + 1.
using UserLineNumbers = std::vector<std::size_t>;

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

    /// The name of a merged line by its file and its line there.
    std::string lineName(std::uint32_t line, const UserLineNumbers* numbers = nullptr) const;

    /// The same for explainReply; it refers to this object and to `numbers`,
    /// which must outlive it.
    LineName lineNames(const UserLineNumbers* numbers = nullptr) const;

private:
    Dictionary m_dictionary;
    std::optional<std::size_t> m_insertAt;
    std::size_t m_userCount = 0;
};

/// The lint of the main dictionary alone, its lines named as the merged
/// dictionary names them ("řádek 120 hlavního slovníku").
std::vector<LintFinding> lintMainDictionary(const std::vector<std::string>& main);

/// The check of a user dictionary as tarak loads it. The lint of
/// `tarak-slovnik check` runs on the merged dictionary: its findings on the
/// user's lines count, and so do findings on main lines that the main
/// dictionary alone does not have (a user synonym that takes a word its
/// phrases need). Then what the merge needs: a place in the main dictionary
/// right before its first phrase, and the user's synonyms before its phrases.
/// `line` is the 1-based line of the user dictionary, 0 for a finding about
/// the whole dictionary; messages name lines by `numbers`. `mainAlone` is
/// lintMainDictionary(main), when the caller keeps it between checks.
std::vector<LintFinding> lintUserDictionary(const std::vector<std::string>& main,
    const std::vector<std::string>& user, const UserLineNumbers* numbers = nullptr,
    const std::vector<LintFinding>* mainAlone = nullptr);

}  // namespace tarak::engine
