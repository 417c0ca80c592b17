/*
 * Builds and runs the borderless main window: it creates the core session, lays out the title row,
 * date line, transcript, input row and music strip, and wires their signals back into the
 * session's conversation. Four timers drive the clock, the conversation's duration count, the send
 * button's blinking light and the scan bars. An application-wide event filter restarts the idle
 * count on any key press, diverts printable keys typed on the volume slider to the input line, and
 * marks the engine busy while the application is inactive. The destructor removes auxiliary
 * dialogs before the session they use.
 */
#include "app/main_window.h"

#include "app/colours.h"
#include "app/input_line.h"
#include "app/transcript_view.h"
#include "widgets/car_panel.h"
#include "widgets/digital_clock.h"
#include "widgets/light_button.h"
#include "widgets/music_strip.h"
#include "widgets/scan_bar.h"
#include "widgets/sliding_label.h"
#include "widgets/tri_led.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace tarak::ui {

namespace {

// The window's own colours: a dark grey panel, a title in pale yellow.
const QColor kPanel(0x4A, 0x4A, 0x55);
const QColor kTitleBack(0x4E, 0x4E, 0x58);
const QColor kTitleText(0xFF, 0xFF, 0xC4);

/// The title panel: shows "Tarak" and moves the window when dragged.
class TitlePanel : public QLabel {
public:
    TitlePanel(QWidget* window, QWidget* parent) : QLabel(QStringLiteral("Tarak"), parent), m_window(window)
    {
        setObjectName(QStringLiteral("DSPanelTitle1"));
        setAlignment(Qt::AlignCenter);
        QFont f = font();
        f.setBold(true);
        setFont(f);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, kTitleBack);
        p.setColor(QPalette::WindowText, kTitleText);
        setPalette(p);
        setFixedHeight(15);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        // The offset is the press point relative to the window's frame; pressing at (500, 300) on
        // a window whose top-left is (400, 280) gives (100, 20), and a later move to (520, 310)
        // puts the window at (420, 290).
        m_offset = event->globalPosition().toPoint() - m_window->frameGeometry().topLeft();
        // The window manager moves the window where it can; elsewhere we do.
        m_systemMove = m_window->windowHandle() && m_window->windowHandle()->startSystemMove();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Manual moving happens only when the system move could not be started and the left button
        // is still held.
        if (!m_systemMove && (event->buttons() & Qt::LeftButton))
            m_window->move(event->globalPosition().toPoint() - m_offset);
    }

private:
    QWidget* m_window;
    QPoint m_offset;
    bool m_systemMove = false;
};

// Builds one small flat title-row button; having no focus policy, it never takes the keyboard away
// from the input line.
QToolButton* chromeButton(const QString& name, const QString& symbol, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(symbol);
    b->setAutoRaise(true);
    b->setFixedSize(16, 13);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QStringLiteral("QToolButton { color: #ffffc4; border: none; font-weight: bold; padding: 0; }"
                                    "QToolButton:hover { background: #6a6a78; }"));
    return b;
}

}  // namespace

