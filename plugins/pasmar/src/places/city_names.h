#pragma once

#include <span>

namespace pasmar {

/// A city as Czech users know it, with the zone its clocks follow. UTF-8.
struct CityName {
    const char* zoneId;
    const char* name;
};

/// The common cities with Czech names, the first name of a zone being its best-known city.
std::span<const CityName> czechCityNames();

}  // namespace pasmar
