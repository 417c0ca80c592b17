/*
 * Applies the music player's rules on top of a MusicOutput: the output is initialised on the first
 * Play, the chosen path is loaded anew on each Play, and the slider position is turned into a
 * volume. Failures are reported with the library's text converted lossily to Windows-1250. The
 * lamp starts red, turns yellow on choose, stop or a finished track, green when playing begins,
 * and red again when the window closes.
 */
#include "platform/audio.h"

#include "io/error.h"
#include "text/cp1250.h"

namespace tarak::platform {

using app::MessageKind;

MusicPlayer::MusicPlayer(MusicOutput& output, Report report) : m_output(output), m_report(std::move(report)) {}

void MusicPlayer::choose(const std::filesystem::path& file)
{
    m_path = file;
    m_lamp = Lamp::Yellow;
}

void MusicPlayer::error(const std::string& caption)
{
    m_report(MessageKind::Error, caption, text::fromUtf8Lossy(m_output.lastError()));
}

bool MusicPlayer::initialise()
{
    switch (m_output.initialise()) {
    case MusicOutput::InitResult::Ready:
        m_initialised = true;
        return true;
    case MusicOutput::InitResult::SetupFailed:
        error("Initialization");
        // The failure is reported first, then thrown; m_initialised stays false.
        throw Error("SDL_InitSubSystem failed");
    case MusicOutput::InitResult::DeviceFailed:
        // Without a sound card tarak goes on without music; the next Play
        // tries the device again.
        error("Mix_OpenAudio");
        // m_initialised stays false, so the next play() tries the device again.
        return false;
    }
    return false;
}

void MusicPlayer::play()
{
    if (!m_output.libraryAvailable()) {
        m_report(MessageKind::Warning, text::w1250("Upozornění"),
                 text::w1250("Nelze přehrávat soubory, protože chybí knihovna pro přehrávač."));
        return;
    }
    if (m_path.empty()) {
        m_report(MessageKind::Warning, text::w1250("Upozornění"),
                 text::w1250("Aby jste mohl přehrávat soubor, musíte ho nejdříve vybrat pomocí tlačítka Otevřít."));
        return;
    }
    if (!m_initialised && !initialise())
        return;

    // The current track is stopped before load replaces it.
    stop();
    m_lamp = Lamp::Green;
    const auto format = m_output.load(m_path);
    if (!format) {
        error("Load error");
        return;
    }
    // m_held changes only after a successful load, so a failed load keeps the previous kind.
    m_held = music::musicKind(*format);
    // The volume is set before playing, so the track starts at the slider's level.
    m_output.setVolume(music::volumeFromPosition(m_position));
    if (!m_output.play())
        error(*m_held == music::MusicKind::Song ? "Play song" : "Play stream");
}

void MusicPlayer::stop()
{
    m_lamp = Lamp::Yellow;
    if (m_held)
        m_output.stop();
}

void MusicPlayer::stopAtClose()
{
    stop();
    m_lamp = Lamp::Red;
}

void MusicPlayer::setPosition(int position)
{
    m_position = music::clampPosition(position);
    // With no track held there is nothing to adjust yet; play() applies the stored position after
    // loading.
    if (m_held)
        m_output.setVolume(music::volumeFromPosition(m_position));
}

void MusicPlayer::checkEnd()
{
    // Only a held track can have ended; before the first load the lamp is left as it is.
    if (m_held && !m_output.isPlaying())
        m_lamp = Lamp::Yellow;
}

}  // namespace tarak::platform
