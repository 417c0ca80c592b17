#pragma once

#include <QString>

namespace stahomer {

/// The Czech form of a noun after the number `n`: `one` after 1 ("1 den"),
/// `few` after 2 to 4 ("3 dny"), `many` after anything else ("0 dní", "5 dní",
/// "22 dní"), as Czech writes counts in digits.
QString countText(qint64 n, const char* one, const char* few, const char* many);

/// Whole seconds in Czech words, the parts that are zero left out:
/// "1 den 2 hodiny 3 minuty 4 sekundy", "5 dní", "0 sekund".
QString durationWords(qint64 seconds);

/// Whole seconds as h:mm:ss, with the days in front when there are any:
/// "0:00:38", "2:23:10", "1 d 3:46:40".
QString durationClock(qint64 seconds);

}  // namespace stahomer
