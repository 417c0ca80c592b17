#pragma once

// Why tarak answered what it answered, in Czech, for a person who writes
// dictionary lines: built from the trace of the very run that chose the
// answer, so it can never disagree with it.

#include "engine/dictionary.h"
#include "engine/matcher.h"
#include "engine/reply.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarak::engine {

/// One line of an explanation (Windows-1250 text). `line` names the
/// dictionary line the statement is about (a synonym line, the chosen phrase,
/// the answer), so a viewer can take the reader there; -1 when it names none.
struct ExplanationLine {
    std::string text;
    int line = -1;
};

/// Names a dictionary line for the reader ("řádek 12"); a caller that merged
/// a user dictionary into the main one can name the file and its own line.
using LineName = std::function<std::string(std::uint32_t line)>;

/// The default: "řádek N", counting lines from 1.
std::string plainLineName(std::uint32_t line);

/// The sentence as the engine saw it, the synonyms applied in order, the
/// phrases that matched, the one chosen and why (or why nothing matched), and
/// the answer with its command. `outcome` and `trace` come from one call of
/// CteniSlovniku (or matchSentence, with an empty outcome).
std::vector<ExplanationLine> explainReply(const Dictionary& dictionary, const MatchTrace& trace,
                                          const ReplyOutcome& outcome, const LineName& lineName = plainLineName);

}  // namespace tarak::engine
