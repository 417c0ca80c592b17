/*
 * Builds the music strip at the bottom of the window and the helpers for its open dialog. The
 * strip wraps a platform::MusicPlayer: button clicks, the session's public calls and the volume
 * slider all go to the player. After each player action, showLamp reads the player's lamp back
 * into the TriLed, because nothing here is told when the player changes. The hidden path label
 * holds the current file and is where the open dialog starts. Player errors reach the user through
 * the MessagePresenter, either from the player's own callback or from the Error caught around
 * play.
 */
#include "widgets/music_strip.h"

#include "app/file_dialog.h"
#include "io/error.h"
#include "music/music_format.h"
#include "music/music_title.h"
#include "widgets/music_strip_icons.h"
#include "widgets/tri_led.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QToolButton>

namespace tarak::ui {

namespace {

// Spacing of the slider ticks, also used as the page step, so Page Up and Page Down move from one
// tick to the next.
constexpr int kTickEvery = 43;

// QString::toStdString yields UTF-8, so paths carry the UTF-8 bytes of the text; fromPath reads
// them back the same way.
std::filesystem::path toPath(const QString& file) { return std::filesystem::path(file.toStdString()); }

QString fromPath(const std::filesystem::path& file) { return QString::fromStdString(file.string()); }

}  // namespace

QString chooseMusicFile(QWidget* parent, const QString& preset)
{
    return chooseExistingFile(parent, preset, musicDialogFilters());
}

// The filters argument is not used: the dialog always gets musicDialogFilters through
// chooseMusicFile.
QString DialogMusicFileChooser::choose(QWidget* parent, const QString& preset, const QStringList&)
{
    return chooseMusicFile(parent, preset);
}

QStringList musicDialogFilters()
{
    // kOpenFilter alternates descriptions and pattern lists, separated by '|'. The loop takes them
    // in pairs and drops an unpaired last item. For the parts 'Sounds' and '*.wav;*.ogg' the entry
    // becomes 'Sounds (*.WAV *.wav *.OGG *.ogg)'.
    const QStringList parts = QString::fromUtf8(music::kOpenFilter.data(), qsizetype(music::kOpenFilter.size()))
                                  .split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt reads the patterns from the last parentheses and, told to hide
        // them, shows what stands before: the description as it is.
        const QString& description = parts[i];
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';')))
            patterns << pattern.toUpper() << pattern.toLower();
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

AngleLabel::AngleLabel(const QString& text, QWidget* parent) : QWidget(parent), m_text(text) {}

QSize AngleLabel::sizeHint() const
{
    // The text is painted turned, so the width comes from the text's height and the height from
    // its length, each with a few pixels of margin.
    const QFontMetrics fm(font());
    return QSize(fm.height() + 2, fm.horizontalAdvance(m_text) + 4);
}

void AngleLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // Moving the origin to the bottom-left corner and turning by -90 degrees makes the text run
    // upwards; the drawing rectangle swaps width and height to match the turned axes.
    p.translate(0, height());
    p.rotate(-90);
    p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, m_text);
}

MusicStrip::MusicStrip(MessagePresenter& messages, platform::MusicOutput& output, QWidget* parent)
    : QFrame(parent),
      m_messages(messages),
      m_player(output, [this](app::MessageKind kind, const std::string& caption, const std::string& text) {
          // The player's messages go to the presenter with the strip as parent. m_messages is
          // declared before m_player, so it is already bound when the player is built.
          m_messages.show(this, kind, fromCore(caption), fromCore(text));
      })
{
    setObjectName(QStringLiteral("pnlHudba"));
    // The controls must exist before showLamp, which writes into m_lamp.
    buildControls();
    showLamp();
}

MusicStrip::~MusicStrip() = default;

