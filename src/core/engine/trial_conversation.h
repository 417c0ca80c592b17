#pragma once

// Putting sentences to a dictionary to see what tarak would answer and why:
// the dictionary tool and the dictionary editor ask through this, so both
// answer and explain with the very code the conversation uses.

#include "engine/dictionary.h"
#include "engine/explanation.h"
#include "engine/reply.h"
#include "engine/transcript.h"
#include "io/random.h"

#include <string_view>
#include <vector>

namespace tarak::engine {

/// One sentence and what the dictionary made of it.
struct Trial {
    ReplyOutcome outcome;
    std::vector<ExplanationLine> explanation;  ///< empty unless asked for
};

/// A conversation with no window: the typed line is echoed into a transcript
/// of its own, normalised and answered as the send cycle answers it, and the
/// memories of the random choices last from one sentence to the next.
class TrialConversation {
public:
    explicit TrialConversation(Random& random) : m_random(random) {}

    /// `typed` is Windows-1250 as the user typed it; `pohlaviUzivatele` is
    /// "muz" or "zena".
    Trial ask(const Dictionary& dictionary, std::string_view typed, std::string_view pohlaviUzivatele,
        bool explain = true, const LineName& lineName = plainLineName);

private:
    Random& m_random;
    EngineMemory m_memory;
    Transcript m_transcript;
};

}  // namespace tarak::engine
