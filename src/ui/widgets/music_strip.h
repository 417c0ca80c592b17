#pragma once

#include "app/message_presenter.h"
#include "platform/audio.h"

#include <QFrame>
#include <QStringList>

#include <filesystem>
#include <functional>

class QLabel;
class QSlider;
class QToolButton;

namespace tarak::ui {

class TriLed;

/// Asks for the music file to open; tests answer in advance.
class MusicFileChooser {
public:
    virtual ~MusicFileChooser() = default;
    /// The chosen file, or an empty text when the user cancelled. `preset` is
    /// the file the dialog starts at (may be empty).
    virtual QString choose(QWidget* parent, const QString& preset, const QStringList& filters) = 0;
};

/// The desktop's file-open dialog.
class DialogMusicFileChooser final : public MusicFileChooser {
public:
    QString choose(QWidget* parent, const QString& preset, const QStringList& filters) override;
};

/// The music formats of the open dialogs (the player's and the settings'),
/// in Qt's notation. Each entry reads as described, "Microsoft WAV (*.WAV)";
/// Linux file names keep their case, so the patterns Qt matches, hidden by
/// the dialog, come in upper and lower case.
QStringList musicDialogFilters();

/// The desktop's file-open dialog over the music formats, showing the
/// entries' descriptions only; `preset` is where it starts. The chosen file,
/// or an empty text.
QString chooseMusicFile(QWidget* parent, const QString& preset);

/// A caption painted turned by 90 degrees, read from bottom to top.
class AngleLabel : public QWidget {
public:
    explicit AngleLabel(const QString& text, QWidget* parent = nullptr);
    QString text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

/// The music player at the bottom of the main window: Play, Stop and Open,
/// the state lamp, the title of the chosen track and the volume slider.
class MusicStrip : public QFrame {
public:
    MusicStrip(MessagePresenter& messages, platform::MusicOutput& output, QWidget* parent = nullptr);
    ~MusicStrip() override;

    /// nullptr restores the desktop's dialog.
    void setFileChooser(MusicFileChooser* chooser);
    /// The profile's `PrehratSoubor` as it stands at the moment of opening:
    /// where the open dialog starts when no file was chosen yet.
    void setPresetFile(std::function<QString()> file) { m_presetFile = std::move(file); }

    /// The session's autoplay: the file becomes current and plays; the title
    /// keeps its text.
    void startMusic(const std::filesystem::path& file);
    /// Stop at a change of user: the lamp turns yellow.
    void stop();
    /// Stop at the window's close: the lamp turns red.
    void stopAtClose();
    /// The clock's tick: yellow once the track has ended.
    void checkLamp();
    /// The slider's position, stored as `Hlasitost`: 0 (top) is loudest.
    int volume() const;
    /// Clamped to 0..255; the volume follows only when the position changes.
    void setVolume(int position);

    platform::MusicPlayer& player() { return m_player; }
    QSlider* volumeSlider() const { return m_volume; }

    void btnPlayClick();
    void btnStopClick();
    void btnOtevritClick();
    void trackHlasitostChange(int position);

private:
    void buildControls();
    void showLamp();

    MessagePresenter& m_messages;
    platform::MusicPlayer m_player;
    DialogMusicFileChooser m_dialog;
    MusicFileChooser* m_chooser = &m_dialog;
    std::function<QString()> m_presetFile;

    QToolButton* m_play = nullptr;
    QToolButton* m_stop = nullptr;
    QToolButton* m_open = nullptr;
    TriLed* m_lamp = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_path = nullptr;
    QSlider* m_volume = nullptr;
    AngleLabel* m_caption = nullptr;
};

}  // namespace tarak::ui
