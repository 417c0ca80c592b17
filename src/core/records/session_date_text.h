#pragma once

#include <QDateTime>

#include <string>
#include <string_view>

namespace tarak::records {

/// The Czech genitive of month 1 to 12 ("ledna" ... "prosince"), Windows-1250;
/// empty for any other number.
std::string MonthGenitive(int month);

/// The month whose genitive is exactly `name` (Windows-1250); 0 for none.
int monthOfGenitive(std::string_view name);

/// "24. ledna 2004 v 08:05:09": day without a leading zero, genitive month,
/// four-digit year, two-digit time. Windows-1250.
std::string SessionDateText(const QDateTime& when);

/// "* Program Tarak spuštěn dne " + SessionDateText + "."; the fixed part is 28
/// bytes, so the day always starts at the 29th.
std::string StartHeaderLine(const QDateTime& when);

}  // namespace tarak::records
