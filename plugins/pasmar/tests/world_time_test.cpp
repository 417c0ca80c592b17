// The clock of a zone and its difference to the user's own zone, on both
// sides of daylight-saving changes of either zone.

#include "places/world_time.h"

#include "qt_print.h"

#include <gtest/gtest.h>

using namespace pasmar;

namespace {

// Checks zoneTime, which for an instant gives a zone's clock, UTC offset, daylight-saving flag and
// difference to the user's own zone, and the texts made from them. utc reads the ISO digits and
// then sets UTC, keeping the digits, so the instant does not depend on the machine's zone. Many
// cases sit one second before or at a change, where the difference moves even when only one zone
// changes: New York against Prague is −6 h, −5 h from 9 March 07:00 UTC, −6 h from 30 March 01:00
// UTC. Differences drop leftover seconds, show 0 h unsigned and use a minus sign, not a hyphen.
QDateTime utc(const char* iso)
{
    QDateTime t = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    t.setTimeZone(QTimeZone::utc());
    return t;
}

struct ZoneCase {
    const char* zone;
    const char* own;
    const char* instant;  ///< UTC
    const char* difference;
    const char* local;  ///< the zone's clock
    const char* offset;
    bool daylightSaving;
};

// 2025: Europe changes on 30 March and 26 October at 01:00 UTC, the United
// States on 9 March (07:00 UTC) and 2 November (06:00 UTC), Adelaide on
// 6 April and 5 October (16:30 UTC the day before); Tokyo, Kolkata, Phoenix,
// Kathmandu and Karachi do not change.
const ZoneCase kZoneCases[] = {
    {"America/New_York", "Europe/Prague", "2025-03-09T06:59:59", "−6 h", "2025-03-09 01:59:59", "UTC−5", false},
    {"America/New_York", "Europe/Prague", "2025-03-09T07:00:00", "−5 h", "2025-03-09 03:00:00", "UTC−4", true},
    {"America/New_York", "Europe/Prague", "2025-03-30T00:59:59", "−5 h", "2025-03-29 20:59:59", "UTC−4", true},
    {"America/New_York", "Europe/Prague", "2025-03-30T01:00:00", "−6 h", "2025-03-29 21:00:00", "UTC−4", true},
    {"America/New_York", "Europe/Prague", "2025-10-26T00:59:59", "−6 h", "2025-10-25 20:59:59", "UTC−4", true},
    {"America/New_York", "Europe/Prague", "2025-10-26T01:00:00", "−5 h", "2025-10-25 21:00:00", "UTC−4", true},
    {"America/New_York", "Europe/Prague", "2025-11-02T05:59:59", "−5 h", "2025-11-02 01:59:59", "UTC−4", true},
    {"America/New_York", "Europe/Prague", "2025-11-02T06:00:00", "−6 h", "2025-11-02 01:00:00", "UTC−5", false},
    {"Asia/Tokyo", "Europe/Prague", "2025-03-30T00:59:59", "+8 h", "2025-03-30 09:59:59", "UTC+9", false},
    {"Asia/Tokyo", "Europe/Prague", "2025-03-30T01:00:00", "+7 h", "2025-03-30 10:00:00", "UTC+9", false},
    {"Asia/Tokyo", "Europe/Prague", "2025-10-26T01:00:00", "+8 h", "2025-10-26 10:00:00", "UTC+9", false},
    {"Asia/Kolkata", "Europe/Prague", "2025-01-15T12:00:00", "+4 h 30 min", "2025-01-15 17:30:00", "UTC+5:30", false},
    {"Asia/Kolkata", "Europe/Prague", "2025-07-15T12:00:00", "+3 h 30 min", "2025-07-15 17:30:00", "UTC+5:30", false},
    {"Asia/Kathmandu", "Europe/Prague", "2025-01-15T12:00:00", "+4 h 45 min", "2025-01-15 17:45:00", "UTC+5:45", false},
    {"Australia/Adelaide", "Europe/Prague", "2025-01-15T00:00:00", "+9 h 30 min", "2025-01-15 10:30:00", "UTC+10:30",
        true},
    {"Australia/Adelaide", "Europe/Prague", "2025-04-05T16:29:59", "+8 h 30 min", "2025-04-06 02:59:59", "UTC+10:30",
        true},
    {"Australia/Adelaide", "Europe/Prague", "2025-04-05T16:30:00", "+7 h 30 min", "2025-04-06 02:00:00", "UTC+9:30",
        false},
    {"Australia/Adelaide", "Europe/Prague", "2025-10-04T16:29:59", "+7 h 30 min", "2025-10-05 01:59:59", "UTC+9:30",
        false},
    {"Australia/Adelaide", "Europe/Prague", "2025-10-04T16:30:00", "+8 h 30 min", "2025-10-05 03:00:00", "UTC+10:30",
        true},
    {"America/Phoenix", "Europe/Prague", "2025-01-15T12:00:00", "−8 h", "2025-01-15 05:00:00", "UTC−7", false},
    {"America/Phoenix", "Europe/Prague", "2025-07-15T12:00:00", "−9 h", "2025-07-15 05:00:00", "UTC−7", false},
    {"America/St_Johns", "Europe/Prague", "2025-01-15T12:00:00", "−4 h 30 min", "2025-01-15 08:30:00", "UTC−3:30",
        false},
    {"Europe/London", "Europe/Prague", "2025-03-30T01:00:00", "−1 h", "2025-03-30 02:00:00", "UTC+1", true},
    {"Europe/Prague", "Europe/Prague", "2025-03-30T01:00:00", "0 h", "2025-03-30 03:00:00", "UTC+2", true},
    // Seen from a half-hour zone, and from a zone whose change comes first.
    {"Europe/Prague", "Asia/Kolkata", "2025-01-15T12:00:00", "−4 h 30 min", "2025-01-15 13:00:00", "UTC+1", false},
    {"Asia/Karachi", "Asia/Kolkata", "2025-01-15T12:00:00", "−30 min", "2025-01-15 17:00:00", "UTC+5", false},
    {"Europe/Prague", "America/New_York", "2025-03-15T12:00:00", "+5 h", "2025-03-15 13:00:00", "UTC+1", false},
    {"Europe/Prague", "America/New_York", "2025-04-15T12:00:00", "+6 h", "2025-04-15 14:00:00", "UTC+2", true},
    {"UTC", "Europe/Prague", "2025-07-15T12:00:00", "−2 h", "2025-07-15 12:00:00", "UTC", false},
};

}  // namespace

