#pragma once

// People write dictionaries as UTF-8 text, one dictionary line per text line;
// the dictionary files hold Windows-1250 lines. This is the one way from the
// text to the lines, shared by the dictionary tool and the editor.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarak::engine {

/// Why a Windows-1250 line cannot be stored in a dictionary file (UTF-8, for
/// people), or nothing when it can. CR and LF would split it, byte 26 (and the
/// plain byte that scrambles to it) would end the reading of the file.
std::optional<std::string> unstorableReason(std::string_view cp1250Line);

/// A text line that cannot become a dictionary line.
struct SourceProblem {
    std::size_t line = 0;  ///< 1-based line of the text
    std::string message;   ///< UTF-8
};

/// The dictionary lines of a text. Blank lines only separate groups for the
/// reader and are left out; a line that cannot be stored is left out too and
/// reported.
struct SourceLines {
    std::vector<std::string> lines;        ///< Windows-1250
    std::vector<std::size_t> textLine;     ///< for each dictionary line, its 1-based text line
    std::vector<SourceProblem> problems;   ///< in text order

    bool ok() const { return problems.empty(); }
};

/// `utf8Lines` without their line ends.
SourceLines dictionaryFromText(const std::vector<std::string>& utf8Lines);

}  // namespace tarak::engine
