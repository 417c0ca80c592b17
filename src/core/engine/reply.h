#pragma once

#include "engine/dictionary.h"
#include "engine/matcher.h"
#include "engine/transcript.h"
#include "io/random.h"

#include <array>
#include <string>
#include <string_view>

namespace tarak::engine {

/// The commands an answer line can carry in its suffix "%name".
enum class Command { None, NapisVtip, VypniPocitac, Zablikej, OtevriMechaniku, ZavriMechaniku };

/// "napis_vtip", ...; empty for Command::None.
std::string_view commandName(Command command);

/// The last three picks made for phrases with exactly three answers, one
/// history for all such phrases. Lives as long as the main window.
struct AnswerHistory {
    std::array<int, 3> last{0, 0, 0};
    int ring = 0;
};

/// The process-wide pick memories of the random choices.
struct PickMemory {
    int critiquePick = 0;    ///< CritiquePick
    int critiqueMemory = 0;  ///< CritiqueMemory: last index drawn for a critique, generic reply or idle prompt
    int promptMemory = 0;    ///< PromptMemory: last repetition reply or idle prompt drawn
};

struct EngineMemory {
    AnswerHistory answerHistory;
    PickMemory picks;
};

/// Draws one of n answers; for exactly three answers the history steers the
/// draw away from recent picks.
int pickAnswer(int answerCount, AnswerHistory& history, Random& random);

/// Draws an index below m avoiding the last one drawn (CritiqueMemory).
int drawAvoidingLast(int m, int& pick, int& memory, Random& random);

/// The critique family an unmatched sentence gets: 0 a long sentence without
/// spaces, 1 a too long one, 2 one with "!", 3 one with "?"; -1 for a generic reply.
int critiqueFamily(std::string_view currentSentence);

/// The critique or generic reply for an unmatched sentence (Windows-1250).
/// Generic replies already standing among the last twelve transcript lines
/// are skipped, up to eight times.
std::string fallbackReply(std::string_view currentSentence, PickMemory& picks, Random& random,
    const Transcript& transcript);

/// The generic replies, the critique families and the repetition replies.
const std::array<std::string, 8>& genericReplies();
const std::array<std::string, 3>& repetitionReplies();

struct SplitReply {
    std::string text;         ///< the reply without its suffix
    std::string commandName;  ///< as written after "%", possibly unknown
    Command command = Command::None;
};

/// Cuts a command suffix ("%name" after a double quote) off an answer line.
SplitReply cutCommandSuffix(std::string_view reply);

struct ReplyOutcome {
    MatchResult match;
    std::string reply;  ///< as written to the transcript
    Command command = Command::None;
    std::string commandName;  ///< the suffix's name as written, also an unknown one
    int answerLine = -1;      ///< the answer line chosen; -1 for a critique or a generic reply
};

/// The dictionary's answer to a sentence: matches `currentSentence`, chooses an
/// answer (or a critique / generic reply), cuts the command suffix off and
/// writes the reply to the transcript as the computer's line. The command is
/// returned for the caller to carry out right after.
/// With `trace`, the matching also tells how it chose (MatchTrace).
ReplyOutcome CteniSlovniku(const Dictionary& dictionary, std::string_view currentSentence,
    std::string_view pohlaviUzivatele, EngineMemory& memory, Random& random, Transcript& transcript,
    MatchTrace* trace = nullptr);

}  // namespace tarak::engine
