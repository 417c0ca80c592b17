/*
 * Builds the addable places once, sorted by name, and keeps a folded search key per place in a
 * parallel list at the same index. Search folds the query the same way and keeps the places whose
 * key contains it as a substring.
 */
#include "places/place_catalogue.h"

#include "places/city_names.h"
#include "translations/search_fold.h"

#include <QCollator>

#include <algorithm>
#include <set>

namespace pasmar {

QString searchKey(const QString& text)
{
    // Zone ids write spaces as "_" ("America/New_York").
    QString key = tarak::foldedForSearch(text);
    key.replace(u'_', u' ');
    return key.simplified();
}

PlaceCatalogue::PlaceCatalogue(const QList<QByteArray>& zoneIds, const QLocale& collation)
{
    // The set drops duplicate ids and iterates in byte order, so the zones added under their own
    // names come in a fixed order.
    const std::set<QByteArray> available(zoneIds.begin(), zoneIds.end());
    std::set<QByteArray> named;
    // The city table goes first so a zone with several Czech cities gets each of them; `named`
    // then keeps that zone from being added again under its own name.
    for (const CityName& city : czechCityNames()) {
        if (available.count(city.zoneId)) {
            m_places.append({city.zoneId, QString::fromUtf8(city.name)});
            named.insert(city.zoneId);
        }
    }
    for (const QByteArray& id : available) {
        const bool region = id.contains('/') && !id.startsWith("Etc/");
        if (region && !named.count(id))
            m_places.append({id, zoneOwnName(id)});
    }

    QCollator collator(collation);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // stable_sort keeps places with equal names in insertion order, table cities before own names.
    std::stable_sort(m_places.begin(), m_places.end(),
        [&collator](const Place& a, const Place& b) { return collator.compare(a.name, b.name) < 0; });
    for (const Place& place : m_places)
        m_keys.append(searchKey(place.name) + u'\n' + searchKey(QString::fromLatin1(place.zoneId)));
}

QList<Place> PlaceCatalogue::search(const QString& text) const
{
    const QString wanted = searchKey(text);
    QList<Place> found;
    for (qsizetype i = 0; i < m_places.size(); ++i) {
        if (m_keys[i].contains(wanted))
            found.append(m_places[i]);
    }
    return found;
}

}  // namespace pasmar
