/*
 * Holds the joke file as one string and finds jokes by their header. The constructor cuts the text
 * at the first byte 26 and counts every '#' as one joke. joke() scans line by line for a line
 * exactly equal to "#N", then collects the following lines up to the next '#'. requestedJokeDigits
 * and jokeNumber turn a sentence into that N.
 */
#include "engine/jokes.h"

#include <algorithm>
#include <climits>

namespace tarak::engine {

JokeFile::JokeFile(std::string bytes) : m_text(std::move(bytes))
{
    const auto eof = m_text.find('\x1a');
    if (eof != std::string::npos)
        m_text.resize(eof);
    m_count = int(std::count(m_text.begin(), m_text.end(), '#'));
}

std::optional<std::vector<std::string>> JokeFile::joke(int number) const
{
    const std::string header = "#" + std::to_string(number);
    std::size_t pos = 0;
    bool found = false;
    // Header lines end at LF. A trailing CR is dropped, so headers in CRLF files still match.
    while (pos < m_text.size() && !found) {
        std::size_t end = m_text.find('\n', pos);
        const std::size_t next = end == std::string::npos ? m_text.size() : end + 1;
        if (end == std::string::npos)
            end = m_text.size();
        std::string_view line(m_text.data() + pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        found = line == header;
        pos = next;
    }
    if (!found)
        return std::nullopt;

    std::vector<std::string> lines;
    std::string current;
    // After the header, lines split only at CR, and the one byte after each CR is skipped as its
    // line feed. Any '#', even in the middle of a line, ends the joke.
    while (pos < m_text.size()) {
        const char c = m_text[pos++];
        if (c == '#')
            break;
        if (c == '\r') {
            lines.push_back(std::move(current));
            current.clear();
            if (pos < m_text.size())
                ++pos;  // the line feed
        } else {
            current += c;
        }
        // The last piece is pushed when the text runs out, so a file ending in CR LF gives one
        // final empty line.
        if (pos >= m_text.size())
            lines.push_back(std::move(current));
    }
    return lines;
}

std::string requestedJokeDigits(std::string_view sentence)
{
    std::string digits;
    // Scanning starts at index 11. In "napis vtip 12", index 11 is '1', which gives "12".
    for (std::size_t i = 11; i < sentence.size(); ++i)
        if (sentence[i] >= '0' && sentence[i] <= '9')
            digits += sentence[i];
    return digits;
}

std::optional<int> jokeNumber(std::string_view digits)
{
    long long value = 0;
    for (const char d : digits) {
        value = value * 10 + (d - '0');
        // `value` is long long and is checked after every digit, so "2147483648" returns nothing.
        // Empty digits give 0.
        if (value > INT_MAX)
            return std::nullopt;
    }
    return int(value);
}

}  // namespace tarak::engine
