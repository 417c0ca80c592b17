#pragma once

// Text as tarak stores it: single-byte Windows-1250, one char per character.
// Everything in the core works on such byte strings; UTF-8 appears only at the
// edges (windows, terminal, the dictionary sources) through the conversions here.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarak::text {

/// Windows-1250 bytes -> UTF-8. Never fails: every byte has a Unicode value
/// (the five bytes Windows leaves undefined map to the C1 controls).
std::string toUtf8(std::string_view cp1250);

/// UTF-8 -> Windows-1250. Returns nothing when the text holds a character that
/// Windows-1250 cannot carry (or is not valid UTF-8); `badOffset`, when given,
/// receives the byte offset of the first such character in the UTF-8 input.
std::optional<std::string> fromUtf8(std::string_view utf8, std::size_t* badOffset = nullptr);

/// A UTF-8 text of the program's own (a literal in the source) as Windows-1250.
/// Such texts are known to fit the code page; a character that does not is a
/// programming error and aborts.
std::string w1250(std::string_view utf8);

/// UTF-8 -> Windows-1250 for text typed by a person: characters that the code
/// page lacks become "?" instead of failing the whole text.
std::string fromUtf8Lossy(std::string_view utf8);

/// The Unicode value of one Windows-1250 byte.
char32_t unicodeOf(unsigned char b);

/// The Windows-1250 byte of a character, or -1 when the code page lacks it.
int byteOf(char32_t c);

/// Lower case of one Windows-1250 byte, for every letter the code page holds
/// (Š->š, Ł->ł, Ä->ä, ...); other bytes stay as they are.
unsigned char lowerByte(unsigned char c);

/// The same as a table indexed by byte, for loops over many words.
const std::array<unsigned char, 256>& lowerCaseTable();

/// Whole-text lower-casing with the same rule as lowerByte.
std::string toLower(std::string_view s);

/// Case-insensitive equality of two Windows-1250 texts.
bool equalsIgnoreCase(std::string_view a, std::string_view b);

/// Replaces every Czech letter with a diacritic by its plain lower-case letter
/// (Á->a, č->c, Ů->u, ...); all other bytes stay.
std::string stripDiacritics(std::string_view s);

/// The sentence normalisation: diacritics stripped, lower-cased, leading spaces
/// removed (only the space character; trailing ones stay).
std::string normalise(std::string_view s);

/// Splits a sentence into words. Separators are space ? . - _ , ! * :
/// The result always holds at least one element; a leading "*" leaves an empty
/// first word, and a non-"*" first character starts the first word even when it
/// is a separator ("?ahoj" is one word).
std::vector<std::string> splitWords(std::string_view s);

/// Calls `sink` for each word of splitWords(s) without allocating a vector.
template <typename Sink>
void forEachWord(std::string_view s, Sink&& sink);

bool isWordSeparator(char c);

}  // namespace tarak::text

#include "cp1250_inl.h"
