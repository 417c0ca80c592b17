/*
 * Tests the greeting for a returning user, built from the previous session's record, and the
 * greeting chosen from the profile at the start of a session. The LastVisit tests feed
 * lastVisitGap a record whose start header and closing duration line show when the last
 * conversation ended, then check GreetLastVisit's wording. The GreetUser test checks which
 * greeting wins when several apply.
 */
#include "test_support.h"

#include "app/greetings.h"
#include "records/session_date_text.h"

using namespace tarak::app;
using tarak::profiles::ProfileSettings;
using tarak::test::cp;
using Lines = std::vector<std::string>;

namespace {

// Builds a Pause gap from days, hours, minutes and seconds.
LastVisitGap gap(long long d, int h, int m, int s) { return {LastVisitGap::Kind::Pause, d, h, m, s}; }

Lines record(const QDateTime& start, const std::string& closing)
{
    // A short record: one line, then the header from StartHeaderLine, another line, and the
    // closing line last.
    return {"C: ahoj", tarak::records::StartHeaderLine(start), "P: nazdar", closing};
}

}  // namespace

TEST(LastVisit, GreetingNamesEachQuantityWithItsCzechWord)
{
    // Days read 1 den, 2 dny, 5 dní, and zero parts drop out. The last two parts are joined with
    // 'a', except after days, which always take a comma, so 2 days and 4 minutes read '2 dny, 4
    // minuty'.
    const std::pair<LastVisitGap, const char*> cases[] = {
        {gap(2, 3, 4, 5), "Už jsme se neviděli 2 dny, 3 hodiny, 4 minuty a 5 sekund."},
        {gap(1, 0, 0, 0), "Už jsme se neviděli 1 den."},
        {gap(0, 5, 0, 1), "Už jsme se neviděli 5 hodin a 1 sekundu."},
        {gap(0, 3, 4, 0), "Už jsme se neviděli 3 hodiny a 4 minuty."},
        {gap(2, 0, 4, 0), "Už jsme se neviděli 2 dny, 4 minuty."},
        {gap(0, 0, 4, 0), "Už jsme se neviděli 4 minuty."},
        {gap(0, 0, 1, 30), "Už jsme se neviděli 1 minutu a 30 sekund."},
        {gap(0, 0, 0, 21), "Už jsme se neviděli 21 sekund."},
        {gap(5, 1, 1, 1), "Už jsme se neviděli 5 dní, 1 hodinu, 1 minutu a 1 sekundu."},
        {gap(0, 23, 40, 0), "Už jsme se neviděli 23 hodin a 40 minut."},
        {{LastVisitGap::Kind::NoPause}, "Ani jsem si nestačil oddychnout a už se zase vidíme !"},
    };
    for (const auto& [g, text] : cases)
        EXPECT_EQ(GreetLastVisit(g), cp(text));
    // A default-constructed gap gives no greeting at all.
    EXPECT_FALSE(GreetLastVisit({}).has_value());
}

TEST(LastVisit, GapIsTheTimeSinceThePreviousStartLessThatConversation)
{
    const QDateTime start(QDate(2004, 1, 24), QTime(8, 5, 9));
    // The conversation started on 24 January at 08:05:09 and lasted 30 minutes, ending at
    // 08:35:09. Now is 25 January at 08:15:09, so the gap is 24 h 10 min less 30 min, which is 23
    // h 40 min.
    const QDateTime now = start.addDays(1).addSecs(600);
    const auto g = lastVisitGap(record(start, cp("Doba rozhovoru: 00:30:00   Napsaných vět: 3")), now);
    EXPECT_EQ(g.kind, LastVisitGap::Kind::Pause);
    EXPECT_EQ(g.days, 0);
    EXPECT_EQ(g.hours, 23);
    EXPECT_EQ(g.minutes, 40);
    EXPECT_EQ(g.seconds, 0);

    // Coming back in the very second the conversation ended leaves no gap, which is NoPause.
    const auto quick = lastVisitGap(record(start, cp("Doba rozhovoru: 00:30:00   Napsaných vět: 3")), start.addSecs(1800));
    EXPECT_EQ(quick.kind, LastVisitGap::Kind::NoPause);
    const auto long100 = lastVisitGap(record(start, cp("Doba rozhovoru: 100:00:00   Napsaných vět: 3")), now);
    EXPECT_EQ(long100.kind, LastVisitGap::Kind::Absent) << "three-digit hours shift the layout";
}

