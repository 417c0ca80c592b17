#pragma once

#include <QDate>

#include <string>

namespace tarak::app {

/// Today's name-day text (Windows-1250) of the Czech calendar for the month
/// and day of `date`; 29 February has its own entry.
std::string SvatekDnes(const QDate& date);

}  // namespace tarak::app
