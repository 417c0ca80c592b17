/*
 * Builds the main window's popup menu and its hidden function-key shortcuts, and opens the
 * auxiliary windows and external programs they lead to. Each auxiliary window is shown non-modally
 * with the conversation's engine marked busy; its close callback clears the busy flag and, for
 * most of them, restarts the idle count. External plugins, the editor and the help page are found
 * relative to the program folder and started only when present.
 */
#include "app/input_line.h"
#include "app/main_window.h"
#include "app/integrity.h"
#include "launchers/about_dialog.h"
#include "platform/desktop_shortcut.h"
#include "platform/http_module.h"
#include "platform/network_address.h"
#include "profiles/settings_dialog.h"
#include "update/update_window.h"
#include "records/mail_dialog.h"
#include "records/record_viewer.h"
#include "text/cp1250.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QUrl>

namespace tarak::ui {

namespace {

// One external target the menu can start.
struct Launcher {
    const char* target;   ///< relative to the program folder
    const char* missing;  ///< the message when it is not there
};

// The message texts go through text::w1250 before display.
const Launcher kKartot{"pluginy/kartot", "Plugin Kartot nebyl nalezen - pravděpodobně chybí !"};
const Launcher kHlasar{"pluginy/hlasar", "Plugin Hlášení chyb nebyl nalezen - pravděpodobně chybí !"};
const Launcher kPasmar{"pluginy/pasmar", "Plugin Světové časy nebyl nalezen - pravděpodobně chybí !"};
const Launcher kStahomer{"pluginy/stahomer", "Plugin Výpočet doby stahování nebyl nalezen - pravděpodobně chybí !"};
const Launcher kEditor{"upravce", "Editor slovníku nebyl nalezen - pravděpodobně chybí !"};
const Launcher kHelp{"napoveda/index.html", "Nápověda k programu Tarak nebyla nalezena - pravděpodobně chybí !"};

}  // namespace

void TwndHlavni::launch(const std::string& target, const char* missingMessage)
{
    // The target is resolved against the program folder; only a regular file counts, so a missing
    // file or a folder of that name shows the error.
    const auto path = m_setup.paths.programFolder / target;
    if (!std::filesystem::is_regular_file(path)) {
        showMessage(app::MessageKind::Error, "Chyba", text::w1250(missingMessage));
        return;
    }
    const QString file = QString::fromStdString(path.string());
    // Programs run on their own; documents open in the desktop's viewer.
    // Nothing is awaited and the outcome is not examined.
    if (path.extension() == ".html")
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    else
        QProcess::startDetached(file, {});
}

void TwndHlavni::buildMenus()
{
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    // Adds one action to a menu; an action with no handler stays visible but disabled.
    auto item = [this](QMenu* menu, const QString& caption, const QString& name, std::function<void()> handler) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        if (handler)
            QObject::connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
        else
            a->setEnabled(false);  // its window is not part of this build yet
        return a;
    };
    // Turns a Launcher into a handler that calls launch with its target and message.
    auto launcher = [this](const Launcher& l) { return [this, l] { launch(l.target, l.missing); }; };

