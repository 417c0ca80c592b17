/*
 * Stores the user's place list as Windows-1250 lines. load first removes leftover temporaries,
 * then reads the file: a missing file gives neither places nor error, and any other failure gives
 * the system's message. save creates the private folder and replaces the file atomically. Decoding
 * skips lines whose id cannot be a zone id and repeated places, and fills missing names with the
 * default.
 */
#include "places/place_list_file.h"

#include "io/files.h"
#include "profiles/data_root.h"
#include "profiles/private_files.h"
#include "text/cp1250.h"

#include <algorithm>
#include <cerrno>

namespace pasmar {
namespace {

// Ids longer than this are treated as not zone ids when decoding.
constexpr qsizetype kLongestZoneId = 64;

QString fromCp1250(std::string_view bytes)
{
    return QString::fromStdString(tarak::text::toUtf8(bytes));
}

bool plausibleZoneId(const QByteArray& id)
{
    // Refusing a leading or trailing slash, "//" and ".." leaves no empty part and no parent step;
    // the allowed characters still let ids like "Etc/GMT+5" through.
    if (id.isEmpty() || id.size() > kLongestZoneId || id.startsWith('/') || id.endsWith('/') || id.contains("//")
        || id.contains(".."))
        return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '_'
            || c == '+' || c == '-';
    });
}

}  // namespace

QByteArray encodePlaces(const QList<Place>& places)
{
    std::string bytes;
    for (const Place& place : places) {
        bytes += place.zoneId.toStdString();
        bytes += '\t';
        bytes += tarak::text::fromUtf8Lossy(place.name.toStdString());
        bytes += "\r\n";
    }
    return QByteArray::fromStdString(bytes);
}

QList<Place> decodePlaces(const QByteArray& bytes)
{
    QByteArray text = bytes;
    // Everything from the first Ctrl+Z byte on is ignored.
    if (const qsizetype end = text.indexOf('\x1a'); end >= 0)
        text.truncate(end);
    // CR LF is turned into LF before lone CR, so "a\r\nb" gives two lines, not three with an empty
    // one between.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');

    QList<Place> places;
    // Empty lines, including the piece after the last line end, fail plausibleZoneId and are
    // skipped.
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        // A line without a tab is a bare zone id; blanks around the id are trimmed.
        const QByteArray zoneId = (tab < 0 ? line : line.left(tab)).trimmed();
        if (!plausibleZoneId(zoneId))
            continue;
        // simplified collapses runs of blanks; a name left empty takes defaultName below.
        QString name = tab < 0 ? QString() : fromCp1250(line.mid(tab + 1).toStdString()).simplified();
        if (name.isEmpty())
            name = defaultName(zoneId);
        const Place place {zoneId, name};
        // A place counts as repeated only when both id and name match, so one zone under two names
        // is kept twice.
        if (!places.contains(place))
            places.append(place);
    }
    return places;
}

PlaceListFile::PlaceListFile(std::filesystem::path file)
    : m_file(std::move(file))
{
}

std::filesystem::path PlaceListFile::defaultPath(const tarak::profiles::DataDirEnvironment& environment)
{
    return tarak::profiles::DataRoot(environment) / "pasmar" / "mista.txt";
}

PlaceListFile::Loaded PlaceListFile::load() const
{
    // What a writer killed halfway left behind.
    tarak::io::removeStaleTemporaries(m_file.parent_path(), {m_file.filename().native()});
    std::string bytes;
    const int error = tarak::io::readRegularFile(m_file, bytes);
    // No list yet, nor any of the folders it would be in.
    if (error == ENOENT || error == ENOTDIR)
        return {};
    // Any other failure gives no places and the system's text for the path and error code.
    if (error != 0)
        return {std::nullopt, fromCp1250(tarak::profiles::systemErrorText(m_file, error))};
    return {decodePlaces(QByteArray::fromStdString(bytes)), {}};
}

QString PlaceListFile::save(const QList<Place>& places) const
{
    const auto folder = m_file.parent_path();
    if (!tarak::profiles::createPrivateFolder(folder, true))
        return fromCp1250(tarak::profiles::systemErrorText(folder, errno));
    const auto written = tarak::profiles::writePrivateFileAtomically(m_file, encodePlaces(places).toStdString());
    // An empty string means the file was written.
    return written.ok ? QString() : fromCp1250(written.error);
}

}  // namespace pasmar