// The default quit handler ends the application's event loop with code 0; setQuitHandler replaces
// it.
TwndHlavni::TwndHlavni(MainWindowSetup setup) : m_setup(std::move(setup)), m_quit([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("TwndHlavni"));
    setWindowTitle(QStringLiteral("Tarak"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    resize(686, 400);
    setMinimumSize(544, 343);
    setMouseTracking(true);

    // The session is made before the widgets because buildWindow reads its transcript and
    // settings; m_random and m_actions, declared ahead of it, are already constructed.
    m_session = std::make_unique<app::Session>(m_setup.paths, *m_setup.clock, m_random, *this, m_actions);
    buildWindow();
    buildMenus();
    applyXpStyle(m_xpStyle);
    // The view becomes the transcript's listener only once it exists.
    m_session->transcript().setListener(m_view);

    m_tmrHodiny.setInterval(1000);
    // Each second the clock shows the current time and the session's own timer step runs under
    // guarded, so a failure there shows the general error box instead of leaving the handler.
    QObject::connect(&m_tmrHodiny, &QTimer::timeout, this, [this] {
        m_clock->showTime(m_setup.clock->now().time());
        guarded([this] { m_session->tmrHodinyTimer(); });
    });
    m_tmrDobaRozhovoru.setInterval(1000);
    QObject::connect(&m_tmrDobaRozhovoru, &QTimer::timeout, this,
        [this] { guarded([this] { m_session->conversation().tmrDobaRozhovoruTimer(); }); });
    m_blink.setInterval(200);
    // Toggles the send button's light every 200 ms, a full on-off cycle each 400 ms.
    QObject::connect(&m_blink, &QTimer::timeout, this, [this] { m_send->setLedActive(!m_send->ledActive()); });
    m_scanTimer.setInterval(50);
    // Starting from m_scanStep at -1, the first tick shows positions 0 and 6 and the seventh 6 and
    // 0, so the two bars sweep in opposite directions; the eighth tick, 400 ms in, stops the timer
    // and clears both bars with -1.
    QObject::connect(&m_scanTimer, &QTimer::timeout, this, [this] {
        if (++m_scanStep > 6) {
            m_scanTimer.stop();
            m_scan1->setPosition(-1);
            m_scan2->setPosition(-1);
            return;
        }
        m_scan1->setPosition(m_scanStep);
        m_scan2->setPosition(6 - m_scanStep);
    });
    m_tmrHodiny.start();
    m_tmrDobaRozhovoru.start();
    m_blink.start();
    // Shown once now so the display does not wait a second for the first tick.
    m_clock->showTime(m_setup.clock->now().time());
    // Filtering at the application level sees key presses in every widget and the application's
    // state changes.
    qApp->installEventFilter(this);
}

TwndHlavni::~TwndHlavni()
{
    // Auxiliary windows use the session: they go before it does.
    qDeleteAll(findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
    // Removed first so the application stops routing events to this object while it is torn down.
    qApp->removeEventFilter(this);
    // Detaches the view so the transcript no longer reports to it.
    m_session->transcript().setListener(nullptr);
}

void TwndHlavni::buildWindow()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, kPanel);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    // Needed for the panel colour to be painted behind the children.
    setAutoFillBackground(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(4);
    outer->addWidget(buildTitleRow());

    auto* body = new QHBoxLayout;
    body->setSpacing(4);
    m_leftLights = new TriLed(Qt::Vertical, this);
    m_leftLights->setObjectName(QStringLiteral("DSTriLeds1"));
    m_rightLights = new TriLed(Qt::Vertical, this);
    m_rightLights->setObjectName(QStringLiteral("DSTriLeds2"));
    m_leftLights->setFixedWidth(12);
    m_rightLights->setFixedWidth(12);

    auto* centre = new QVBoxLayout;
    centre->setSpacing(4);
    centre->addWidget(buildDateLine());

    m_view = new TranscriptView(m_session->transcript(), this);
    m_view->setObjectName(QStringLiteral("VelkyBox"));
    // The view asks for a kind's colour through this callback, which reads the settings at each
    // call rather than keeping a copy.
    m_view->setKindColour([this](engine::LineKind kind) { return kindColour(kind); });
    m_view->setBackground(toQColor(m_session->state().settings.BarvaBoxu));
    // Mouse movement over the transcript counts as activity, as it does over the window.
    m_view->onMouseMoved([this] { m_session->conversation().restartIdleCount(); });
    // Printable keys typed on the transcript continue the input line's text.
    m_view->onTyped([this](const QString& typed) { m_input->appendTyped(typed); });
    centre->addWidget(m_view, 1);

    auto* inputRow = new QHBoxLayout;
    m_scan1 = new ScanBar(this);
    m_scan1->setObjectName(QStringLiteral("DSScanBar1"));
    m_scan2 = new ScanBar(this);
    m_scan2->setObjectName(QStringLiteral("DSScanBar2"));
    m_input = new InputLine(QStringLiteral("Tady pište své věty"), this);
    m_input->setObjectName(QStringLiteral("editVety"));
    QFont bold = m_input->font();
    bold.setBold(true);
    m_input->setFont(bold);
    m_send = new LightButton(QStringLiteral("Odeslat"), this);
    m_send->setObjectName(QStringLiteral("DSButton1"));
    m_send->setMinimumWidth(96);
    inputRow->addWidget(m_scan1);
    inputRow->addWidget(m_input, 1);
    inputRow->addWidget(m_send);
    inputRow->addWidget(m_scan2);
    centre->addLayout(inputRow);

    m_musicStrip = new MusicStrip(*m_setup.messages, m_audio.music(), this);
    // The open dialog starts at the music file of the settings as they are now.
    m_musicStrip->setPresetFile([this] { return fromCore(m_session->state().settings.PrehratSoubor); });
    // The window filters the slider's events so printable keys typed there reach the input line
    // (see eventFilter).
    m_musicStrip->volumeSlider()->installEventFilter(this);
    centre->addWidget(m_musicStrip);

    body->addWidget(m_leftLights);
    body->addLayout(centre, 1);
    body->addWidget(m_rightLights);
    outer->addLayout(body, 1);

    m_car = new CarPanel(this);
    m_car->setObjectName(QStringLiteral("Panel1"));
    // The car drives inside the transcript, below its last line.
    m_view->setStrip(m_car);

    // Clicking Odeslat and pressing Enter in the input line run the same send cycle.
    QObject::connect(m_send, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    QObject::connect(m_input, &QLineEdit::returnPressed, this, [this] { BitBtnWithColor1Click(); });
    // Every edit of the input line is reported to the conversation.
    QObject::connect(m_input, &QLineEdit::textChanged, this, [this] { m_session->conversation().editVetyChange(); });
}

QWidget* TwndHlavni::buildTitleRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(4);
    auto* menu = chromeButton(QStringLiteral("DSBtMenu2"), QStringLiteral("≡"), row);
    auto* title = new TitlePanel(this, row);
    auto* minimise = chromeButton(QStringLiteral("DSBtMenu1"), QStringLiteral("–"), row);
    auto* close = chromeButton(QStringLiteral("DSBtExit1"), QStringLiteral("×"), row);
    layout->addWidget(menu);
    layout->addWidget(title, 1);
    layout->addWidget(minimise);
    layout->addWidget(close);
    // Connected to pressed rather than clicked, so the menu opens at the press point under the
    // cursor.
    QObject::connect(menu, &QToolButton::pressed, this, [this] { showPopupMenu(QCursor::pos()); });
    QObject::connect(minimise, &QToolButton::clicked, this, [this] { showMinimized(); });
    // close() goes through closeEvent, as the Konec menu item does.
    QObject::connect(close, &QToolButton::clicked, this, [this] { this->close(); });
    return row;
}

QWidget* TwndHlavni::buildDateLine()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("DSPanel1"));
    panel->setFixedHeight(26);
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, QColor(0x3A, 0x3A, 0x44));
    p.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(p);

    QFont bold = font();
    bold.setBold(true);
    m_dateCaption = new SlidingLabel(QStringLiteral("Dnes je:"), SlidingLabel::From::Left, panel);
    m_dateCaption->setObjectName(QStringLiteral("lblDatumText"));
    m_date = new QLabel(QStringLiteral("24. ledna 2004"), panel);
    m_date->setObjectName(QStringLiteral("lblDatum"));
    m_date->setFont(bold);
    m_nameDayCaption = new SlidingLabel(QStringLiteral("Svátek:"), SlidingLabel::From::Top, panel);
    m_nameDayCaption->setObjectName(QStringLiteral("lblSvatekText"));
    m_nameDay = new QLabel(QStringLiteral("Milena"), panel);
    m_nameDay->setObjectName(QStringLiteral("lblSvatek"));
    m_nameDay->setFont(bold);
    m_clock = new DigitalClock(panel);
    m_clock->setObjectName(QStringLiteral("DSDisplayClock1"));

    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(8, 2, 4, 2);
    layout->addWidget(m_dateCaption);
    layout->addWidget(m_date);
    layout->addStretch(1);
    layout->addWidget(m_nameDayCaption);
    layout->addWidget(m_nameDay);
    layout->addStretch(1);
    layout->addWidget(m_clock);

    // All of the date line starts hidden; the slide-in chain below reveals it.
    for (QWidget* w : std::initializer_list<QWidget*>{m_dateCaption, m_date, m_nameDayCaption, m_nameDay, m_clock})
        w->setVisible(false);
    // The captions slide in one after the other; then the rest shows at once.
    m_dateCaption->onAppeared([this] { m_nameDayCaption->appear(); });
    // The date, name day and clock appear together once the second caption has finished sliding
    // in.
    m_nameDayCaption->onAppeared([this] {
        m_clock->setVisible(true);
        m_date->setVisible(true);
        m_nameDay->setVisible(true);
    });
    return panel;
}

