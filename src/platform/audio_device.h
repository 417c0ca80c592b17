#pragma once

#include <memory>
#include <string>

namespace tarak::platform {

struct SdlMixerLibrary;

/// The sound output shared by the music player and the short sounds: the
/// libraries are loaded when first needed and the device opened once.
class AudioDevice {
public:
    enum class OpenResult {
        Opened,          ///< ready to play (also when it already was)
        NoLibrary,       ///< SDL2 or SDL2_mixer cannot be loaded
        SubsystemFailed, ///< SDL's audio part could not start
        DeviceFailed,    ///< no audio device could be opened
    };

    static constexpr const char* kSdlName = "libSDL2-2.0.so.0";
    static constexpr const char* kMixerName = "libSDL2_mixer-2.0.so.0";

    explicit AudioDevice(std::string sdlName = kSdlName, std::string mixerName = kMixerName);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// The loaded libraries, or nothing when they cannot be loaded; a failed
    /// load is tried again at the next call.
    SdlMixerLibrary* library();
    OpenResult open();
    bool isOpen() const { return m_open; }
    /// Why the last load or open failed (UTF-8).
    std::string lastError() const;

private:
    std::string m_sdlName;
    std::string m_mixerName;
    std::unique_ptr<SdlMixerLibrary> m_library;
    std::string m_error;
    bool m_subsystem = false;
    bool m_open = false;
};

}  // namespace tarak::platform
