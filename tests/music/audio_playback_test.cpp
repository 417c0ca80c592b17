// Real playback through SDL2_mixer. CTest runs the groups with different
// environments: DiskAudio with SDL's disk driver writing the mixed samples to
// a file, NoDevice with a disk file that cannot be created, NoDriver with an
// audio driver that does not exist, NoLibrary with library names that do not
// exist.

#include "audio_files.h"
#include "io/error.h"
#include "platform/audio.h"
#include "platform/audio_sdl.h"
#include "test_support.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

using namespace tarak;
using namespace std::chrono_literals;
using Lamp = platform::MusicPlayer::Lamp;

namespace {

struct Box {
    std::string caption;
    std::string text;
};

struct PlayerFixture {
    explicit PlayerFixture(platform::MusicOutput& output)
        : player(output, [this](app::MessageKind, const std::string& caption, const std::string& text) {
              boxes.push_back({caption, text});
          })
    {
    }
    std::vector<Box> boxes;
    platform::MusicPlayer player;
};

template <typename Condition>
bool waitFor(Condition condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(20ms);
    }
    return condition();
}

std::filesystem::path diskFile() { return std::getenv("SDL_DISKAUDIOFILE"); }

std::uintmax_t diskSize()
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(diskFile(), ec);
    return ec ? 0 : size;
}

/// Whether the disk driver wrote any sample other than silence after `from`.
bool soundAfter(std::uintmax_t from)
{
    std::ifstream in(diskFile(), std::ios::binary);
    in.seekg(std::streamoff(from));
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i)
            if (buffer[i] != 0)
                return true;
    }
    return false;
}

class DiskAudio : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(std::getenv("SDL_AUDIODRIVER"), std::string("disk")) << "run through CTest";
        ASSERT_EQ(audio.device().open(), platform::AudioDevice::OpenResult::Opened) << audio.device().lastError();
    }

    std::filesystem::path write(const std::string& name, const std::string& bytes)
    {
        test::writeBytes(dir / name, bytes);
        return dir / name;
    }

    test::TempDir dir;
    platform::Audio audio;
    PlayerFixture fixture{audio.music()};
    platform::MusicPlayer& player = fixture.player;
};

}  // namespace

