/*
 * Builds the about window and the statistics window it opens, both fixed-size dialogs in small
 * type, plus two painted pictures: the program icon and a hidden picture. The about window filters
 * key presses for itself and every child. Escape closes it, and keys held with Ctrl feed a
 * five-step sequence that, once complete, lays the hidden picture over the whole window.
 * Ctrl+Shift+click on the icon toggles a mask that cuts away every pixel of the background colour.
 * The statistics window shows fixed figures except the joke count, which is read from the jokes
 * file each time the window is built.
 */
#include "launchers/about_dialog.h"
#include "app/window_frames.h"

#include "engine/jokes.h"
#include "io/files.h"

#include <QApplication>
#include <QCloseEvent>
#include <QBitmap>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>


namespace tarak::ui {

namespace {

// The see-through mask removes exactly this colour, so any control drawn in it disappears along
// with the background.
const QColor kBackground(165, 205, 167);
const QSize kAboutClientArea(332, 266);
const QSize kStatisticsClientArea(191, 300);
// The small type of the designed windows; their fixed areas hold every line
// in it.
constexpr int kSmallTypePixels = 11;

// The font set here propagates to the window's children, including those created afterwards.
void fixedClientArea(QWidget* window, const QSize& size)
{
    QFont small = window->font();
    small.setPixelSize(kSmallTypePixels);
    window->setFont(small);
    window->setFixedSize(size);
}

// Maker strings are taken as UTF-8 as they are, unlike core text, which goes through a
// Windows-1250 conversion.
QString utf8(const std::string& text) { return QString::fromStdString(text); }

/// A heading whose colour wanders through the rainbow.
class AnimatedHeading : public QLabel {
public:
    AnimatedHeading(const QString& text, QWidget* parent) : QLabel(text, parent)
    {
        QFont f = font();
        f.setPixelSize(22);
        f.setBold(true);
        setFont(f);
        // Every 60 ms the hue moves 4 degrees, so a full turn takes 90 ticks, 5.4 seconds.
        // Saturation and value stay fixed.
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            m_hue = (m_hue + 4) % 360;
            setStyleSheet(QStringLiteral("color: %1;").arg(QColor::fromHsv(m_hue, 200, 150).name()));
        });
        m_timer.start(60);
    }

private:
    QTimer m_timer;
    int m_hue = 0;
};

QLabel* label(const QString& text, const char* name, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    // The event filter recognises the icon by its object name, Image1.
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLabel* link(const QString& url, const QString& text, const char* name, QWidget* parent)
{
    // URL and text are both HTML-escaped before they go into the anchor, so characters such as &
    // or < cannot break the markup.
    auto* l = label(QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), text.toHtmlEscaped()), name, parent);
    l->setTextFormat(Qt::RichText);
    l->setOpenExternalLinks(true);
    return l;
}

/// The picture that Ctrl+T, A, R, A, K reveals.
QPixmap hiddenPicture()
{
    // A fixed-size picture on black: a yellow face with two eyes and a smile, and a white caption
    // along the bottom.
    QPixmap picture(238, 188);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(250, 210, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(119, 84), 64, 64);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(97, 66), 8, 11);
    p.drawEllipse(QPointF(141, 66), 8, 11);
    p.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(79, 54, 80, 70), -20 * 16, -140 * 16);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 156, 238, 28), Qt::AlignCenter, QStringLiteral("Ahoj, zvědavče!"));
    return picture;
}

}  // namespace

int countJokes(const std::filesystem::path& jokesFile)
{
    // A file that cannot be read counts as 0 jokes; otherwise JokeFile counts them from the bytes.
    const auto bytes = io::readFile(jokesFile);
    return bytes ? engine::JokeFile(*bytes).count() : 0;
}

QPixmap programIcon(int size)
{
    // Every measure is a fraction of size: a rounded box in the upper part, a tail at its lower
    // left, and a bold white T centred in the box. The rest stays transparent. For size 32 the T's
    // font is 16 pixels.
    QPixmap icon(size, size);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    p.setBrush(QColor(70, 110, 190));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(s * 0.06, s * 0.08, s * 0.88, s * 0.66), s * 0.16, s * 0.16);
    QPolygonF tail({QPointF(s * 0.24, s * 0.70), QPointF(s * 0.22, s * 0.94), QPointF(s * 0.46, s * 0.72)});
    p.drawPolygon(tail);
    p.setPen(Qt::white);
    QFont f;
    f.setPixelSize(int(s * 0.5));
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, s * 0.08, s, s * 0.62), Qt::AlignCenter, QStringLiteral("T"));
    return icon;
}

