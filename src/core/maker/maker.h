#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarak::maker {

/// A day of the calendar, without a time.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
};

/// Who made this build of tarak and where users reach them, as the
/// distributor configured the build (TARAK_MAKER_* and TARAK_UPDATE_SERVER).
/// Texts are UTF-8; an empty text means that nothing was configured, and
/// whoever shows it must say so rather than invent an address.
struct Details {
    std::string name;          ///< "Autor programu:"
    std::string mail;          ///< where questions and the records users send go
    std::string web;           ///< the program's web page
    std::string years;         ///< the author's name with the years of development
    std::optional<Date> birthDate;  ///< for the author's age; nothing: no age shown
    std::string updateServer;  ///< "http://host[:port]" serving /data/slovnik.nfo and /data/slovnik.trx

    bool hasMail() const { return !mail.empty(); }
    bool hasWeb() const { return !web.empty(); }
    bool hasUpdateServer() const { return !updateServer.empty(); }
};

/// The details this build was configured with.
const Details& builtIn();

/// Whole years from `birth` to `today`: one more from the birthday itself on,
/// and 0 for a `today` before the birth (a clock set back must not show a
/// negative age).
int ageOn(const Date& birth, const Date& today);

/// "YYYY-MM-DD" as a date of the calendar; nothing for any other text or a
/// day the calendar does not have.
std::optional<Date> parseDate(std::string_view iso);

}  // namespace tarak::maker
