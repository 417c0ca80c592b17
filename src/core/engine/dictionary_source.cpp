/*
 * Turns UTF-8 text lines into Windows-1250 dictionary lines, skips blank lines and collects a
 * Czech message for each line that cannot be used. dictionaryFromText converts each line with
 * text::fromUtf8. When conversion fails, missingCharacter decodes the character at the reported
 * offset with characterAt so the message can name it. A converted line must also pass
 * unstorableReason before it is kept together with its 1-based text line number.
 */
#include "engine/dictionary_source.h"

#include "engine/dictionary_codec.h"
#include "text/cp1250.h"

#include <cstdio>

namespace tarak::engine {

namespace {

/// The character at `offset` of a UTF-8 text and its code point, or nothing
/// when the bytes there are no valid UTF-8.
std::optional<std::pair<std::string, char32_t>> characterAt(std::string_view utf8, std::size_t offset)
{
    // The lead byte sets the length and the first bits of the value. For example, 0xC5 matches
    // 110xxxxx, which gives length 2 and value 0x05; a following 0x99 adds 0x19, so the value is
    // (0x05 << 6) | 0x19 = 0x159. `offset` must be below the text size, because this byte is read
    // without a check.
    const auto lead = static_cast<unsigned char>(utf8[offset]);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        length = 1, value = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the text yields nothing instead of reading past it.
    if (offset + length > utf8.size())
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[offset + i]);
        // Every continuation byte must have the form 10xxxxxx; any other byte makes the whole
        // character invalid.
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    return std::pair{std::string(utf8.substr(offset, length)), value};
}

std::string missingCharacter(std::string_view utf8, std::size_t offset)
{
    const auto character = characterAt(utf8, offset);
    // If the bytes at the failing offset do not decode, the message cannot name a character.
    if (!character)
        return "neplatný zápis UTF-8";
    char code[16];
    // Prints at least four hex digits, so 0x159 becomes "U+0159".
    std::snprintf(code, sizeof code, "U+%04X", unsigned(character->second));
    // An invisible or control character is named by its code alone.
    if (character->second < 0x20 || (character->second >= 0x7F && character->second < 0xA0))
        return std::string("znak ") + code + ", který kódování Windows-1250 nemá";
    return "znak „" + character->first + "“ (" + code + "), který kódování Windows-1250 nemá";
}

}  // namespace

std::optional<std::string> unstorableReason(std::string_view cp1250Line)
{
    // A CR or LF inside the converted line would split it into two dictionary lines.
    if (cp1250Line.find_first_of("\r\n") != std::string_view::npos)
        return "konec řádku (CR nebo LF) uprostřed řádku";
    if (cp1250Line.find('\x1a') != std::string_view::npos
        || cp1250Line.find(char(DictionaryCodec::plainEndOfFile())) != std::string_view::npos)
        return "řídicí znak, který by ukončil čtení slovníku";
    return std::nullopt;
}

SourceLines dictionaryFromText(const std::vector<std::string>& utf8Lines)
{
    SourceLines result;
    for (std::size_t i = 0; i < utf8Lines.size(); ++i) {
        const std::string& line = utf8Lines[i];
        // Blank lines are skipped silently, but `i` still counts them, so later line numbers match
        // the text.
        if (line.empty())
            continue;
        std::size_t bad = 0;
        // On failure, `bad` receives the byte offset that fromUtf8 reports, which is used to name
        // the character.
        auto converted = text::fromUtf8(line, &bad);
        if (!converted) {
            result.problems.push_back({i + 1, missingCharacter(line, bad)});
            continue;
        }
        if (auto reason = unstorableReason(*converted)) {
            result.problems.push_back({i + 1, std::move(*reason)});
            continue;
        }
        // `lines` and `textLine` are always pushed together, so index k of one belongs to index k
        // of the other.
        result.lines.push_back(std::move(*converted));
        result.textLine.push_back(i + 1);
    }
    return result;
}

}  // namespace tarak::engine
