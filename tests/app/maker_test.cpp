// The maker's details of a build: the author's age and the birth date setting.

#include "maker/maker.h"

#include <gtest/gtest.h>

using tarak::maker::Date;

namespace {

struct AgeCase {
    Date birth;
    Date today;
    int age;
};

class AuthorsAge : public ::testing::TestWithParam<AgeCase> {};

}  // namespace

// The age goes up on the birthday itself, and a clock set before the birth
// (or a birth date set in the future) shows 0, never a negative age.
TEST_P(AuthorsAge, CountsWholeYears)
{
    const AgeCase& c = GetParam();
    EXPECT_EQ(tarak::maker::ageOn(c.birth, c.today), c.age);
}

INSTANTIATE_TEST_SUITE_P(Table, AuthorsAge,
    ::testing::Values(AgeCase{{1985, 6, 15}, {2004, 6, 14}, 18}, AgeCase{{1985, 6, 15}, {2004, 6, 15}, 19},
        AgeCase{{1985, 6, 15}, {2004, 12, 31}, 19}, AgeCase{{2000, 2, 29}, {2001, 2, 28}, 0},
        AgeCase{{2000, 2, 29}, {2001, 3, 1}, 1}, AgeCase{{2004, 8, 1}, {2004, 7, 31}, 0},
        AgeCase{{2004, 8, 1}, {2004, 8, 1}, 0}, AgeCase{{2004, 8, 1}, {2003, 1, 1}, 0},
        AgeCase{{2004, 8, 1}, {1970, 1, 1}, 0}));

// Only a day of the calendar written YYYY-MM-DD is a birth date.
TEST(MakerBirthDate, OnlyRealDaysWrittenYearMonthDay)
{
    const auto date = tarak::maker::parseDate("2004-08-01");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->year, 2004);
    EXPECT_EQ(date->month, 8);
    EXPECT_EQ(date->day, 1);
    EXPECT_TRUE(tarak::maker::parseDate("2000-02-29"));
    for (const char* refused : {"", "2004-8-01", "2004-08-1", "01.08.2004", "2004-13-01", "2004-02-30",
             "1900-02-29", "2004-00-10", "2004-08-00", "20o4-08-01", "2004-08-01 ", "+004-08-01"})
        EXPECT_FALSE(tarak::maker::parseDate(refused)) << refused;
}
