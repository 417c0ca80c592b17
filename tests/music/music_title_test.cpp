// The title shown for a chosen file, the song/stream split and the volume
// scale: the parts of the player that need no sound.

#include "audio_files.h"
#include "music/music_format.h"
#include "music/music_title.h"
#include "test_support.h"

using namespace tarak;
using namespace tarak::music;
using tarak::test::cp;
using tarak::test::id3Trailer;

namespace {

struct TitleCase {
    const char* name;
    bool lowerMp3;
    std::string trailer;
    std::string expected;
};

}  // namespace

// The tag counts only for ".mp3" with a title; trailing padding of every byte
// up to 32 is dropped; the artist may be empty; the result is cut to 33.
TEST(TrackTitle, FromTrailer)
{
    const std::string name = "song.mp3";
    const TitleCase cases[] = {
        {"artist and title", true, id3Trailer("Title", "Artist"), "Artist - Title"},
        {"blank padding", true, id3Trailer("Title", "Artist", ' '), "Artist - Title"},
        {"control padding", true, id3Trailer("Title\t\x1f", "Artist\x01"), "Artist - Title"},
        {"inner blank kept", true, id3Trailer("Two  Words", "A B"), "A B - Two  Words"},
        {"empty artist", true, id3Trailer("Title", ""), " - Title"},
        {"empty title", true, id3Trailer("", "Artist"), name},
        {"title of blanks only", true, id3Trailer("   ", "Artist", ' '), name},
        {"no TAG", true, "TAX" + id3Trailer("Title", "Artist").substr(3), name},
        {"short trailer", true, id3Trailer("Title", "Artist").substr(0, 100), name},
        {"not lower mp3", false, id3Trailer("Title", "Artist"), name},
        {"long tag cut", true, id3Trailer("A rather long title of a song", "Somebody"), "Somebody - A rather long title..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(titleFromTrailer(name, c.lowerMp3, c.trailer), c.expected) << c.name;
}

TEST(TrackTitle, CutsAbove33Characters)
{
    EXPECT_EQ(shortenTitle(std::string(33, 'a')), std::string(33, 'a'));
    EXPECT_EQ(shortenTitle(std::string(34, 'a')), std::string(30, 'a') + "...");
    EXPECT_EQ(shortenTitle(""), "");
    // Windows-1250 letters are one character each.
    const std::string czech = cp("Žluťoučký kůň úpěl ďábelské ódy.ogg");
    EXPECT_EQ(shortenTitle(czech), czech.substr(0, 30) + "...");
}

// The files on disk: only the exact ".mp3" is looked into, a file shorter than
// the trailer falls back to its name, and names reach the label in Windows-1250.
TEST(TrackTitle, FromFiles)
{
    test::TempDir dir;
    test::writeBytes(dir / "lower.mp3", std::string(500, 'x') + id3Trailer("Title", "Artist"));
    test::writeBytes(dir / "UPPER.MP3", std::string(500, 'x') + id3Trailer("Title", "Artist"));
    test::writeBytes(dir / "Mixed.Mp3", std::string(500, 'x') + id3Trailer("Title", "Artist"));
    test::writeBytes(dir / "short.mp3", "TAGTitle");
    test::writeBytes(dir / "exact.mp3", id3Trailer("Exact", "Size"));
    test::writeBytes(dir / "wave.wav", std::string(500, 'x') + id3Trailer("Title", "Artist"));
    test::writeBytes(dir / "píseň.ogg", "OggS");
    test::writeBytes(dir / "czech.mp3", std::string(500, 'x') + id3Trailer(cp("Píseň"), ""));

    EXPECT_EQ(trackTitle(dir / "lower.mp3"), "Artist - Title");
    EXPECT_EQ(trackTitle(dir / "UPPER.MP3"), "UPPER.MP3");
    EXPECT_EQ(trackTitle(dir / "Mixed.Mp3"), "Mixed.Mp3");
    EXPECT_EQ(trackTitle(dir / "short.mp3"), "short.mp3");
    EXPECT_EQ(trackTitle(dir / "exact.mp3"), "Size - Exact");
    EXPECT_EQ(trackTitle(dir / "wave.wav"), "wave.wav");
    EXPECT_EQ(trackTitle(dir / "píseň.ogg"), cp("píseň.ogg"));
    EXPECT_EQ(trackTitle(dir / "czech.mp3"), " - " + cp("Píseň"));
    EXPECT_EQ(trackTitle(dir / "missing.mp3"), "missing.mp3");
}

TEST(MusicKind, ModulesAndMidiAreSongs)
{
    const std::pair<MusicFormat, MusicKind> cases[] = {
        {MusicFormat::Module, MusicKind::Song}, {MusicFormat::Midi, MusicKind::Song},
        {MusicFormat::Wave, MusicKind::Stream}, {MusicFormat::Ogg, MusicKind::Stream},
        {MusicFormat::Mp3, MusicKind::Stream},  {MusicFormat::Flac, MusicKind::Stream},
        {MusicFormat::Opus, MusicKind::Stream}, {MusicFormat::Other, MusicKind::Stream},
    };
    for (const auto& [format, kind] : cases)
        EXPECT_EQ(musicKind(format), kind) << int(format);
}

TEST(MusicVolume, TopIsLoudest)
{
    EXPECT_EQ(volumeFromPosition(0), 255);
    EXPECT_EQ(volumeFromPosition(255), 0);
    EXPECT_EQ(volumeFromPosition(100), 155);
    EXPECT_EQ(volumeFromPosition(-20), 255);
    EXPECT_EQ(volumeFromPosition(400), 0);
}
