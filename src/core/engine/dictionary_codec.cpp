/*
 * Builds 256-entry lookup tables at compile time for a byte-wise scrambling and its inverse, then
 * serves single bytes and whole strings from them. The two directions run the same three key
 * rounds in mirror order.
 */
#include "engine/dictionary_codec.h"

#include <array>

namespace tarak::engine::DictionaryCodec {
namespace {

// Chosen so that the only plain byte that becomes the stored end-of-file byte
// 26 is 0x07 (BEL), which no dictionary text or checksum value ever holds.
constexpr std::uint8_t kKeys[6] = {0x5A, 0x3C, 0xA7, 0x11, 0xC3, 0x4A};

// The uint8_t casts wrap every step modulo 256, so each byte maps to exactly one byte and
// scrambleByte undoes these rounds in reverse.
constexpr std::uint8_t unscrambleByte(std::uint8_t b)
{
    b = std::uint8_t((b ^ kKeys[0]) - kKeys[1]);
    b = std::uint8_t((b ^ kKeys[2]) - kKeys[3]);
    b = std::uint8_t((b ^ kKeys[4]) - kKeys[5]);
    return b;
}

constexpr std::uint8_t scrambleByte(std::uint8_t b)
{
    b = std::uint8_t((b + kKeys[5]) ^ kKeys[4]);
    b = std::uint8_t((b + kKeys[3]) ^ kKeys[2]);
    b = std::uint8_t((b + kKeys[1]) ^ kKeys[0]);
    return b;
}

constexpr auto makeTable(std::uint8_t (*f)(std::uint8_t))
{
    std::array<std::uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = f(std::uint8_t(i));
    return t;
}

constexpr auto kUnscramble = makeTable(unscrambleByte);
constexpr auto kScramble = makeTable(scrambleByte);

// These checks stop the build if a key change breaks the end-of-file mapping or the round trip.
static_assert(unscrambleByte(kEndOfFile) == 0x07, "the end-of-file byte must stand for a control character");
static_assert(unscrambleByte(scrambleByte(13)) == 13 && unscrambleByte(scrambleByte(200)) == 200);

}  // namespace

std::uint8_t Unscramble(std::uint8_t stored) { return kUnscramble[stored]; }
std::uint8_t Scramble(std::uint8_t plain) { return kScramble[plain]; }
std::uint8_t plainEndOfFile() { return kUnscramble[kEndOfFile]; }

// The output has the same length as the input, since each byte maps to one byte.
std::string scramble(std::string_view plain)
{
    std::string out(plain.size(), '\0');
    for (std::size_t i = 0; i < plain.size(); ++i)
        out[i] = char(kScramble[std::uint8_t(plain[i])]);
    return out;
}

}  // namespace tarak::engine::DictionaryCodec
