/*
 * Checks the date text in the session header. MonthGenitive and monthOfGenitive convert between
 * month numbers 1 to 12 and the genitive month names. SessionDateText gives the day, the month
 * name, the year and a zero-padded time, and StartHeaderLine puts that text after a fixed prefix
 * and adds a final period.
 */
#include "records/session_date_text.h"

#include "profiles/file_fixture.h"

#include <gtest/gtest.h>

namespace tarak::records {
namespace {

using tarak::testing::cp;

TEST(MonthGenitive, NamesTheTwelveMonthsBothWays)
{
    const char* names[] = {"ledna", "února", "března", "dubna", "května", "června",
                           "července", "srpna", "září", "října", "listopadu", "prosince"};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(MonthGenitive(month), cp(names[month - 1])) << month;
        EXPECT_EQ(monthOfGenitive(cp(names[month - 1])), month) << month;
    }
    // Numbers out of range give an empty name, and the reverse lookup needs an exact match: a
    // capital letter, a trailing space or an empty string each give 0.
    EXPECT_EQ(MonthGenitive(0), "");
    EXPECT_EQ(MonthGenitive(13), "");
    EXPECT_EQ(monthOfGenitive("Ledna"), 0);
    EXPECT_EQ(monthOfGenitive("ledna "), 0);
    EXPECT_EQ(monthOfGenitive(""), 0);
}

struct DateCase {
    QDateTime when;
    const char* text;
};

class SessionDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(SessionDates, AreWrittenInTheHeaderForm)
{
    EXPECT_EQ(SessionDateText(GetParam().when), cp(GetParam().text));
}

// The day is not padded ("5." rather than "05."), while hours, minutes and seconds always have two
// digits.
INSTANTIATE_TEST_SUITE_P(
    Table, SessionDates,
    ::testing::Values(DateCase{QDateTime(QDate(2004, 1, 24), QTime(8, 5, 9)), "24. ledna 2004 v 08:05:09"},
                      DateCase{QDateTime(QDate(2004, 3, 5), QTime(7, 4, 3)), "5. března 2004 v 07:04:03"},
                      DateCase{QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)), "31. prosince 1999 v 23:59:59"},
                      DateCase{QDateTime(QDate(2024, 7, 1), QTime(0, 0, 0)), "1. července 2024 v 00:00:00"}));

// The day starts at the 29th byte, where the next session start reads it back.
TEST(StartHeaderLine, HasItsFixedPartOf28Bytes)
{
    const std::string line = StartHeaderLine(QDateTime(QDate(2004, 1, 24), QTime(8, 5, 9)));
    EXPECT_EQ(line, cp("* Program Tarak spuštěn dne 24. ledna 2004 v 08:05:09."));
    // The built header holds the day from byte offset 28; a one-digit day leaves "5. " there.
    EXPECT_EQ(line.substr(28, 2), "24");
    EXPECT_EQ(StartHeaderLine(QDateTime(QDate(2004, 3, 5), QTime(7, 4, 3))).substr(28, 3), "5. ");
}

}  // namespace
}  // namespace tarak::records
