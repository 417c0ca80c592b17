/*
 * Carries the main window's side of a session: start-up from the command line, the login dialog,
 * and the small requests the session makes of the window (lights, date line, music, sounds,
 * transcript and input line). Each call into the session that may throw goes through guarded.
 * guarded turns an Error or std::exception into an error box and reports failure to the caller.
 * Closing first runs the session's close sequence, which can refuse the close. The flags
 * m_closeRequested and m_closing let stopMusic and later close events tell which phase the window
 * is in. sendStarted turns both lights yellow and starts the scan bars, and sendFinished turns
 * them green again.
 */
#include "app/colours.h"
#include "app/input_line.h"
#include "app/main_window.h"
#include "app/transcript_view.h"
#include "app/xp_style.h"
#include "io/error.h"
#include "platform/desktop_shortcut.h"
#include "profiles/login_dialogs.h"
#include "widgets/car_panel.h"
#include "widgets/digital_clock.h"
#include "widgets/light_button.h"
#include "widgets/music_strip.h"
#include "widgets/scan_bar.h"
#include "widgets/sliding_label.h"
#include "widgets/tri_led.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>

namespace tarak::ui {

// Returns false, with nothing else done, when the session's start checks fail. An explicit seed
// makes the random source repeatable; without one the session seeds itself. The plugins action is
// hidden when the program folder has no pluginy directory.
bool TwndHlavni::FormCreate(const QStringList& arguments, std::optional<std::uint64_t> seed)
{
    if (!m_session->startChecks())
        return false;
    // Shortcut arguments are acted on in the order given, so "-createshortcut -deleteshortcut"
    // creates the shortcut and then deletes it. Any other argument is ignored.
    for (const QString& argument : arguments) {
        if (argument == QStringLiteral("-createshortcut"))
            platform::CreateDesktopShortcut(m_setup.executable);
        else if (argument == QStringLiteral("-deleteshortcut"))
            platform::DeleteDesktopShortcut();
    }
    if (seed)
        m_random.reseed(*seed);
    else
        m_session->seed();
    if (!std::filesystem::is_directory(m_setup.paths.programFolder / "pluginy"))
        m_pluginsAction->setVisible(false);
    m_session->prepare();
    openLoginDialog();
    return true;
}

TwndPrihlaseni* TwndHlavni::loginDialog() const { return m_login.data(); }

void TwndHlavni::openLoginDialog()
{
    // The main window stays disabled while the login dialog is up. The dialog is created with this
    // window as its parent.
    setWindowEnabled(false);
    m_login = new TwndPrihlaseni(*m_session, *m_setup.messages, this);
    // Sign-in work from the dialog runs through guarded, so its failures show the same error box
    // as the window's own actions. Abandoning the dialog calls the quit handler, but only if one
    // is set.
    m_login->onSignIn([this](const std::function<void()>& run) { guarded(run); });
    m_login->onAbandoned([this] {
        if (m_quit)
            m_quit();
    });
    // The dialog reads the flag through a callback, so it gets the value current at the moment it
    // asks, not the value at creation.
    m_login->setXpStyle([this] { return m_xpStyle; });
    m_login->show();
}

void TwndHlavni::restoreAndRaise()
{
    // showNormal restores a minimised window. show, raise and activateWindow then bring it to the
    // front and give it focus.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

// Returns true only when step ran to its end. An Error's text is taken as core Windows-1250 text
// and converted with fromCore. Any other std::exception's text is read in the local 8-bit
// encoding. Exceptions of other types are not caught here.
bool TwndHlavni::guarded(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const Error& e) {
        showGeneralError(fromCore(e.what()));
    } catch (const std::exception& e) {
        showGeneralError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

void TwndHlavni::showGeneralError(const QString& text)
{
    m_setup.messages->show(this, app::MessageKind::Error, QStringLiteral("Tarak"), text);
}

void TwndHlavni::BitBtnWithColor1Click()
{
    // The input text is converted to the core's encoding before the send runs; a throw from send
    // ends in an error box.
    const std::string raw = toCore(m_input->text());
    guarded([&] { m_session->send(raw); });
}

void TwndHlavni::PrihlaseniClick()
{
    // The login dialog reopens only when switching the user succeeded. On failure guarded has
    // already shown the error.
    if (!guarded([this] { m_session->switchUser(); }))
        return;
    openLoginDialog();
}

void TwndHlavni::closeEvent(QCloseEvent* event)
{
    // Once the close sequence has passed, any further close event, including the queued one from
    // closeMainWindow, is accepted at once without running the sequence again.
    if (m_closing) {
        event->accept();
        return;
    }
    // m_closeRequested is true only while closeSequence runs, so stopMusic called from inside it
    // uses stopAtClose. If the sequence throws, the event is ignored and the window stays open.
    m_closeRequested = true;
    const bool closed = guarded([this] { m_session->closeSequence(); });
    m_closeRequested = false;
    if (!closed) {
        event->ignore();
        return;
    }
    // m_closing is set before the clock stops and the quit handler runs, so a close event arriving
    // during that work is simply accepted.
    m_closing = true;
    m_tmrHodiny.stop();
    event->accept();
    if (m_quit)
        m_quit();
}

void TwndHlavni::showMessage(app::MessageKind kind, std::string_view caption, std::string_view text)
{
    // While the window is not visible the box gets no parent, so it does not hang on a hidden
    // window.
    m_setup.messages->show(isVisible() ? this : nullptr, kind, fromCore(caption), fromCore(text));
}

void TwndHlavni::showFileError(std::string_view caption, std::string_view text)
{
    showMessage(app::MessageKind::Error, caption, text);
}

void TwndHlavni::applySettings(const profiles::ProfileSettings& settings, bool fromFile)
{
    // The window moves to the saved position. The volume is taken only when the settings come from
    // a file.
    move(settings.LevaPozice, settings.HorniPozice);
    applyLook(settings);
    if (settings.NezobrazujText) {
        // The blocker keeps the clear from emitting text-change signals to the input's listeners.
        const QSignalBlocker quiet(m_input);
        m_input->clear();
    }
    if (fromFile)
        m_musicStrip->setVolume(settings.Hlasitost);
}

void TwndHlavni::applyLook(const profiles::ProfileSettings& settings)
{
    // The box colour goes both to the transcript background and to the car panel's Window role.
    m_view->setBackground(toQColor(settings.BarvaBoxu));
    QPalette p = m_car->palette();
    p.setColor(QPalette::Window, toQColor(settings.BarvaBoxu));
    m_car->setPalette(p);
    applyXpStyle(settings.StylXP);
}

void TwndHlavni::applyXpStyle(bool on)
{
    // m_xpStyle is stored so the login dialog's callback can read it. The send button keeps
    // LightButton::kRoomForTheLight in both states, so its light keeps its room with the style
    // off.
    m_xpStyle = on;
    m_popup->setStyleSheet(on ? xpMenuStyle() : QString());
    m_send->setStyleSheet((on ? xpButtonStyle() : QString()) + LightButton::kRoomForTheLight);
}

std::optional<app::WindowPlacement> TwndHlavni::currentPlacement() const
{
    // Always returns a value, built from the current window position and the music strip's volume.
    app::WindowPlacement placement;
    placement.left = pos().x();
    placement.top = pos().y();
    placement.volume = m_musicStrip->volume();
    return placement;
}

void TwndHlavni::setWindowEnabled(bool enabled) { setEnabled(enabled); }

void TwndHlavni::setLightsGreen(bool green)
{
    const auto state = green ? TriLed::State::Green : TriLed::State::Red;
    m_leftLights->setState(state);
    m_rightLights->setState(state);
}

void TwndHlavni::setDateLine(std::string_view date, std::string_view nameDay)
{
    m_date->setText(fromCore(date));
    m_nameDay->setText(fromCore(nameDay));
}

void TwndHlavni::showDateLine()
{
    m_clock->setVisible(false);
    m_date->setVisible(false);
    m_nameDay->setVisible(false);
    m_nameDayCaption->setVisible(false);
    m_dateCaption->appear();
}

void TwndHlavni::focusInput() { m_input->setFocus(Qt::OtherFocusReason); }

void TwndHlavni::inhibitScreenSaver(bool inhibit) { m_screenSaver.inhibit(inhibit); }

void TwndHlavni::startMusic(const std::filesystem::path& file) { m_musicStrip->startMusic(file); }

void TwndHlavni::stopMusic()
{
    // While the close sequence runs, the strip is stopped with stopAtClose; at any other time it
    // stops normally.
    if (m_closeRequested)
        m_musicStrip->stopAtClose();
    else
        m_musicStrip->stop();
}

void TwndHlavni::checkMusicLamp() { m_musicStrip->checkLamp(); }

void TwndHlavni::playSound(std::string_view relativePath)
{
    // The path is joined to the program folder, so callers pass paths relative to it.
    m_audio.sounds().play(m_setup.paths.programFolder / std::string(relativePath));
}

void TwndHlavni::sendStarted()
{
    // During sending both lights are yellow and the send button's LED is off with its blink timer
    // stopped. sendFinished restarts the blink and turns the lights green.
    m_leftLights->setState(TriLed::State::Yellow);
    m_rightLights->setState(TriLed::State::Yellow);
    m_send->setLedActive(false);
    m_blink.stop();
    runScanBars();
}

void TwndHlavni::runScanBars()
{
    // The step is reset to -1 before the timer starts, so every run begins from the same point.
    m_scanStep = -1;
    m_scanTimer.start();
}

void TwndHlavni::repaintTranscript() { m_view->viewport()->repaint(); }

void TwndHlavni::startCar(int)
{
    // The described place (below the last line, at most the box's bottom) in
    // the transcript's own measure, which the transcript keeps as lines come.
    m_car->run();
    // Pending events, paints included, are handled before returning, so the car shows even while
    // the caller keeps the event loop busy.
    QCoreApplication::processEvents();
}

void TwndHlavni::clearInput() { m_input->clear(); }

void TwndHlavni::scrollToEnd() { m_view->scrollToEnd(); }

void TwndHlavni::closeMainWindow()
{
    // The close is queued rather than called. closeEvent, which runs the session's close sequence,
    // then runs from the event loop and not inside the caller of closeMainWindow.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TwndHlavni::sendFinished()
{
    m_blink.start();
    setLightsGreen(true);
    m_input->setFocus(Qt::OtherFocusReason);
}

}  // namespace tarak::ui
