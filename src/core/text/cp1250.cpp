/*
 * Converts between Windows-1250 bytes and UTF-8 and folds case and diacritics on single-byte text.
 * One lazily built CodePage holds the byte-to-Unicode table, its reverse map and a lower-case byte
 * table, and every public function reads from it. UTF-8 input is decoded strictly in fromUtf8,
 * fatally in w1250 and with '?' replacements in fromUtf8Lossy. toLower and stripDiacritics map
 * byte for byte, so lengths stay.
 */
#include "cp1250.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace tarak::text {
namespace {

/// Unicode values of the bytes 0x80..0xFF of Windows-1250. The five bytes
/// Windows leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) stand for the C1
/// controls of the same number, so every byte has a value and back.
constexpr char16_t kUpperHalf[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164,
    0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0161, 0x203A,
    0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9,
    0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139,
    0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1,
    0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD,
    0x0163, 0x02D9,
};

/// The lower case of the letters Windows-1250 holds: ASCII, Latin-1 and the
/// Latin Extended-A pairs (upper case on the even or on the odd code point).
char32_t lowerCaseOf(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    // Latin-1 upper case lies 0x20 below its lower case; 0xD7 is the multiplication sign, not a
    // letter, and is left alone.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    // In these Latin Extended-A runs an upper-case letter and its lower case are neighbours:
    // U+0160 is even in an even-upper run and maps to U+0161, U+0139 is odd in an odd-upper run
    // and maps to U+013A.
    const bool evenUpper = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((evenUpper && c % 2 == 0) || (oddUpper && c % 2 == 1))
        return c + 1;
    return c;
}

/// Unicode value of every Windows-1250 byte, and the reverse.
struct CodePage {
    std::array<char32_t, 256> toUnicode{};
    std::array<unsigned char, 256> lower{};
    std::unordered_map<char32_t, unsigned char> fromUnicode;

    CodePage()
    {
        // Bytes below 0x80 map to themselves; the rest take the table's value, and emplace keeps
        // the first byte should two share a value.
        for (int b = 0; b < 256; ++b) {
            toUnicode[std::size_t(b)] = b < 0x80 ? char32_t(b) : char32_t(kUpperHalf[b - 0x80]);
            fromUnicode.emplace(toUnicode[std::size_t(b)], static_cast<unsigned char>(b));
        }
        // The lower table is filled only after the reverse map is complete, because a byte's lower
        // case may sit at a higher byte; a lower case the code page lacks leaves the byte
        // unchanged.
        for (int b = 0; b < 256; ++b) {
            const auto it = fromUnicode.find(lowerCaseOf(toUnicode[std::size_t(b)]));
            lower[std::size_t(b)] = it == fromUnicode.end() ? static_cast<unsigned char>(b) : it->second;
        }
    }
};

const CodePage& codePage()
{
    // The language guarantees this static is built exactly once, even when first calls run
    // concurrently.
    static const CodePage page;
    return page;
}

void appendUtf8(std::string& out, char32_t cp)
{
    // Only values up to U+FFFF arrive here, since every code-page value fits 16 bits, so no
    // four-byte form is written.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

/// Decodes one UTF-8 sequence at `pos`; returns false on malformed input
/// (a stray or missing continuation byte, an overlong form, a surrogate, or a
/// value beyond U+10FFFF), leaving `pos` where it was.
bool nextCodePoint(std::string_view s, std::size_t& pos, char32_t& cp)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        cp = lead;
        ++pos;
        return true;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // 0xC0 and 0xC1 are refused as leads because they could only start overlong two-byte forms,
    // and leads from 0xF5 would exceed U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return false;
    }
    // A sequence cut off by the end of the text fails rather than reading past it.
    if (pos + length > s.size())
        return false;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char c = byte(pos + i);
        if ((c & 0xC0) != 0x80)
            return false;
        value = (value << 6) | (c & 0x3F);
    }
    // The minimum rejects overlong forms: E0 80 80 decodes to 0, below 0x800, and fails.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return false;
    cp = value;
    pos += length;
    return true;
}

/// Reverse map Unicode -> byte, built from the same table.
int byteFor(char32_t cp)
{
    if (cp < 0x80)
        return static_cast<int>(cp);
    const auto& map = codePage().fromUnicode;
    const auto it = map.find(cp);
    return it == map.end() ? -1 : it->second;
}

}  // namespace

