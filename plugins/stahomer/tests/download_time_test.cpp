// Sizes, speeds and the time a download takes: the numbers Czech users type,
// the units and their multiples, rounding, the Czech words and the errors.

#include "calc/czech_duration.h"
#include "calc/download_time.h"

#include "qt_print.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>

using namespace stahomer;
using Problem = Amount::Problem;

// Each case gives the text, the expected value and the problem; a case with a problem expects
// value 0, so parseAmount must leave the value at zero whenever it reports one.
TEST(ParseAmount, NumbersAsCzechUsersTypeThem)
{
    struct Case {
        const char* text;
        long double value;
        Problem problem;
    };
    // Blanks as separators include the no-break space and the narrow no-break space; -0 is zero
    // rather than Negative; −2,5 starts with the Unicode minus sign and still counts as Negative;
    // 1e12 itself is accepted and one more is TooLarge; mixing point and comma, exponents, a plus
    // sign, digits of other scripts and trailing units are NotANumber.
    const Case cases[] = {
        {"7", 7, Problem::None},
        {" 7 ", 7, Problem::None},
        {"1,5", 1.5L, Problem::None},
        {"1.5", 1.5L, Problem::None},
        {",5", 0.5L, Problem::None},
        {"5,", 5, Problem::None},
        {"1 500", 1500, Problem::None},
        {"1\u00a0500,25", 1500.25L, Problem::None},
        {"1\u202f000\u202f000", 1e6L, Problem::None},
        {"0", 0, Problem::None},
        {"0,000", 0, Problem::None},
        {"-0", 0, Problem::None},
        {"1000000000000", 1e12L, Problem::None},
        {"", 0, Problem::Empty},
        {"   ", 0, Problem::Empty},
        {"abc", 0, Problem::NotANumber},
        {"1,5,3", 0, Problem::NotANumber},
        {"1.000,5", 0, Problem::NotANumber},
        {"1e5", 0, Problem::NotANumber},
        {"+3", 0, Problem::NotANumber},
        {",", 0, Problem::NotANumber},
        {"--3", 0, Problem::NotANumber},
        {"١٢", 0, Problem::NotANumber},  // digits of another script
        {"5 MB", 0, Problem::NotANumber},
        {"-3", 0, Problem::Negative},
        {"−2,5", 0, Problem::Negative},
        {"1000000000001", 0, Problem::TooLarge},
        {"99999999999999999999999999999999999999", 0, Problem::TooLarge},
    };
    for (const Case& c : cases) {
        const Amount a = parseAmount(QString::fromUtf8(c.text));
        EXPECT_EQ(int(a.problem), int(c.problem)) << c.text;
        // Values are compared as doubles, so they must match only to double precision.
        EXPECT_EQ(double(a.value), double(c.value)) << c.text;
    }
}

// A program with windows runs in the user's locale, whose decimal point is a
// comma in Czech: the typed point must still be one.
TEST(ParseAmount, TheDecimalPointDoesNotDependOnTheProcessLocale)
{
    // localedef compiles the Czech locale into a temporary folder and LOCPATH makes setlocale look
    // there, so no system-wide Czech locale is needed; without localedef or its sources the test
    // is skipped.
    QTemporaryDir dir;
    const QString czech = dir.filePath(QStringLiteral("cs_CZ.UTF-8"));
    if (QProcess::execute(QStringLiteral("localedef"), {"-i", "cs_CZ", "-f", "UTF-8", czech}) != 0)
        GTEST_SKIP() << "localedef or the Czech locale sources (Debian package locales) are missing";
    // The current LC_NUMERIC name is copied into a std::string because the pointer setlocale
    // returns may be overwritten by the next call.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    qputenv("LOCPATH", dir.path().toLocal8Bit());
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8"));
    // Confirms the process really uses a comma as decimal point; otherwise a point parsing as 1.5
    // would prove nothing.
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    const Amount point = parseAmount(QStringLiteral("1.5"));
    const Amount comma = parseAmount(QStringLiteral("1,5"));
    // The locale and LOCPATH are restored before the value checks below, so a failing value leaves
    // no changed locale behind for later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    qunsetenv("LOCPATH");
    EXPECT_EQ(double(point.value), 1.5);
    EXPECT_EQ(double(comma.value), 1.5);
}

