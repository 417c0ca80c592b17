/*
 * Plays music and short sounds through the shared AudioDevice and reaches the mixer only through
 * the function pointers of SdlMixerLibrary. SdlMusicOutput keeps one loaded track and SoundPlayer
 * keeps one loaded chunk. Each is freed when its replacement arrives or in its destructor. Both
 * players get the library from the device, so the device must outlive them, and Audio arranges
 * this by declaring it first. SdlMusicOutput keeps its errors as text for lastError.
 */
#include "platform/audio_sdl.h"

#include "platform/audio_library.h"

#include <algorithm>
#include <system_error>

namespace tarak::platform {

namespace {

// Channel 0 belongs to the short sounds; playing on a fixed channel is what
// makes a new sound cut off the previous one.
constexpr int kSoundChannel = 0;

// Mixer types not listed here, such as an unknown type or none, come back as Other.
music::MusicFormat formatOf(Mix_MusicType type)
{
    switch (type) {
    case MUS_WAV:
        return music::MusicFormat::Wave;
    case MUS_MOD:
    case MUS_MODPLUG_UNUSED:
        return music::MusicFormat::Module;
    case MUS_MID:
        return music::MusicFormat::Midi;
    case MUS_OGG:
        return music::MusicFormat::Ogg;
    case MUS_MP3:
    case MUS_MP3_MAD_UNUSED:
        return music::MusicFormat::Mp3;
    case MUS_FLAC:
        return music::MusicFormat::Flac;
    case MUS_OPUS:
        return music::MusicFormat::Opus;
    default:
        return music::MusicFormat::Other;
    }
}

}  // namespace

SdlMusicOutput::SdlMusicOutput(AudioDevice& device) : m_device(device) {}

SdlMusicOutput::~SdlMusicOutput()
{
    if (m_music)
        m_device.library()->FreeMusic(m_music);
}

// Copies the device's load error, so lastError explains a missing library.
SdlMixerLibrary* SdlMusicOutput::openLibrary()
{
    SdlMixerLibrary* lib = m_device.library();
    if (!lib)
        m_error = m_device.lastError();
    return lib;
}

bool SdlMusicOutput::libraryAvailable() { return openLibrary() != nullptr; }

MusicOutput::InitResult SdlMusicOutput::initialise()
{
    // The device opens once for both players, so a device already opened by the sounds also
    // reports Opened here.
    switch (m_device.open()) {
    case AudioDevice::OpenResult::Opened:
        return InitResult::Ready;
    case AudioDevice::OpenResult::NoLibrary:
    case AudioDevice::OpenResult::SubsystemFailed:
        m_error = m_device.lastError();
        return InitResult::SetupFailed;
    case AudioDevice::OpenResult::DeviceFailed:
        break;
    }
    m_error = m_device.lastError();
    return InitResult::DeviceFailed;
}

std::optional<music::MusicFormat> SdlMusicOutput::load(const std::filesystem::path& file)
{
    SdlMixerLibrary* lib = openLibrary();
    if (!lib || !m_device.isOpen()) {
        m_error = lib ? "Audio device is not open" : m_error;
        return std::nullopt;
    }
    // A failed load leaves the current track in place, because the old track is freed only below,
    // once a new one exists.
    Mix_Music* loaded = lib->LoadMUS(file.c_str());
    if (!loaded) {
        // The mixer trusts a known extension; a file whose name does not
        // match its content gets a second chance by content alone.
        m_error = lib->GetError();
        if (SDL_RWops* source = lib->RWFromFile(file.c_str(), "rb"))
            loaded = lib->LoadMUSType_RW(source, MUS_NONE, 1);
        if (!loaded)
            return std::nullopt;
    }
    if (m_music)
        lib->FreeMusic(m_music);
    m_music = loaded;
    return formatOf(lib->GetMusicType(m_music));
}

bool SdlMusicOutput::play()
{
    SdlMixerLibrary* lib = m_device.library();
    if (!lib || !m_music)
        return false;
    // A loop count of 0 plays the track once.
    if (lib->PlayMusic(m_music, 0) != 0) {
        m_error = lib->GetError();
        return false;
    }
    return true;
}

void SdlMusicOutput::stop()
{
    if (m_music)
        m_device.library()->HaltMusic();
}

bool SdlMusicOutput::isPlaying() { return m_music && m_device.library()->PlayingMusic() != 0; }

void SdlMusicOutput::setVolume(int volume)
{
    if (!m_device.isOpen())
        return;
    const int clamped = std::clamp(volume, 0, music::kVolumeMax);
    // Maps 0..kVolumeMax onto the mixer's 0..MIX_MAX_VOLUME and rounds to the nearest value by
    // adding half the divisor: 0 gives 0, and kVolumeMax gives exactly MIX_MAX_VOLUME.
    m_device.library()->VolumeMusic((clamped * MIX_MAX_VOLUME + music::kVolumeMax / 2) / music::kVolumeMax);
}

SoundPlayer::SoundPlayer(AudioDevice& device) : m_device(device) {}

SoundPlayer::~SoundPlayer()
{
    if (m_chunk) {
        m_device.library()->HaltChannel(kSoundChannel);
        m_device.library()->FreeChunk(m_chunk);
    }
}

void SoundPlayer::play(const std::filesystem::path& file)
{
    std::error_code ec;
    // A missing file returns before the device is touched, so it neither opens the device nor sets
    // m_gaveUp.
    if (!std::filesystem::is_regular_file(file, ec) || m_gaveUp)
        return;
    // A failed open is remembered, so later calls return at once instead of retrying the library
    // load and the device.
    if (!m_device.isOpen() && m_device.open() != AudioDevice::OpenResult::Opened) {
        m_gaveUp = true;
        return;
    }
    SdlMixerLibrary* lib = m_device.library();
    SDL_RWops* source = lib->RWFromFile(file.c_str(), "rb");
    if (!source)
        return;
    Mix_Chunk* chunk = lib->LoadWAV_RW(source, 1);
    if (!chunk)
        return;
    // The old chunk may be freed only once its channel no longer reads it.
    lib->HaltChannel(kSoundChannel);
    if (m_chunk)
        lib->FreeChunk(m_chunk);
    m_chunk = chunk;
    // No loops and no time limit (-1), so the chunk plays once to its end.
    lib->PlayChannelTimed(kSoundChannel, m_chunk, 0, -1);
}

bool SoundPlayer::isPlaying() { return m_chunk && m_device.library()->Playing(kSoundChannel) != 0; }

// Members are built in declaration order and destroyed in reverse, so the sounds and the music
// free their chunk and track while the device still holds the library.
Audio::Audio(std::string sdlName, std::string mixerName) : m_device(std::move(sdlName), std::move(mixerName)) {}

}  // namespace tarak::platform