std::string toUtf8(std::string_view cp1250)
{
    const auto& page = codePage();
    std::string out;
    // Bytes from 0x80 up grow to two or three UTF-8 bytes; the extra quarter is only a starting
    // capacity.
    out.reserve(cp1250.size() + cp1250.size() / 4);
    for (const char ch : cp1250)
        appendUtf8(out, page.toUnicode[static_cast<unsigned char>(ch)]);
    return out;
}

std::optional<std::string> fromUtf8(std::string_view utf8, std::size_t* badOffset)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        char32_t cp = 0;
        // A malformed sequence and a valid character outside the code page both fail, reported at
        // the offset where that sequence starts.
        const int b = nextCodePoint(utf8, pos, cp) ? byteFor(cp) : -1;
        if (b < 0) {
            if (badOffset)
                *badOffset = start;
            return std::nullopt;
        }
        out += static_cast<char>(b);
    }
    return out;
}

std::string w1250(std::string_view utf8)
{
    auto converted = fromUtf8(utf8);
    if (!converted) {
        // Callers get a string or no return at all: a text that does not convert is printed and
        // the process ends.
        std::fprintf(stderr, "text does not fit Windows-1250: %.*s\n", int(utf8.size()), utf8.data());
        std::abort();
    }
    return std::move(*converted);
}

std::string fromUtf8Lossy(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        if (!nextCodePoint(utf8, pos, cp)) {
            ++pos;
            out += '?';
            continue;
        }
        const int b = byteFor(cp);
        // A well-formed character the code page lacks becomes a single '?'.
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

char32_t unicodeOf(unsigned char b)
{
    return codePage().toUnicode[b];
}

int byteOf(char32_t c)
{
    return byteFor(c);
}

unsigned char lowerByte(unsigned char c)
{
    return codePage().lower[c];
}

const std::array<unsigned char, 256>& lowerCaseTable()
{
    return codePage().lower;
}

std::string toLower(std::string_view s)
{
    const auto& lower = codePage().lower;
    std::string out(s);
    for (char& ch : out)
        ch = static_cast<char>(lower[static_cast<unsigned char>(ch)]);
    return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    // Case folding never changes a length, so texts of different lengths cannot match.
    if (a.size() != b.size())
        return false;
    const auto& lower = codePage().lower;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower[static_cast<unsigned char>(a[i])] != lower[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

std::string stripDiacritics(std::string_view s)
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[b] = static_cast<unsigned char>(b);
        const struct {
            char plain;
            std::initializer_list<unsigned char> codes;
        } rows[] = {
            {'a', {0xC1, 0xE1}}, {'c', {0xC8, 0xE8}}, {'d', {0xCF, 0xEF}},
            {'e', {0xC9, 0xCC, 0xE9, 0xEC}}, {'i', {0xCD, 0xED}}, {'n', {0xD2, 0xF2}},
            {'o', {0xD3, 0xF3}}, {'r', {0xD8, 0xF8}}, {'s', {0x8A, 0x9A}},
            {'t', {0x8D, 0x9D}}, {'u', {0xDA, 0xD9, 0xFA, 0xF9}}, {'y', {0xDD, 0xFD}},
            {'z', {0x8E, 0x9E}},
        };
        // Each listed byte becomes the plain ASCII letter of its row; every other byte stays, so
        // the output keeps the input's length.
        for (const auto& row : rows)
            for (const unsigned char code : row.codes)
                t[code] = static_cast<unsigned char>(row.plain);
        return t;
    }();
    std::string out(s);
    for (char& ch : out)
        ch = static_cast<char>(table[static_cast<unsigned char>(ch)]);
    return out;
}

std::string normalise(std::string_view s)
{
    // Diacritics go first, then toLower lowers ASCII and every other byte with a lower case; only
    // leading blanks go, so "  Ab " gives "ab " and a blank-only text gives an empty one.
    std::string out = toLower(stripDiacritics(s));
    const std::size_t first = out.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : out.substr(first);
}

std::vector<std::string> splitWords(std::string_view s)
{
    std::vector<std::string> words;
    forEachWord(s, [&words](std::string_view w) { words.emplace_back(w); });
    return words;
}

}  // namespace tarak::text