TEST(LastVisit, ARecordThatDoesNotTellGivesNoGap)
{
    const QDateTime start(QDate(2004, 12, 3), QTime(9, 1, 2));
    const QDateTime now = start.addDays(3);
    const std::string closing = cp("Doba rozhovoru: 00:00:10   Napsaných vět: 1");
    struct Case {
        const char* name;
        Lines lines;
        LastVisitGap::Kind kind;
    };
    // A record without the header or without the closing line gives Absent, and so does a header
    // with a non-numeric or impossible date. A one-digit day, hour or minute still parses.
    const Case cases[] = {
        {"empty record", {}, LastVisitGap::Kind::Absent},
        {"no closing line", {tarak::records::StartHeaderLine(start), "P: ahoj"}, LastVisitGap::Kind::Absent},
        {"no header", {"C: ahoj", closing}, LastVisitGap::Kind::Absent},
        {"damaged header", {cp("* Program Tarak spuštěn dne x. ledna 2004 v 08:05:09."), closing}, LastVisitGap::Kind::Absent},
        {"impossible date", {cp("* Program Tarak spuštěn dne 31. února 2004 v 08:05:09."), closing}, LastVisitGap::Kind::Absent},
        {"one-digit day", {tarak::records::StartHeaderLine(start), closing}, LastVisitGap::Kind::Pause},
        {"one-digit hour and minute", {cp("* Program Tarak spuštěn dne 3. prosince 2004 v 9:1:02."), closing},
            LastVisitGap::Kind::Pause},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lastVisitGap(c.lines, now).kind, c.kind) << c.name;
    // The conversation ended at 09:01:12 on 3 December and now is 09:01:02 on 6 December: three
    // days less 10 seconds, which is 2 d 23 h 59 min 50 s.
    const auto g = lastVisitGap({cp("* Program Tarak spuštěn dne 3. prosince 2004 v 9:1:02."), closing}, now);
    EXPECT_EQ(g.days, 2);
    EXPECT_EQ(g.hours, 23);
    EXPECT_EQ(g.minutes, 59);
    EXPECT_EQ(g.seconds, 50);
}

TEST(LastVisit, UnknownMonthNameMeansTheCurrentMonth)
{
    const QDateTime now(QDate(2004, 5, 20), QTime(12, 0, 0));
    // 'kvetna' matches no month name, so May is taken from now. With a zero-length conversation,
    // 19 May at 12:00 lies one day before now.
    const auto g = lastVisitGap({cp("* Program Tarak spuštěn dne 19. kvetna 2004 v 12:00:00."),
                                    cp("Doba rozhovoru: 00:00:00   Napsaných vět: 0")},
        now);
    EXPECT_EQ(g.days, 1);
}

namespace {

// Birthday parts left out default to -1, and names to empty text.
ProfileSettings person(const char* gender, const char* name = "", const char* vocative = "", int d = -1, int m = -1,
    int y = -1)
{
    ProfileSettings s;
    s.PohlaviUzivatele = gender;
    s.JmenoUzivatele = cp(name);
    s.JmenoUzivatele5 = cp(vocative);
    s.DenNarozeni = d;
    s.MesicNarozeni = m;
    s.RokNarozeni = y;
    return s;
}

}  // namespace

