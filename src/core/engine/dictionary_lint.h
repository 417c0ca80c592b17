#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarak::engine {

/// One problem found in a dictionary, for its author.
struct LintFinding {
    std::size_t line = 0;  ///< 1-based line of the dictionary
    std::string message;   ///< UTF-8, for a terminal
};

/// Finds what makes a dictionary line useless or harmful: phrase lines without
/// answers, alternatives missing a field or with an empty text, a "#" inside a
/// phrase text, gender letters other than o/m/z, phrase words, synonyms and
/// exact sentences that a normalised sentence can never equal, phrase words
/// and synonyms that an earlier synonym line turns into another word before
/// they could match, and lines that cannot be stored (empty, or holding a
/// byte the file format reserves). Findings come in line order.
/// A finding that points to another line names it through `lineName`
/// (1-based line, UTF-8); a merged dictionary names its lines by their files.
using LintLineName = std::function<std::string(std::size_t line)>;
std::string plainLintLineName(std::size_t line);
std::vector<LintFinding> lintDictionary(const std::vector<std::string>& lines,
    const LintLineName& lineName = plainLintLineName);

}  // namespace tarak::engine
