/*
 * Turns whole seconds into Czech text: words that leave zero parts out, or an h:mm:ss clock with a
 * day count in front; both split the seconds into days, hours, minutes and seconds the same way.
 */
#include "calc/czech_duration.h"

#include <QStringList>

namespace stahomer {

QString countText(qint64 n, const char* one, const char* few, const char* many)
{
    const char* noun = n == 1 ? one : (n >= 2 && n <= 4 ? few : many);
    return QString::number(n) + u' ' + QString::fromUtf8(noun);
}

QString durationWords(qint64 seconds)
{
    const qint64 days = seconds / 86400;
    const qint64 hours = seconds / 3600 % 24;
    const qint64 minutes = seconds / 60 % 60;
    const qint64 rest = seconds % 60;
    QStringList parts;
    if (days > 0)
        parts << countText(days, "den", "dny", "dní");
    if (hours > 0)
        parts << countText(hours, "hodina", "hodiny", "hodin");
    if (minutes > 0)
        parts << countText(minutes, "minuta", "minuty", "minut");
    // The seconds part also stands in when everything else is zero, so 0 gives "0 sekund" rather
    // than an empty string.
    if (rest > 0 || parts.isEmpty())
        parts << countText(rest, "sekunda", "sekundy", "sekund");
    return parts.join(u' ');
}

QString durationClock(qint64 seconds)
{
    const qint64 days = seconds / 86400;
    const QString clock = QStringLiteral("%1:%2:%3")
                              .arg(seconds / 3600 % 24)
                              .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
                              .arg(seconds % 60, 2, 10, QChar(u'0'));
    // Hours are not padded and days take no plural: 100000 s gives 1 d, 13600 s left, so "1 d
    // 3:46:40".
    return days > 0 ? QString::number(days) + QStringLiteral(" d ") + clock : clock;
}

}  // namespace stahomer
