#include "engine/matcher.h"

#include "text/cp1250.h"

#include <algorithm>
#include <queue>

namespace tarak::engine {

Gender genderOf(std::string_view pohlaviUzivatele)
{
    return pohlaviUzivatele == "muz" ? Gender::Male : Gender::Female;
}

char sentenceTypeOf(std::string_view currentSentence)
{
    return currentSentence.find('?') != std::string_view::npos ? '?' : '.';
}

std::vector<std::string> applySynonyms(const Dictionary& dictionary, std::vector<std::string> words)
{
    const DictionaryIndex& index = dictionary.index();
    if (index.synonyms().empty())
        return words;

    std::vector<std::string> folded;
    folded.reserve(words.size());
    for (const auto& w : words)
        folded.push_back(text::toLower(w));

    // Only synonym entries equal to a word of the sentence can act. They are
    // taken in dictionary order; a replacement brings in the entries of the new
    // word that come after the one that made it.
    std::priority_queue<std::uint32_t, std::vector<std::uint32_t>, std::greater<>> pending;
    auto enqueueAfter = [&](std::string_view word, std::int64_t after) {
        if (const auto* entries = index.synonymsFor(word))
            for (auto it = std::upper_bound(entries->begin(), entries->end(), after,
                     [](std::int64_t a, std::uint32_t e) { return a < std::int64_t(e); });
                 it != entries->end(); ++it)
                pending.push(*it);
    };
    for (std::size_t i = 0; i < folded.size(); ++i)
        if (std::find(folded.begin(), folded.begin() + std::ptrdiff_t(i), folded[i]) == folded.begin() + std::ptrdiff_t(i))
            enqueueAfter(folded[i], -1);

    std::int64_t last = -1;
    while (!pending.empty()) {
        const std::uint32_t entry = pending.top();
        pending.pop();
        if (std::int64_t(entry) == last)
            continue;
        last = entry;
        const auto& synonym = index.synonyms()[entry];
        const auto hit = std::find(folded.begin(), folded.end(), synonym.folded);
        if (hit == folded.end())
            continue;
        const auto at = std::size_t(hit - folded.begin());
        words[at] = synonym.head;
        folded[at] = text::toLower(synonym.head);
        enqueueAfter(folded[at], entry);
    }
    return words;
}

MatchResult matchSentence(const Dictionary& dictionary, std::string_view currentSentence, Gender gender)
{
    MatchResult result;
    result.sentenceType = sentenceTypeOf(currentSentence);
    const DictionaryIndex& index = dictionary.index();
    const auto& alternatives = index.alternatives(gender);
    if (alternatives.empty())
        return result;

    std::vector<std::string> words = applySynonyms(dictionary, text::splitWords(currentSentence));
    std::vector<std::uint32_t> present;
    present.reserve(words.size());
    for (const auto& w : words) {
        const auto id = index.wordId(text::toLower(w));
        if (id != DictionaryIndex::kNoWord)
            present.push_back(id);
    }
    std::sort(present.begin(), present.end());
    present.erase(std::unique(present.begin(), present.end()), present.end());

    struct Hit {
        std::uint32_t alternative;
        bool statement;
    };
    std::vector<Hit> hits;
    for (const auto id : present) {
        for (const auto a : index.alternativesKeyedBy(gender, id)) {
            const auto& alt = alternatives[a];
            const bool all = std::all_of(alt.words.begin(), alt.words.end(),
                [&](std::uint32_t w) { return std::binary_search(present.begin(), present.end(), w); });
            if (all)
                hits.push_back({a, alt.statement});
        }
    }

    // An exact sentence that equals the sentence counts as a statement and ends
    // the examination of its line: the alternatives after it are not looked at,
    // and it is not tested as words.
    if (const auto* exact = index.exactAlternatives(gender, currentSentence)) {
        std::vector<std::uint32_t> stops;  // the first exact hit of each line
        for (const auto a : *exact)
            if (stops.empty() || alternatives[stops.back()].line != alternatives[a].line)
                stops.push_back(a);
        std::erase_if(hits, [&](const Hit& h) {
            const auto line = alternatives[h.alternative].line;
            return std::any_of(stops.begin(), stops.end(), [&](std::uint32_t s) {
                return alternatives[s].line == line && h.alternative >= s;
            });
        });
        for (const auto s : stops)
            hits.push_back({s, true});
    }
    if (hits.empty())
        return result;
    std::sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) { return x.alternative < y.alternative; });

    const Hit* best[2] = {nullptr, nullptr};  // statement, question
    for (const auto& h : hits) {
        const Hit*& slot = best[h.statement ? 0 : 1];
        if (!slot || alternatives[h.alternative].weight > alternatives[slot->alternative].weight)
            slot = &h;
    }
    const std::uint32_t ws = best[0] ? alternatives[best[0]->alternative].weight : 0;
    const std::uint32_t wq = best[1] ? alternatives[best[1]->alternative].weight : 0;
    const Hit* chosen = nullptr;
    if (ws != wq)
        chosen = ws > wq ? best[0] : best[1];
    else
        chosen = result.sentenceType == '.' ? best[0] : best[1];
    if (chosen)
        result.phraseLine = int(alternatives[chosen->alternative].line);
    return result;
}

}  // namespace tarak::engine
