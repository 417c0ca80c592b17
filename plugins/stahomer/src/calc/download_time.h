#pragma once

#include <QString>

#include <span>

namespace stahomer {

/// How many bytes a kilobyte has: 1000, as networks and disk makers count,
/// or 1024, as some programs do. The bit rates of lines are always decimal.
enum class Multiple { Decimal, Binary };

enum class SizeUnit { Byte, KiloByte, MegaByte, GigaByte };
enum class SpeedUnit { KiloBitPerSecond, MegaBitPerSecond, KiloBytePerSecond, MegaBytePerSecond };

/// A number as a Czech user types it.
struct Amount {
    enum class Problem { None, Empty, NotANumber, Negative, TooLarge };
    long double value = 0;
    Problem problem = Problem::None;
};

/// The largest amount accepted in any unit.
constexpr long double kLargestAmount = 1e12L;

/// Digits with a decimal comma or point ("1,5", "1.5", ",5"), blanks between
/// the digits allowed as thousands separators ("1 500"). Anything else is
/// NotANumber; a minus sign before a number is Negative; above kLargestAmount TooLarge.
Amount parseAmount(const QString& text);

long double bytesOf(long double amount, SizeUnit unit, Multiple multiple);
long double bitsPerSecondOf(long double amount, SpeedUnit unit, Multiple multiple);

/// The time a transfer takes, in whole seconds rounded up: the download is
/// not done before its last byte.
struct TransferTime {
    enum class Kind { Seconds, UnderASecond, TooLong };
    Kind kind = Kind::Seconds;
    qint64 seconds = 0;  ///< with Seconds and UnderASecond (then 1)
};

/// The longest time shown in full is this many days and 23:59:59; anything longer is TooLong.
constexpr qint64 kLongestDays = 999999;

/// `bitsPerSecond` must be above zero.
TransferTime transferTime(long double bytes, long double bitsPerSecond);

/// A line speed to choose instead of typing it.
struct SpeedPreset {
    const char* name;  ///< UTF-8
    const char* amount;  ///< as typed into the speed field
    SpeedUnit unit;
};

/// From a 56k modem to a gigabit line, slowest first.
std::span<const SpeedPreset> speedPresets();

/// What the window shows for its inputs.
struct Calculation {
    QString sizeError;  ///< beside the size; empty when it is right
    QString speedError;  ///< beside the speed
    QString words;  ///< "1 den 3 hodiny 46 minut 40 sekund"; a dash when an input is wrong
    QString clock;  ///< "1 d 3:46:40"; a dash when an input is wrong or the time too long
};

Calculation calculate(
    const QString& size, SizeUnit sizeUnit, const QString& speed, SpeedUnit speedUnit, Multiple multiple);

}  // namespace stahomer