// The window deletes itself on close. It keeps the jokes file path for the statistics windows it
// opens.
TwndOProgramu::TwndOProgramu(const maker::Details& maker, const QDate& today, std::filesystem::path jokesFile,
    QWidget* owner)
    : AuxiliaryWindow(owner), m_jokesFile(std::move(jokesFile))
{
    setObjectName(QStringLiteral("TwndOProgramu"));
    setWindowTitle(QStringLiteral("O programu"));
    setWindowFlags(kFixedDialogFrame);
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kBackground);
    setPalette(p);
    fixedClientArea(this, kAboutClientArea);

    auto* heading = new AnimatedHeading(QStringLiteral("Tarak 2.3.1"), this);
    heading->setObjectName(QStringLiteral("TextAnimator1"));
    auto* beta = label(QStringLiteral("beta"), "Label4", this);
    beta->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    beta->setToolTip(QStringLiteral("Toto je pouze testovací verze !!!"));
    auto* icon = label(QString(), "Image1", this);
    icon->setPixmap(programIcon(32));
    // The icon's filter catches the Ctrl+Shift click that toggles the see-through mask.
    icon->installEventFilter(this);

    auto* stats = new QPushButton(QStringLiteral("Zobrazit statistiky"), this);
    stats->setObjectName(QStringLiteral("JvHTButton1"));
    QObject::connect(stats, &QPushButton::clicked, this, [this] { JvHTButton1Click(); });

    // Icon, heading and the beta mark share one line, and the stretch keeps them at the left.
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(icon);
    top->addWidget(heading);
    top->addWidget(beta, 0, Qt::AlignTop);
    top->addStretch();

    // Caption and value side by side, so that a value never drifts into a
    // column of its own.
    auto row = [this](std::initializer_list<QWidget*> parts) {
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        for (QWidget* part : parts)
            line->addWidget(part);
        line->addStretch();
        return line;
    };
    // This text stands in wherever the maker has no mail or web address.
    const QString notSet = QStringLiteral("(adresa není nastavena)");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 8);
    layout->setSpacing(1);
    layout->addLayout(top);
    layout->addWidget(label(QStringLiteral("Simulace rozhovoru s počítačem."), "Label2", this));
    layout->addLayout(
        row({label(QStringLiteral("Autor programu:"), "Label1", this), label(utf8(maker.name), "Label3", this)}));
    // The age line appears only when a birth date is known. It is computed for the date passed in,
    // not read from the clock.
    if (maker.birthDate) {
        const maker::Date now{today.year(), today.month(), today.day()};
        layout->addLayout(row({label(QString::number(maker::ageOn(*maker.birthDate, now)), "lblVek", this),
            label(QStringLiteral("let"), "Label29", this)}));
    }
    layout->addSpacing(4);
    auto* question =
        label(QStringLiteral("Pokud máte nějaký dotaz nebo námět k zlepšení pište na e-mail:"), "Label8", this);
    question->setWordWrap(true);
    layout->addWidget(question);
    // Without a mail address a plain label with the same object name takes the link's place, so
    // the rows stay the same.
    layout->addWidget(maker.hasMail() ? link(QStringLiteral("mailto:") + utf8(maker.mail), utf8(maker.mail),
                                            "ProUrlLabel2", this)
                                      : label(notSet, "ProUrlLabel2", this));
    layout->addWidget(label(QStringLiteral("(na každý e-mail rád odpovím)"), "Label30", this));
    layout->addSpacing(4);
    layout->addWidget(label(QStringLiteral("Aktuální verzi a další informace o aplikaci Tarak najdete"), "Label6", this));
    layout->addWidget(label(QStringLiteral("na internetové stránce:"), "Label9", this));
    layout->addWidget(maker.hasWeb() ? link(utf8(maker.web), utf8(maker.web), "ProUrlLabel1", this)
                                     : label(notSet, "ProUrlLabel1", this));
    layout->addSpacing(4);
    layout->addLayout(row({label(QStringLiteral("Měsíc vydání:"), "Label12", this),
        label(QStringLiteral("Srpen 2004"), "Label13", this)}));
    layout->addWidget(label(utf8(maker.years), "Label7", this));
    layout->addStretch();
    // The stretch before the button pushes it to the bottom of the fixed area.
    layout->addWidget(stats, 0, Qt::AlignHCenter);

    // The picture panel is not in the layout and stays hidden until the sequence completes.
    // keyInSequence then sizes it to the whole window.
    m_picture = new QWidget(this);
    m_picture->setObjectName(QStringLiteral("Panel1"));
    m_picture->setAutoFillBackground(true);
    QPalette black = m_picture->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_picture->setPalette(black);
    auto* image = label(QString(), "Image2", m_picture);
    image->setPixmap(hiddenPicture());
    image->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(m_picture))->addWidget(image);
    m_picture->hide();

    // The window sees every key before its controls do.
    installEventFilter(this);
    // This runs after every child exists, so labels, the button, the picture panel and its image
    // all pass their keys through the window's filter.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool TwndOProgramu::pictureShown() const { return m_picture->isVisible(); }

void TwndOProgramu::JvHTButton1Click()
{
    // Closing the about box must not take its statistics windows with it.
    (new TwndStat(m_jokesFile, parentWidget()))->show();
}

