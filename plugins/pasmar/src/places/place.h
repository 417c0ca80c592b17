#pragma once

#include <QByteArray>
#include <QString>

namespace pasmar {

/// A place of the world list: a time zone of the system's database (its IANA
/// id, "Europe/Prague") under the name the list shows ("Praha"). Two places
/// may share a zone (Peking and Šanghaj).
struct Place {
    QByteArray zoneId;
    QString name;

    friend bool operator==(const Place&, const Place&) = default;
};

/// The zone's own name: the last part of its id with blanks for the
/// underscores ("America/Argentina/Buenos_Aires" -> "Buenos Aires").
QString zoneOwnName(const QByteArray& zoneId);

/// The Czech name of the zone's best-known city ("Asia/Tokyo" -> "Tokio"),
/// else its own name.
QString defaultName(const QByteArray& zoneId);

}  // namespace pasmar
