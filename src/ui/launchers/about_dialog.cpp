#include "launchers/about_dialog.h"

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

#ifndef TARAK_MAKER_NAME
#define TARAK_MAKER_NAME "Vývojáři programu Tarak"
#define TARAK_MAKER_BIRTH "2004-08-01"
#define TARAK_MAKER_MAIL "tarak@example.org"
#define TARAK_MAKER_WEB "https://example.org/tarak/"
#define TARAK_MAKER_YEARS "Vývojáři programu Tarak, 2003–2026"
#endif

namespace tarak::ui {

namespace {

const QColor kBackground(165, 205, 167);

/// A heading whose colour wanders through the rainbow.
class AnimatedHeading : public QLabel {
public:
    AnimatedHeading(const QString& text, QWidget* parent) : QLabel(text, parent)
    {
        QFont f = font();
        f.setPixelSize(26);
        f.setBold(true);
        setFont(f);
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
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLabel* link(const QString& url, const QString& text, const char* name, QWidget* parent)
{
    auto* l = label(QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), text.toHtmlEscaped()), name, parent);
    l->setTextFormat(Qt::RichText);
    l->setOpenExternalLinks(true);
    return l;
}

/// The picture that Ctrl+T, A, R, A, K reveals.
QPixmap hiddenPicture()
{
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

MakerDetails builtInMakerDetails()
{
    return {QStringLiteral(TARAK_MAKER_NAME), QDate::fromString(QStringLiteral(TARAK_MAKER_BIRTH), Qt::ISODate),
        QStringLiteral(TARAK_MAKER_MAIL), QStringLiteral(TARAK_MAKER_WEB), QStringLiteral(TARAK_MAKER_YEARS)};
}

int ageOn(const QDate& birth, const QDate& today)
{
    int age = today.year() - birth.year();
    if (today.month() * 100 + today.day() < birth.month() * 100 + birth.day())
        --age;
    return age;
}

int countJokes(const std::filesystem::path& jokesFile)
{
    const auto bytes = io::readFile(jokesFile);
    return bytes ? engine::JokeFile(*bytes).count() : 0;
}

QPixmap programIcon(int size)
{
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

TwndOProgramu::TwndOProgramu(const MakerDetails& maker, const QDate& today, std::filesystem::path jokesFile,
    QWidget* owner)
    : AuxiliaryWindow(owner), m_jokesFile(std::move(jokesFile))
{
    setObjectName(QStringLiteral("TwndOProgramu"));
    setWindowTitle(QStringLiteral("O programu"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kBackground);
    setPalette(p);

    auto* heading = new AnimatedHeading(QStringLiteral("Tarak 2.3.1"), this);
    heading->setObjectName(QStringLiteral("TextAnimator1"));
    auto* beta = label(QStringLiteral("beta"), "Label4", this);
    beta->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    beta->setToolTip(QStringLiteral("Toto je pouze testovací verze !!!"));
    auto* icon = label(QString(), "Image1", this);
    icon->setPixmap(programIcon(32));
    icon->installEventFilter(this);

    auto* grid = new QGridLayout;
    grid->addWidget(label(QStringLiteral("Autor programu:"), "Label1", this), 0, 0);
    grid->addWidget(label(maker.name, "Label3", this), 0, 1);
    grid->addWidget(label(QString::number(ageOn(maker.birthDate, today)), "lblVek", this), 1, 0, Qt::AlignRight);
    grid->addWidget(label(QStringLiteral("let"), "Label29", this), 1, 1);
    grid->addWidget(label(QStringLiteral("Měsíc vydání:"), "Label12", this), 2, 0);
    grid->addWidget(label(QStringLiteral("Srpen 2004"), "Label13", this), 2, 1);

    auto* stats = new QPushButton(QStringLiteral("Zobrazit statistiky"), this);
    stats->setObjectName(QStringLiteral("JvHTButton1"));
    QObject::connect(stats, &QPushButton::clicked, this, [this] { (new TwndStat(m_jokesFile, this))->show(); });

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(heading);
    top->addWidget(beta, 0, Qt::AlignTop);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(label(QStringLiteral("Simulace rozhovoru s počítačem."), "Label2", this));
    layout->addLayout(grid);
    layout->addWidget(
        label(QStringLiteral("Pokud máte nějaký dotaz nebo námět k zlepšení pište na e-mail:"), "Label8", this));
    layout->addWidget(link(QStringLiteral("mailto:") + maker.mail, maker.mail, "ProUrlLabel2", this));
    layout->addWidget(label(QStringLiteral("(na každý e-mail rád odpovím)"), "Label30", this));
    layout->addWidget(label(QStringLiteral("Aktuální verzi a další informace o aplikaci Tarak najdete"), "Label6", this));
    layout->addWidget(label(QStringLiteral("na internetové stránce:"), "Label9", this));
    layout->addWidget(link(maker.web, maker.web, "ProUrlLabel1", this));
    layout->addWidget(label(maker.years, "Label7", this));
    layout->addWidget(stats, 0, Qt::AlignHCenter);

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
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool TwndOProgramu::pictureShown() const { return m_picture->isVisible(); }

void TwndOProgramu::toggleSeeThrough()
{
    m_seeThrough = !m_seeThrough;
    if (!m_seeThrough) {
        clearMask();
        return;
    }
    const QImage look = grab().toImage();
    QImage shape(look.size(), QImage::Format_Mono);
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
    if (!(event->modifiers() & Qt::ControlModifier) || event->key() == Qt::Key_Control)
        return;
    if (event->key() != kWord[m_position - 1]) {
        m_position = 1;
        return;
    }
    if (m_position < 5) {
        ++m_position;
        return;
    }
    m_picture->setGeometry(rect());
    m_picture->show();
    m_picture->raise();
    m_position = 1;
}

bool TwndOProgramu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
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
    if (event->type() == QEvent::MouseButtonPress && watched->objectName() == QStringLiteral("Image1")) {
        const auto mods = static_cast<QMouseEvent*>(event)->modifiers();
        if ((mods & Qt::ShiftModifier) && (mods & Qt::ControlModifier))
            toggleSeeThrough();
    }
    return QDialog::eventFilter(watched, event);
}


TwndStat::TwndStat(const std::filesystem::path& jokesFile, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("TwndStat"));
    setWindowTitle(QStringLiteral("Statistiky"));
    setAttribute(Qt::WA_DeleteOnClose);
    struct Row {
        const char* caption;
        QString value;
        const char* unit;
    };
    auto group = [this](const QString& title, const std::vector<Row>& rows) {
        auto* box = new QGroupBox(title, this);
        auto* grid = new QGridLayout(box);
        for (int i = 0; i < int(rows.size()); ++i) {
            grid->addWidget(new QLabel(QString::fromUtf8(rows[std::size_t(i)].caption), box), i, 0);
            auto* value = new QLabel(rows[std::size_t(i)].value, box);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(value, i, 1);
            grid->addWidget(new QLabel(QString::fromUtf8(rows[std::size_t(i)].unit), box), i, 2);
        }
        return box;
    };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group(QStringLiteral("Program"),
        {{"Zdrojový kód:", QStringLiteral("7 621"), "řádků"}, {"Velikost EXE souboru:", QStringLiteral("1,37"), "MB"}}));
    layout->addWidget(group(QStringLiteral("Slovník"),
        {{"Řádků:", QStringLiteral("2826"), ""}, {"Počet frází:", QStringLiteral("860"), ""},
            {"Počet odpovědí:", QStringLiteral("2001"), ""}, {"Počet synonym:", QStringLiteral("371"), ""},
            {"Velikost:", QStringLiteral("99,8"), "kB"}}));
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
