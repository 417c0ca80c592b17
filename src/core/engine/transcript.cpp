/*
 * Holds the transcript's lines and their kinds as two parallel vectors. It tells an optional
 * listener about each change and hands recorded lines to an optional sink.
 */
#include "engine/transcript.h"

#include <algorithm>

namespace tarak::engine {

// Example: 100 characters with a space at index 60. The first window ends at 74 and the scan stops
// after that space, so the first line is characters 0..59. The 39 characters after the space,
// fewer than 74, become the last line.
std::vector<std::string> wrapTranscriptText(std::string_view text)
{
    if (text.size() <= kTranscriptWidth)
        return {std::string(text)};

    auto isBreak = [](char c) { return c == ' ' || c == '-' || c == ','; };
    std::vector<std::string> lines;
    std::size_t start = 0;  // 0-based start of the rest
    for (std::size_t k = 1; k <= 10; ++k) {
        const std::size_t end = std::min(kTranscriptWidth * k, text.size());  // exclusive
        std::size_t p = end;
        while (p > start && !isBreak(text[p - 1]))
            --p;
        if (p > start) {
            lines.emplace_back(text.substr(start, p - 1 - start));
            start = p;
        } else {
            lines.emplace_back();
        }
        if (text.size() - start < kTranscriptWidth)
            break;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

void Transcript::TranscriptWriter(std::string_view text, LineKind kind)
{
    const char* prefix = kind == LineKind::Computer ? "P: " : "C: ";
    for (const auto& line : wrapTranscriptText(text)) {
        addLine(line, kind);
        recordLine(prefix + line);
    }
}

void Transcript::writeLine(std::string_view line, LineKind kind, std::string_view recorded)
{
    addLine(line, kind);
    recordLine(recorded);
}

void Transcript::addLine(std::string_view line, LineKind kind)
{
    // kinds grows first, so a listener told about the new index already finds its kind set.
    m_kinds.resize(m_lines.size() + 1);
    m_kinds[m_lines.size()] = kind;
    m_lines.emplace_back(line);
    if (m_listener)
        m_listener->lineAdded(m_lines.size() - 1);
}

void Transcript::replaceLastLine(std::string_view line)
{
    if (m_lines.empty())
        return;
    m_lines.back() = line;
    if (m_listener)
        m_listener->lastLineReplaced();
}

void Transcript::clear()
{
    m_lines.clear();
    m_kinds.clear();
    if (m_listener)
        m_listener->cleared();
}

void Transcript::recordLine(std::string_view line)
{
    if (m_record)
        m_record(std::string(line));
}

}  // namespace tarak::engine
