/*
 * Reads the conversation record and profile to choose the Czech greetings shown at sign-in.
 * lastVisitGap searches back to the last session header line starting with '*'. headerTime parses
 * that header's start time from fixed 1-based columns. The record's last line, the closing line
 * from summariseConversation, gives how long that session lasted. GreetLastVisit turns the gap
 * into a sentence. GreetUser picks one greeting by precedence, and addressOf chooses how the user
 * is addressed. All returned text is Windows-1250.
 */
#include "app/greetings.h"

#include "records/session_date_text.h"
#include "text/cp1250.h"

namespace tarak::app {

using text::w1250;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// Character n (1-based) of a line, or NUL past its end.
char at(const std::string& s, std::size_t n) { return n >= 1 && n <= s.size() ? s[n - 1] : '\0'; }

// Reads `count` characters from the 1-based position `from` as decimal digits, without checking
// them. Every caller checks the digits first.
int number(const std::string& s, std::size_t from, std::size_t count)
{
    int value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value = value * 10 + (at(s, from + i) - '0');
    return value;
}

/// The previous start from a session header; nothing when it does not read
/// as a date and time.
std::optional<QDateTime> headerTime(const std::string& line, const QDate& today)
{
    // The day starts at column 29. A single digit followed by '.' puts the month name at column
    // 32, and two digits put it at column 33. `pos` holds that 1-based start.
    if (!isDigit(at(line, 29)))
        return std::nullopt;
    std::size_t pos = 0;
    int day = 0;
    if (at(line, 30) == '.') {
        day = at(line, 29) - '0';
        pos = 32;
    } else {
        if (!isDigit(at(line, 30)))
            return std::nullopt;
        day = number(line, 29, 2);
        pos = 33;
    }
    if (pos > line.size())
        return std::nullopt;
    // The 0-based index pos-1 is used here. The month name runs up to the next blank, or to the
    // end of the line.
    const std::size_t blank = line.find(' ', pos - 1);
    const std::string monthName = line.substr(pos - 1, (blank == std::string::npos ? line.size() : blank) - (pos - 1));
    int month = records::monthOfGenitive(monthName);
    // An unknown month name still dates the header, in the current month.
    if (month == 0)
        month = today.month();
    if (blank == std::string::npos)
        return std::nullopt;
    // `blank` is 0-based, so blank+2 is the 1-based column just after it. The year must follow
    // exactly one blank.
    std::size_t p = blank + 2;  // 1-based start of the year
    for (std::size_t i = 0; i < 4; ++i)
        if (!isDigit(at(line, p + i)))
            return std::nullopt;
    const int year = number(line, p, 4);
    p += 4;
    // Right after the four year digits the text must be " v ". The year check guarantees this
    // start lies within the line.
    if (line.compare(p - 1, 3, " v ") != 0)
        return std::nullopt;
    p += 3;
    // Reads one or two hour or minute digits. For example, "9:05" takes 9 as one digit because ':'
    // follows it.
    auto field = [&](int& value) {
        if (!isDigit(at(line, p)))
            return false;
        if (at(line, p + 1) == ':' || !isDigit(at(line, p + 1))) {
            value = at(line, p) - '0';
            p += 1;
        } else {
            value = number(line, p, 2);
            p += 2;
        }
        return true;
    };
    int hours = 0, minutes = 0;
    if (!field(hours) || at(line, p) != ':')
        return std::nullopt;
    ++p;
    // Seconds are exactly two digits after the second colon.
    if (!field(minutes) || at(line, p) != ':' || !isDigit(at(line, p + 1)) || !isDigit(at(line, p + 2)))
        return std::nullopt;
    const int seconds = number(line, p + 1, 2);
    const QDate date(year, month, day);
    const QTime time(hours, minutes, seconds);
    // Out-of-range values such as day 31 in a 30-day month, or hour 25, reject the header.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

const char* quantityWord(long long n, const char* one, const char* few, const char* other)
{
    return n == 1 ? one : (n >= 2 && n <= 4) ? few : other;
}

}  // namespace

LastVisitGap lastVisitGap(const std::vector<std::string>& lines, const QDateTime& now)
{
    LastVisitGap gap;
    auto header = lines.rbegin();
    // Walks from the end to the last line that begins with '*', which is the session header.
    while (header != lines.rend() && (header->empty() || header->front() != '*'))
        ++header;
    if (header == lines.rend() || lines.empty())
        return gap;
    const auto start = headerTime(*header, now.date());
    if (!start)
        return gap;
    const std::string& last = lines.back();
    // Columns 17–18, 20–21 and 23–24 are HH, MM and SS of "Doba rozhovoru: HH:MM:SS", because that
    // prefix is 16 characters long.
    for (const std::size_t n : {17, 18, 20, 21, 23, 24})
        if (!isDigit(at(last, n)))
            return gap;
    const long long length = number(last, 17, 2) * 3600LL + number(last, 20, 2) * 60LL + number(last, 23, 2);
    // Time since the previous session ended is the time since it started minus its length. For
    // example, a start at 10:00:00 with length 00:30:00 and now 11:00:00 gives 3600 − 1800 = 1800
    // seconds.
    const long long g = start->secsTo(now) - length;
    // A start in the future, or a session lasting up to now or beyond it, counts as no pause at
    // all.
    if (g <= 0) {
        gap.kind = LastVisitGap::Kind::NoPause;
        return gap;
    }
    gap.kind = LastVisitGap::Kind::Pause;
    // For example, g = 90061 splits into 1 day, 1 hour, 1 minute and 1 second.
    gap.days = g / 86400;
    gap.hours = int((g % 86400) / 3600);
    gap.minutes = int((g % 3600) / 60);
    gap.seconds = int(g % 60);
    return gap;
}

std::optional<std::string> GreetLastVisit(const LastVisitGap& gap)
{
    if (gap.kind == LastVisitGap::Kind::Absent)
        return std::nullopt;
    if (gap.kind == LastVisitGap::Kind::NoPause)
        return w1250("Ani jsem si nestačil oddychnout a už se zase vidíme !");
    const auto d = gap.days;
    const int h = gap.hours, m = gap.minutes, s = gap.seconds;
    std::string t;
    // The full gap of 1 day, 1 hour, 1 minute and 1 second reads " 1 den, 1 hodinu, 1 minutu a 1
    // sekundu". Each part decides its own separator from the parts after it.
    if (d != 0) {
        t = " " + std::to_string(d) + " " + quantityWord(d, "den", "dny", "dní");
        if (h != 0 || m != 0 || s != 0)
            t += ",";
    }
    if (h != 0) {
        t += " " + std::to_string(h) + " " + quantityWord(h, "hodinu", "hodiny", "hodin");
        // Hours take a comma only when both minutes and seconds follow. With seconds zero the
        // minutes close the text with "a" instead, so 2 h 5 min gives " 2 hodiny a 5 minut".
        if (m != 0 && s != 0)
            t += ",";
    }
    if (m != 0) {
        // Minutes close the text after hours with "a"; anywhere else the
        // parts before them already end with a comma, or nothing precedes.
        const bool closesAfterHours = h != 0 && s == 0;
        t += std::string(closesAfterHours ? " a " : " ") + std::to_string(m) + " "
            + quantityWord(m, "minutu", "minuty", "minut");
    }
    if (s != 0)
        t += std::string(d != 0 || h != 0 || m != 0 ? " a " : " ") + std::to_string(s) + " "
            + quantityWord(s, "sekundu", "sekundy", "sekund");
    // A Pause gap whose fields are all zero has nothing to say.
    if (t.empty())
        return std::nullopt;
    return w1250("Už jsme se neviděli" + t + ".");  // t is built from UTF-8 words
}

std::string addressOf(const profiles::ProfileSettings& settings, const QDate& today)
{
    // A vocative stored in the profile is used as it is, ahead of any age or sex rule.
    if (!settings.JmenoUzivatele5.empty())
        return settings.JmenoUzivatele5;
    const bool male = profiles::isMale(settings);
    const bool birthKnown = settings.DenNarozeni > 0 && settings.MesicNarozeni > 0 && settings.RokNarozeni > 0;
    // Age is the year difference only. Someone whose birth year is 18 before the current one
    // counts as grown-up even before the birthday, and any missing birth field counts as unknown.
    if (birthKnown && today.year() - settings.RokNarozeni >= 18)
        return w1250(male ? "příteli" : "přítelkyně");
    return w1250(male ? "chlapče" : "slečno");
}

UserGreeting GreetUser(const profiles::ProfileSettings& settings, bool newUser, const QDate& today,
    const std::string& nameDayText, std::size_t recordLines)
{
    UserGreeting g;
    if (newUser) {
        g.kind = UserGreeting::Kind::NewUser;
        g.lines = {w1250("Vítám tě, nový uživateli !!!"), w1250("Jako první věc zmáčkni F4 a vyplň info o uživateli.")};
        return g;
    }
    const std::string address = addressOf(settings, today);
    const bool male = profiles::isMale(settings);
    // -1 marks an unset birth day. Only the day and month must match today, so the birth year may
    // be unknown.
    if (settings.DenNarozeni != -1 && today.day() == settings.DenNarozeni && today.month() == settings.MesicNarozeni) {
        g.kind = UserGreeting::Kind::Birthday;
        // Without a birth year there is no age to name.
        const std::string age = settings.RokNarozeni > 0 ? std::to_string(today.year() - settings.RokNarozeni) + ". " : "";
        g.lines = {settings.JmenoUzivatele5.empty()
                ? w1250("Všechno nejlepší k tvým " + age + "narozeninám !!!")
                : settings.JmenoUzivatele5 + w1250(", přeji ti vše nejlepší k tvým " + age + "narozeninám !!!")};
        return g;
    }
    // The name day matches the profile's name case-insensitively. An empty name never matches.
    if (!settings.JmenoUzivatele.empty() && text::toLower(nameDayText) == text::toLower(settings.JmenoUzivatele)) {
        g.kind = UserGreeting::Kind::NameDay;
        g.lines = {w1250("Všechno nejlepší k svátku, ") + address + " !"};
        return g;
    }
    // More than 160 record lines triggers the request to send the record, but only after the
    // birthday and name day have been checked.
    if (recordLines > 160) {
        g.kind = UserGreeting::Kind::LargeRecord;
        g.lines = {w1250("Zápisy z rozhovorů jsou už dost velké, pošli je prosím autorovi ! Stiskni F9 pro další "
                         "informace.")};
        return g;
    }
    g.kind = UserGreeting::Kind::Hello;
    g.lines = {"Ahoj " + address
        + w1250(male ? ", jsem rád, že jsi přišel se mnou pokecat." : ", jsem rád, že jsi přišla se mnou pokecat.")};
    return g;
}

}  // namespace tarak::app
