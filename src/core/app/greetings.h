#pragma once

#include "profiles/profile_settings.h"

#include <QDateTime>

#include <optional>
#include <string>
#include <vector>

namespace tarak::app {

/// The time between the end of the previous conversation and this sign-in.
struct LastVisitGap {
    enum class Kind { Absent, NoPause, Pause };
    Kind kind = Kind::Absent;
    long long days = 0;
    int hours = 0, minutes = 0, seconds = 0;
};

/// Works the gap out of the loaded record: the last session header ("* ...")
/// gives the previous start, the record's last line (the closing line) the
/// length of that conversation. A record that does not tell gives Absent.
LastVisitGap lastVisitGap(const std::vector<std::string>& recordLines, const QDateTime& now);

/// The last-visit greeting (Windows-1250), or nothing for an absent gap.
std::optional<std::string> GreetLastVisit(const LastVisitGap& gap);

/// What the greeting of a signed-in user says.
struct UserGreeting {
    enum class Kind { None, NewUser, Birthday, NameDay, LargeRecord, Hello };
    Kind kind = Kind::None;
    std::vector<std::string> lines;  ///< Windows-1250
};

/// The one greeting a user gets, by precedence: a profile created in this run,
/// the birthday, the name day, a record grown past 160 lines (the request to
/// send it), else the hello.
UserGreeting GreetUser(const profiles::ProfileSettings& settings, bool newUser, const QDate& today,
    const std::string& nameDayText, std::size_t recordLines);

/// How the greetings address the user (Windows-1250): the vocative when known,
/// else "chlapče"/"slečno" for a child or an unknown age, "příteli"/"přítelkyně"
/// for a grown-up.
std::string addressOf(const profiles::ProfileSettings& settings, const QDate& today);

}  // namespace tarak::app
