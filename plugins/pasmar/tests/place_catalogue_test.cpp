// The places the user can add: Czech names for the common cities, the
// database's own names for the rest, found by either, diacritics or not.

#include "places/city_names.h"
#include "places/place_catalogue.h"

#include "qt_print.h"
#include "text/cp1250.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace pasmar;

namespace {

// Tests the catalogue of places built from a list of zone ids and a Czech locale. It checks search
// by Czech name, zone id or the zone's own name, ignoring case and diacritics, trimming outer
// blanks and accepting part of a name such as "tok". It checks that the place list is sorted by
// Czech collation without fixed offsets, that zones absent from the given ids are left out, and
// that the Czech name table itself is sound. Most tests pass every zone id the system reports, so
// their results depend on the installed time-zone database.
const QLocale kCzech(QLocale::Czech, QLocale::CzechRepublic);

// Reduces places to their names, so a failed expectation prints readable text and lists can be
// compared in order.
QStringList names(const QList<Place>& places)
{
    QStringList out;
    for (const Place& p : places)
        out << p.name;
    return out;
}

}  // namespace

TEST(PlaceCatalogue, FindsByCzechNameZoneIdOrOwnNameIgnoringCaseAndDiacritics)
{
    const PlaceCatalogue catalogue(QTimeZone::availableTimeZoneIds(), kCzech);
    struct Case {
        const char* text;
        const char* zone;
        const char* name;
    };
    // Each case gives typed text and one place that must be among the results; other matches may
    // appear too, since the catalogue holds every available zone.
    const Case cases[] = {
        {"Praha", "Europe/Prague", "Praha"},
        {"prague", "Europe/Prague", "Praha"},
        {"PAŘÍŽ", "Europe/Paris", "Paříž"},
        {"pariz", "Europe/Paris", "Paříž"},
        {"tok", "Asia/Tokyo", "Tokio"},
        {"new york", "America/New_York", "New York"},
        {"New_York", "America/New_York", "New York"},
        {"peking", "Asia/Shanghai", "Peking"},
        {"sanghaj", "Asia/Shanghai", "Šanghaj"},
        {"moskva", "Europe/Moscow", "Moskva"},
        {"  sydney ", "Australia/Sydney", "Sydney"},
        {"ulaanbaatar", "Asia/Ulaanbaatar", "Ulaanbaatar"},
        {"buenos", "America/Argentina/Buenos_Aires", "Buenos Aires"},
    };
    for (const Case& c : cases) {
        const QList<Place> found = catalogue.search(QString::fromUtf8(c.text));
        EXPECT_TRUE(found.contains(Place {c.zone, QString::fromUtf8(c.name)}))
            << c.text << " found " << names(found).join(", ").toStdString();
    }
    // Text that matches nothing gives an empty list, unlike the empty text at the end of the next
    // test but one.
    EXPECT_TRUE(catalogue.search(QStringLiteral("xyzzy")).isEmpty());
}

TEST(PlaceCatalogue, ACityWithACzechNameIsNotListedAgainUnderItsOwn)
{
    const PlaceCatalogue catalogue(QTimeZone::availableTimeZoneIds(), kCzech);
    // The zone's own name would also match the id, yet Prague appears once, under its Czech name.
    const QList<Place> prague = catalogue.search(QStringLiteral("Europe/Prague"));
    EXPECT_EQ(prague, (QList<Place> {{"Europe/Prague", QStringLiteral("Praha")}}));
    // Two cities of one zone are two places.
    EXPECT_EQ(names(catalogue.search(QStringLiteral("Asia/Shanghai"))), (QStringList {"Peking", "Šanghaj"}));
}

TEST(PlaceCatalogue, FixedOffsetsAndAliasesAreNoPlacesAndTheOrderIsCzech)
{
    // The two offset ids are missing from the expected list; UTC stays, under its Czech name.
    const QList<QByteArray> ids {"Europe/Prague", "Etc/GMT+5", "UTC+05:00", "Europe/Zurich", "Asia/Chita",
        "Europe/Chisinau", "America/Cayenne", "UTC", "Europe/Helsinki", "Asia/Hovd"};
    const PlaceCatalogue catalogue(ids, kCzech);
    // "ch" follows "h" in Czech.
    EXPECT_EQ(names(catalogue.places()),
        (QStringList {
            "Cayenne", "Curych", "Helsinky", "Hovd", "Chisinau", "Chita", "Koordinovaný světový čas", "Praha"}));
    // An empty search lists every place, in the same order as places().
    EXPECT_EQ(names(catalogue.search({})), names(catalogue.places()));
}

TEST(PlaceCatalogue, ZonesMissingFromTheDatabaseAreLeftOut)
{
    // The Czech table names many more cities, but only those whose zone is among the given ids
    // become places.
    const PlaceCatalogue catalogue({"Asia/Tokyo"}, kCzech);
    EXPECT_EQ(catalogue.places(), (QList<Place> {{"Asia/Tokyo", QStringLiteral("Tokio")}}));
}

// The list is stored in Windows-1250, and each Czech name stands for a zone
// this system knows (under its present id or the one it replaced).
TEST(CzechCityNames, FitTheCodePageAndNameZonesOfTheDatabase)
{
    const QList<QByteArray> available = QTimeZone::availableTimeZoneIds();
    for (const CityName& city : czechCityNames()) {
        EXPECT_TRUE(tarak::text::fromUtf8(city.name).has_value()) << city.name;
        // A Czech name may sit under several ids, the present one and the one it replaced; it
        // passes when at least one entry of that name has a zone the system knows.
        bool known = false;
        for (const CityName& other : czechCityNames())
            known = known || (std::string_view(other.name) == city.name && available.contains(other.zoneId));
        EXPECT_TRUE(known) << city.name << " (" << city.zoneId << ")";
    }
}

TEST(PlaceNames, DefaultNameIsCzechWhereKnownElseTheZonesOwn)
{
    EXPECT_EQ(defaultName("Asia/Tokyo"), QStringLiteral("Tokio"));
    // Dillí shows that a Czech name may be tied to a zone whose id names another city; the next
    // two lines show the fallback, the last part of the id with underscores as spaces.
    EXPECT_EQ(defaultName("Asia/Kolkata"), QStringLiteral("Dillí"));
    EXPECT_EQ(defaultName("America/Argentina/Buenos_Aires"), QStringLiteral("Buenos Aires"));
    EXPECT_EQ(defaultName("America/Port_of_Spain"), QStringLiteral("Port of Spain"));
    EXPECT_EQ(defaultName("UTC"), QStringLiteral("Koordinovaný světový čas"));
}
