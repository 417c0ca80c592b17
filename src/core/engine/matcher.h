#pragma once

#include "engine/dictionary.h"
#include "engine/dictionary_index.h"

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

/// Finds the phrase line that answers `currentSentence` (already normalised)
/// for a user of the given gender: the matching alternative with the most
/// words, statement or question by the sentence's type on a tie, the earliest
/// on an equal weight within its list.
MatchResult matchSentence(const Dictionary& dictionary, std::string_view currentSentence, Gender gender);

}  // namespace tarak::engine
