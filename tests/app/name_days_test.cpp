/*
 * Checks SvatekDnes against a table of dates, including 28 and 29 February in leap and common
 * years, and then walks every day of 2004 so that no day comes back with an empty text.
 */
#include "test_support.h"

#include "app/name_days.h"

using tarak::app::SvatekDnes;
using tarak::test::cp;

TEST(NameDays, EveryDayOfALeapYearHasItsText)
{
    const std::pair<QDate, const char*> cases[] = {
        {QDate(2004, 2, 29), "Horymír"}, {QDate(2005, 2, 28), "Lumír"}, {QDate(2004, 2, 28), "Lumír"},
        {QDate(2005, 3, 1), "Bedřich"}, {QDate(2026, 1, 1), "Nový rok"}, {QDate(2026, 12, 31), "Silvestr"},
        {QDate(2026, 3, 14), "Rút/Matylda"}, {QDate(2026, 12, 24), "Adam a Eva(Štědrý den)"},
        {QDate(2026, 1, 24), "Milena"}, {QDate(2026, 2, 17), "Miroslava"}, {QDate(2026, 4, 5), "Miroslava"},
        {QDate(2026, 7, 6), "Mistr Jan Hus, 1415(St. svátek)"}, {QDate(2026, 12, 26), "2. sv. vánoční(Štěpán)"},
        {QDate(2026, 12, 13), "Lucie"},
    };
    for (const auto& [date, text] : cases)
        EXPECT_EQ(SvatekDnes(date), cp(text)) << date.toString().toStdString();

    int days = 0;
    // The loop stops once addDays leaves 2004, so getting a count of 366 proves that the walk also
    // passed the leap day.
    for (QDate d(2004, 1, 1); d.year() == 2004; d = d.addDays(1), ++days)
        EXPECT_FALSE(SvatekDnes(d).empty()) << d.toString().toStdString();
    EXPECT_EQ(days, 366);
}
