/*
 * Answers one sentence as the send cycle does. It echoes the raw typed line, answers its
 * normalised form through CteniSlovniku with this object's memories, and builds an explanation
 * from the trace only when asked.
 */
#include "engine/trial_conversation.h"

#include "engine/send_cycle.h"
#include "text/cp1250.h"

namespace tarak::engine {

Trial TrialConversation::ask(const Dictionary& dictionary, std::string_view typed, std::string_view pohlaviUzivatele,
    bool explain, const LineName& lineName)
{
    m_transcript.TranscriptWriter(echoText(typed), LineKind::User);
    MatchTrace trace;
    Trial trial;
    trial.outcome = CteniSlovniku(dictionary, text::normalise(typed), pohlaviUzivatele, m_memory, m_random,
        m_transcript, explain ? &trace : nullptr);
    if (explain)
        trial.explanation = explainReply(dictionary, trace, trial.outcome, lineName);
    return trial;
}

}  // namespace tarak::engine
