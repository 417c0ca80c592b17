#include "engine/dictionary_index.h"

#include "engine/dictionary.h"
#include "text/cp1250.h"

#include <algorithm>

namespace tarak::engine {

namespace {
constexpr char kGenderLetters[2] = {'m', 'z'};
}

DictionaryIndex::DictionaryIndex(const std::vector<std::string>& lines)
{
    std::size_t i = 0;
    for (; i < lines.size() && !isPhraseLine(lines[i]); ++i) {
        const std::string& line = lines[i];
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string head = line.substr(0, eq);
        std::size_t start = eq + 1;
        while (true) {
            std::size_t comma = line.find(',', start);
            if (comma + 1 == line.size())
                comma = std::string::npos;  // a final comma belongs to the last synonym
            const std::size_t end = comma == std::string::npos ? line.size() : comma;
            std::string folded = text::toLower(std::string_view(line).substr(start, end - start));
            m_synonymsByText[folded].push_back(std::uint32_t(m_synonyms.size()));
            m_synonyms.push_back({head, std::move(folded)});
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }

    for (int g = 0; g < 2; ++g) {
        auto& per = m_genders[g];
        for (std::size_t l = i; l < lines.size(); ++l) {
            if (!isPhraseLine(lines[l]))
                continue;
            forEachAlternative(lines[l], kGenderLetters[g], [&](char type, std::string_view phrase) {
                PhraseAlternative alt;
                alt.line = std::uint32_t(l);
                alt.statement = type == '.';
                alt.text = phrase;
                alt.exact = !phrase.empty() && phrase.front() == '"';
                if (alt.exact)
                    alt.exactSentence = phrase.size() >= 2 ? std::string(phrase.substr(1, phrase.size() - 2)) : "";
                text::forEachWord(phrase, [&](std::string_view w) { alt.words.push_back(intern(text::toLower(w))); });
                alt.weight = std::uint32_t(alt.words.size());
                per.alternatives.push_back(std::move(alt));
            });
        }
    }

    for (auto& per : m_genders) {
        per.byKeyWord.assign(m_vocabulary.size(), {});
        std::vector<std::uint32_t> frequency(m_vocabulary.size(), 0);
        for (const auto& alt : per.alternatives)
            for (const auto w : alt.words)
                ++frequency[w];
        for (std::uint32_t a = 0; a < per.alternatives.size(); ++a) {
            const auto& alt = per.alternatives[a];
            // File each alternative under its rarest word: every word must be in
            // the sentence for it to match, so any one of them finds it, and the
            // rarest keeps the candidate lists short.
            const auto key = *std::min_element(alt.words.begin(), alt.words.end(),
                [&](std::uint32_t x, std::uint32_t y) { return frequency[x] < frequency[y]; });
            per.byKeyWord[key].push_back(a);
            if (alt.exact)
                per.exact[alt.exactSentence].push_back(a);
        }
    }

    for (std::size_t l = i; l < lines.size(); ++l) {
        if (!isPhraseLine(lines[l]))
            continue;
        auto& answers = m_answers[std::uint32_t(l)];
        for (std::size_t a = l + 1; a < lines.size() && !isPhraseLine(lines[a]); ++a)
            if (!lines[a].empty())
                answers.push_back(std::uint32_t(a));
    }
}

std::uint32_t DictionaryIndex::intern(std::string folded)
{
    const auto [it, inserted] = m_vocabulary.try_emplace(std::move(folded), std::uint32_t(m_vocabulary.size()));
    return it->second;
}

std::uint32_t DictionaryIndex::wordId(std::string_view foldedWord) const
{
    const auto it = m_vocabulary.find(foldedWord);
    return it == m_vocabulary.end() ? kNoWord : it->second;
}

const std::vector<std::uint32_t>* DictionaryIndex::synonymsFor(std::string_view folded) const
{
    const auto it = m_synonymsByText.find(folded);
    return it == m_synonymsByText.end() ? nullptr : &it->second;
}

const std::vector<std::uint32_t>& DictionaryIndex::alternativesKeyedBy(Gender g, std::uint32_t wordId) const
{
    return m_genders[int(g)].byKeyWord[wordId];
}

const std::vector<std::uint32_t>* DictionaryIndex::exactAlternatives(Gender g, std::string_view sentence) const
{
    const auto& exact = m_genders[int(g)].exact;
    const auto it = exact.find(sentence);
    return it == exact.end() ? nullptr : &it->second;
}

const std::vector<std::uint32_t>& DictionaryIndex::answersOf(std::size_t phraseLine) const
{
    const auto it = m_answers.find(std::uint32_t(phraseLine));
    return it == m_answers.end() ? m_noAnswers : it->second;
}

}  // namespace tarak::engine
