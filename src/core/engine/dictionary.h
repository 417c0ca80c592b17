#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarak::engine {

class DictionaryIndex;

/// The loaded phrase dictionary: an ordered list of Windows-1250 lines
/// (synonym lines, then phrase lines each followed by its answer lines).
///
/// The list is what the rest of the program sees. Alongside it the dictionary
/// keeps an index built once per load (synonyms and phrase words case-folded
/// and numbered, phrase alternatives parsed for both genders), so a sentence is
/// answered without re-reading every line; the index gives exactly the results
/// of scanning the lines in order.
class Dictionary {
public:
    Dictionary();
    explicit Dictionary(std::vector<std::string> lines);
    ~Dictionary();
    Dictionary(Dictionary&&) noexcept;
    Dictionary& operator=(Dictionary&&) noexcept;

    const std::vector<std::string>& lines() const { return m_lines; }
    std::size_t size() const { return m_lines.size(); }
    bool empty() const { return m_lines.empty(); }
    const std::string& operator[](std::size_t i) const { return m_lines[i]; }

    /// Indices of the answer lines of the phrase line at `phraseLine`: the
    /// non-empty lines after it up to the next phrase line or the end.
    std::span<const std::uint32_t> answersOf(std::size_t phraseLine) const;

    const DictionaryIndex& index() const { return *m_index; }

private:
    std::vector<std::string> m_lines;
    std::unique_ptr<DictionaryIndex> m_index;
};

inline bool isPhraseLine(std::string_view line) { return !line.empty() && line.front() == '#'; }

}  // namespace tarak::engine
