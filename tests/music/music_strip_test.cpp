// The player strip driven through its controls on the offscreen platform:
// over a scripted sound library for the rules, over SDL's dummy driver for a
// real track.

#include "ui_test_support.h"

#include "audio_files.h"
#include "fake_music_output.h"
#include "platform/audio_sdl.h"
#include "widgets/music_strip.h"
#include "widgets/tri_led.h"

#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <fstream>

using namespace tarak;
using namespace tarak::ui;
using tarak::test::RecordingPresenter;
using tarak::test::Shown;

namespace {

/// Answers the open dialog with the next scripted file and keeps the preset.
class ScriptedChooser final : public MusicFileChooser {
public:
    // Records the preset and filters of each open and returns the scripted answer; the tests clear
    // `answer` when they want a dialog that was cancelled.
    QString choose(QWidget*, const QString& preset, const QStringList& filters) override
    {
        presets << preset;
        lastFilters = filters;
        return answer;
    }
    QString answer;
    // One entry per open, in call order, so index 0 is the first dialog's starting file and index
    // 1 the second's.
    QStringList presets;
    QStringList lastFilters;
};

// Binary mode keeps the test bytes unchanged, and an existing file of the same name is truncated
// first.
void write(const QString& file, const std::string& bytes)
{
    std::ofstream out(file.toStdString(), std::ios::binary);
    out << bytes;
}

}  // namespace

