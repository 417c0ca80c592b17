#pragma once

#include "places/place.h"

#include <QList>
#include <QLocale>

namespace pasmar {

/// Every place the user can add: the Czech-named cities, then each zone of
/// the system's database under its own name; zones the database lacks are left out.
class PlaceCatalogue {
public:
    /// `zoneIds`: the zones of the database (QTimeZone::availableTimeZoneIds());
    /// the fixed offsets ("UTC+05:00") and the Etc/ aliases are not places and are
    /// dropped. `collation` orders the names.
    PlaceCatalogue(const QList<QByteArray>& zoneIds, const QLocale& collation);

    /// The places whose name or zone id holds `text`, ignoring case and
    /// diacritics ("pariz" finds Paříž, "new_york" and "new york" find New
    /// York), in the order of their names; everything for an empty text.
    QList<Place> search(const QString& text) const;

    const QList<Place>& places() const { return m_places; }

private:
    QList<Place> m_places;
    QList<QString> m_keys;  ///< per place: its name and zone id, folded for search
};

/// `text` lower-cased, without diacritics, with blanks for underscores.
QString searchKey(const QString& text);

}  // namespace pasmar
