#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarak::engine {

/// The fixed, keyless byte scrambling of the dictionary files and of tarak.crc.
/// Three rounds of (xor, subtract) on each byte; Scramble is the exact inverse.
namespace DictionaryCodec {

std::uint8_t Unscramble(std::uint8_t stored);
std::uint8_t Scramble(std::uint8_t plain);

/// The stored byte that text-mode reading takes for the end of the file.
inline constexpr std::uint8_t kEndOfFile = 26;

/// The one plain byte that scrambles to kEndOfFile; text never holds it.
std::uint8_t plainEndOfFile();

std::string scramble(std::string_view plain);

}  // namespace DictionaryCodec

}  // namespace tarak::engine
