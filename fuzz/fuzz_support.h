#pragma once

// Shared pieces of the fuzz targets: splitting one input into parts, and a
// check that aborts (so libFuzzer keeps the input) when a round trip fails.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tarak::fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// The input up to the first occurrence of `separator` and the rest after it
/// (everything and nothing when there is none).
inline std::pair<std::string_view, std::string_view> splitAt(std::string_view input, std::string_view separator)
{
    const auto at = input.find(separator);
    if (at == std::string_view::npos)
        return {input, {}};
    return {input.substr(0, at), input.substr(at + separator.size())};
}

/// A byte of the input used as a small choice (0 when the input is empty).
inline unsigned char firstByte(std::string_view input) { return input.empty() ? 0 : static_cast<unsigned char>(input[0]); }

#define TARAK_FUZZ_CHECK(condition)                                                                          \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: round trip broken: %s\n", __FILE__, __LINE__, #condition);         \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

}  // namespace tarak::fuzz
