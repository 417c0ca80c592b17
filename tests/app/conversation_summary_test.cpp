/*
 * Checks the end-of-conversation message and the closing record line for a spread of durations and
 * sentence counts.
 */
#include "test_support.h"

#include "app/conversation_summary.h"

using tarak::app::summariseConversation;
using tarak::test::cp;

TEST(ConversationSummary, MessageAndClosingLineFollowTheCzechQuantityWords)
{
    struct Case {
        int h, m, s, n;
        const char* message;
        const char* closing;
    };
    // The cases cover the Czech quantity forms. 1 takes the singular (hodinu, větu), 2 to 4 one
    // plural (hodiny, věty), and 0, 5 and 21 another (hodin, vět). Zero hours or minutes drop out
    // but seconds always stay, zero sentences has its own wording, and the closing line pads to
    // two digits yet keeps three-digit hours.
    const Case cases[] = {
        {0, 0, 0, 0, "Rozhovor trval 0 sekund.\nNenapsal jsi žádnou větu.", "Doba rozhovoru: 00:00:00   Napsaných vět: 0"},
        {0, 0, 5, 3, "Rozhovor trval 5 sekund.\nNapsal jsi 3 věty.", "Doba rozhovoru: 00:00:05   Napsaných vět: 3"},
        {1, 2, 1, 1, "Rozhovor trval 1 hodinu, 2 minuty a 1 sekundu.\nNapsal jsi 1 větu.",
            "Doba rozhovoru: 01:02:01   Napsaných vět: 1"},
        {0, 5, 0, 22, "Rozhovor trval 5 minut a 0 sekund.\nNapsal jsi 22 vět.", "Doba rozhovoru: 00:05:00   Napsaných vět: 22"},
        {1, 0, 0, 4, "Rozhovor trval 1 hodinu, 0 sekund.\nNapsal jsi 4 věty.", "Doba rozhovoru: 01:00:00   Napsaných vět: 4"},
        {21, 21, 21, 21, "Rozhovor trval 21 hodin, 21 minut a 21 sekund.\nNapsal jsi 21 vět.",
            "Doba rozhovoru: 21:21:21   Napsaných vět: 21"},
        {100, 9, 10, 5, "Rozhovor trval 100 hodin, 9 minut a 10 sekund.\nNapsal jsi 5 vět.",
            "Doba rozhovoru: 100:09:10   Napsaných vět: 5"},
    };
    for (const auto& c : cases) {
        const auto summary = summariseConversation(c.h, c.m, c.s, c.n);
        EXPECT_EQ(summary.message, cp(c.message));
        EXPECT_EQ(summary.ClosingRecordLine, cp(c.closing));
    }
}
