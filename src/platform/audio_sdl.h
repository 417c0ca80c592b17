#pragma once

#include "platform/audio.h"
#include "platform/audio_device.h"

#include <filesystem>

// The mixer's own types, so that users of this header need no SDL headers.
struct _Mix_Music;
struct Mix_Chunk;

namespace tarak::platform {

/// The music player's output through SDL2_mixer. Modules and MIDI come back
/// as songs and everything else as streams, as the mixer's own detection of
/// the content decides; the previous track is released once a new one loaded.
class SdlMusicOutput final : public MusicOutput {
public:
    explicit SdlMusicOutput(AudioDevice& device);
    ~SdlMusicOutput() override;
    SdlMusicOutput(const SdlMusicOutput&) = delete;
    SdlMusicOutput& operator=(const SdlMusicOutput&) = delete;

    bool libraryAvailable() override;
    InitResult initialise() override;
    std::optional<music::MusicFormat> load(const std::filesystem::path& file) override;
    bool play() override;
    void stop() override;
    bool isPlaying() override;
    void setVolume(int volume) override;
    std::string lastError() override { return m_error; }

private:
    SdlMixerLibrary* openLibrary();

    AudioDevice& m_device;
    _Mix_Music* m_music = nullptr;
    std::string m_error;
};

/// The short sounds (key click, car, gong) on one channel of their own: a new
/// sound cuts off the one playing. A missing file, library or device plays
/// nothing and says nothing; a device that failed once is not tried again for
/// sounds, so typing never waits for it.
class SoundPlayer {
public:
    explicit SoundPlayer(AudioDevice& device);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void play(const std::filesystem::path& file);
    bool isPlaying();

private:
    AudioDevice& m_device;
    Mix_Chunk* m_chunk = nullptr;
    bool m_gaveUp = false;
};

/// The program's sound output in one piece: the device, the music output and
/// the sounds, released in the right order.
class Audio {
public:
    Audio() = default;
    Audio(std::string sdlName, std::string mixerName);

    AudioDevice& device() { return m_device; }
    MusicOutput& music() { return m_music; }
    SoundPlayer& sounds() { return m_sounds; }

private:
    AudioDevice m_device;
    SdlMusicOutput m_music{m_device};
    SoundPlayer m_sounds{m_device};
};

}  // namespace tarak::platform
