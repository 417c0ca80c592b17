#pragma once

#include <string>

namespace tarak::app {

/// What a finished conversation leaves behind: the message for the user and
/// the line that closes the session's part of the record. Windows-1250.
struct ConversationSummary {
    std::string message;           ///< two lines joined by "\n"
    std::string ClosingRecordLine; ///< "Doba rozhovoru: HH:MM:SS   Napsaných vět: n"
};

ConversationSummary summariseConversation(int hours, int minutes, int seconds, int sentences);

}  // namespace tarak::app