TEST(ZoneTime, DifferencesAndClocksAcrossDaylightSavingChanges)
{
    for (const ZoneCase& c : kZoneCases) {
        SCOPED_TRACE(std::string(c.zone) + " seen from " + c.own + " at " + c.instant);
        const QTimeZone zone(c.zone);
        const QTimeZone own(c.own);
        ASSERT_TRUE(zone.isValid() && own.isValid()) << "the time-zone database (tzdata) is missing";
        const ZoneTime t = zoneTime(zone, utc(c.instant), own);
        EXPECT_EQ(differenceText(t.differenceSeconds).toStdString(), c.difference);
        EXPECT_EQ(t.local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString(), c.local);
        EXPECT_EQ(offsetText(t.offsetSeconds).toStdString(), c.offset);
        EXPECT_EQ(t.daylightSaving, c.daylightSaving);
    }
}

TEST(ZoneTime, DifferenceText)
{
    const std::pair<int, const char*> cases[] = {
        {0, "0 h"},
        {59, "0 h"},
        {-59, "0 h"},
        {21600, "+6 h"},
        {-1800, "−30 min"},
        {1800, "+30 min"},
        {19800, "+5 h 30 min"},
        {-16200, "−4 h 30 min"},
        {2700, "+45 min"},
        {50400, "+14 h"},
        {-43200, "−12 h"},
        {20700, "+5 h 45 min"},
        {-3600, "−1 h"},
        {3660, "+1 h 1 min"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(differenceText(seconds).toStdString(), text) << seconds;
}

TEST(ZoneTime, OffsetText)
{
    const std::pair<int, const char*> cases[] = {
        {0, "UTC"},
        {3600, "UTC+1"},
        {-12600, "UTC−3:30"},
        {20700, "UTC+5:45"},
        {-36000, "UTC−10"},
        {46800, "UTC+13"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(offsetText(seconds).toStdString(), text) << seconds;
}

TEST(ZoneTime, DaysInCzech)
{
    const QDateTime friday(QDate(2025, 3, 28), QTime(23, 59, 59), QTimeZone::utc());
    EXPECT_EQ(dayText(friday).toStdString(), "pá 28. 3.");
    EXPECT_EQ(longDayText(friday).toStdString(), "pátek 28. března 2025");
    EXPECT_EQ(clockText(friday).toStdString(), "23:59:59");
    EXPECT_EQ(clockText(friday.addSecs(1)).toStdString(), "00:00:00");
    EXPECT_EQ(dayText(friday.addSecs(1)).toStdString(), "so 29. 3.");
}
