/*
 * Holds the dictionary lines and builds their lookup index on construction; answer queries go
 * through to that index.
 */
#include "engine/dictionary.h"

#include "engine/dictionary_index.h"

namespace tarak::engine {

Dictionary::Dictionary() : Dictionary(std::vector<std::string>{}) {}

// m_lines is declared first, so the index reads the moved-in member, not the emptied parameter.
Dictionary::Dictionary(std::vector<std::string> lines)
    : m_lines(std::move(lines)), m_index(std::make_unique<DictionaryIndex>(m_lines))
{
}

Dictionary::~Dictionary() = default;
Dictionary::Dictionary(Dictionary&&) noexcept = default;
Dictionary& Dictionary::operator=(Dictionary&&) noexcept = default;

std::span<const std::uint32_t> Dictionary::answersOf(std::size_t phraseLine) const
{
    return m_index->answersOf(phraseLine);
}

}  // namespace tarak::engine
