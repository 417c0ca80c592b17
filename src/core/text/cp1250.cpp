#include "cp1250.h"

#include <unicode/ucnv.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace tarak::text {
namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter openConverter()
{
    UErrorCode status = U_ZERO_ERROR;
    Converter conv(ucnv_open("windows-1250", &status));
    if (U_FAILURE(status))
        throw std::runtime_error("ICU has no windows-1250 converter");
    return conv;
}

/// Unicode value of every Windows-1250 byte, and the reverse for the BMP.
struct CodePage {
    std::array<char32_t, 256> toUnicode{};
    std::array<unsigned char, 256> lower{};
    std::unordered_map<char32_t, unsigned char> fromUnicode;

    CodePage()
    {
        Converter conv = openConverter();
        for (int b = 0; b < 256; ++b) {
            const char in = static_cast<char>(b);
            UChar out[4];
            UErrorCode status = U_ZERO_ERROR;
            const int32_t n = ucnv_toUChars(conv.get(), out, 4, &in, 1, &status);
            toUnicode[b] = (U_SUCCESS(status) && n == 1) ? out[0] : char32_t(b);
            fromUnicode.emplace(toUnicode[b], static_cast<unsigned char>(b));
        }
        for (int b = 0; b < 256; ++b) {
            lower[b] = static_cast<unsigned char>(b);
            const char32_t cp = toUnicode[b];
            const char32_t lc = static_cast<char32_t>(u_tolower(static_cast<UChar32>(cp)));
            if (lc == cp)
                continue;
            for (int t = 0; t < 256; ++t) {
                if (toUnicode[t] == lc) {
                    lower[b] = static_cast<unsigned char>(t);
                    break;
                }
            }
        }
    }
};

const CodePage& codePage()
{
    static const CodePage page;
    return page;
}

void appendUtf8(std::string& out, char32_t cp)
{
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

/// Decodes one UTF-8 sequence at `pos`; returns false on malformed input.
bool nextCodePoint(std::string_view s, std::size_t& pos, char32_t& cp)
{
    UChar32 c = 0;
    int32_t i = static_cast<int32_t>(pos);
    U8_NEXT(reinterpret_cast<const uint8_t*>(s.data()), i, static_cast<int32_t>(s.size()), c);
    if (c < 0)
        return false;
    pos = static_cast<std::size_t>(i);
    cp = static_cast<char32_t>(c);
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
