/*
 * Names zones for display: a Czech city name from the table when the zone has one, else the last
 * part of its id.
 */
#include "places/place.h"

#include "places/city_names.h"

namespace pasmar {

QString zoneOwnName(const QByteArray& zoneId)
{
    // lastIndexOf gives -1 when there is no slash, so mid(0) keeps the whole id ("UTC" stays
    // "UTC").
    const qsizetype slash = zoneId.lastIndexOf('/');
    QString name = QString::fromLatin1(zoneId.mid(slash + 1));
    name.replace(u'_', u' ');
    return name;
}

QString defaultName(const QByteArray& zoneId)
{
    for (const CityName& city : czechCityNames()) {
        if (zoneId == city.zoneId)
            return QString::fromUtf8(city.name);
    }
    return zoneOwnName(zoneId);
}

}  // namespace pasmar
