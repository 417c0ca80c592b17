#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarak::engine {

/// The two gender letters a user can have; "o" alternatives apply to both.
enum class Gender : std::uint8_t { Male = 0, Female = 1 };

/// Walks a phrase line as the matcher does for a user of the given gender and
/// calls `sink(type, text)` for each applicable alternative in order.
template <typename Sink>
void forEachAlternative(std::string_view line, char genderLetter, Sink&& sink);

/// What a dictionary builds at load to answer sentences quickly. Every word
/// that a synonym line or a phrase uses is case-folded and numbered once
/// (interned), so a sentence is matched on small integers: its words are
/// looked up once, the synonyms replace ids, and a phrase alternative matches
/// when each of its word ids is marked present.
///
/// The index refers to the dictionary's lines (phrase and head texts are views
/// into them): it lives no longer than the lines it was built from.
class DictionaryIndex {
public:
    explicit DictionaryIndex(const std::vector<std::string>& lines);

    static constexpr std::uint32_t kNoWord = UINT32_MAX;

    /// Id of a case-folded word, or kNoWord when no synonym or phrase uses it.
    std::uint32_t wordId(std::string_view foldedWord) const;
    std::size_t vocabularySize() const { return m_words.size(); }

    /// One synonym of a synonym line: the sentence word equal to `word`
    /// becomes `head`.
    struct Synonym {
        std::uint32_t line = 0;       ///< its synonym line in the dictionary
        std::uint32_t word = 0;       ///< id of the case-folded synonym
        std::uint32_t head = 0;       ///< id of the case-folded head word
        std::string_view headText;    ///< the head word as written
        std::string_view text;        ///< the synonym as written
    };
    std::span<const Synonym> synonyms() const { return m_synonyms; }
    /// Positions in synonyms() of the entries whose synonym is the word `id`, ascending.
    std::span<const std::uint32_t> synonymsFor(std::uint32_t id) const;

    /// One applicable phrase alternative as the walk over its line finds it for one gender.
    struct Alternative {
        std::uint32_t line = 0;    ///< its phrase line in the dictionary
        std::uint32_t weight = 0;  ///< number of words of the phrase text
        bool statement = false;    ///< type character "."
        bool exact = false;        ///< phrase text starts with a double quote
        std::string_view text;     ///< the phrase text, quotes included
    };
    /// The alternatives in dictionary order (line, then place in the line).
    std::span<const Alternative> alternatives(Gender g) const { return m_genders[int(g)].alternatives; }

    /// An alternative as filed under its key word: the rarest of its words.
    /// The sentence holds the key word when the entry is looked at, so only
    /// the others (`rest`, distinct) remain to be tested.
    struct Keyed {
        std::uint32_t alternative = 0;  ///< position in alternatives(g)
        std::uint32_t restBegin = 0;    ///< the other words in rest(g)
        std::uint32_t restCount = 0;
    };
    /// The alternatives filed under the word `id`, in dictionary order.
    std::span<const Keyed> keyedBy(Gender g, std::uint32_t id) const;
    /// The words besides the key of the entries, laid out in the order of the
    /// entries, so a walk over one key's entries reads memory front to back.
    const std::uint32_t* rest(Gender g) const { return m_genders[int(g)].rest.data(); }
    /// Exact-sentence alternatives whose sentence equals `sentence`, ascending.
    std::span<const std::uint32_t> exactAlternatives(Gender g, std::string_view sentence) const;

    /// Answer lines of the phrase line `phraseLine`: the non-empty lines after
    /// it up to the next phrase line.
    std::span<const std::uint32_t> answersOf(std::size_t phraseLine) const;

private:
    /// Positions grouped by a key: those of key k are items[offsets[k] .. offsets[k + 1]).
    struct Groups {
        std::vector<std::uint32_t> offsets;
        std::vector<std::uint32_t> items;
        std::span<const std::uint32_t> of(std::size_t key) const
        {
            if (key + 1 >= offsets.size())
                return {};
            return std::span<const std::uint32_t>(items).subspan(offsets[key], offsets[key + 1] - offsets[key]);
        }
        /// Builds the groups from (key, item) pairs given in item order.
        void build(std::size_t keyCount, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs);
    };

    struct PerGender {
        std::vector<Alternative> alternatives;
        std::vector<std::uint32_t> keyedOffsets;  ///< entries of word k: keyed[keyedOffsets[k] .. keyedOffsets[k + 1])
        std::vector<Keyed> keyed;
        std::vector<std::uint32_t> rest;
        std::unordered_map<std::string_view, std::vector<std::uint32_t>> exact;
    };

    std::uint32_t intern(std::string_view folded);

    /// Open addressing over the folded words: a probe compares a stored hash
    /// first, so a lookup touches one slot and the word's bytes once.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t id = kNoWord;
    };
    std::vector<Slot> m_slots;
    std::vector<std::string> m_words;
    std::vector<Synonym> m_synonyms;
    Groups m_synonymsByWord;
    PerGender m_genders[2];
    Groups m_answers;
};

template <typename Sink>
void forEachAlternative(std::string_view line, char genderLetter, Sink&& sink)
{
    const std::size_t n = line.size();
    std::size_t p = 0;
    while (p < n) {
        if (line[p] != '#' && line[p] != '&') {
            ++p;
            continue;
        }
        const char g = p + 1 < n ? line[p + 1] : '\0';
        if (g != 'o' && g != genderLetter) {
            ++p;
            continue;
        }
        const char type = p + 2 < n ? line[p + 2] : '\0';
        const std::size_t start = std::min(p + 3, n);
        std::size_t end = line.find('&', start);
        if (end == std::string_view::npos)
            end = n;
        sink(type, line.substr(start, end - start));
        p = end;
    }
}

}  // namespace tarak::engine
