#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarak::engine {

/// vtipy.txt: "#N" header lines, each followed by its joke's lines. Texts are
/// read as a text file is, so a byte 26 ends them.
class JokeFile {
public:
    explicit JokeFile(std::string bytes);

    /// The number of jokes: every "#" of the file counts as one header.
    int count() const { return m_count; }

    /// The lines of joke `number` as they are written to the transcript, or
    /// nothing when no line is exactly "#" + number. When the file ends with
    /// a line break, the last joke ends with one empty line.
    std::optional<std::vector<std::string>> joke(int number) const;

private:
    std::string m_text;
    int m_count = 0;
};

/// The digits a sentence asks a joke by: every digit from the 12th character
/// on, in order ("napis vtip 12" gives "12"); empty when there are none.
std::string requestedJokeDigits(std::string_view currentSentence);

/// The requested number, or nothing when the digits do not fit a 32-bit
/// signed integer.
std::optional<int> jokeNumber(std::string_view digits);

}  // namespace tarak::engine
