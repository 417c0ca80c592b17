/*
 * Parses the size and the speed the user typed, converts them to bytes and bits per second, and
 * formats their quotient as Czech words and a clock. calculate drives it: parseAmount checks each
 * field, problemText turns a problem into a Czech message, a zero speed gets a message of its own,
 * and any message leaves both outputs as a dash. Otherwise transferTime rounds the time up to
 * whole seconds, caps it at kLongestDays and marks times under a second, and the duration
 * functions write the result. speedPresets offers a fixed table of common line speeds.
 */
#include "calc/download_time.h"

#include "calc/czech_duration.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace stahomer {
namespace {

const QString kDash = QStringLiteral("—");

long double kilo(Multiple multiple)
{
    return multiple == Multiple::Binary ? 1024.0L : 1000.0L;
}

// None gives an empty string, which calculate reads as no error; the speed flag changes the
// wording only for Empty and Negative.
QString problemText(Amount::Problem problem, bool speed)
{
    switch (problem) {
    case Amount::Problem::Empty:
        return speed ? QStringLiteral("Zadejte rychlost.") : QStringLiteral("Zadejte velikost.");
    case Amount::Problem::NotANumber:
        return QStringLiteral("Zadejte číslo, například 1,5.");
    case Amount::Problem::Negative:
        return speed ? QStringLiteral("Rychlost nemůže být záporná.") : QStringLiteral("Velikost nemůže být záporná.");
    case Amount::Problem::TooLarge:
        return QStringLiteral("Číslo je příliš velké (nejvýše 1 000 000 000 000).");
    case Amount::Problem::None:
        break;
    }
    return {};
}

// Each preset holds a label, the amount as it would be typed, and its unit; 1 Gbit/s is entered as
// 1000 Mbit/s.
constexpr SpeedPreset kPresets[] = {
    {"Modem 56 kbit/s", "56", SpeedUnit::KiloBitPerSecond},
    {"ISDN 64 kbit/s", "64", SpeedUnit::KiloBitPerSecond},
    {"ISDN 128 kbit/s", "128", SpeedUnit::KiloBitPerSecond},
    {"ADSL 512 kbit/s", "512", SpeedUnit::KiloBitPerSecond},
    {"ADSL 2 Mbit/s", "2", SpeedUnit::MegaBitPerSecond},
    {"ADSL 8 Mbit/s", "8", SpeedUnit::MegaBitPerSecond},
    {"VDSL 20 Mbit/s", "20", SpeedUnit::MegaBitPerSecond},
    {"VDSL 50 Mbit/s", "50", SpeedUnit::MegaBitPerSecond},
    {"Kabel, LTE 100 Mbit/s", "100", SpeedUnit::MegaBitPerSecond},
    {"Optika 300 Mbit/s", "300", SpeedUnit::MegaBitPerSecond},
    {"Gigabit 1 Gbit/s", "1000", SpeedUnit::MegaBitPerSecond},
};

}  // namespace

std::span<const SpeedPreset> speedPresets()
{
    return kPresets;
}

Amount parseAmount(const QString& text)
{
    QString plain;
    for (const QChar ch : text) {
        // Blanks, the no-break ones Czech texts put between thousands included.
        if (!ch.isSpace() && ch != QChar(0x202F))
            plain += ch;
    }
    // Text of blanks alone counts as empty, not as a bad number.
    if (plain.isEmpty())
        return {0, Amount::Problem::Empty};
    bool negative = false;
    // Both the hyphen and the minus sign mark a negative; the sign is removed before the pattern
    // check, and "-0" still passes as zero.
    if (plain.startsWith(u'-') || plain.startsWith(QChar(0x2212))) {
        negative = true;
        plain.remove(0, 1);
    }
    // Digits of any script would pass QString::toDouble; only 0-9 are meant.
    static const QRegularExpression number(QStringLiteral("^([0-9]+[.,]?[0-9]*|[.,][0-9]+)$"));
    // The pattern allows at most one decimal mark, with digits on at least one side: "12", "12,",
    // ",5" and "1.5" pass; "1,2,3" and "," fail.
    if (!number.match(plain).hasMatch())
        return {0, Amount::Problem::NotANumber};
    plain.replace(u',', u'.');
    // The padding turns ",5" into "0.5" and "12," into "12.0" before the C-locale parse.
    if (plain.startsWith(u'.'))
        plain.prepend(u'0');
    if (plain.endsWith(u'.'))
        plain.append(u'0');
    // Not strtod: the program runs in the user's C locale, whose decimal
    // point may be a comma.
    const long double value = QLocale::c().toDouble(plain);
    if (negative && value != 0)
        return {0, Amount::Problem::Negative};
    // The sign is checked first, so a huge negative number reports Negative, not TooLarge.
    if (value > kLargestAmount)
        return {0, Amount::Problem::TooLarge};
    return {value, Amount::Problem::None};
}

