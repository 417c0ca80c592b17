/*
 * Finds, the slow way, which dictionary line a sentence matches. Synonym lines before the first
 * '#' line rewrite sentence words to their head word. Then the alternatives of every '#' line are
 * tested against the rewritten words, and the heaviest statement candidate is weighed against the
 * heaviest question candidate. The result is that line's index, or -1 when nothing matches.
 */
#pragma once

// The phrase match done the slow, literal way: every line re-read for every
// sentence. The indexed matcher must agree with it on any dictionary.

#include "engine/dictionary_index.h"
#include "text/cp1250.h"

#include <string>
#include <vector>

namespace tarak::test {

inline int referenceMatch(const std::vector<std::string>& dict, const std::string& sentence, char genderLetter)
{
    using namespace tarak::text;
    std::vector<std::string> words = splitWords(sentence);
    // Synonym lines are only those before the first line that starts with '#'. An empty line does
    // not end this scan.
    for (std::size_t i = 0; i < dict.size() && !(dict[i].size() && dict[i][0] == '#'); ++i) {
        const std::string& line = dict[i];
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string head = line.substr(0, eq);
        std::size_t start = eq + 1;
        while (true) {
            auto comma = line.find(',', start);
            // A comma that is the last character does not split. For "a=b," the synonym read is
            // "b,", with the trailing comma kept.
            if (comma + 1 == line.size())
                comma = std::string::npos;
            const std::string syn = line.substr(start, (comma == std::string::npos ? line.size() : comma) - start);
            // Each synonym replaces only the first sentence word equal to it, ignoring case. Later
            // synonym lines see the words already rewritten.
            for (auto& w : words)
                if (equalsIgnoreCase(w, syn)) {
                    w = head;
                    break;
                }
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    struct Entry {
        int line;
        std::size_t weight;
    };
    std::vector<Entry> statements, questions;
    for (std::size_t l = 0; l < dict.size(); ++l) {
        if (dict[l].empty() || dict[l][0] != '#')
            continue;
        bool stop = false;
        engine::forEachAlternative(dict[l], genderLetter, [&](char type, std::string_view phrase) {
            if (stop)
                return;
            // The weight is the phrase's word count. The heavier matching phrase wins below.
            const auto weight = splitWords(phrase).size();
            // A quoted alternative that equals the raw sentence exactly, case included, counts as
            // a statement whatever its type. It also stops the scan of that line's remaining
            // alternatives. If it is not an exact match, it still goes on to the word test.
            if (!phrase.empty() && phrase[0] == '"') {
                const std::string exact = phrase.size() >= 2 ? std::string(phrase.substr(1, phrase.size() - 2)) : "";
                if (exact == sentence) {
                    statements.push_back({int(l), weight});
                    stop = true;
                    return;
                }
            }
            // Every phrase word must equal some rewritten sentence word, ignoring case. Order and
            // repeats are not checked, so an empty phrase matches with weight 0.
            bool all = true;
            for (const auto& pw : splitWords(phrase)) {
                bool found = false;
                for (const auto& w : words)
                    found = found || equalsIgnoreCase(pw, w);
                all = all && found;
            }
            if (all)
                (type == '.' ? statements : questions).push_back({int(l), weight});
        });
    }
    auto best = [](const std::vector<Entry>& list) {
        const Entry* b = nullptr;
        for (const auto& e : list)
            if (!b || e.weight > b->weight)
                b = &e;
        return b;
    };
    const Entry* s = best(statements);
    const Entry* q = best(questions);
    if (!s && !q)
        return -1;
    const std::size_t ws = s ? s->weight : 0, wq = q ? q->weight : 0;
    // The heavier candidate wins, so a 3-word statement beats a 2-word question. On equal weight,
    // a '?' anywhere in the raw sentence chooses the question.
    if (ws != wq)
        return ws > wq ? s->line : q->line;
    const bool question = sentence.find('?') != std::string::npos;
    return question ? q->line : s->line;
}

}  // namespace tarak::test
