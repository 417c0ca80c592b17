#include "engine/matcher.h"

#include "text/cp1250.h"

#include <algorithm>
#include <functional>

namespace tarak::engine {

namespace {

/// Working memory of the matching, kept from one sentence to the next so that
/// answering allocates nothing once it has seen a sentence of each length.
struct Scratch {
    const DictionaryIndex* owner = nullptr;
    std::size_t vocabulary = 0;
    /// Per word id: the sentence number it was last present in, and last visited in.
    std::vector<std::uint32_t> present;
    std::vector<std::uint32_t> visited;
    std::uint32_t sentence = 0;
    std::vector<std::uint32_t> ids;
    std::vector<std::uint32_t> heap;
    std::string buffer;

    /// Starts a sentence: marks left by earlier ones no longer count.
    std::uint32_t next(const DictionaryIndex& index)
    {
        if (owner != &index || vocabulary != index.vocabularySize() || sentence == UINT32_MAX) {
            owner = &index;
            vocabulary = index.vocabularySize();
            present.assign(vocabulary, 0);
            visited.assign(vocabulary, 0);
            sentence = 0;
        }
        return ++sentence;
    }
};

thread_local Scratch t_scratch;

std::uint32_t lookUp(const DictionaryIndex& index, std::string_view word, std::string& buffer)
{
    static const auto& lower = text::lowerCaseTable();
    buffer.resize(word.size());
    for (std::size_t i = 0; i < word.size(); ++i)
        buffer[i] = static_cast<char>(lower[static_cast<unsigned char>(word[i])]);
    return index.wordId(buffer);
}

/// The synonym step on word ids. Only synonym entries equal to a word of the
/// sentence can act; they are taken in dictionary order, and a replacement
/// brings in the entries of the new word that come after the one that made it.
/// `texts` (when given) follows the replacements as written, and `steps`
/// records them.
void replaceSynonyms(const DictionaryIndex& index, std::vector<std::uint32_t>& ids, std::vector<std::uint32_t>& heap,
                     std::vector<std::string>* texts, std::vector<MatchTrace::SynonymStep>* steps)
{
    const auto synonyms = index.synonyms();
    if (synonyms.empty())
        return;
    heap.clear();
    const auto enqueueAfter = [&](std::uint32_t id, std::int64_t after) {
        const auto entries = index.synonymsFor(id);
        for (auto it = std::upper_bound(entries.begin(), entries.end(), after,
                                        [](std::int64_t a, std::uint32_t e) { return a < std::int64_t(e); });
             it != entries.end(); ++it) {
            heap.push_back(*it);
            std::push_heap(heap.begin(), heap.end(), std::greater<>());
        }
    };
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] != DictionaryIndex::kNoWord && std::find(ids.begin(), ids.begin() + std::ptrdiff_t(i), ids[i]) == ids.begin() + std::ptrdiff_t(i))
            enqueueAfter(ids[i], -1);
    }
    std::int64_t last = -1;
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), std::greater<>());
        const std::uint32_t entry = heap.back();
        heap.pop_back();
        if (std::int64_t(entry) == last)
            continue;
        last = entry;
        const DictionaryIndex::Synonym& synonym = synonyms[entry];
        const auto hit = std::find(ids.begin(), ids.end(), synonym.word);
        if (hit == ids.end())
            continue;
        const std::size_t at = std::size_t(hit - ids.begin());
        *hit = synonym.head;
        if (texts) {
            if (steps)
                steps->push_back({synonym.line, at, (*texts)[at], std::string(synonym.headText)});
            (*texts)[at] = synonym.headText;
        }
        enqueueAfter(synonym.head, entry);
    }
}

}  // namespace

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
    std::vector<std::uint32_t> ids;
    std::string buffer;
    for (const auto& w : words)
        ids.push_back(lookUp(index, w, buffer));
    std::vector<std::uint32_t> heap;
    replaceSynonyms(index, ids, heap, &words, nullptr);
    return words;
}