// Drives the strip only through its named child controls, with a chooser, a message recorder and a
// fake library that init resets before every slot; playsARealTrack builds its own strip over the
// real audio instead.
class MusicStripTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    RecordingPresenter m_messages;
    ScriptedChooser m_chooser;
    test::FakeMusicOutput m_output;
    std::unique_ptr<MusicStrip> m_strip;

    // Aborts the whole run through qFatal rather than returning null, so a renamed control fails
    // loudly instead of crashing inside a slot.
    template <typename T>
    T* find(const char* name)
    {
        auto* w = m_strip->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QString title() { return find<QLabel>("lblSkladba")->text(); }
    QString path() { return find<QLabel>("lblCesta")->text(); }
    TriLed::State lamp() { return find<TriLed>("DSTriLeds3")->state(); }
    void click(const char* button) { find<QToolButton>(button)->click(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

    // Writes the file, scripts the dialog to answer with it and clicks the open button, returning
    // the full path so slots can compare it with the path label.
    QString chooseFile(const QString& name, const std::string& bytes)
    {
        write(file(name), bytes);
        m_chooser.answer = file(name);
        click("JvSpeedButton3");
        return file(name);
    }

private Q_SLOTS:
    // The chooser and the fake library are reassigned in place, so their addresses stay the same
    // while every slot starts from default scripting and a fresh strip that refers to them.
    void init()
    {
        m_messages.shown.clear();
        m_chooser = ScriptedChooser();
        m_output = test::FakeMusicOutput();
        m_strip = std::make_unique<MusicStrip>(m_messages, m_output);
        m_strip->setFileChooser(&m_chooser);
        m_strip->show();
    }
    // Destroying the strip here ensures that no strip still refers to the chooser or fake library
    // when init reassigns them.
    void cleanup() { m_strip.reset(); }

    void startsWithItsControls()
    {
        QCOMPARE(m_strip->objectName(), QStringLiteral("pnlHudba"));
        for (const char* name : {"JvSpeedButton1", "JvSpeedButton2", "JvSpeedButton3"})
            QVERIFY(!find<QToolButton>(name)->icon().isNull());
        QCOMPARE(title(), QStringLiteral("Hudební přehrávač"));
        QCOMPARE(find<QLabel>("lblSkladba")->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(find<QLabel>("lblCesta")->isHidden());
        QVERIFY(path().isEmpty());
        QCOMPARE(lamp(), TriLed::State::Red);
        // The volume slider's position runs from 0 to 255, and its tick interval of 43 gives about
        // six marks over the range.
        auto* slider = find<QSlider>("trackHlasitost");
        QCOMPARE(slider->orientation(), Qt::Vertical);
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 255);
        QCOMPARE(slider->tickInterval(), 43);
        QCOMPARE(slider->tickPosition(), QSlider::TicksBothSides);
        QVERIFY(slider->invertedAppearance());  // 0, the loudest, at the top
        auto* caption = find<AngleLabel>("JvAngleLabel1");
        QCOMPARE(caption->text(), QStringLiteral("Hlasitost hudby"));
        // A caption that is taller than it is wide means its text runs vertically beside the
        // slider.
        QVERIFY(caption->sizeHint().height() > caption->sizeHint().width());
    }

    void dialogFiltersKeepTheFormats()
    {
        const QStringList filters = musicDialogFilters();
        // The first of the ten filters collects every supported pattern; the others name one
        // format each, with the description followed by its patterns.
        QCOMPARE(filters.size(), 10);
        QVERIFY(filters[0].startsWith(QStringLiteral("Všechny podporované hudební formáty (*.MOD *.mod *.S3M")));
        QVERIFY(filters[0].endsWith(QStringLiteral("*.ASF *.asf)")));
        QCOMPARE(filters[1], QStringLiteral("Microsoft WAV (*.WAV) (*.WAV *.wav)"));
        QCOMPARE(filters[5],
            QStringLiteral("MIDI/DirectMusic Files (*.MID,*.RMI,*.SGT) (*.MID *.mid *.RMI *.rmi *.SGT *.sgt)"));
        QCOMPARE(filters[9], QStringLiteral("Protracker/FastTracker (*.MOD) (*.MOD *.mod)"));
    }

    // The dialog starts at the profile's file, then at the current one.
    void openPresetsAndTitles()
    {
        // With no file chosen yet, the dialog starts at the file this function returns.
        m_strip->setPresetFile([] { return QStringLiteral("/music/oblibena.mp3"); });
        // The tag trailer follows 300 filler bytes, and the title is built from its fields as
        // "Artist - Title".
        const QString tagged = chooseFile(QStringLiteral("píseň.mp3"),
                                          std::string(300, 'x') + test::id3Trailer("Title", "Artist"));
        QCOMPARE(m_chooser.presets.value(0), QStringLiteral("/music/oblibena.mp3"));
        QCOMPARE(m_chooser.lastFilters, musicDialogFilters());
        QCOMPARE(title(), QStringLiteral("Artist - Title"));
        QCOMPARE(path(), tagged);
        QCOMPARE(lamp(), TriLed::State::Yellow);

        chooseFile(QStringLiteral("Žluťoučký kůň úpěl ďábelské ódy.ogg"), "OggS");
        QCOMPARE(m_chooser.presets.value(1), tagged);
        // The 35-character file name is shown as its first 30 characters followed by "...".
        QCOMPARE(title(), QStringLiteral("Žluťoučký kůň úpěl ďábelské ód..."));
        chooseFile(QStringLiteral("UPPER.MP3"), std::string(300, 'x') + test::id3Trailer("Title", "Artist"));
        // The same tagged bytes under an upper-case .MP3 name give the file name as title, not the
        // tag.
        QCOMPARE(title(), QStringLiteral("UPPER.MP3"));
        QVERIFY(m_messages.shown.empty());
        QVERIFY(m_output.calls.empty());  // opening never plays
    }

    // Three failed opens in a row: a cancelled dialog, a file that does not exist and a folder.
    void openCancelledOrMissingChangesNothing()
    {
        const QString first = chooseFile(QStringLiteral("first.ogg"), "OggS");
        m_chooser.answer.clear();
        click("JvSpeedButton3");
        m_chooser.answer = file(QStringLiteral("gone.ogg"));
        click("JvSpeedButton3");
        m_chooser.answer = m_dir.path();  // a folder is no file
        click("JvSpeedButton3");

        // Only the missing file and the folder report an error; the cancelled dialog shows
        // nothing.
        QCOMPARE(int(m_messages.shown.size()), 2);
        QCOMPARE(m_messages.shown[0].kind, app::MessageKind::Error);
        QCOMPARE(m_messages.shown[0].caption, QStringLiteral("Chyba"));
        QCOMPARE(m_messages.shown[0].text, QStringLiteral("Vámi vybraný soubor neexistuje !!"));
        QCOMPARE(path(), first);
        QCOMPARE(title(), QStringLiteral("first.ogg"));
    }

    void playStopAndTheClockLamp()
    {
        // Playing before any file is chosen only warns and leaves the lamp red.
        click("JvSpeedButton1");
        QCOMPARE(m_messages.shown.back().text,
                 QStringLiteral("Aby jste mohl přehrávat soubor, musíte ho nejdříve vybrat pomocí tlačítka Otevřít."));
        QCOMPARE(lamp(), TriLed::State::Red);

        chooseFile(QStringLiteral("a.ogg"), "OggS");
        click("JvSpeedButton1");
        QCOMPARE(lamp(), TriLed::State::Green);
        // While the fake library still reports playing, the check keeps the lamp green; clearing
        // `playing` acts as the end of the track.
        m_strip->checkLamp();
        QCOMPARE(lamp(), TriLed::State::Green);
        m_output.playing = false;
        m_strip->checkLamp();
        QCOMPARE(lamp(), TriLed::State::Yellow);

        click("JvSpeedButton1");
        click("JvSpeedButton2");
        QCOMPARE(lamp(), TriLed::State::Yellow);
        QVERIFY(!m_output.playing);
        click("JvSpeedButton1");
        // Closing turns the lamp red, whereas the stop button left it yellow.
        m_strip->stopAtClose();
        QCOMPARE(lamp(), TriLed::State::Red);
        QVERIFY(!m_output.playing);
    }

    void missingLibraryWarns()
    {
        m_output.library = false;
        chooseFile(QStringLiteral("a.ogg"), "OggS");
        click("JvSpeedButton1");
        QCOMPARE(int(m_messages.shown.size()), 1);
        QCOMPARE(m_messages.shown[0].kind, app::MessageKind::Warning);
        QCOMPARE(m_messages.shown[0].caption, QStringLiteral("Upozornění"));
        QCOMPARE(m_messages.shown[0].text, QStringLiteral("Nelze přehrávat soubory, protože chybí knihovna pro přehrávač."));
        // Choosing the file had already made the lamp yellow, and the warning leaves it there.
        QCOMPARE(lamp(), TriLed::State::Yellow);
    }

    // A failed start of the audio part shows its own box, then the general one.
    void setupFailureShowsTwoBoxes()
    {
        m_output.initResult = platform::MusicOutput::InitResult::SetupFailed;
        m_output.error = "Audio target 'x' not available";
        chooseFile(QStringLiteral("a.ogg"), "OggS");
        click("JvSpeedButton1");
        QCOMPARE(int(m_messages.shown.size()), 2);
        QCOMPARE(m_messages.shown[0].caption, QStringLiteral("Initialization"));
        QCOMPARE(m_messages.shown[0].text, QStringLiteral("Audio target 'x' not available"));
        QCOMPARE(m_messages.shown[1].kind, app::MessageKind::Error);
        // The error raised by the player is caught by the strip and shown as a second box with
        // this caption.
        QCOMPARE(m_messages.shown[1].caption, QStringLiteral("Tarak"));
        QCOMPARE(m_messages.shown[1].text, QStringLiteral("SDL_InitSubSystem failed"));
        QCOMPARE(lamp(), TriLed::State::Yellow);
    }

    // The session's autoplay plays the file but leaves the title as it was.
    void startMusicKeepsTheTitle()
    {
        write(file(QStringLiteral("auto.ogg")), "OggS");
        // Autoplay updates the path label and plays at once, with no dialog involved.
        m_strip->startMusic(file(QStringLiteral("auto.ogg")).toStdString());
        QCOMPARE(title(), QStringLiteral("Hudební přehrávač"));
        QCOMPARE(path(), file(QStringLiteral("auto.ogg")));
        QCOMPARE(lamp(), TriLed::State::Green);
        QCOMPARE(m_output.calls.back(), std::string("play"));
        m_strip->stop();
        QCOMPARE(lamp(), TriLed::State::Yellow);
    }

    // The stored position is clamped; the library hears of it only when it
    // changes and a track is held.
    void volumeSlider()
    {
        // A value of 300 is stored as 255, and nothing reaches the library because no track is
        // held yet.
        m_strip->setVolume(300);
        QCOMPARE(m_strip->volume(), 255);
        QVERIFY(m_output.volumes.empty());
        chooseFile(QStringLiteral("a.ogg"), "OggS");
        click("JvSpeedButton1");
        // A new track starts at the slider's position: 255 - 255 = 0.
        QCOMPARE(m_output.volumes, std::vector<int>{0});
        m_strip->setVolume(255);
        // Setting the same position again sends no new volume, so exactly one entry remains.
        QCOMPARE(m_output.volumes.size(), std::size_t(1));
        // A value of -7 is stored as 0, which gives the library 255 - 0 = 255.
        m_strip->setVolume(-7);
        QCOMPARE(m_strip->volume(), 0);
        QCOMPARE(m_output.volumes.back(), 255);
        auto* slider = find<QSlider>("trackHlasitost");
        slider->setFocus();
        // From position 0, PageDown moves the slider to 43, and the library hears 255 - 43 = 212.
        QTest::keyClick(slider, Qt::Key_PageDown);
        QCOMPARE(m_strip->volume(), 43);
        QCOMPARE(m_output.volumes.back(), 212);
    }

    // The real library on SDL's dummy driver: a short tone plays and ends, and
    // the clock's check turns the lamp yellow.
    void playsARealTrack()
    {
        // Uses the real SDL-backed output with its default library names instead of the fake one.
        platform::Audio audio;
        MusicStrip strip(m_messages, audio.music());
        strip.setFileChooser(&m_chooser);
        write(file(QStringLiteral("tone.wav")), test::waveBytes(0.3));
        m_chooser.answer = file(QStringLiteral("tone.wav"));
        strip.findChild<QToolButton*>(QStringLiteral("JvSpeedButton3"))->click();
        strip.findChild<QToolButton*>(QStringLiteral("JvSpeedButton1"))->click();
        auto* led = strip.findChild<TriLed*>(QStringLiteral("DSTriLeds3"));
        // On failure, prints the first box's text to show why the real track did not start.
        QVERIFY2(m_messages.shown.empty(), qPrintable(m_messages.shown.empty() ? QString() : m_messages.shown[0].text));
        QCOMPARE(led->state(), TriLed::State::Green);
        QVERIFY(strip.player().isPlaying());
        // Waits up to 5000 ms for the 0.3-second tone to finish on its own.
        QTRY_VERIFY_WITH_TIMEOUT(!strip.player().isPlaying(), 5000);
        // The lamp does not change by itself when the track ends; only this check turns it yellow.
        strip.checkLamp();
        QCOMPARE(led->state(), TriLed::State::Yellow);
    }
};

// The moc include that follows is required because this .cpp declares a Q_OBJECT class.
QTEST_MAIN(MusicStripTest)
#include "music_strip_test.moc"