    item(m_popup, QStringLiteral("&Záznam rozhovorů..."), QStringLiteral("Zaznam"), [this] { ZaznamClick(); });
    item(m_popup, QStringLiteral("&Nastavení..."), QStringLiteral("Prehled"), [this] { PrehledClick(); });
    m_plugins = m_popup->addMenu(QStringLiteral("&Pluginy"));
    m_plugins->setObjectName(QStringLiteral("Pluginy"));
    m_pluginsAction = m_plugins->menuAction();
    item(m_plugins, QStringLiteral("&Kartot..."), QStringLiteral("Kartot"), launcher(kKartot));
    item(m_plugins, QStringLiteral("&Hlášení chyb..."), QStringLiteral("HlaseniChyb"), launcher(kHlasar));
    item(m_plugins, QStringLiteral("&Světové časy..."), QStringLiteral("SvetoveCasy"), launcher(kPasmar));
    item(m_plugins, QStringLiteral("&Výpočet doby stahování..."), QStringLiteral("VypocetDoby"), launcher(kStahomer));
    m_popup->addSeparator();
    item(m_popup, QStringLiteral("&Editor slovníku..."), QStringLiteral("Editorslovnku1"), launcher(kEditor));
    item(m_popup, QStringLiteral("P&omoc autorovi..."), QStringLiteral("OdeslaniZapisu"),
        [this] { OdeslaniZapisuClick(); });
    item(m_popup, QStringLiteral("&Aktualizace slovníku..."), QStringLiteral("menuUpdate"),
        [this] { menuUpdateClick(); });
    m_popup->addSeparator();
    item(m_popup, QStringLiteral("Nápo&věda..."), QStringLiteral("Obsah"), launcher(kHelp));
    item(m_popup, QStringLiteral("O p&rogramu..."), QStringLiteral("Oprogramu"), [this] { OprogramuClick(); });
    m_popup->addSeparator();
    item(m_popup, QStringLiteral("Při&hlásit se jako jiný uživatel"), QStringLiteral("Prihlaseni"),
        [this] { PrihlaseniClick(); });
    // Konec closes the window, which passes through closeEvent.
    item(m_popup, QStringLiteral("&Konec"), QStringLiteral("Konec"), [this] { close(); });

    // The hidden shortcuts: no menu bar shows them, they work while the
    // window is enabled.
    auto shortcut = [this](const QString& name, const QKeySequence& key, std::function<void()> handler) {
        auto* a = new QAction(this);
        a->setObjectName(name);
        a->setShortcut(key);
        // With a window context, a key fires while this window is the active one, not while
        // another top-level window is.
        a->setShortcutContext(Qt::WindowShortcut);
        if (handler)
            QObject::connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
        // Added to the window itself so the shortcut is live without a visible menu.
        addAction(a);
    };
    shortcut(QStringLiteral("menuNapoveda"), Qt::Key_F1, launcher(kHelp));
    shortcut(QStringLiteral("menuZaznam"), Qt::Key_F2, [this] { ZaznamClick(); });
    // F3 puts the conversation's previous sentence back into the input line, replacing what is
    // there.
    shortcut(QStringLiteral("menuPredchoziVeta"), Qt::Key_F3, [this] {
        m_input->setText(fromCore(m_session->conversation().state().PreviousSentence));
    });
    shortcut(QStringLiteral("menuNastaveni"), Qt::Key_F4, [this] { PrehledClick(); });
    shortcut(QStringLiteral("menuEditor"), Qt::Key_F5, launcher(kEditor));
    shortcut(QStringLiteral("menuPrihlaseni"), Qt::Key_F6, [this] { PrihlaseniClick(); });
    shortcut(QStringLiteral("menuOProgramu"), Qt::Key_F7, [this] { OprogramuClick(); });
    // F8 reloads the dictionary directly, with no window and no busy flag.
    shortcut(QStringLiteral("menuNacteniSlovniku"), Qt::Key_F8, [this] { m_session->reloadDictionary(); });
    shortcut(QStringLiteral("menuOdeslaniZapisu"), Qt::Key_F9, [this] { OdeslaniZapisuClick(); });
    shortcut(QStringLiteral("menuUpdate"), Qt::Key_F10, [this] { menuUpdateClick(); });
    // Opens the menu just inside the window's top-left corner, at its position plus (12, 11).
    shortcut(QStringLiteral("menuUkazmenu"), QKeySequence(Qt::CTRL | Qt::Key_M),
        [this] { showPopupMenu(pos() + QPoint(12, 11)); });
}

void TwndHlavni::showPopupMenu(const QPoint& at) { m_popup->popup(at); }

void TwndHlavni::PrehledClick()
{
    // The engine stays busy from here until the settings window's onClosed callback; the window is
    // parented to the main window and does not block.
    m_session->conversation().setEngineBusy(true);
    SettingsDialogEnvironment environment;
    environment.executable = m_setup.executable;
    environment.desktop = platform::desktopFolder();
    // After a save, the new colours and menu style apply at once and the session rereads its
    // screen-saver setting.
    environment.onSaved = [this](const profiles::ProfileSettings& settings) {
        applyLook(settings);
        m_session->applyScreenSaverSetting();
    };
    environment.onClosed = [this] {
        m_session->conversation().setEngineBusy(false);
        m_session->conversation().restartIdleCount();
    };
    (new TwndNastaveni(*m_session, *m_setup.messages, std::move(environment), this))->show();
}

