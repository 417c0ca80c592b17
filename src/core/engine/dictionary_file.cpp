#include "engine/dictionary_file.h"

#include "engine/dictionary_codec.h"
#include "io/files.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tarak::engine {

namespace {

const std::array<char, 256>& unscrambleTable()
{
    static const std::array<char, 256> table = [] {
        std::array<char, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[std::size_t(b)] = char(DictionaryCodec::Unscramble(std::uint8_t(b)));
        return t;
    }();
    return table;
}

}  // namespace

namespace {

/// The body of a dictionary file unscrambled, split into its lines: `line`
/// gets each line's text and returns false to stop.
template <typename Line>
void splitScrambled(std::string_view bytes, Line&& line)
{
    // A text-mode reader stops at byte 26, even inside the first line.
    std::size_t end = bytes.find(char(DictionaryCodec::kEndOfFile));
    if (end == std::string_view::npos)
        end = bytes.size();
    const std::size_t lf = bytes.substr(0, end).find('\n');
    const std::size_t start = lf == std::string_view::npos ? end : lf + 1;

    std::string plain(end - start, '\0');
    const auto& table = unscrambleTable();
    for (std::size_t i = start; i < end; ++i)
        plain[i - start] = table[static_cast<unsigned char>(bytes[i])];

    // A CR ends a line and the byte after it (the scrambled line feed) is
    // skipped; the file's last byte always belongs to the last line, even a CR.
    const std::size_t n = plain.size();
    std::size_t pos = 0;
    while (pos < n) {
        const void* cr = n - 1 > pos ? std::memchr(plain.data() + pos, '\r', n - 1 - pos) : nullptr;
        const std::size_t stop = cr ? std::size_t(static_cast<const char*>(cr) - plain.data()) : n;
        if (!line(std::string_view(plain.data() + pos, stop - pos)))
            return;
        pos = cr ? stop + 2 : n;
    }
}

}  // namespace

void forEachScrambledLine(std::string_view bytes, const std::function<bool(std::string&&)>& line)
{
    splitScrambled(bytes, [&](std::string_view text) { return line(std::string(text)); });
}

std::vector<std::string> readDictionaryBytes(std::string_view bytes)
{
    // The same reading as splitScrambled, without the unscrambled copy of the
    // whole body: a stored CR is one fixed byte, so the lines are found in the
    // stored bytes and each is unscrambled straight into its own string.
    std::size_t end = bytes.find(char(DictionaryCodec::kEndOfFile));
    if (end == std::string_view::npos)
        end = bytes.size();
    const std::size_t lf = bytes.substr(0, end).find('\n');
    const std::size_t start = lf == std::string_view::npos ? end : lf + 1;
    const std::string_view body = bytes.substr(start, end - start);
    const char storedCr = char(DictionaryCodec::Scramble('\r'));
    const auto& table = unscrambleTable();

    std::vector<std::string> lines;
    lines.reserve(std::size_t(std::count(body.begin(), body.end(), storedCr)) + 1);
    const std::size_t n = body.size();
    std::size_t pos = 0;
    while (pos < n) {
        const void* cr = n - 1 > pos ? std::memchr(body.data() + pos, storedCr, n - 1 - pos) : nullptr;
        const std::size_t stop = cr ? std::size_t(static_cast<const char*>(cr) - body.data()) : n;
        std::string& line = lines.emplace_back(stop - pos, '\0');
        for (std::size_t i = pos; i < stop; ++i)
            line[i - pos] = table[static_cast<unsigned char>(body[i])];
        pos = cr ? stop + 2 : n;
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
