#include "engine/dictionary_file.h"

#include "engine/dictionary_codec.h"
#include "io/files.h"

namespace tarak::engine {

void forEachScrambledLine(std::string_view bytes, const std::function<bool(std::string&&)>& line)
{
    // A text-mode reader stops at byte 26, even inside the first line.
    std::size_t end = bytes.find(char(DictionaryCodec::kEndOfFile));
    if (end == std::string_view::npos)
        end = bytes.size();
    const std::size_t lf = bytes.substr(0, end).find('\n');
    std::size_t pos = lf == std::string_view::npos ? end : lf + 1;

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
        if (!line(std::move(current)))
            return;
        current.clear();
        if (!atEnd)
            ++pos;  // the scrambled line feed
    }
}

std::vector<std::string> readDictionaryBytes(std::string_view bytes)
{
    std::vector<std::string> lines;
    forEachScrambledLine(bytes, [&lines](std::string&& l) {
        lines.push_back(std::move(l));
        return true;
    });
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
