// The user's list of places kept between runs: its lines, damaged input, and
// the private, atomic writing.

#include "places/place_list_file.h"

#include "profiles/data_root.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "qt_print.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace pasmar;

namespace {

// Checks the place-list format and its file; modeOf returns a path's permission bits from stat, or
// 0 when stat fails, so a missing path never matches a mode. Encoding writes one CRLF-ended line
// per place: zone id, tab, name. Decoding accepts LF, CR or CRLF, skips blank lines, stops at
// Ctrl+Z, drops exact repeats and ids that cannot be zone names, and gives a missing or blank name
// the Czech or own zone name. A file not there yet loads as no list and no error, unlike a saved
// empty list; saving makes folders 0700 and the file 0600.
unsigned modeOf(const QString& path)
{
    struct stat st { };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

}  // namespace

TEST(PlaceListFormat, WindowsLinesWithZoneTabAndName)
{
    const QList<Place> places {{"Europe/Paris", QStringLiteral("Paříž")}, {"Asia/Tokyo", QStringLiteral("Tokio")}};
    const QByteArray bytes = encodePlaces(places);
    EXPECT_EQ(bytes, QByteArray("Europe/Paris\tPa\xf8\xed\x9e\r\nAsia/Tokyo\tTokio\r\n"));
    EXPECT_EQ(decodePlaces(bytes), places);
    EXPECT_TRUE(encodePlaces({}).isEmpty());
}

TEST(PlaceListFormat, DamagedOrHandWrittenLines)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QList<Place> places;
    };
    const Case cases[] = {
        {"zone alone takes the Czech name", "Asia/Tokyo\r\n", {{"Asia/Tokyo", QStringLiteral("Tokio")}}},
        {"zone alone, no Czech name", "Asia/Ulaanbaatar", {{"Asia/Ulaanbaatar", QStringLiteral("Ulaanbaatar")}}},
        {"empty name", "Asia/Tokyo\t  \n", {{"Asia/Tokyo", QStringLiteral("Tokio")}}},
        {"lone LF and CR, blank lines", "Asia/Tokyo\tA\n\nEurope/Paris\tB\rUTC\tC",
            {{"Asia/Tokyo", "A"}, {"Europe/Paris", "B"}, {"UTC", "C"}}},
        {"twice the same place", "Asia/Tokyo\tTokio\r\nAsia/Tokyo\tTokio\r\nAsia/Tokyo\tJinak\r\n",
            {{"Asia/Tokyo", "Tokio"}, {"Asia/Tokyo", "Jinak"}}},
        {"ids that cannot be zones",
            "../../etc/passwd\tx\r\n/etc/localtime\tx\r\nEurope/Pra gue\tx\r\n\tx\r\nEurope/\xe8\tx\r\n"
            "Europe/\tx\r\nEurope//Paris\tx\r\nUTC\tu\r\n",
            {{"UTC", "u"}}},
        {"Ctrl+Z ends the text",
            "UTC\tu\r\n\x1a"
            "Asia/Tokyo\tT\r\n",
            {{"UTC", "u"}}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodePlaces(c.bytes), c.places) << c.what;
}

TEST(PlaceListFormat, EveryTruncationDecodesWithoutFailing)
{
    const QByteArray bytes = encodePlaces({{"Europe/Paris", QStringLiteral("Paříž")}, {"Asia/Tokyo", "Tokio"}});
    for (qsizetype n = 0; n <= bytes.size(); ++n) {
        for (const Place& p : decodePlaces(bytes.left(n))) {
            EXPECT_FALSE(p.zoneId.isEmpty());
            EXPECT_FALSE(p.name.isEmpty());
        }
    }
}

TEST(PlaceListFile, KeptInTheUsersDataFolder)
{
    tarak::profiles::DataDirEnvironment env;
    env.xdgDataHome = "/data/home";
    env.home = "/home/jana";
    EXPECT_EQ(PlaceListFile::defaultPath(env), "/data/home/Tarak/pasmar/mista.txt");
    env.xdgDataHome = "relative";
    EXPECT_EQ(PlaceListFile::defaultPath(env), "/home/jana/.local/share/Tarak/pasmar/mista.txt");
}

TEST(PlaceListFile, NoFileYetIsNoError)
{
    QTemporaryDir dir;
    const auto loaded = PlaceListFile(dir.filePath("pasmar/mista.txt").toStdString()).load();
    EXPECT_FALSE(loaded.places.has_value());
    EXPECT_TRUE(loaded.error.isEmpty());
}

TEST(PlaceListFile, SavedPrivatelyAndReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Tarak/pasmar/mista.txt");
    const PlaceListFile file(path.toStdString());
    const QList<Place> places {{"Asia/Kolkata", QStringLiteral("Bombaj")}};
    ASSERT_TRUE(file.save(places).isEmpty());
    EXPECT_EQ(modeOf(dir.filePath("Tarak")), 0700u);
    EXPECT_EQ(modeOf(dir.filePath("Tarak/pasmar")), 0700u);
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(file.load().places, places);

    // An empty list is a list: the user removed every place.
    ASSERT_TRUE(file.save({}).isEmpty());
    EXPECT_EQ(file.load().places, QList<Place> {});
    EXPECT_EQ(QDir(dir.filePath("Tarak/pasmar")).entryList(QDir::Files | QDir::Hidden), QStringList {"mista.txt"});
}

TEST(PlaceListFile, AFolderInTheFilesPlaceIsAnErrorForBothReadingAndWriting)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("pasmar/mista.txt/inside"));
    const PlaceListFile file(dir.filePath("pasmar/mista.txt").toStdString());
    const auto loaded = file.load();
    EXPECT_FALSE(loaded.places.has_value());
    EXPECT_TRUE(loaded.error.contains(QStringLiteral("mista.txt"))) << loaded.error.toStdString();
    const QString error = file.save({{"UTC", "u"}});
    EXPECT_TRUE(error.contains(QStringLiteral("mista.txt"))) << error.toStdString();
    EXPECT_TRUE(QDir(dir.filePath("pasmar/mista.txt/inside")).exists());
}

TEST(PlaceListFile, AFileInTheFoldersPlaceFailsTheSave)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("pasmar"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(PlaceListFile(dir.filePath("pasmar/mista.txt").toStdString()).save({{"UTC", "u"}}).isEmpty());
}
