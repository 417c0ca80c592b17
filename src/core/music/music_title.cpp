/*
 * Builds the title label's text for a music file: trackTitle reads the last 128 bytes only of a
 * file named exactly ".mp3" and passes them with the file name to titleFromTrailer, which prefers
 * the tag's artist and title and otherwise uses the name, both shortened by shortenTitle.
 */
#include "music/music_title.h"

#include "text/cp1250.h"

#include <fstream>

namespace tarak::music {

namespace {

// An ID3v1 trailer: "TAG", then 30-byte title and artist fields at offsets 3 and 33.
constexpr std::size_t kTrailerSize = 128;
constexpr std::size_t kFieldSize = 30;
// A text of 34 or more characters is cut to 30 and "..." appended, so the result never exceeds 33.
constexpr std::size_t kMaxShown = 33;
constexpr std::size_t kCutTo = 30;

// Tag fields are padded with blanks or NULs; every byte up to 32 counts as
// padding at the end.
std::string trimRight(std::string_view field)
{
    std::size_t end = field.size();
    while (end > 0 && static_cast<unsigned char>(field[end - 1]) <= 32)
        --end;
    return std::string(field.substr(0, end));
}

std::string readTrailer(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {};
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::streamoff>(in.tellg());
    // A file shorter than the trailer gives no bytes, which the size check in titleFromTrailer
    // turns into the file name.
    if (size < static_cast<std::streamoff>(kTrailerSize))
        return {};
    in.seekg(size - static_cast<std::streamoff>(kTrailerSize));
    std::string bytes(kTrailerSize, '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(kTrailerSize)))
        return {};
    return bytes;
}

}  // namespace

std::string shortenTitle(std::string title)
{
    if (title.size() > kMaxShown)
        title = title.substr(0, kCutTo) + "...";
    return title;
}

std::string titleFromTrailer(std::string_view fileName, bool lowerMp3, std::string_view trailer)
{
    if (lowerMp3 && trailer.size() == kTrailerSize && trailer.substr(0, 3) == "TAG") {
        const std::string title = trimRight(trailer.substr(3, kFieldSize));
        const std::string artist = trimRight(trailer.substr(3 + kFieldSize, kFieldSize));
        // An empty title falls back to the file name even when the artist is set; an empty artist
        // still gives " - title".
        if (!title.empty())
            return shortenTitle(artist + " - " + title);
    }
    return shortenTitle(std::string(fileName));
}

std::string trackTitle(const std::filesystem::path& file)
{
    // Only the exact lower-case extension has ever been looked into for a tag.
    const bool lowerMp3 = file.extension().string() == ".mp3";
    const std::string name = text::fromUtf8Lossy(file.filename().string());
    return titleFromTrailer(name, lowerMp3, lowerMp3 ? readTrailer(file) : std::string());
}

}  // namespace tarak::music