MatchResult matchSentence(const Dictionary& dictionary, std::string_view currentSentence, Gender gender,
                          MatchTrace* trace)
{
    MatchResult result;
    result.sentenceType = sentenceTypeOf(currentSentence);
    const DictionaryIndex& index = dictionary.index();
    const auto alternatives = index.alternatives(gender);
    Scratch& s = t_scratch;
    const std::uint32_t sentence = s.next(index);

    s.ids.clear();
    if (trace) {
        *trace = MatchTrace{};
        trace->sentence = currentSentence;
        trace->sentenceType = result.sentenceType;
    }
    text::forEachWord(currentSentence, [&](std::string_view w) {
        s.ids.push_back(lookUp(index, w, s.buffer));
        if (trace) {
            trace->words.emplace_back(w);
            trace->known.push_back(s.ids.back() != DictionaryIndex::kNoWord);
        }
    });
    if (trace)
        trace->wordsAfterSynonyms = trace->words;
    replaceSynonyms(index, s.ids, s.heap, trace ? &trace->wordsAfterSynonyms : nullptr,
                    trace ? &trace->synonymSteps : nullptr);
    if (alternatives.empty())
        return result;
    for (const std::uint32_t id : s.ids) {
        if (id != DictionaryIndex::kNoWord)
            s.present[id] = sentence;
    }

    // An exact sentence that equals the sentence counts as a statement and ends
    // the examination of its line: the alternatives after it are not looked at,
    // and it is not tested as words.
    struct Stop {
        std::uint32_t line;
        std::uint32_t alternative;
    };
    std::vector<Stop> stops;
    for (const std::uint32_t a : index.exactAlternatives(gender, currentSentence)) {
        if (stops.empty() || stops.back().line != alternatives[a].line)
            stops.push_back({alternatives[a].line, a});
    }

    struct Best {
        std::uint32_t alternative = UINT32_MAX;
        std::uint32_t weight = 0;
        bool valid() const { return alternative != UINT32_MAX; }
    };
    Best best[2];  // statement, question
    // The first of the highest weight in dictionary order: candidates come by
    // key word, so an equal weight goes to the lower position.
    const auto consider = [&](std::uint32_t a, bool statement, bool exact) {
        const auto& alt = alternatives[a];
        Best& b = best[statement ? 0 : 1];
        if (!b.valid() || alt.weight > b.weight || (alt.weight == b.weight && a < b.alternative))
            b = {a, alt.weight};
        if (trace)
            trace->hits.push_back({alt.line, alt.text, alt.weight, statement, exact});
    };
    for (const std::uint32_t id : s.ids) {
        if (id == DictionaryIndex::kNoWord || s.visited[id] == sentence)
            continue;
        s.visited[id] = sentence;
        const std::uint32_t* rest = index.rest(gender);
        for (const DictionaryIndex::Keyed& entry : index.keyedBy(gender, id)) {
            const std::uint32_t* w = rest + entry.restBegin;
            const std::uint32_t* end = w + entry.restCount;
            while (w != end && s.present[*w] == sentence)
                ++w;
            if (w != end)
                continue;
            const std::uint32_t a = entry.alternative;
            const auto& alt = alternatives[a];
            if (std::any_of(stops.begin(), stops.end(),
                            [&](const Stop& stop) { return stop.line == alt.line && a >= stop.alternative; }))
                continue;
            consider(a, alt.statement, false);
        }
    }
    for (const Stop& stop : stops)
        consider(stop.alternative, true, true);

    const std::uint32_t ws = best[0].valid() ? best[0].weight : 0;
    const std::uint32_t wq = best[1].valid() ? best[1].weight : 0;
    const Best* chosen = nullptr;
    if (ws != wq)
        chosen = ws > wq ? &best[0] : &best[1];
    else
        chosen = result.sentenceType == '.' ? &best[0] : &best[1];
    if (chosen->valid())
        result.phraseLine = int(alternatives[chosen->alternative].line);

    if (trace) {
        std::sort(trace->hits.begin(), trace->hits.end(), [](const MatchTrace::Hit& x, const MatchTrace::Hit& y) {
            return x.line != y.line ? x.line < y.line : x.text.data() < y.text.data();
        });
        const auto hitOf = [&](const Best& b, bool statement) -> std::optional<MatchTrace::Hit> {
            if (!b.valid())
                return std::nullopt;
            const auto& alt = alternatives[b.alternative];
            const bool exact = statement && std::any_of(stops.begin(), stops.end(), [&](const Stop& stop) {
                return stop.alternative == b.alternative;
            });
            return MatchTrace::Hit{alt.line, alt.text, alt.weight, statement, exact};
        };
        trace->bestStatement = hitOf(best[0], true);
        trace->bestQuestion = hitOf(best[1], false);
        if (chosen->valid())
            trace->chosen = chosen == &best[0] ? trace->bestStatement : trace->bestQuestion;
    }
    return result;
}

}  // namespace tarak::engine
