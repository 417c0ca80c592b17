#pragma once

#include "places/place.h"

#include <QList>
#include <QString>

#include <filesystem>
#include <optional>

namespace tarak::profiles {
struct DataDirEnvironment;
}

namespace pasmar {

/// The user's list of places as a file of Windows-1250 lines ending in CR LF,
/// one place a line: the zone id, a tab and the name shown ("Asia/Tokyo\tTokio").
QByteArray encodePlaces(const QList<Place>& places);

/// The places of such a file. A line without a name takes the zone's default
/// name; a line whose zone id cannot be one (empty, blanks, other characters
/// than letters, digits and "/_+-") is skipped, and so is a place listed twice.
/// Any line end is accepted; a Ctrl+Z byte ends the text.
QList<Place> decodePlaces(const QByteArray& bytes);

/// The list of places kept for the user between runs.
class PlaceListFile {
public:
    explicit PlaceListFile(std::filesystem::path file);

    /// $XDG_DATA_HOME/Tarak/pasmar/mista.txt (~/.local/share/... without the variable).
    static std::filesystem::path defaultPath(const tarak::profiles::DataDirEnvironment& environment);

    struct Loaded {
        std::optional<QList<Place>> places;  ///< nothing: no list was kept yet, or it could not be read
        QString error;  ///< why it could not be read; empty when it could
    };
    /// The kept list. A missing file is no error.
    Loaded load() const;

    /// Replaces the kept list atomically, in a folder only the user may enter
    /// and a file only the user may read; returns why it failed, or nothing.
    QString save(const QList<Place>& places) const;

    const std::filesystem::path& path() const { return m_file; }

private:
    std::filesystem::path m_file;
};

}  // namespace pasmar