long double bytesOf(long double amount, SizeUnit unit, Multiple multiple)
{
    const long double k = kilo(multiple);
    switch (unit) {
    case SizeUnit::Byte:
        return amount;
    case SizeUnit::KiloByte:
        return amount * k;
    case SizeUnit::MegaByte:
        return amount * k * k;
    case SizeUnit::GigaByte:
        return amount * k * k * k;
    }
    return amount;
}

long double bitsPerSecondOf(long double amount, SpeedUnit unit, Multiple multiple)
{
    // Bit rates are always decimal; only the byte units follow the chosen multiple, times 8 bits
    // per byte. For example, 2 MB/s binary gives 2 × 1024 × 1024 × 8 = 16 777 216 bit/s.
    switch (unit) {
    case SpeedUnit::KiloBitPerSecond:
        return amount * 1000.0L;
    case SpeedUnit::MegaBitPerSecond:
        return amount * 1000.0L * 1000.0L;
    case SpeedUnit::KiloBytePerSecond:
        return amount * kilo(multiple) * 8;
    case SpeedUnit::MegaBytePerSecond:
        return amount * kilo(multiple) * kilo(multiple) * 8;
    }
    return amount;
}

TransferTime transferTime(long double bytes, long double bitsPerSecond)
{
    // Bytes become bits before the division: 1 MB decimal at 8 Mbit/s gives 8 000 000 / 8 000 000
    // = 1 s.
    const long double exact = bytes * 8 / bitsPerSecond;
    // A zero size gives 0 seconds; calculate never passes a zero or negative speed.
    if (exact <= 0)
        return {TransferTime::Kind::Seconds, 0};
    // The last second shown in full is the one before day kLongestDays + 1.
    if (exact > static_cast<long double>(kLongestDays + 1) * 86400 - 1)
        return {TransferTime::Kind::TooLong, 0};
    // Decimal fractions are not exact in binary: 1 MB at 8 Mbit/s must stay
    // one second, not become two.
    const auto seconds = static_cast<qint64>(std::ceil(exact * (1 - 1e-14L)));
    // A nonzero time under a second reports 1, so the clock reads 0:00:01 while the words say less
    // than a second.
    if (exact < 1)
        return {TransferTime::Kind::UnderASecond, 1};
    return {TransferTime::Kind::Seconds, seconds};
}

Calculation calculate(
    const QString& size, SizeUnit sizeUnit, const QString& speed, SpeedUnit speedUnit, Multiple multiple)
{
    Calculation c;
    const Amount sizeAmount = parseAmount(size);
    const Amount speedAmount = parseAmount(speed);
    c.sizeError = problemText(sizeAmount.problem, false);
    c.speedError = problemText(speedAmount.problem, true);
    // A zero speed parses with no problem but cannot be divided by, so it gets its own message; a
    // zero size stays allowed and gives "0 sekund".
    if (c.speedError.isEmpty() && speedAmount.value == 0)
        c.speedError = QStringLiteral("Rychlost musí být větší než nula.");
    if (!c.sizeError.isEmpty() || !c.speedError.isEmpty()) {
        c.words = c.clock = kDash;
        return c;
    }
    const TransferTime t = transferTime(
        bytesOf(sizeAmount.value, sizeUnit, multiple), bitsPerSecondOf(speedAmount.value, speedUnit, multiple));
    switch (t.kind) {
    case TransferTime::Kind::TooLong:
        // The day limit is written with Czech digit grouping.
        c.words = QStringLiteral("déle než %1 dní").arg(QLocale(QLocale::Czech).toString(kLongestDays));
        c.clock = kDash;
        break;
    case TransferTime::Kind::UnderASecond:
        c.words = QStringLiteral("méně než 1 sekunda");
        c.clock = durationClock(t.seconds);
        break;
    case TransferTime::Kind::Seconds:
        c.words = durationWords(t.seconds);
        c.clock = durationClock(t.seconds);
        break;
    }
    return c;
}

}  // namespace stahomer