// Each kind of file is loaded by content, classified as the player expects,
// and really produces samples; a module and a short stream end on their own.
TEST_F(DiskAudio, PlaysSongsAndStreams)
{
    struct Case {
        const char* name;
        std::string bytes;
        music::MusicKind kind;
        bool endsSoon;
    };
    const Case cases[] = {
        {"tone.wav", test::waveBytes(0.4), music::MusicKind::Stream, true},
        {"tiny.mod", test::modBytes(), music::MusicKind::Song, true},
        {"note.mid", test::midiBytes(), music::MusicKind::Song, false},
        // The extension does not decide: a module named like a wave is a song.
        {"module.wav", test::modBytes(), music::MusicKind::Song, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player.setPath(write(c.name, c.bytes));
        const auto before = diskSize();
        player.play();
        EXPECT_TRUE(fixture.boxes.empty()) << fixture.boxes.front().caption << ": " << fixture.boxes.front().text;
        EXPECT_EQ(player.held(), c.kind);
        EXPECT_EQ(player.lamp(), Lamp::Green);
        EXPECT_TRUE(waitFor([&] { return soundAfter(before); }, 3s));
        if (c.endsSoon) {
            EXPECT_TRUE(waitFor([&] { return !player.isPlaying(); }, 5s));
            player.checkEnd();
            EXPECT_EQ(player.lamp(), Lamp::Yellow);
        }
        player.stop();
        EXPECT_FALSE(player.isPlaying());
    }
}

TEST_F(DiskAudio, StopSilencesAndVolumeZeroIsSilent)
{
    player.setPath(write("long.wav", test::waveBytes(5.0)));
    player.setPosition(255);
    player.play();
    EXPECT_TRUE(player.isPlaying());
    std::this_thread::sleep_for(300ms);
    const auto before = diskSize();
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(soundAfter(before)) << "volume 0 still audible";

    player.setPosition(0);
    const auto loud = diskSize();
    EXPECT_TRUE(waitFor([&] { return soundAfter(loud); }, 2s));
    player.stop();
    std::this_thread::sleep_for(200ms);
    const auto stopped = diskSize();
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(soundAfter(stopped));
}

TEST_F(DiskAudio, UnreadableFileIsALoadError)
{
    player.setPath(write("text.ogg", "just some text, no audio at all"));
    player.play();
    ASSERT_EQ(fixture.boxes.size(), 1u);
    EXPECT_EQ(fixture.boxes[0].caption, "Load error");
    EXPECT_FALSE(fixture.boxes[0].text.empty());
    EXPECT_FALSE(player.held());
    EXPECT_EQ(player.lamp(), Lamp::Green);
}

// The sounds the build generates play; a new one cuts off the one playing;
// a missing one plays nothing.
TEST_F(DiskAudio, SoundsPlayOnTheirOwnChannel)
{
    const char* programDir = std::getenv("TARAK_TEST_PROGRAM_DIR");
    ASSERT_NE(programDir, nullptr);
    const std::filesystem::path sounds = std::filesystem::path(programDir) / "zvuky";
    auto& sound = audio.sounds();

    for (const char* name : {"klep.wav", "auto.wav", "gong.wav"}) {
        SCOPED_TRACE(name);
        const auto before = diskSize();
        sound.play(sounds / name);
        EXPECT_TRUE(sound.isPlaying());
        EXPECT_TRUE(waitFor([&] { return soundAfter(before); }, 2s));
    }
    sound.play(sounds / "gong.wav");
    std::this_thread::sleep_for(100ms);
    sound.play(sounds / "klep.wav");  // the gong's two seconds are cut off
    EXPECT_TRUE(waitFor([&] { return !sound.isPlaying(); }, 1s));

    sound.play(dir / "missing.wav");
    EXPECT_FALSE(sound.isPlaying());
    // Music and a sound at once: the sound does not stop the music.
    player.setPath(write("long.wav", test::waveBytes(3.0)));
    player.play();
    sound.play(sounds / "klep.wav");
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(sound.isPlaying());
}

TEST(GeneratedSounds, AreShortMonoPcm)
{
    const char* programDir = std::getenv("TARAK_TEST_PROGRAM_DIR");
    ASSERT_NE(programDir, nullptr);
    const std::pair<const char*, std::pair<double, double>> expected[] = {
        {"klep.wav", {0.01, 0.1}}, {"auto.wav", {0.5, 1.5}}, {"gong.wav", {1.5, 2.5}}};
    for (const auto& [name, range] : expected) {
        std::ifstream in(std::filesystem::path(programDir) / "zvuky" / name, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        ASSERT_GT(bytes.size(), 44u) << name;
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        const auto le = [&](std::size_t at, int n) {
            std::uint32_t v = 0;
            for (int i = n - 1; i >= 0; --i)
                v = (v << 8) | std::uint8_t(bytes[at + std::size_t(i)]);
            return v;
        };
        const double seconds = double(le(40, 4)) / le(28, 4);
        EXPECT_GE(seconds, range.first) << name;
        EXPECT_LE(seconds, range.second) << name;
        EXPECT_EQ(le(40, 4) + 44, bytes.size()) << name;
    }
}

// Without a device the player reports the device's error and tries again at
// the next Play; the sounds stay silent and, after the first try, cost nothing.
TEST(NoDevice, MusicReportsAndSoundsStaySilent)
{
    test::TempDir dir;
    test::writeBytes(dir / "tone.wav", test::waveBytes(0.2));
    platform::Audio audio;
    PlayerFixture fixture(audio.music());
    fixture.player.setPath(dir / "tone.wav");
    EXPECT_NO_THROW(fixture.player.play());
    EXPECT_NO_THROW(fixture.player.play());
    ASSERT_EQ(fixture.boxes.size(), 2u);
    EXPECT_EQ(fixture.boxes[0].caption, "Mix_OpenAudio");
    EXPECT_FALSE(fixture.boxes[0].text.empty());
    EXPECT_FALSE(fixture.player.held());
    EXPECT_EQ(fixture.player.lamp(), Lamp::Red);

    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 50; ++i)
        audio.sounds().play(dir / "tone.wav");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_FALSE(audio.sounds().isPlaying());
}

TEST(NoDriver, ReportsInitializationAndRaises)
{
    test::TempDir dir;
    test::writeBytes(dir / "tone.wav", test::waveBytes(0.2));
    platform::Audio audio;
    PlayerFixture fixture(audio.music());
    fixture.player.setPath(dir / "tone.wav");
    EXPECT_THROW(fixture.player.play(), Error);
    ASSERT_EQ(fixture.boxes.size(), 1u);
    EXPECT_EQ(fixture.boxes[0].caption, "Initialization");
    EXPECT_FALSE(fixture.boxes[0].text.empty());
    audio.sounds().play(dir / "tone.wav");
    EXPECT_FALSE(audio.sounds().isPlaying());
}

// A missing SDL2 or SDL2_mixer gives the player's warning and silent sounds.
TEST(NoLibrary, WarnsAndStaysSilent)
{
    test::TempDir dir;
    test::writeBytes(dir / "tone.wav", test::waveBytes(0.2));
    const std::pair<const char*, const char*> names[] = {
        {"libtarak-no-such-sdl.so.0", platform::AudioDevice::kMixerName},
        {platform::AudioDevice::kSdlName, "libtarak-no-such-mixer.so.0"},
    };
    for (const auto& [sdl, mixer] : names) {
        SCOPED_TRACE(std::string(sdl) + " " + mixer);
        platform::Audio audio(sdl, mixer);
        PlayerFixture fixture(audio.music());
        fixture.player.setPath(dir / "tone.wav");
        EXPECT_FALSE(audio.music().libraryAvailable());
        fixture.player.play();
        ASSERT_EQ(fixture.boxes.size(), 1u);
        EXPECT_EQ(fixture.boxes[0].caption, test::cp("Upozornění"));
        EXPECT_EQ(fixture.boxes[0].text, test::cp("Nelze přehrávat soubory, protože chybí knihovna pro přehrávač."));
        EXPECT_EQ(audio.device().open(), platform::AudioDevice::OpenResult::NoLibrary);
        EXPECT_NE(audio.device().lastError().find("libtarak-no-such"), std::string::npos);
        audio.sounds().play(dir / "tone.wav");
        EXPECT_FALSE(audio.sounds().isPlaying());
    }
}