void TwndHlavni::ZaznamClick()
{
    const auto file = m_session->profileFolder() / "zapisy.txt";
    // The record needs an active session and an existing zapisy.txt in the profile folder;
    // otherwise only the error shows and the engine stays free.
    if (!m_session->inSession() || !std::filesystem::is_regular_file(file)) {
        showMessage(app::MessageKind::Error, "Chyba",
            text::w1250("Soubor se záznamem rozhovorů nelze otevřít. Pravděpodobně neexistuje !!"));
        return;
    }
    m_session->conversation().setEngineBusy(true);
    auto* viewer = new TwndZaznam(m_session->record().lines(), m_session->state().settings, this);
    // Closing the viewer frees the engine but, unlike the other windows, does not restart the idle
    // count.
    viewer->onClosed([this] { m_session->conversation().setEngineBusy(false); });
    viewer->show();
    viewer->text()->setFocus();
}

void TwndHlavni::OdeslaniZapisuClick()
{
    m_session->conversation().setEngineBusy(true);
    // The mail sender given in the setup takes precedence; without one the desktop's sender is
    // used.
    platform::MailSender& mail = m_setup.mail ? *m_setup.mail : m_desktopMail;
    auto* window = new TwndOdeslaniZapisu(*m_session, *m_setup.messages, mail, m_setup.maker, this);
    window->onClosed([this] {
        m_session->conversation().setEngineBusy(false);
        m_session->conversation().restartIdleCount();
    });
    window->show();
}

void TwndHlavni::menuUpdateClick()
{
    m_session->conversation().setEngineBusy(true);
    update::UpdateSetup setup;
    setup.server = m_setup.maker.updateServer;
    setup.programFolder = m_setup.paths.programFolder;
    setup.online = [] { return platform::hasNetworkAddress(); };
    setup.shortDate = [](const QDate& date) { return update::localShortDate(date); };
    setup.decimalSeparator = app::localeDecimalSeparator();
    std::string error;
    // Two separate downloaders are loaded; the second is tried only when the first succeeded, and
    // the error text comes from whichever load failed.
    auto control = platform::loadHttpDownloader(m_setup.paths.programFolder, error);
    auto dictionary = control ? platform::loadHttpDownloader(m_setup.paths.programFolder, error) : nullptr;
    if (!control || !dictionary) {
        // The window still shows the dates; a download then fails as any failed transfer does.
        m_setup.messages->show(this, app::MessageKind::Error, QStringLiteral("Chyba"), QString::fromStdString(error));
        // Both are replaced, even if one had loaded, so the window always gets two downloaders of
        // the same kind.
        control = std::make_unique<platform::UnavailableDownloader>();
        dictionary = std::make_unique<platform::UnavailableDownloader>();
    }
    auto* window = new TwndUpdate(std::move(setup), *m_setup.messages, std::move(control), std::move(dictionary), this);
    // Closing the update window does not delete it; it stays a child of the main window.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->onClosed([this] {
        m_session->conversation().setEngineBusy(false);
        m_session->conversation().restartIdleCount();
    });
    // The update window can end the program through the same quit handler the close sequence uses.
    window->onEndProgram([this] {
        if (m_quit)
            m_quit();
    });
    window->show();
}

void TwndHlavni::OprogramuClick()
{
    m_session->conversation().setEngineBusy(true);
    // The about box gets the clock's current date and the path of vtipy.txt in the program folder.
    auto* about = new TwndOProgramu(m_setup.maker, m_setup.clock->today(),
        m_setup.paths.programFolder / "vtipy.txt", this);
    about->onClosed([this] {
        m_session->conversation().setEngineBusy(false);
        m_session->conversation().restartIdleCount();
    });
    about->show();
}

}  // namespace tarak::ui