// Binary sizes use powers of 1024: 1 GB = 1024³ = 1073741824 B. Byte-based speeds multiply by 8
// after applying the multiple, e.g. 1 kB/s binary = 1024 × 8 = 8192 bit/s.
TEST(Units, BytesAndBitRates)
{
    EXPECT_EQ(double(bytesOf(3, SizeUnit::Byte, Multiple::Binary)), 3.0);
    EXPECT_EQ(double(bytesOf(1, SizeUnit::KiloByte, Multiple::Decimal)), 1e3);
    EXPECT_EQ(double(bytesOf(1, SizeUnit::KiloByte, Multiple::Binary)), 1024.0);
    EXPECT_EQ(double(bytesOf(1, SizeUnit::MegaByte, Multiple::Decimal)), 1e6);
    EXPECT_EQ(double(bytesOf(1, SizeUnit::MegaByte, Multiple::Binary)), 1048576.0);
    EXPECT_EQ(double(bytesOf(1, SizeUnit::GigaByte, Multiple::Decimal)), 1e9);
    EXPECT_EQ(double(bytesOf(1, SizeUnit::GigaByte, Multiple::Binary)), 1073741824.0);
    // Lines are sold in decimal bits whatever the user's choice for bytes.
    for (const Multiple m : {Multiple::Decimal, Multiple::Binary}) {
        EXPECT_EQ(double(bitsPerSecondOf(56, SpeedUnit::KiloBitPerSecond, m)), 56000.0);
        EXPECT_EQ(double(bitsPerSecondOf(8, SpeedUnit::MegaBitPerSecond, m)), 8e6);
    }
    EXPECT_EQ(double(bitsPerSecondOf(1, SpeedUnit::KiloBytePerSecond, Multiple::Decimal)), 8000.0);
    EXPECT_EQ(double(bitsPerSecondOf(1, SpeedUnit::KiloBytePerSecond, Multiple::Binary)), 8192.0);
    EXPECT_EQ(double(bitsPerSecondOf(1, SpeedUnit::MegaBytePerSecond, Multiple::Decimal)), 8e6);
    EXPECT_EQ(double(bitsPerSecondOf(1, SpeedUnit::MegaBytePerSecond, Multiple::Binary)), 8388608.0);
}

// Only the counts 1 and 2 to 4 take their own forms; every other count, 21 and 22 included, takes
// the form used with 5. Zero parts are left out, except that 0 gives 0 sekund. 93784 = 86400 +
// 2×3600 + 3×60 + 4.
TEST(CzechDuration, PluralsAndParts)
{
    const std::pair<qint64, const char*> cases[] = {
        {0, "0 sekund"},
        {1, "1 sekunda"},
        {2, "2 sekundy"},
        {4, "4 sekundy"},
        {5, "5 sekund"},
        {11, "11 sekund"},
        {21, "21 sekund"},
        {22, "22 sekund"},
        {60, "1 minuta"},
        {61, "1 minuta 1 sekunda"},
        {180, "3 minuty"},
        {3600, "1 hodina"},
        {7200 + 300, "2 hodiny 5 minut"},
        {86400, "1 den"},
        {86400 + 1, "1 den 1 sekunda"},
        {93784, "1 den 2 hodiny 3 minuty 4 sekundy"},
        {2 * 86400, "2 dny"},
        {5 * 86400, "5 dní"},
        {22 * 86400 + 5 * 3600, "22 dní 5 hodin"},
        {999999LL * 86400 + 86399, "999999 dní 23 hodin 59 minut 59 sekund"},
    };
    for (const auto& [seconds, words] : cases)
        EXPECT_EQ(durationWords(seconds).toStdString(), words) << seconds;
}

