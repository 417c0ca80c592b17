/*
 * Builds the Czech date texts of the record: one lazily built table of month genitives in
 * Windows-1250 serves lookup in both directions, and SessionDateText and StartHeaderLine assemble
 * the session's header line from a Qt date-time.
 */
#include "records/session_date_text.h"

#include "text/cp1250.h"

#include <array>
#include <cstdio>

namespace tarak::records {

namespace {

const std::array<std::string, 12>& genitives()
{
    // The names are written in UTF-8 and converted once, on first use; value() would throw if any
    // of them did not fit the code page.
    static const std::array<std::string, 12> names = [] {
        const std::array<const char*, 12> utf8{"ledna", "února", "března", "dubna",  "května",    "června",
                                               "července", "srpna", "září",  "října", "listopadu", "prosince"};
        std::array<std::string, 12> out;
        for (std::size_t i = 0; i < utf8.size(); ++i)
            out[i] = text::fromUtf8(utf8[i]).value();
        return out;
    }();
    return names;
}

}  // namespace

std::string MonthGenitive(int month)
{
    if (month < 1 || month > 12)
        return {};
    return genitives()[static_cast<std::size_t>(month - 1)];
}

int monthOfGenitive(std::string_view name)
{
    const auto& names = genitives();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The comparison is exact, so a capitalised or diacritic-free spelling returns 0.
        if (names[i] == name)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

std::string SessionDateText(const QDateTime& when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", time.hour(), time.minute(), time.second());
    char year[16];
    std::snprintf(year, sizeof year, "%04d", date.year());
    // For 5 March 2004 at 8:05:09 this gives "5. ", the genitive, then " 2004 v 08:05:09"; the day
    // has no padding, the year and time do.
    return std::to_string(date.day()) + ". " + MonthGenitive(date.month()) + " " + year + " v " + clock;
}

std::string StartHeaderLine(const QDateTime& when)
{
    static const std::string fixed = text::fromUtf8("* Program Tarak spuštěn dne ").value();
    return fixed + SessionDateText(when) + ".";
}

}  // namespace tarak::records
