/*
 * Provides the build's maker details and the date arithmetic for the author's age: builtIn fills
 * its record once from the configured texts, using parseDate for the birth date, and ageOn counts
 * whole years from such a date.
 */
#include "maker/maker.h"

#include "maker/maker_config.h"

#include <algorithm>
#include <chrono>
#include <charconv>

namespace tarak::maker {

namespace {

bool readNumber(std::string_view digits, int& out)
{
    // Only digits pass, so a sign, a blank or an empty field fails here; from_chars then fails on
    // a number too big for an int.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return std::from_chars(digits.data(), digits.data() + digits.size(), out).ec == std::errc();
}

}  // namespace

const Details& builtIn()
{
    static const Details details = [] {
        Details d;
        d.name = TARAK_MAKER_NAME;
        d.mail = TARAK_MAKER_MAIL;
        d.web = TARAK_MAKER_WEB;
        d.years = TARAK_MAKER_YEARS;
        d.birthDate = parseDate(TARAK_MAKER_BIRTH_DATE);
        d.updateServer = TARAK_UPDATE_SERVER;
        return d;
    }();
    return details;
}

int ageOn(const Date& birth, const Date& today)
{
    int age = today.year - birth.year;
    // month*100+day orders days within a year: born 2000-05-20, on 2024-05-19 this compares 519 <
    // 520, so 24 drops to 23.
    if (today.month * 100 + today.day < birth.month * 100 + birth.day)
        --age;
    return std::max(age, 0);
}

std::optional<Date> parseDate(std::string_view iso)
{
    if (iso.size() != 10 || iso[4] != '-' || iso[7] != '-')
        return std::nullopt;
    Date d;
    if (!readNumber(iso.substr(0, 4), d.year) || !readNumber(iso.substr(5, 2), d.month)
        || !readNumber(iso.substr(8, 2), d.day))
        return std::nullopt;
    const std::chrono::year_month_day day{std::chrono::year(d.year), std::chrono::month(unsigned(d.month)),
        std::chrono::day(unsigned(d.day))};
    // Rejects a well-formed but absent day, such as 2023-02-29.
    if (!day.ok())
        return std::nullopt;
    return d;
}

}  // namespace tarak::maker