TEST(GreetUser, OneGreetingByPrecedence)
{
    const QDate birthday2004(2004, 5, 7);
    struct Case {
        const char* name;
        ProfileSettings settings;
        bool newUser;
        QDate today;
        const char* nameDay;
        std::size_t recordLines;
        UserGreeting::Kind kind;
        Lines lines;
    };
    using K = UserGreeting::Kind;
    // The cases show the precedence. A new user beats a birthday and a long record; a birthday or
    // a name day beats a record of 500 lines; more than 160 record lines beats the plain hello.
    // The age 14 is 2004 less 1990, and with no year the age is left out. A name matches a
    // name-day entry regardless of case, but does not match one part of 'Rút/Matylda'. Without a
    // vocative the hello addresses the user by gender and age: a woman born in 1970 gets
    // 'přítelkyně', while a boy born in 1995, or one with no birth data, gets 'chlapče'.
    const Case cases[] = {
        {"new user", person("muz", "Petr", "Petře", 7, 5, 1990), true, birthday2004, "Stanislav", 500, K::NewUser,
            {cp("Vítám tě, nový uživateli !!!"), cp("Jako první věc zmáčkni F4 a vyplň info o uživateli.")}},
        {"man without anything", person("muz"), false, birthday2004, "Stanislav", 3, K::Hello,
            {cp("Ahoj chlapče, jsem rád, že jsi přišel se mnou pokecat.")}},
        {"woman without anything", person("zena"), false, birthday2004, "Stanislav", 3, K::Hello,
            {cp("Ahoj slečno, jsem rád, že jsi přišla se mnou pokecat.")}},
        {"birthday with vocative", person("muz", "Petr", "Petře", 7, 5, 1990), false, birthday2004, "Stanislav", 500,
            K::Birthday, {cp("Petře, přeji ti vše nejlepší k tvým 14. narozeninám !!!")}},
        {"birthday without vocative", person("muz", "Petr", "", 7, 5, 1990), false, birthday2004, "Stanislav", 3,
            K::Birthday, {cp("Všechno nejlepší k tvým 14. narozeninám !!!")}},
        {"birthday without a year", person("zena", "Jana", "Jano", 7, 5, -1), false, birthday2004, "Stanislav", 3,
            K::Birthday, {cp("Jano, přeji ti vše nejlepší k tvým narozeninám !!!")}},
        {"name day, case-insensitive", person("zena", "milena", "Mileno"), false, QDate(2004, 1, 24), "Milena", 500,
            K::NameDay, {cp("Všechno nejlepší k svátku, Mileno !")}},
        {"double entry never matches one name", person("zena", "Rút"), false, QDate(2004, 3, 14), "Rút/Matylda", 3,
            K::Hello, {cp("Ahoj slečno, jsem rád, že jsi přišla se mnou pokecat.")}},
        {"large record", person("muz", "Petr", "Petře"), false, birthday2004, "Stanislav", 161, K::LargeRecord,
            {cp("Zápisy z rozhovorů jsou už dost velké, pošli je prosím autorovi ! Stiskni F9 pro další informace.")}},
        {"160 lines are not large", person("muz", "Petr", "Petře"), false, birthday2004, "Stanislav", 160, K::Hello,
            {cp("Ahoj Petře, jsem rád, že jsi přišel se mnou pokecat.")}},
        {"grown-up without vocative", person("zena", "Eva", "", 1, 1, 1970), false, birthday2004, "Stanislav", 3,
            K::Hello, {cp("Ahoj přítelkyně, jsem rád, že jsi přišla se mnou pokecat.")}},
        {"child without vocative", person("muz", "Ota", "", 1, 1, 1995), false, birthday2004, "Stanislav", 3, K::Hello,
            {cp("Ahoj chlapče, jsem rád, že jsi přišel se mnou pokecat.")}},
    };
    for (const auto& c : cases) {
        // recordLines is the record's line count, the number that the 160-line limit is measured
        // against.
        const auto g = GreetUser(c.settings, c.newUser, c.today, cp(c.nameDay), c.recordLines);
        EXPECT_EQ(g.kind, c.kind) << c.name;
        EXPECT_EQ(g.lines, c.lines) << c.name;
    }
}