// Hours are unpadded while minutes and seconds have two digits; the day prefix appears only from
// 86400 s. 100000 s = 1 day + 13600 s = 3:46:40.
TEST(CzechDuration, Clock)
{
    const std::pair<qint64, const char*> cases[] = {
        {0, "0:00:00"},
        {38, "0:00:38"},
        {60, "0:01:00"},
        {8590, "2:23:10"},
        {86399, "23:59:59"},
        {86400, "1 d 0:00:00"},
        {100000, "1 d 3:46:40"},
        {432000, "5 d 0:00:00"},
    };
    for (const auto& [seconds, clock] : cases)
        EXPECT_EQ(durationClock(seconds).toStdString(), clock) << seconds;
}

TEST(Calculate, DownloadTimes)
{
    struct Case {
        const char* size;
        SizeUnit sizeUnit;
        const char* speed;
        SpeedUnit speedUnit;
        Multiple multiple;
        const char* words;
        const char* clock;
    };
    using S = SizeUnit;
    using V = SpeedUnit;
    // 700 MB = 7e8 B = 5.6e9 bits, over 56000 bit/s 100000 s. 1 GB binary = 8589934592 bits over
    // 1e6 bit/s = 8589.93 s, rounded up to 8590. 1 B at 1000 Mbit/s takes 8e-9 s, worded as under
    // a second but clocked as 0:00:01. 10799999999,875 kB × 8000 / 1000 = 86399999999 s, exactly
    // 999999 days 23:59:59; with ,9 it is 86399999999.2 s, which rounds up past the limit.
    const Case cases[] = {
        {"700", S::MegaByte, "56", V::KiloBitPerSecond, Multiple::Decimal, "1 den 3 hodiny 46 minut 40 sekund",
            "1 d 3:46:40"},
        {"1", S::GigaByte, "1", V::MegaBitPerSecond, Multiple::Decimal, "2 hodiny 13 minut 20 sekund", "2:13:20"},
        // 8589.93 s: rounded up, the download is not done before its last byte.
        {"1", S::GigaByte, "1", V::MegaBitPerSecond, Multiple::Binary, "2 hodiny 23 minut 10 sekund", "2:23:10"},
        {"4,7", S::GigaByte, "1000", V::MegaBitPerSecond, Multiple::Decimal, "38 sekund", "0:00:38"},
        // Exact results stay exact although 0,1 and 0,3 are not in binary.
        {"1", S::MegaByte, "8", V::MegaBitPerSecond, Multiple::Decimal, "1 sekunda", "0:00:01"},
        {"0,9", S::MegaByte, "0,3", V::MegaBytePerSecond, Multiple::Decimal, "3 sekundy", "0:00:03"},
        {"1,1", S::MegaByte, "0,1", V::MegaBytePerSecond, Multiple::Decimal, "11 sekund", "0:00:11"},
        {"1", S::MegaByte, "1", V::MegaBytePerSecond, Multiple::Binary, "1 sekunda", "0:00:01"},
        {"100", S::KiloByte, "100", V::KiloBytePerSecond, Multiple::Binary, "1 sekunda", "0:00:01"},
        {"432000", S::KiloByte, "8", V::KiloBitPerSecond, Multiple::Decimal, "5 dní", "5 d 0:00:00"},
        {"0", S::GigaByte, "56", V::KiloBitPerSecond, Multiple::Decimal, "0 sekund", "0:00:00"},
        {"1", S::Byte, "1000", V::MegaBitPerSecond, Multiple::Decimal, "méně než 1 sekunda", "0:00:01"},
        // The longest time shown in full, and one second more.
        {"10799999999,875", S::KiloByte, "1", V::KiloBitPerSecond, Multiple::Decimal,
            "999999 dní 23 hodin 59 minut 59 sekund", "999999 d 23:59:59"},
        {"10799999999,9", S::KiloByte, "1", V::KiloBitPerSecond, Multiple::Decimal, "déle než 999\u00a0999 dní", "—"},
        {"1000000000000", S::GigaByte, "0,001", V::KiloBitPerSecond, Multiple::Binary, "déle než 999\u00a0999 dní",
            "—"},
    };
    for (const Case& c : cases) {
        // Names the size and speed of the failing case in gtest's output.
        SCOPED_TRACE(std::string(c.size) + " / " + c.speed);
        const Calculation r
            = calculate(QString::fromUtf8(c.size), c.sizeUnit, QString::fromUtf8(c.speed), c.speedUnit, c.multiple);
        EXPECT_TRUE(r.sizeError.isEmpty()) << r.sizeError.toStdString();
        EXPECT_TRUE(r.speedError.isEmpty()) << r.speedError.toStdString();
        EXPECT_EQ(r.words.toStdString(), c.words);
        EXPECT_EQ(r.clock.toStdString(), c.clock);
    }
}

