/*
 * Turns the dictionary lines into lookup structures, once per load. Words are case-folded and
 * interned into dense ids through an open-addressing hash table. Each synonym is filed under its
 * word id. Each gender has its own list of phrase alternatives with weights, and each alternative
 * is filed under its rarest word, with its other words kept in a side list. Quoted alternatives
 * are kept by their inner text, and each phrase line gets its answer lines. Groups stores one
 * key→items mapping as an offset array plus one flat item array.
 */
#include "engine/dictionary_index.h"

#include "engine/dictionary.h"
#include "text/cp1250.h"

#include <algorithm>
#include <span>

namespace tarak::engine {

namespace {

// Slot 0 is walked with 'm' and slot 1 with 'z'. The female walk (1) reuses the male walk's (0)
// results.
constexpr char kGenderLetters[2] = {'m', 'z'};

// Mixes each byte in with an xor and a multiply, wrapping modulo 2^32. The hash places slots and
// screens entries before the string compare.
std::uint32_t hashOf(std::string_view s)
{
    std::uint32_t h = 2166136261u;
    for (const char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

/// Case-folds `word` into `buffer` (reused, so folding allocates only while it grows).
std::string_view folded(std::string_view word, std::string& buffer)
{
    static const auto& lower = text::lowerCaseTable();
    buffer.resize(word.size());
    for (std::size_t i = 0; i < word.size(); ++i)
        buffer[i] = static_cast<char>(lower[static_cast<unsigned char>(word[i])]);
    // The view points into buffer, so it stays valid only until the next call with the same
    // buffer.
    return buffer;
}

}  // namespace

// A stable counting sort. Example: keyCount 3 and pairs (2,a),(0,b),(2,c) give offsets [0,1,1,3]
// and items [b,a,c], so key 2 owns a,c in input order. Every key must be below keyCount.
void DictionaryIndex::Groups::build(std::size_t keyCount,
                                    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs)
{
    offsets.assign(keyCount + 1, 0);
    for (const auto& [key, item] : pairs)
        ++offsets[key + 1];
    for (std::size_t k = 0; k < keyCount; ++k)
        offsets[k + 1] += offsets[k];
    items.resize(pairs.size());
    std::vector<std::uint32_t> next(offsets.begin(), offsets.end() - 1);
    for (const auto& [key, item] : pairs)
        items[next[key]++] = item;
}

DictionaryIndex::DictionaryIndex(const std::vector<std::string>& lines)
{
    std::string buffer;

    // Synonym section: every line up to the first phrase line.
    std::size_t i = 0;
    // Lines without '=' in this section are ignored.
    for (; i < lines.size() && !isPhraseLine(lines[i]); ++i) {
        const std::string_view line = lines[i];
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        const std::string_view head = line.substr(0, eq);
        const std::uint32_t headId = intern(folded(head, buffer));
        std::size_t start = eq + 1;
        while (true) {
            // Example: "x=b,c," gives the synonyms "b" and "c,". "x=b,,c" gives an empty synonym
            // between the commas.
            std::size_t comma = line.find(',', start);
            if (comma + 1 == line.size())
                comma = std::string_view::npos;  // a final comma belongs to the last synonym
            const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
            const std::string_view synonym = line.substr(start, end - start);
            m_synonyms.push_back({std::uint32_t(i), intern(folded(synonym, buffer)), headId, head, synonym});
            if (comma == std::string_view::npos)
                break;
            start = comma + 1;
        }
    }

    // Phrase alternatives, walked once per gender: a skipped alternative is
    // read character by character, so the walks may differ. Mostly they find
    // the same texts ("o" alternatives), whose words are then taken over.
    std::vector<std::uint32_t> ids;
    // The words of alternative a are words[g][wordsBegin[g][a] .. wordsBegin[g][a+1]). The closing
    // entry is added after the walks.
    std::vector<std::uint32_t> words[2];  // distinct words of each alternative, one after another
    std::vector<std::uint32_t> wordsBegin[2];
    struct Walked {
        const char* text;
        std::uint32_t weight;
        std::uint32_t begin;
        std::uint32_t count;
    };
    // Records each male alternative's start pointer, weight and word range, so the female walk can
    // copy them when it starts at the same spot in the line.
    std::vector<Walked> maleWalk;
    const std::size_t phraseLines = std::size_t(std::count_if(lines.begin() + std::ptrdiff_t(i), lines.end(),
                                                              [](const std::string& line) { return isPhraseLine(line); }));
    for (int g = 0; g < 2; ++g) {
        // Sized as an estimate of two alternatives and six words per phrase line.
        m_genders[g].alternatives.reserve(phraseLines * 2);
        wordsBegin[g].reserve(phraseLines * 2);
        words[g].reserve(phraseLines * 6);
    }
    for (std::size_t l = i; l < lines.size(); ++l) {
        if (!isPhraseLine(lines[l]))
            continue;
        maleWalk.clear();
        std::size_t reuse = 0;
        for (int g = 0; g < 2; ++g) {
            PerGender& per = m_genders[g];
            forEachAlternative(lines[l], kGenderLetters[g], [&](char type, std::string_view phrase) {
                Alternative alt;
                alt.line = std::uint32_t(l);
                alt.statement = type == '.';
                alt.text = phrase;
                alt.exact = !phrase.empty() && phrase.front() == '"';
                wordsBegin[g].push_back(std::uint32_t(words[g].size()));
                // Both walks move forward through the same line string, so the cursor only
                // advances and a matching pointer means the same start in the line.
                while (g == 1 && reuse < maleWalk.size() && maleWalk[reuse].text < phrase.data())
                    ++reuse;
                if (g == 1 && reuse < maleWalk.size() && maleWalk[reuse].text == phrase.data()) {
                    const Walked& same = maleWalk[reuse];
                    alt.weight = same.weight;
                    words[1].insert(words[1].end(), words[0].begin() + same.begin,
                                    words[0].begin() + same.begin + same.count);
                } else {
                    ids.clear();
                    text::forEachWord(phrase, [&](std::string_view w) { ids.push_back(intern(folded(w, buffer))); });
                    // The weight counts duplicates. "ano ano ne" weighs 3 but keeps only {ano, ne}
                    // for testing.
                    alt.weight = std::uint32_t(ids.size());
                    // Repeated words count for the weight but need testing once.
                    std::sort(ids.begin(), ids.end());
                    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
                    words[g].insert(words[g].end(), ids.begin(), ids.end());
                }
                if (g == 0) {
                    maleWalk.push_back({phrase.data(), alt.weight, wordsBegin[0].back(),
                                        std::uint32_t(words[0].size()) - wordsBegin[0].back()});
                }
                if (alt.exact) {
                    // The quotes are removed, so "\"ahoj\"" is filed as ahoj. A lone quote
                    // character gives an empty key.
                    const std::string_view sentence = phrase.size() >= 2 ? phrase.substr(1, phrase.size() - 2) : "";
                    per.exact[sentence].push_back(std::uint32_t(per.alternatives.size()));
                }
                per.alternatives.push_back(alt);
            });
        }
    }

    std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
    pairs.reserve(m_synonyms.size());
    // synonymsFor(id) then lists indexes into m_synonyms in line order.
    for (std::uint32_t s = 0; s < m_synonyms.size(); ++s)
        pairs.emplace_back(m_synonyms[s].word, s);
    m_synonymsByWord.build(m_words.size(), pairs);

    for (int g = 0; g < 2; ++g) {
        PerGender& per = m_genders[g];
        // The closing entry lets wordsOf work for the last alternative as well.
        wordsBegin[g].push_back(std::uint32_t(words[g].size()));
        const auto wordsOf = [&](std::uint32_t a) {
            return std::span<const std::uint32_t>(words[g]).subspan(wordsBegin[g][a], wordsBegin[g][a + 1] - wordsBegin[g][a]);
        };
        // Words are distinct within each alternative, so a frequency is the number of this
        // gender's alternatives that hold the word.
        std::vector<std::uint32_t> frequency(m_words.size(), 0);
        for (const std::uint32_t w : words[g])
            ++frequency[w];
        // File each alternative under its rarest word: every word must be in
        // the sentence for it to match, so any one of them finds it, and the
        // rarest keeps the candidate lists short.
        std::vector<std::uint32_t> keyOf(per.alternatives.size());
        per.keyedOffsets.assign(m_words.size() + 1, 0);
        for (std::uint32_t a = 0; a < per.alternatives.size(); ++a) {
            const auto w = wordsOf(a);
            // On a tie the lowest id wins, because each range is sorted.
            keyOf[a] = *std::min_element(w.begin(), w.end(),
                                         [&](std::uint32_t x, std::uint32_t y) { return frequency[x] < frequency[y]; });
            ++per.keyedOffsets[keyOf[a] + 1];
        }
        for (std::size_t k = 0; k < m_words.size(); ++k)
            per.keyedOffsets[k + 1] += per.keyedOffsets[k];
        per.keyed.resize(per.alternatives.size());
        std::vector<std::uint32_t> next(per.keyedOffsets.begin(), per.keyedOffsets.end() - 1);
        // Within one key, alternatives keep their list order.
        for (std::uint32_t a = 0; a < per.alternatives.size(); ++a)
            per.keyed[next[keyOf[a]]++].alternative = a;
        per.rest.reserve(words[g].size());
        for (Keyed& entry : per.keyed) {
            entry.restBegin = std::uint32_t(per.rest.size());
            for (const std::uint32_t w : wordsOf(entry.alternative)) {
                // The key word is left out, because it is already known to be in the sentence when
                // the alternative is looked up.
                if (w != keyOf[entry.alternative])
                    per.rest.push_back(w);
            }
            entry.restCount = std::uint32_t(per.rest.size()) - entry.restBegin;
        }
    }

    pairs.clear();
    // Lines before the first phrase line get no answers, and empty lines are skipped.
    for (std::size_t l = i; l < lines.size(); ++l) {
        if (!isPhraseLine(lines[l]))
            continue;
        for (std::size_t a = l + 1; a < lines.size() && !isPhraseLine(lines[a]); ++a)
            if (!lines[a].empty())
                pairs.emplace_back(std::uint32_t(l), std::uint32_t(a));
    }
    m_answers.build(lines.size(), pairs);
}

std::uint32_t DictionaryIndex::intern(std::string_view word)
{
    // The table grows to twice its size (at least 64, always a power of two, so the mask works)
    // once it is half full. This keeps empty slots free, so every probe loop ends. Entries move by
    // their stored hash. With 32 words in 64 slots, the 33rd word triggers growth to 128.
    if (m_words.size() * 2 >= m_slots.size()) {
        std::vector<Slot> grown(std::max<std::size_t>(64, m_slots.size() * 2));
        const std::size_t mask = grown.size() - 1;
        for (const Slot& s : m_slots) {
            if (s.id == kNoWord)
                continue;
            std::size_t p = s.hash & mask;
            while (grown[p].id != kNoWord)
                p = (p + 1) & mask;
            grown[p] = s;
        }
        m_slots = std::move(grown);
    }
    const std::uint32_t h = hashOf(word);
    const std::size_t mask = m_slots.size() - 1;
    std::size_t p = h & mask;
    while (m_slots[p].id != kNoWord) {
        if (m_slots[p].hash == h && m_words[m_slots[p].id] == word)
            return m_slots[p].id;
        p = (p + 1) & mask;
    }
    // Ids are given in first-seen order as 0..n-1, so they index the frequency and offset arrays
    // directly.
    m_slots[p] = {h, std::uint32_t(m_words.size())};
    m_words.emplace_back(word);
    return m_slots[p].id;
}

// Only folded words are stored, so the caller must fold the word before the lookup.
std::uint32_t DictionaryIndex::wordId(std::string_view word) const
{
    if (m_slots.empty())
        return kNoWord;
    const std::uint32_t h = hashOf(word);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t p = h & mask; m_slots[p].id != kNoWord; p = (p + 1) & mask) {
        if (m_slots[p].hash == h && m_words[m_slots[p].id] == word)
            return m_slots[p].id;
    }
    return kNoWord;
}

std::span<const std::uint32_t> DictionaryIndex::synonymsFor(std::uint32_t id) const
{
    return m_synonymsByWord.of(id);
}

std::span<const DictionaryIndex::Keyed> DictionaryIndex::keyedBy(Gender g, std::uint32_t id) const
{
    const PerGender& per = m_genders[int(g)];
    // An id with no offset entry gives an empty span.
    if (std::size_t(id) + 1 >= per.keyedOffsets.size())
        return {};
    return std::span<const Keyed>(per.keyed).subspan(per.keyedOffsets[id], per.keyedOffsets[id + 1] - per.keyedOffsets[id]);
}

std::span<const std::uint32_t> DictionaryIndex::exactAlternatives(Gender g, std::string_view sentence) const
{
    const auto& exact = m_genders[int(g)].exact;
    if (exact.empty())
        return {};
    // The key must match the quoted text as written in the line.
    const auto it = exact.find(sentence);
    return it == exact.end() ? std::span<const std::uint32_t>() : std::span<const std::uint32_t>(it->second);
}

std::span<const std::uint32_t> DictionaryIndex::answersOf(std::size_t phraseLine) const
{
    return m_answers.of(phraseLine);
}

}  // namespace tarak::engine
