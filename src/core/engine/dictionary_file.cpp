#include "engine/dictionary_file.h"

#include "engine/dictionary_codec.h"
#include "io/files.h"

namespace tarak::engine {

namespace {

/// Offset where the body starts: after the header's line feed. A text-mode
/// reader stops at byte 26 even inside the header, which then has no body.
std::size_t bodyStart(std::string_view bytes, std::size_t& end)
{
    const std::size_t eof = bytes.find(char(DictionaryCodec::kEndOfFile));
    end = eof == std::string_view::npos ? bytes.size() : eof;
    const std::size_t lf = bytes.substr(0, end).find('\n');
    return lf == std::string_view::npos ? end : lf + 1;
}

}  // namespace

std::vector<std::string> readDictionaryBytes(std::string_view bytes)
{
    std::size_t end = 0;
    std::size_t pos = bodyStart(bytes, end);
    std::vector<std::string> lines;
    std::string current;
    while (pos < end) {
        const char c = char(DictionaryCodec::Unscramble(std::uint8_t(bytes[pos++])));
        const bool atEnd = pos >= end;
        if (c != '\r' && !atEnd) {
            current += c;
            continue;
        }
        if (atEnd)
            current += c;
        lines.push_back(std::move(current));
        current.clear();
        if (!atEnd)
            ++pos;  // the scrambled line feed
    }
    return lines;
}

std::optional<std::vector<std::string>> readDictionaryFile(const std::filesystem::path& path)
{
    auto bytes = io::readFile(path);
    if (!bytes)
        return std::nullopt;
    return readDictionaryBytes(*bytes);
}

std::string writeDictionaryBytes(std::string_view header, const std::vector<std::string>& lines)
{
    std::string out(header);
    out += "\r\n";
    for (const auto& line : lines) {
        out += DictionaryCodec::scramble(line);
        out += DictionaryCodec::scramble("\r\n");
    }
    return out;
}

}  // namespace tarak::engine