// Maps a line kind to one of the settings' text colours; Other, and any value outside the listed
// cases, uses BarvaTextuOstatni.
QColor TwndHlavni::kindColour(engine::LineKind kind) const
{
    const auto& s = m_session->state().settings;
    switch (kind) {
    case engine::LineKind::User:
        return toQColor(s.BarvaTextuPocitace);
    case engine::LineKind::Computer:
        return toQColor(s.BarvaTextuUzivatele);
    case engine::LineKind::Other:
        break;
    }
    return toQColor(s.BarvaTextuOstatni);
}

void TwndHlavni::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(QColor(0x8A, 0x8A, 0x96));
    // Shrunk by one pixel because a one-pixel pen's rectangle would otherwise end just outside the
    // widget on the right and bottom.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TwndHlavni::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking is on, so movement without a pressed button also restarts the idle count.
    m_session->conversation().restartIdleCount();
    QWidget::mouseMoveEvent(event);
}

void TwndHlavni::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Printable text without Ctrl or Alt goes to the input line; function keys, Ctrl or Alt
    // combinations and keys with empty text go to QWidget. Typing "a" on the window appends "a"
    // and moves the focus to the input line.
    if (!typed.isEmpty() && typed.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        m_input->appendTyped(typed);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TwndHlavni::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Any key press in the application counts as activity, whatever widget receives it.
        m_session->conversation().restartIdleCount();
        // Typing on the volume slider goes to the input line, as on the window.
        if (m_musicStrip && watched == m_musicStrip->volumeSlider()) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString typed = key->text();
            if (!typed.isEmpty() && typed.at(0).isPrint()
                && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                m_input->appendTyped(typed);
                // Consumed, so the slider does not also act on the key.
                return true;
            }
        }
        break;
    case QEvent::ApplicationStateChange:
        // Only the application object's own notification is taken.
        if (watched == qApp) {
            const bool active = QApplication::applicationState() == Qt::ApplicationActive;
            // The engine is held busy while another application is active, and it resumes with a
            // fresh idle count on return.
            m_session->conversation().setEngineBusy(!active);
            if (active)
                m_session->conversation().restartIdleCount();
        }
        break;
    default:
        break;
    }
    // Every event, including the ones handled above, is otherwise passed on unchanged.
    return QWidget::eventFilter(watched, event);
}

}  // namespace tarak::ui
