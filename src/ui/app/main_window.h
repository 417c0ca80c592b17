#pragma once

#include "app/gui_actions.h"
#include "app/message_presenter.h"
#include "app/session.h"
#include "io/clock.h"
#include "io/random.h"
#include "maker/maker.h"
#include "platform/audio_sdl.h"
#include "platform/mail.h"
#include "platform/screen_saver.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QMenu;

namespace tarak::ui {

class CarPanel;
class DigitalClock;
class InputLine;
class LightButton;
class MusicStrip;
class ScanBar;
class SlidingLabel;
class TranscriptView;
class TriLed;
class TwndPrihlaseni;

/// What the main window needs from outside: where it lives and its seams.
struct MainWindowSetup {
    app::Session::Paths paths;
    const Clock* clock = nullptr;
    MessagePresenter* messages = nullptr;
    std::filesystem::path executable;  ///< for the desktop shortcut
    platform::MailSender* mail = nullptr;  ///< the mail program; the desktop's when not given
    maker::Details maker = maker::builtIn();  ///< the author's addresses and the update server
};

/// TwndHlavni: the borderless main window of tarak. It shows the session of
/// the core: transcript, input line, lights, date line, and reaches every
/// command through its popup menu and function keys.
class TwndHlavni : public QWidget, public app::SessionHost {
public:
    explicit TwndHlavni(MainWindowSetup setup);
    ~TwndHlavni() override;

    /// The creation steps after the window exists: start checks, command-line
    /// options, seeding, the date line, the login dialog. False when the
    /// program must end.
    bool FormCreate(const QStringList& arguments, std::optional<std::uint64_t> seed = std::nullopt);

    app::Session& session() { return *m_session; }
    QMenu* popupMenu() const { return m_popup; }
    TwndPrihlaseni* loginDialog() const;
    TranscriptView* transcriptView() const { return m_view; }
    MusicStrip* musicStrip() const { return m_musicStrip; }
    bool xpStyle() const { return m_xpStyle; }

    /// What ends the program (closing the login dialog unsigned, the close
    /// sequence); tests replace it.
    void setQuitHandler(std::function<void()> quit) { m_quit = std::move(quit); }

    /// Brings a minimised or hidden window back to the front (a second start).
    void restoreAndRaise();

    /// The send cycle for the input line's text.
    void BitBtnWithColor1Click();
    /// F6 / "Přihlásit se jako jiný uživatel".
    void PrihlaseniClick();
    /// F4 / "Nastavení...": the settings dialog.
    void PrehledClick();
    /// F2 / "Záznam rozhovorů...": the record viewer.
    void ZaznamClick();
    /// F7 / "O programu...": the about box.
    void OprogramuClick();
    /// F9 / "Pomoc autorovi...": mailing the record to the author.
    void OdeslaniZapisuClick();
    /// F10 / "Aktualizace slovníku...": the dictionary update.
    void menuUpdateClick();
    /// Opens the popup menu at a screen point.
    void showPopupMenu(const QPoint& at);

    // SessionHost
    void showMessage(app::MessageKind kind, std::string_view caption, std::string_view text) override;
    void applySettings(const profiles::ProfileSettings& settings, bool fromFile) override;
    std::optional<app::WindowPlacement> currentPlacement() const override;
    void setWindowEnabled(bool enabled) override;
    void setLightsGreen(bool green) override;
    void setDateLine(std::string_view date, std::string_view nameDay) override;
    void showDateLine() override;
    void focusInput() override;
    void inhibitScreenSaver(bool inhibit) override;
    void startMusic(const std::filesystem::path& file) override;
    void stopMusic() override;
    void checkMusicLamp() override;
    void playSound(std::string_view relativePath) override;
    void sendStarted() override;
    void repaintTranscript() override;
    void startCar(int top) override;
    void clearInput() override;
    void scrollToEnd() override;
    void closeMainWindow() override;
    void sendFinished() override;
    void showFileError(std::string_view caption, std::string_view text) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    QWidget* buildTitleRow();
    QWidget* buildDateLine();
    void buildMenus();
    /// The colours and menu style of the settings, applied at once.
    void applyLook(const profiles::ProfileSettings& settings);
    /// The Office XP look of the menu and the buttons, on or off.
    void applyXpStyle(bool on);
    void openLoginDialog();
    void runScanBars();
    void launch(const std::string& target, const char* missingMessage);
    void notYetAvailable(const QString& what);
    /// Runs a handler; a failure shows the general error box and ends it.
    bool guarded(const std::function<void()>& step);
    void showGeneralError(const QString& text);
    QColor kindColour(engine::LineKind kind) const;

    MainWindowSetup m_setup;
    SeededRandom m_random{0};
    GuiActions m_actions{this};
    std::unique_ptr<app::Session> m_session;
    platform::ScreenSaverInhibitor m_screenSaver;
    platform::DesktopMailSender m_desktopMail;
    platform::Audio m_audio;

    TranscriptView* m_view = nullptr;
    InputLine* m_input = nullptr;
    LightButton* m_send = nullptr;
    TriLed* m_leftLights = nullptr;
    TriLed* m_rightLights = nullptr;
    ScanBar* m_scan1 = nullptr;
    ScanBar* m_scan2 = nullptr;
    CarPanel* m_car = nullptr;
    SlidingLabel* m_dateCaption = nullptr;
    SlidingLabel* m_nameDayCaption = nullptr;
    QLabel* m_date = nullptr;
    QLabel* m_nameDay = nullptr;
    DigitalClock* m_clock = nullptr;
    MusicStrip* m_musicStrip = nullptr;
    QMenu* m_popup = nullptr;
    QMenu* m_plugins = nullptr;
    QAction* m_pluginsAction = nullptr;
    QPointer<TwndPrihlaseni> m_login;

    QTimer m_tmrHodiny;
    QTimer m_tmrDobaRozhovoru;
    QTimer m_blink;  ///< DSTimer1: the send button's light
    QTimer m_scanTimer;
    int m_scanStep = -1;
    bool m_xpStyle = true;  ///< on from the start until a profile's setting says otherwise
    bool m_closing = false;
    bool m_closeRequested = false;  ///< the music stops for good, not for a change of user
    std::function<void()> m_quit;
};

}  // namespace tarak::ui
