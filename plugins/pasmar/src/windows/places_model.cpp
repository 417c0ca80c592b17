/*
 * Table model of the user's places. Each row holds a place and, at the same index in a parallel
 * list, the QTimeZone built once from its id. Cells are computed on demand from one shared
 * instant, so setInstant only signals that the clock columns changed. Every change of rows updates
 * both lists inside the begin/end calls the views rely on.
 */
#include "windows/places_model.h"

#include "places/world_time.h"

namespace pasmar {

PlacesModel::PlacesModel(QTimeZone ownZone, QObject* parent)
    : QAbstractTableModel(parent)
    , m_ownZone(std::move(ownZone))
{
}

void PlacesModel::setPlaces(const QList<Place>& places)
{
    beginResetModel();
    m_places = places;
    m_zones.clear();
    // m_zones must stay index-aligned with m_places; add and remove keep it so.
    for (const Place& place : m_places)
        m_zones.append(QTimeZone(place.zoneId));
    endResetModel();
}

bool PlacesModel::add(const Place& place)
{
    // A repeat is judged on both id and name, the same rule decodePlaces uses.
    if (m_places.contains(place))
        return false;
    // Appending at the end: the first and last inserted row are both the new row's index.
    beginInsertRows({}, int(m_places.size()), int(m_places.size()));
    m_places.append(place);
    m_zones.append(QTimeZone(place.zoneId));
    endInsertRows();
    return true;
}

void PlacesModel::remove(int row)
{
    // Rows out of range are ignored, so a stale row number removes nothing.
    if (row < 0 || row >= m_places.size())
        return;
    beginRemoveRows({}, row, row);
    m_places.removeAt(row);
    m_zones.removeAt(row);
    endRemoveRows();
}

void PlacesModel::setInstant(const QDateTime& instant)
{
    m_instant = instant;
    if (!m_places.isEmpty())
        Q_EMIT dataChanged(index(0, Time), index(rowCount() - 1, Zone), {Qt::DisplayRole});
}

int PlacesModel::rowCount(const QModelIndex& parent) const
{
    // Flat table: a valid parent has no rows beneath it.
    return parent.isValid() ? 0 : int(m_places.size());
}

int PlacesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString PlacesModel::text(int row, int column) const
{
    if (column == Name)
        return m_places[row].name;
    const QTimeZone& zone = m_zones[row];
    // A zone the system's database lacks (a list from another computer).
    if (!zone.isValid())
        return column == Time ? QStringLiteral("pásmo v systému chybí") : QString();
    // Until the first setInstant the instant is invalid, and the clock columns stay empty.
    if (!m_instant.isValid())
        return {};
    const ZoneTime t = zoneTime(zone, m_instant, m_ownZone);
    switch (column) {
    case Time:
        return clockText(t.local);
    case Day:
        return dayText(t.local);
    case Difference:
        return differenceText(t.differenceSeconds);
    case Zone:
        // For example "UTC+11, letní čas" for Sydney in March.
        return offsetText(t.offsetSeconds) + (t.daylightSaving ? QStringLiteral(", letní čas") : QString());
    default:
        return {};
    }
}

QVariant PlacesModel::data(const QModelIndex& index, int role) const
{
    // Rows past the list give no data.
    if (!index.isValid() || index.row() >= m_places.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::ToolTipRole:
        return QString::fromLatin1(m_places[index.row()].zoneId);
    case Qt::TextAlignmentRole:
        // Name and Zone are text and align left; the clock columns align right.
        return index.column() == Name || index.column() == Zone ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                                : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant PlacesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Name:
        return QStringLiteral("Místo");
    case Time:
        return QStringLiteral("Čas");
    case Day:
        return QStringLiteral("Den");
    case Difference:
        return QStringLiteral("Rozdíl");
    case Zone:
        return QStringLiteral("Pásmo");
    default:
        return {};
    }
}

}  // namespace pasmar
