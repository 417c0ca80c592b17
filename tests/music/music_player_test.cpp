// The player's rules over a scripted sound library: what it reports, when it
// (re)initialises, what it stops and loads, and what its lamp shows.

#include "fake_music_output.h"
#include "io/error.h"
#include "platform/audio.h"
#include "test_support.h"

using namespace tarak;
using platform::MusicOutput;
using platform::MusicPlayer;
using Lamp = platform::MusicPlayer::Lamp;
using test::cp;

namespace {

struct Box {
    app::MessageKind kind;
    std::string caption;
    std::string text;
};

class MusicPlayerTest : public ::testing::Test {
protected:
    test::FakeMusicOutput output;
    std::vector<Box> boxes;
    MusicPlayer player{output, [this](app::MessageKind kind, const std::string& caption, const std::string& text) {
                           boxes.push_back({kind, caption, text});
                       }};

    std::vector<std::string> captions() const
    {
        std::vector<std::string> out;
        for (const auto& b : boxes)
            out.push_back(b.caption);
        return out;
    }
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(MusicPlayerTest, StartsRedWithNothingHeld)
{
    EXPECT_EQ(player.lamp(), Lamp::Red);
    EXPECT_FALSE(player.held());
    EXPECT_FALSE(player.isPlaying());
    player.checkEnd();
    EXPECT_EQ(player.lamp(), Lamp::Red);
}

// Without the library or without a chosen file Play only warns: the lamp,
// the library and the held track stay untouched.
TEST_F(MusicPlayerTest, WarnsWithoutLibraryOrFile)
{
    output.library = false;
    player.setPath("song.ogg");
    player.play();
    output.library = true;
    player.setPath({});
    player.play();

    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].kind, app::MessageKind::Warning);
    EXPECT_EQ(boxes[0].caption, cp("Upozornění"));
    EXPECT_EQ(boxes[0].text, cp("Nelze přehrávat soubory, protože chybí knihovna pro přehrávač."));
    EXPECT_EQ(boxes[1].kind, app::MessageKind::Warning);
    EXPECT_EQ(boxes[1].text,
              cp("Aby jste mohl přehrávat soubor, musíte ho nejdříve vybrat pomocí tlačítka Otevřít."));
    EXPECT_TRUE(output.calls.empty());
    EXPECT_EQ(player.lamp(), Lamp::Red);
}

TEST_F(MusicPlayerTest, InitialisesOnceThenStopsBeforeEachLoad)
{
    player.choose("first.ogg");
    EXPECT_EQ(player.lamp(), Lamp::Yellow);
    player.play();
    player.choose("second.mod");
    output.nextFormat = music::MusicFormat::Module;
    player.play();

    EXPECT_EQ(output.calls, (Strings{"init", "load first.ogg", "play", "stop", "load second.mod", "play"}));
    EXPECT_EQ(player.lamp(), Lamp::Green);
    EXPECT_EQ(player.held(), music::MusicKind::Song);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(boxes.empty());
}

// A failed start of the audio part reports its box and goes on to the general
// error; a device that cannot be opened only reports. Both try again at the
// next Play, and neither touches the lamp.
TEST_F(MusicPlayerTest, InitialisationFailuresAreRetried)
{
    player.setPath("song.ogg");
    output.error = "Audio target 'none' not available";
    output.initResult = MusicOutput::InitResult::SetupFailed;
    try {
        player.play();
        ADD_FAILURE() << "no error raised";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "SDL_InitSubSystem failed");
    }
    output.error = "Couldn't open audio device";
    output.initResult = MusicOutput::InitResult::DeviceFailed;
    EXPECT_NO_THROW(player.play());
    output.initResult = MusicOutput::InitResult::Ready;
    player.play();

    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].kind, app::MessageKind::Error);
    EXPECT_EQ(boxes[0].caption, "Initialization");
    EXPECT_EQ(boxes[0].text, "Audio target 'none' not available");
    EXPECT_EQ(boxes[1].caption, "Mix_OpenAudio");
    EXPECT_EQ(boxes[1].text, "Couldn't open audio device");
    EXPECT_EQ(output.calls, (Strings{"init", "init", "init", "load song.ogg", "play"}));
    EXPECT_EQ(player.lamp(), Lamp::Green);
}

// After a load error the lamp stays green and the earlier track stays held,
// so the clock's check turns the lamp yellow.
TEST_F(MusicPlayerTest, LoadErrorKeepsTheHeldTrack)
{
    player.setPath("good.mid");
    output.nextFormat = music::MusicFormat::Midi;
    player.play();
    output.nextFormat.reset();
    output.error = "Unrecognized audio format";
    player.setPath("bad.xyz");
    player.play();

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Load error");
    EXPECT_EQ(boxes[0].text, "Unrecognized audio format");
    EXPECT_EQ(player.lamp(), Lamp::Green);
    EXPECT_EQ(player.held(), music::MusicKind::Song);
    player.checkEnd();
    EXPECT_EQ(player.lamp(), Lamp::Yellow);
}

TEST_F(MusicPlayerTest, PlayFailureNamesSongOrStream)
{
    output.playSucceeds = false;
    const std::pair<music::MusicFormat, const char*> cases[] = {{music::MusicFormat::Module, "Play song"},
                                                                 {music::MusicFormat::Midi, "Play song"},
                                                                 {music::MusicFormat::Wave, "Play stream"},
                                                                 {music::MusicFormat::Ogg, "Play stream"}};
    player.setPath("track");
    for (const auto& [format, caption] : cases) {
        boxes.clear();
        output.nextFormat = format;
        player.play();
        ASSERT_EQ(boxes.size(), 1u) << caption;
        EXPECT_EQ(boxes[0].caption, caption);
        EXPECT_EQ(boxes[0].text, output.error);
    }
}

TEST_F(MusicPlayerTest, LampFollowsStopEndAndClose)
{
    player.setPath("song.ogg");
    player.play();
    player.checkEnd();
    EXPECT_EQ(player.lamp(), Lamp::Green);
    output.playing = false;  // the track ended
    player.checkEnd();
    EXPECT_EQ(player.lamp(), Lamp::Yellow);

    player.play();
    player.stop();
    EXPECT_EQ(player.lamp(), Lamp::Yellow);
    EXPECT_FALSE(output.playing);
    player.play();
    player.stopAtClose();
    EXPECT_EQ(player.lamp(), Lamp::Red);
    EXPECT_FALSE(output.playing);
    EXPECT_EQ(player.path(), "song.ogg");
}

TEST_F(MusicPlayerTest, StopWithNothingHeldTouchesNoLibrary)
{
    player.stop();
    EXPECT_EQ(player.lamp(), Lamp::Yellow);
    EXPECT_TRUE(output.calls.empty());
}

// The slider reaches the library only while a track is held; the volume is
// 255 minus the position, clamped, and a new track starts at the slider's.
TEST_F(MusicPlayerTest, VolumeFollowsTheSlider)
{
    player.setPosition(40);
    EXPECT_TRUE(output.volumes.empty());
    EXPECT_EQ(player.position(), 40);

    player.setPath("song.ogg");
    player.play();
    player.setPosition(255);
    player.setPosition(-3);
    player.setPosition(999);
    EXPECT_EQ(output.volumes, (std::vector<int>{215, 0, 255, 0}));
    EXPECT_EQ(player.position(), 255);
}