void TwndOProgramu::toggleSeeThrough()
{
    // The mask is built from a grab of the window as it looks at that moment. Turning the mode off
    // just clears the mask.
    m_seeThrough = !m_seeThrough;
    if (!m_seeThrough) {
        clearMask();
        return;
    }
    const QImage look = grab().toImage();
    QImage shape(look.size(), QImage::Format_Mono);
    // Bit 1 keeps a pixel. Each pixel exactly equal to kBackground is set to 0 and cut out, while
    // pixels merely close to it, such as antialiased edges, remain.
    shape.fill(1);
    for (int y = 0; y < look.height(); ++y)
        for (int x = 0; x < look.width(); ++x)
            if (look.pixelColor(x, y) == kBackground)
                shape.setPixel(x, y, 0);
    setMask(QBitmap::fromImage(shape));
}

void TwndOProgramu::keyInSequence(QKeyEvent* event)
{
    static constexpr Qt::Key kWord[5] = {Qt::Key_T, Qt::Key_A, Qt::Key_R, Qt::Key_A, Qt::Key_K};
    // Keys without Ctrl, and the Ctrl key itself, leave the position unchanged.
    if (!(event->modifiers() & Qt::ControlModifier) || event->key() == Qt::Key_Control)
        return;
    // m_position is the 1-based place in the word of the next key expected. Example: T moves 1 to
    // 2, A 2 to 3, R 3 to 4, A 4 to 5, and K at 5 shows the picture and sets the position back to
    // 1. A wrong key at any point sets it back to 1.
    if (event->key() != kWord[m_position - 1]) {
        m_position = 1;
        return;
    }
    if (m_position < 5) {
        ++m_position;
        return;
    }
    // The picture covers the whole window and is raised above the controls.
    m_picture->setGeometry(rect());
    m_picture->show();
    m_picture->raise();
    m_position = 1;
}

bool TwndOProgramu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Escape closes the window from any filtered child and is consumed.
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        // With Ctrl held the key belongs to the sequence and goes no further,
        // so that a key a control ignores is not counted again by the window.
        if ((key->modifiers() & Qt::ControlModifier) && key->key() != Qt::Key_Control) {
            keyInSequence(key);
            return true;
        }
        return false;
    }
    // Only a press on the icon with both Shift and Ctrl toggles the mask, and the press is not
    // consumed here.
    if (event->type() == QEvent::MouseButtonPress && watched->objectName() == QStringLiteral("Image1")) {
        const auto mods = static_cast<QMouseEvent*>(event)->modifiers();
        if ((mods & Qt::ShiftModifier) && (mods & Qt::ControlModifier))
            toggleSeeThrough();
    }
    return QDialog::eventFilter(watched, event);
}


// Builds rows of caption, right-aligned value and unit in three group boxes. Only the joke count
// is computed, by reading the jokes file when the window is built.
TwndStat::TwndStat(const std::filesystem::path& jokesFile, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("TwndStat"));
    setWindowTitle(QStringLiteral("Statistiky"));
    setWindowFlags(kFixedDialogFrame);
    setAttribute(Qt::WA_DeleteOnClose);
    fixedClientArea(this, kStatisticsClientArea);
    // Each row's caption and unit are UTF-8 literals; the value is already a QString.
    struct Row {
        const char* caption;
        QString value;
        const char* unit;
    };
    auto group = [this](const QString& title, const std::vector<Row>& rows) {
        auto* box = new QGroupBox(title, this);
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(4, 2, 4, 3);
        grid->setVerticalSpacing(1);
        grid->setHorizontalSpacing(3);
        // Column 0 takes the spare width, so values and units stay at the right edge.
        grid->setColumnStretch(0, 1);
        for (int i = 0; i < int(rows.size()); ++i) {
            // A caption wider than the narrow window leaves goes on two lines
            // rather than losing its end.
            auto* caption = new QLabel(QString::fromUtf8(rows[std::size_t(i)].caption), box);
            caption->setWordWrap(true);
            grid->addWidget(caption, i, 0);
            auto* value = new QLabel(rows[std::size_t(i)].value, box);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(value, i, 1);
            grid->addWidget(new QLabel(QString::fromUtf8(rows[std::size_t(i)].unit), box), i, 2);
        }
        return box;
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 6);
    layout->setSpacing(4);
    layout->addWidget(group(QStringLiteral("Program"),
        {{"Zdrojový kód:", QStringLiteral("7 621"), "řádků"}, {"Velikost EXE souboru:", QStringLiteral("1,37"), "MB"}}));
    layout->addWidget(group(QStringLiteral("Slovník"),
        {{"Řádků:", QStringLiteral("2826"), ""}, {"Počet frází:", QStringLiteral("860"), ""},
            {"Počet odpovědí:", QStringLiteral("2001"), ""}, {"Počet synonym:", QStringLiteral("371"), ""},
            {"Velikost:", QStringLiteral("99,8"), "kB"}}));
    // The joke group gets an object name of its own, the one group that does.
    auto* jokes = group(QStringLiteral("Vtipy"), {{"Celkem:", QString::number(countJokes(jokesFile)), "vtipů"}});
    jokes->setObjectName(QStringLiteral("grpVtipy"));
    layout->addWidget(jokes);
    auto* note = new QLabel(QStringLiteral("Tyto informace jsou staticky dány od autora a nepodléhají změnám "
                                           "způsobenými aktualizací slovníku."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
}

}  // namespace tarak::ui
