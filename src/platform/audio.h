#pragma once

#include "app/session_host.h"
#include "music/music_format.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarak::platform {

/// The sound library as the music player drives it: one current track that a
/// load replaces. The SDL implementation lives in audio_sdl.h; tests give the
/// player a scripted one.
class MusicOutput {
public:
    enum class InitResult { Ready, SetupFailed, DeviceFailed };

    virtual ~MusicOutput() = default;
    /// Whether the library can be loaded at all.
    virtual bool libraryAvailable() = 0;
    virtual InitResult initialise() = 0;
    /// Loads a file as the current track, replacing the previous one only on
    /// success; nothing when the library cannot read it.
    virtual std::optional<music::MusicFormat> load(const std::filesystem::path& file) = 0;
    /// Plays the current track once from its start.
    virtual bool play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() = 0;
    /// 0 (silent) to 255 (loudest).
    virtual void setVolume(int volume) = 0;
    /// The library's text for the last failure (UTF-8).
    virtual std::string lastError() = 0;
};

/// The music player's rules: when it plays, what it reports, what its lamp
/// shows. Boxes go to `report` with Windows-1250 caption and text.
class MusicPlayer {
public:
    enum class Lamp { Red, Yellow, Green };
    using Report = std::function<void(app::MessageKind kind, const std::string& caption, const std::string& text)>;

    MusicPlayer(MusicOutput& output, Report report);

    /// The file the next Play loads; an empty path means nothing chosen.
    const std::filesystem::path& path() const { return m_path; }
    void setPath(const std::filesystem::path& file) { m_path = file; }
    /// A file chosen in the open dialog: it becomes current, the lamp yellow.
    void choose(const std::filesystem::path& file);

    /// Loads the current file anew and plays it. Throws tarak::Error when the
    /// library's audio part cannot start, after its box was reported.
    void play();
    /// Stops what plays; the lamp turns yellow.
    void stop();
    /// The stop of the closing window: as stop(), but the lamp turns red.
    void stopAtClose();
    /// The slider's position, 0 (top, loudest) to 255 (bottom, silent).
    void setPosition(int position);
    int position() const { return m_position; }
    /// Once a second: a held track that no longer plays turns the lamp yellow.
    void checkEnd();

    Lamp lamp() const { return m_lamp; }
    /// A track was loaded (it stays held after a stop or a failed load).
    std::optional<music::MusicKind> held() const { return m_held; }
    bool isPlaying() const { return m_held && m_output.isPlaying(); }

private:
    void error(const std::string& caption);
    bool initialise();

    MusicOutput& m_output;
    Report m_report;
    std::filesystem::path m_path;
    std::optional<music::MusicKind> m_held;
    bool m_initialised = false;
    int m_position = 0;
    Lamp m_lamp = Lamp::Red;
};

}  // namespace tarak::platform
