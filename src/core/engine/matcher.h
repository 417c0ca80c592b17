#pragma once

#include "engine/dictionary.h"
#include "engine/dictionary_index.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarak::engine {

/// "m" for the gender "muz" (exactly), otherwise "z".
Gender genderOf(std::string_view pohlaviUzivatele);

/// "?" when the sentence holds a question mark anywhere, otherwise ".".
char sentenceTypeOf(std::string_view currentSentence);

/// The sentence words after the synonym step: each synonym, in dictionary
/// order, replaces the first (lowest) word equal to it ignoring case by its
/// head word; a replaced word can be replaced again by a later synonym.
std::vector<std::string> applySynonyms(const Dictionary& dictionary, std::vector<std::string> words);

struct MatchResult {
    static constexpr int kNoMatch = -1;
    int phraseLine = kNoMatch;  ///< index of the chosen phrase line, or kNoMatch
    char sentenceType = '.';
    bool matched() const { return phraseLine != kNoMatch; }
};

/// What the matching did with one sentence, step by step: the same run that
/// chooses the phrase fills it in, so an explanation can never disagree with
/// the answer.
struct MatchTrace {
    std::string sentence;  ///< the CurrentSentence matched
    /// The words of the sentence as split, and whether any synonym or phrase uses each.
    std::vector<std::string> words;
    std::vector<bool> known;

    /// One replacement of the synonym step, in the order made.
    struct SynonymStep {
        std::uint32_t line = 0;    ///< the synonym line
        std::size_t position = 0;  ///< the sentence word replaced
        std::string from;
        std::string to;
    };
    std::vector<SynonymStep> synonymSteps;
    std::vector<std::string> wordsAfterSynonyms;

    /// A matching alternative: its line, its text and weight.
    struct Hit {
        std::uint32_t line = 0;
        std::string_view text;
        std::uint32_t weight = 0;
        bool statement = false;  ///< which list it stood in ("." or an exact sentence)
        bool exact = false;      ///< matched as the exact sentence
    };
    std::vector<Hit> hits;  ///< every matching alternative, in dictionary order
    std::optional<Hit> bestStatement;
    std::optional<Hit> bestQuestion;
    std::optional<Hit> chosen;
    char sentenceType = '.';
};

/// Finds the phrase line that answers `currentSentence` (already normalised)
/// for a user of the given gender: the matching alternative with the most
/// words, statement or question by the sentence's type on a tie, the earliest
/// on an equal weight within its list. With `trace`, also tells how.
MatchResult matchSentence(const Dictionary& dictionary, std::string_view currentSentence, Gender gender,
                          MatchTrace* trace = nullptr);

}  // namespace tarak::engine