TEST(Calculate, WrongInputsAreNamedBesideTheirFieldAndGiveNoFigure)
{
    struct Case {
        const char* size;
        const char* speed;
        const char* sizeError;
        const char* speedError;
    };
    // The fields are checked independently, so -1 and -56 give two messages at once. A zero size
    // is right but a zero speed is not. 1 0000 0000 0000 0 is 1e13 once the blanks go, since group
    // length is not checked, and so TooLarge; 1e99 is NotANumber, not TooLarge.
    const Case cases[] = {
        {"", "56", "Zadejte velikost.", ""},
        {"700", "", "", "Zadejte rychlost."},
        {"abc", "56", "Zadejte číslo, například 1,5.", ""},
        {"700", "0", "", "Rychlost musí být větší než nula."},
        {"700", "0,000", "", "Rychlost musí být větší než nula."},
        {"-1", "-56", "Velikost nemůže být záporná.", "Rychlost nemůže být záporná."},
        {"1e99", "1 0000 0000 0000 0", "Zadejte číslo, například 1,5.",
            "Číslo je příliš velké (nejvýše 1 000 000 000 000)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " / " + c.speed);
        const Calculation r = calculate(QString::fromUtf8(c.size), SizeUnit::MegaByte, QString::fromUtf8(c.speed),
            SpeedUnit::KiloBitPerSecond, Multiple::Decimal);
        EXPECT_EQ(r.sizeError.toStdString(), c.sizeError);
        EXPECT_EQ(r.speedError.toStdString(), c.speedError);
        // Any wrong input gives a dash for both the words and the clock.
        EXPECT_EQ(r.words.toStdString(), "—");
        EXPECT_EQ(r.clock.toStdString(), "—");
    }
}

TEST(SpeedPresets, FromAModemToAGigabitLineSlowestFirst)
{
    const auto presets = speedPresets();
    // At least two presets, so front and back are different entries.
    ASSERT_GE(presets.size(), 2u);
    // The first preset converts to 56 kbit/s and the last to 1 Gbit/s once its amount string is
    // parsed.
    EXPECT_EQ(
        double(bitsPerSecondOf(parseAmount(presets.front().amount).value, presets.front().unit, Multiple::Decimal)),
        56e3);
    EXPECT_EQ(
        double(bitsPerSecondOf(parseAmount(presets.back().amount).value, presets.back().unit, Multiple::Decimal)), 1e9);
    // Each preset's amount must parse without a problem and give strictly more bit/s than the one
    // before, starting above 0.
    long double previous = 0;
    for (const SpeedPreset& p : presets) {
        const Amount a = parseAmount(QString::fromUtf8(p.amount));
        ASSERT_EQ(int(a.problem), int(Problem::None)) << p.name;
        const long double bits = bitsPerSecondOf(a.value, p.unit, Multiple::Decimal);
        EXPECT_GT(bits, previous) << p.name;
        previous = bits;
    }
}
