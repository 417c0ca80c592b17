/*
 * Builds the two texts a finished conversation leaves: the Czech message with correctly counted
 * word forms, and the fixed-width closing line of the record. Czech words pass through w1250 to
 * become Windows-1250.
 */
#include "app/conversation_summary.h"

#include "text/cp1250.h"

namespace tarak::app {

namespace {

/// The Czech word for a quantity: one form for 1, one for 2 to 4, one for the rest.
std::string counted(int n, const char* one, const char* few, const char* many)
{
    // For example, counted(3, " minuty"…) gives "3 minuty", and 5 takes the third form.
    return std::to_string(n) + text::w1250(n == 1 ? one : (n >= 2 && n <= 4) ? few : many);
}

std::string twoDigits(int n) { return (n <= 9 ? "0" : "") + std::to_string(n); }

}  // namespace

ConversationSummary summariseConversation(int h, int m, int s, int n)
{
    std::string t;
    if (h != 0)
        t = counted(h, " hodinu", " hodiny", " hodin") + ", ";
    if (m != 0)
        t += counted(m, " minutu", " minuty", " minut") + " a ";
    // Seconds always appear. h=1, m=0, s=5 gives "1 hodinu, 5 sekund", and h=0, m=2, s=0 gives "2
    // minuty a 0 sekund".
    t += s != 0 ? counted(s, " sekundu", " sekundy", " sekund") : "0 sekund";

    ConversationSummary summary;
    summary.message = "Rozhovor trval " + t + ".\n"
        + (n != 0 ? text::w1250("Napsal jsi ") + counted(n, " větu.", " věty.", " vět.")
                  : text::w1250("Nenapsal jsi žádnou větu."));
    // The time fields are zero-padded, so 7 becomes "07" and the line keeps HH:MM:SS at fixed
    // columns.
    summary.ClosingRecordLine = "Doba rozhovoru: " + twoDigits(h) + ":" + twoDigits(m) + ":" + twoDigits(s)
        + text::w1250("   Napsaných vět: ") + std::to_string(n);
    return summary;
}

}  // namespace tarak::app
