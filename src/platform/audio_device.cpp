#include "platform/audio_device.h"

#include "platform/audio_library.h"

namespace tarak::platform {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// About 23 ms at 44.1 kHz: a key click must not lag behind the key.
constexpr int kChunkSize = 1024;

}  // namespace

AudioDevice::AudioDevice(std::string sdlName, std::string mixerName)
    : m_sdlName(std::move(sdlName)), m_mixerName(std::move(mixerName))
{
}

AudioDevice::~AudioDevice()
{
    if (!m_library)
        return;
    if (m_open) {
        m_library->CloseAudio();
        m_library->Quit();
    }
    if (m_subsystem)
        m_library->QuitSubSystem(SDL_INIT_AUDIO);
}

SdlMixerLibrary* AudioDevice::library()
{
    if (!m_library)
        m_library = SdlMixerLibrary::load(m_sdlName.c_str(), m_mixerName.c_str(), &m_error);
    return m_library.get();
}

AudioDevice::OpenResult AudioDevice::open()
{
    if (m_open)
        return OpenResult::Opened;
    SdlMixerLibrary* lib = library();
    if (!lib)
        return OpenResult::NoLibrary;
    if (!m_subsystem) {
        // SDL's audio brings its event part, which would catch SIGINT and
        // SIGTERM for a game loop tarak does not have: the program would no
        // longer end when the system or the user asks it to.
        lib->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (lib->InitSubSystem(SDL_INIT_AUDIO) != 0) {
            m_error = lib->GetError();
            return OpenResult::SubsystemFailed;
        }
        m_subsystem = true;
    }
    if (lib->OpenAudio(kRate, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
        m_error = lib->GetError();
        return OpenResult::DeviceFailed;
    }
    // The decoders load on demand anyway; asking early only saves the first
    // track's delay, so a missing one is no failure here.
    lib->Init(MIX_INIT_MOD | MIX_INIT_MID | MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC | MIX_INIT_OPUS);
    m_open = true;
    return OpenResult::Opened;
}

std::string AudioDevice::lastError() const { return m_error; }

}  // namespace tarak::platform
