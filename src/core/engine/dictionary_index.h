#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarak::engine {

/// The two gender letters a user can have; "o" alternatives apply to both.
enum class Gender : std::uint8_t { Male = 0, Female = 1 };

/// One applicable phrase alternative as the walk over its line finds it for
/// one gender.
struct PhraseAlternative {
    std::uint32_t line = 0;      ///< index of its phrase line in the dictionary
    bool statement = false;      ///< type character "."
    bool exact = false;          ///< phrase text starts with a double quote
    std::uint32_t weight = 0;    ///< number of words of the phrase text
    std::string text;            ///< the phrase text, quotes included
    std::string exactSentence;   ///< for exact ones: text without first and last character
    std::vector<std::uint32_t> words;  ///< word ids, in order
};

/// Walks a phrase line as the matcher does for a user of the given gender and
/// calls `sink(type, text)` for each applicable alternative in order.
template <typename Sink>
void forEachAlternative(std::string_view line, char genderLetter, Sink&& sink);

/// What a dictionary builds at load to answer sentences quickly.
class DictionaryIndex {
public:
    explicit DictionaryIndex(const std::vector<std::string>& lines);

    static constexpr std::uint32_t kNoWord = UINT32_MAX;

    /// Id of a case-folded word, or kNoWord when no synonym or phrase uses it.
    std::uint32_t wordId(std::string_view foldedWord) const;

    struct Synonym {
        std::string head;      ///< as written, replaces the sentence word
        std::string folded;    ///< case-folded synonym text
    };
    const std::vector<Synonym>& synonyms() const { return m_synonyms; }
    /// Positions in synonyms() of entries whose folded text is `folded`, ascending.
    const std::vector<std::uint32_t>* synonymsFor(std::string_view folded) const;

    const std::vector<PhraseAlternative>& alternatives(Gender g) const { return m_genders[int(g)].alternatives; }
    /// Alternatives (positions in alternatives(g)) filed under a word id.
    const std::vector<std::uint32_t>& alternativesKeyedBy(Gender g, std::uint32_t wordId) const;
    /// Exact-sentence alternatives whose sentence equals `sentence`.
    const std::vector<std::uint32_t>* exactAlternatives(Gender g, std::string_view sentence) const;

    const std::vector<std::uint32_t>& answersOf(std::size_t phraseLine) const;

private:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <typename V>
    using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

    struct PerGender {
        std::vector<PhraseAlternative> alternatives;
        std::vector<std::vector<std::uint32_t>> byKeyWord;  ///< indexed by word id
        StringMap<std::vector<std::uint32_t>> exact;
    };

    std::uint32_t intern(std::string folded);

    StringMap<std::uint32_t> m_vocabulary;
    std::vector<Synonym> m_synonyms;
    StringMap<std::vector<std::uint32_t>> m_synonymsByText;
    PerGender m_genders[2];
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> m_answers;
    std::vector<std::uint32_t> m_noAnswers;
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
