/*
 * Computes a zone's clock, its offset and its difference to the user's zone at one instant, and
 * formats them for display. Differences and offsets get a true minus sign. The Czech day texts
 * come from one shared locale.
 */
#include "places/world_time.h"

#include <QLocale>

#include <cstdlib>

namespace pasmar {
namespace {

const QChar kMinus(0x2212);

const QLocale& czech()
{
    // Built once on first use and shared by both day texts.
    static const QLocale locale(QLocale::Czech, QLocale::CzechRepublic);
    return locale;
}

}  // namespace

ZoneTime zoneTime(const QTimeZone& zone, const QDateTime& instant, const QTimeZone& ownZone)
{
    ZoneTime t;
    t.local = instant.toTimeZone(zone);
    t.offsetSeconds = zone.offsetFromUtc(instant);
    // Both offsets are taken at the same instant. At 01:00 UTC on 30 March 2025 Prague goes from
    // 3600 to 7200, so Tokyo's difference drops from 32400−3600 (+8 h) to 32400−7200 (+7 h).
    t.differenceSeconds = t.offsetSeconds - ownZone.offsetFromUtc(instant);
    t.daylightSaving = zone.isDaylightTime(instant);
    return t;
}

QString differenceText(int seconds)
{
    // Integer division drops leftover seconds, and the sign comes from `seconds`: −1800 gives "−30
    // min", and 19800 gives 330 minutes, "+5 h 30 min".
    const int minutes = std::abs(seconds) / 60;
    if (minutes == 0)
        return QStringLiteral("0 h");
    QString text = seconds < 0 ? QString(kMinus) : QStringLiteral("+");
    if (minutes >= 60)
        text += QString::number(minutes / 60) + QStringLiteral(" h");
    if (minutes % 60 != 0) {
        if (minutes >= 60)
            text += u' ';
        text += QString::number(minutes % 60) + QStringLiteral(" min");
    }
    return text;
}

QString offsetText(int seconds)
{
    const int minutes = std::abs(seconds) / 60;
    if (minutes == 0)
        return QStringLiteral("UTC");
    QString text
        = QStringLiteral("UTC") + (seconds < 0 ? QString(kMinus) : QStringLiteral("+")) + QString::number(minutes / 60);
    if (minutes % 60 != 0)
        text += u':' + QStringLiteral("%1").arg(minutes % 60, 2, 10, QChar(u'0'));
    return text;
}

QString clockText(const QDateTime& local)
{
    return local.toString(QStringLiteral("HH:mm:ss"));
}

QString dayText(const QDateTime& local)
{
    return czech().toString(local.date(), QStringLiteral("ddd d. M."));
}

QString longDayText(const QDateTime& local)
{
    return czech().toString(local.date(), QStringLiteral("dddd d. MMMM yyyy"));
}

}  // namespace pasmar
