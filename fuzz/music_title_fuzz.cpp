// The music title: the ID3v1 trailer of an MP3 file and the label's text.

#include "fuzz_support.h"
#include "music/music_title.h"

using namespace tarak;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto input = fuzz::asText(data, size);
    const auto [name, trailer] = fuzz::splitAt(input, "\n");
    const bool mp3 = fuzz::firstByte(input) & 1;
    const std::string title = music::titleFromTrailer(name, mp3, trailer.substr(0, std::min<std::size_t>(trailer.size(), 128)));
    TARAK_FUZZ_CHECK(title.size() <= 33);
    music::shortenTitle(std::string(input));
    return 0;
}
