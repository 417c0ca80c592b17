#pragma once

#include "places/place.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>
#include <QTimeZone>

namespace pasmar {

/// The user's places with their clocks at one instant, as the table shows them.
class PlacesModel final : public QAbstractTableModel {
public:
    enum Column { Name, Time, Day, Difference, Zone, ColumnCount };

    PlacesModel(QTimeZone ownZone, QObject* parent = nullptr);

    void setPlaces(const QList<Place>& places);
    const QList<Place>& places() const { return m_places; }
    /// Adds at the end; false (and nothing added) when the place is listed already.
    bool add(const Place& place);
    void remove(int row);
    /// The instant every clock shows.
    void setInstant(const QDateTime& instant);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString text(int row, int column) const;

    QTimeZone m_ownZone;
    QList<Place> m_places;
    QList<QTimeZone> m_zones;
    QDateTime m_instant;
};

}  // namespace pasmar
