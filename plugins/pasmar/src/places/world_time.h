#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace pasmar {

/// A zone's clock at one instant, seen from the user's own zone.
struct ZoneTime {
    QDateTime local;  ///< the instant on the zone's clock
    int offsetSeconds = 0;  ///< the zone's offset from UTC then, daylight saving included
    int differenceSeconds = 0;  ///< the zone's offset less the user's own at the same instant
    bool daylightSaving = false;
};

/// The clock of `zone` at `instant`. Both offsets are taken at that same
/// instant, so the difference is right on either side of a change of either zone.
ZoneTime zoneTime(const QTimeZone& zone, const QDateTime& instant, const QTimeZone& ownZone);

/// The difference to local time: "+6 h", "−30 min" (with a real minus sign),
/// "+5 h 30 min", "0 h" for none; seconds of historical offsets are dropped.
QString differenceText(int seconds);

/// The offset from UTC: "UTC", "UTC+2", "UTC−3:30", "UTC+5:45".
QString offsetText(int seconds);

/// "14:03:09".
QString clockText(const QDateTime& local);

/// The day on the zone's clock in Czech: "pá 28. 3.".
QString dayText(const QDateTime& local);

/// The user's own date in full: "pátek 28. března 2025".
QString longDayText(const QDateTime& local);

}  // namespace pasmar