void MusicStrip::buildControls()
{
    auto makeButton = [this](const char* name, const QIcon& icon, const QString& tip) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(icon);
        button->setToolTip(tip);
        button->setAutoRaise(true);
        button->setFixedSize(24, 22);
        return button;
    };
    m_play = makeButton("JvSpeedButton1", playIcon(), QStringLiteral("Přehrát"));
    m_stop = makeButton("JvSpeedButton2", stopIcon(), QStringLiteral("Zastavit"));
    m_open = makeButton("JvSpeedButton3", openIcon(), QStringLiteral("Otevřít"));

    m_lamp = new TriLed(Qt::Horizontal, this);
    m_lamp->setObjectName(QStringLiteral("DSTriLeds3"));
    m_lamp->setFixedSize(m_lamp->sizeHint());

    m_title = new QLabel(QStringLiteral("Hudební přehrávač"), this);
    m_title->setObjectName(QStringLiteral("lblSkladba"));
    QPalette white = m_title->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_title->setPalette(white);

    // Never shown. Its text is the current file: startMusic and btnOtevritClick set it, and
    // btnOtevritClick reads it to start the dialog.
    m_path = new QLabel(this);
    m_path->setObjectName(QStringLiteral("lblCesta"));
    m_path->hide();

    m_caption = new AngleLabel(QStringLiteral("Hlasitost hudby"), this);
    m_caption->setObjectName(QStringLiteral("JvAngleLabel1"));
    // Small type keeps the turned caption, and with it the strip, low.
    QFont small = m_caption->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    m_caption->setFont(small);

    m_volume = new QSlider(Qt::Vertical, this);
    m_volume->setObjectName(QStringLiteral("trackHlasitost"));
    m_volume->setRange(0, music::kVolumeMax);
    // 0 stands at the top: the loudest end is up.
    m_volume->setInvertedAppearance(true);
    // Inverted controls flip the wheel and keys as well, so they move with the upside-down scale.
    m_volume->setInvertedControls(true);
    m_volume->setTickPosition(QSlider::TicksBothSides);
    m_volume->setTickInterval(kTickEvery);
    m_volume->setPageStep(kTickEvery);
    // At least as tall as the turned caption is long, and never under 64 pixels.
    m_volume->setFixedHeight(qMax(m_caption->sizeHint().height(), 64));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(4);
    row->addWidget(m_play);
    row->addWidget(m_stop);
    row->addWidget(m_open);
    row->addSpacing(4);
    row->addWidget(m_lamp);
    row->addSpacing(6);
    // Stretch 1 gives the title all of the spare width.
    row->addWidget(m_title, 1);
    row->addWidget(m_caption);
    row->addWidget(m_volume);

    QObject::connect(m_play, &QToolButton::clicked, this, [this] { btnPlayClick(); });
    QObject::connect(m_stop, &QToolButton::clicked, this, [this] { btnStopClick(); });
    QObject::connect(m_open, &QToolButton::clicked, this, [this] { btnOtevritClick(); });
    QObject::connect(m_volume, &QSlider::valueChanged, this, [this](int value) { trackHlasitostChange(value); });
}

void MusicStrip::showLamp()
{
    using Lamp = platform::MusicPlayer::Lamp;
    // Each player lamp maps to the TriLed light of the same colour.
    switch (m_player.lamp()) {
    case Lamp::Red:
        m_lamp->setState(TriLed::State::Red);
        break;
    case Lamp::Yellow:
        m_lamp->setState(TriLed::State::Yellow);
        break;
    case Lamp::Green:
        m_lamp->setState(TriLed::State::Green);
        break;
    }
}

// This way m_chooser is never null, so btnOtevritClick calls it without a check.
void MusicStrip::setFileChooser(MusicFileChooser* chooser) { m_chooser = chooser ? chooser : &m_dialog; }

void MusicStrip::btnPlayClick()
{
    // Only Error is caught, and after it the lamp is refreshed as usual; any other exception
    // passes to the caller and skips the refresh.
    try {
        m_player.play();
    } catch (const Error& e) {
        // The failure's own box came first; this is the general error box.
        m_messages.show(this, app::MessageKind::Error, QStringLiteral("Tarak"), fromCore(e.what()));
    }
    showLamp();
}

void MusicStrip::btnStopClick()
{
    m_player.stop();
    showLamp();
}

void MusicStrip::btnOtevritClick()
{
    QString preset;
    // A file already chosen in this strip outranks the profile's preset; with neither, the dialog
    // gets an empty preset.
    if (m_presetFile)
        preset = m_presetFile();
    if (!m_path->text().isEmpty())
        preset = m_path->text();
    const QString chosen = m_chooser->choose(this, preset, musicDialogFilters());
    // An empty result means the user cancelled, and nothing changes.
    if (chosen.isEmpty())
        return;
    // isFile also rejects directories; the player and the labels keep their old file.
    if (!QFileInfo(chosen).isFile()) {
        m_messages.show(this, app::MessageKind::Error, QStringLiteral("Chyba"),
                        QStringLiteral("Vámi vybraný soubor neexistuje !!"));
        return;
    }
    m_player.choose(toPath(chosen));
    m_path->setText(chosen);
    m_title->setText(fromCore(music::trackTitle(toPath(chosen))));
    showLamp();
}

void MusicStrip::trackHlasitostChange(int position) { m_player.setPosition(position); }

void MusicStrip::startMusic(const std::filesystem::path& file)
{
    // Playing through btnPlayClick gives autoplay the same error box and lamp update as a click.
    m_player.setPath(file);
    m_path->setText(fromPath(file));
    btnPlayClick();
}

void MusicStrip::stop() { btnStopClick(); }

void MusicStrip::stopAtClose()
{
    m_player.stopAtClose();
    showLamp();
}

void MusicStrip::checkLamp()
{
    // checkEnd lets the player notice a finished track before the lamp is read.
    m_player.checkEnd();
    showLamp();
}

int MusicStrip::volume() const { return m_volume->value(); }

// valueChanged fires only on a real change, so setting the slider's current value leaves the
// player untouched.
void MusicStrip::setVolume(int position) { m_volume->setValue(music::clampPosition(position)); }

}  // namespace tarak::ui
