/*
 * Supplies what every settings window test needs: a temporary program folder and data root, with a
 * session signed in as "Petr". setUpSession builds the folders, the dictionary, checksum and joke
 * files, then creates and signs in the profile. open() builds each window with callbacks that
 * count saves and closes, and with a shared ScriptedPickers whose queues the test fills before
 * clicking. tearDownSession deletes any settings windows still open, drops the session before the
 * folder and fails the test if a picker ran with nothing queued. Helpers look up controls by
 * object name.
 */
#pragma once

// What the settings window tests share: a signed-in session in a temporary
// program folder and data root, scripted pickers, recorded message boxes.

#include "ui_test_support.h"

#include "app/colours.h"
#include "app/integrity.h"
#include "app/login.h"
#include "app/session.h"
#include "engine/dictionary_file.h"
#include "platform/desktop_shortcut.h"
#include "profiles/settings_dialog.h"
#include "text/cp1250.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <fstream>

using namespace tarak;
using namespace tarak::ui;
using profiles::ColourValue;
using profiles::plainColour;
using profiles::ProfileSettings;

namespace settings_test {

// Converts a UTF-8 literal to windows-1250 bytes, the form in which the tests compare names and
// paths held in the settings.
inline std::string cp(const char* utf8) { return text::w1250(utf8); }
using tarak::test::NoActions;
using tarak::test::RecordingPresenter;
using tarak::test::Shown;

// Drops every message and file error from the session, so none can stop a test.
class QuietHost final : public app::SessionHost {
public:
    void showMessage(app::MessageKind, std::string_view, std::string_view) override {}
    void showFileError(std::string_view, std::string_view) override {}
};

/// Answers the colour and file dialogs with what the test put in; records
/// what they were opened with.
class ScriptedPickers final : public SettingsDialogPickers {
public:
    // Records the colour the dialog started from; with an empty queue it sets the unexpected flag
    // and answers as a cancel.
    std::optional<QColor> pickColour(QWidget*, const QColor& initial) override
    {
        initialColours.push_back(initial);
        if (colours.empty()) {
            unexpected = true;
            return std::nullopt;
        }
        // A queued entry may itself be nullopt, which scripts a cancelled colour pick.
        auto answer = colours.front();
        colours.pop_front();
        return answer;
    }
    std::optional<QString> pickFile(QWidget*, const QString& filter) override
    {
        filters.push_back(filter);
        if (files.empty()) {
            unexpected = true;
            return std::nullopt;
        }
        const QString answer = files.front();
        files.pop_front();
        // A null QString in the queue scripts a cancel; an empty but non-null text is returned as
        // a chosen file.
        if (answer.isNull())
            return std::nullopt;
        return answer;
    }

    std::deque<std::optional<QColor>> colours;
    std::deque<QString> files;  ///< a null text cancels
    std::vector<QColor> initialColours;
    QStringList filters;
    // Read in tearDownSession, where it fails the test.
    bool unexpected = false;
};

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // Binary mode keeps "\r\n" exactly as written.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

inline std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace settings_test

using namespace settings_test;

/// A signed-in session ("Petr") with a settings window opener.
class SettingsFixture : public QObject {
protected:
    std::unique_ptr<QTemporaryDir> m_dir;
    // A fixed clock and a seeded random source make the session's behaviour the same on every run.
    FixedClock m_clock{QDateTime(QDate(2004, 1, 24), QTime(8, 5, 9))};
    SeededRandom m_random{3};
    QuietHost m_host;
    NoActions m_actions;
    RecordingPresenter m_messages;
    // Shared with every window's environment, so the test can fill the queues after the window is
    // open.
    std::shared_ptr<ScriptedPickers> m_pickers;
    std::unique_ptr<app::Session> m_session;
    std::vector<ProfileSettings> m_saved;
    // Both are filled by the callbacks that open() passes to each window.
    int m_closed = 0;

    // Valid only between setUpSession and tearDownSession, while m_dir exists.
    std::filesystem::path root() const { return m_dir->path().toStdString(); }
    std::filesystem::path program() const { return root() / "program"; }
    std::filesystem::path data() const { return root() / "data"; }
    std::filesystem::path desktop() const { return root() / "Plocha"; }
    std::filesystem::path executable() const { return program() / "tarak"; }
    std::filesystem::path iniFile() const { return data() / "Petr" / "tarak.ini"; }
    // A reference into the live session state; assigning to it changes what the next window reads.
    ProfileSettings& settings() { return m_session->state().settings; }

    TwndNastaveni* open()
    {
        // The executable and desktop paths drive the shortcut box; the two lambdas record each
        // save and each close.
        SettingsDialogEnvironment env{executable(), desktop(), m_pickers,
            [this](const ProfileSettings& s) { m_saved.push_back(s); }, [this] { ++m_closed; }};
        // The window has no parent; it is deleted on close or else in tearDownSession.
        auto* dialog = new TwndNastaveni(*m_session, m_messages, std::move(env), nullptr);
        dialog->show();
        return dialog;
    }

    template <typename T>
    static T* find(QWidget* dialog, const char* name)
    {
        // findChild searches the whole widget tree, and a missing name logs a warning and gives
        // null.
        auto* w = dialog->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qWarning("no %s", name);
        return w;
    }
    static QCheckBox* check(QWidget* d, const char* name) { return find<QCheckBox>(d, name); }
    static QLineEdit* edit(QWidget* d, const char* name) { return find<QLineEdit>(d, name); }
    static QComboBox* combo(QWidget* d, const char* name) { return find<QComboBox>(d, name); }
    static void click(QWidget* d, const char* name) { QTest::mouseClick(find<QPushButton>(d, name), Qt::LeftButton); }
    static void showTab(QWidget* d, int index) { find<QTabWidget>(d, "PageControl1")->setCurrentIndex(index); }
    static QColor swatch(QWidget* d, const char* name)
    {
        // The swatch's colour is its palette's Window role.
        return find<QLabel>(d, name)->palette().color(QPalette::Window);
    }

    /// Clicks "Uložit" and waits for the window to go when it closes.
    void save(QPointer<TwndNastaveni>& dialog)
    {
        click(dialog, "btnUloz");
        // Polls with the event loop running, because the close deletes the window later.
        QTRY_VERIFY(!dialog);
    }

    /// The check boxes of "Funkce" with their settings.
    static std::vector<std::pair<const char*, bool ProfileSettings::*>> switches()
    {
        // The shortcut box is left out, because it follows the desktop shortcut rather than a
        // setting.
        return {{"checkPsaniVtipu", &ProfileSettings::PsaniVtipuPriStartu},
            {"checkInfo", &ProfileSettings::InfoODelceRozhovoru}, {"checkProbouzet", &ProfileSettings::ZapnoutProbouzeni},
            {"checkSetric", &ProfileSettings::DeaktivaceSetrice}, {"checkZvukAno", &ProfileSettings::Pipnuti},
            {"checkPrehrat", &ProfileSettings::PrehratPoSpusteni},
            {"checkNezobrazujText", &ProfileSettings::NezobrazujText}, {"checkStylXP", &ProfileSettings::StylXP},
            {"checkAuticko", &ProfileSettings::Auticko}, {"checkPouzivatZvuky", &ProfileSettings::PouzivatZvuky}};
    }

    /// Settings unlike the defaults in every field the window shows.
    static ProfileSettings unusual()
    {
        ProfileSettings s;
        s.PohlaviUzivatele = "zena";
        s.Pipnuti = false;
        s.PsaniVtipuPriStartu = false;
        s.InfoODelceRozhovoru = false;
        s.ZapnoutProbouzeni = false;
        s.PocetSekundDoProbouzeni = 45;
        s.DeaktivaceSetrice = true;
        s.PrehratPoSpusteni = true;
        s.PrehratSoubor = cp("/hudba/píseň.mp3");
        s.BarvaBoxu = plainColour(1, 2, 3);
        s.BarvaTextuPocitace = plainColour(10, 20, 30);
        s.BarvaTextuUzivatele = plainColour(40, 50, 60);
        s.BarvaTextuOstatni = plainColour(70, 80, 90);
        s.BarvaZaznamu = plainColour(100, 110, 120);
        s.NezobrazujText = true;
        s.StylXP = false;
        s.JmenoUzivatele = cp("Jiřina");
        s.JmenoUzivatele5 = cp("Jiřino");
        s.DenNarozeni = 29;
        s.MesicNarozeni = 2;
        // 29 February 1984 is a leap-day date, and it is the one the standard-values test expects
        // to survive.
        s.RokNarozeni = 1984;
        s.Auticko = true;
        s.PouzivatZvuky = false;
        return s;
    }

    /// For init(): the folders, the session and a signed-in profile.
    void setUpSession()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        std::filesystem::create_directories(program());
        writeBytes(program() / "slovnik.trx", engine::writeDictionaryBytes("h", {"ahoj=cau", "#o.ahoj", "Nazdar!"}));
        QVERIFY(app::writeChecksumFile(program() / "tarak.crc",
            {"1", "0", std::to_string(app::FileCrc32(program() / "slovnik.trx")), "0", "0", "0", "0"}));
        writeBytes(program() / "vtipy.txt", "#1\r\nVtip.\r\n");
        // An empty file is enough to serve as the shortcut's target.
        writeBytes(executable(), "");

        m_session = std::make_unique<app::Session>(
            app::Session::Paths{program(), data()}, m_clock, m_random, m_host, m_actions);
        // prepare() must run before the login flow; each login step's check that no refusal is
        // returned stops the test early on failure.
        m_session->prepare();
        app::LoginFlow login(*m_session);
        QVERIFY(!login.load().has_value());
        QVERIFY(!login.createProfile("Petr", "heslo").refusal.has_value());
        QVERIFY(!login.signIn(login.find("Petr"), "heslo").has_value());
        QVERIFY(m_session->inSession());

        m_pickers = std::make_shared<ScriptedPickers>();
        // Messages from signing in are cleared, so the tests see only those from the window.
        m_messages.shown.clear();
        m_saved.clear();
        m_closed = 0;
    }

    /// For cleanup(): windows left open, the session, the folders.
    void tearDownSession()
    {
        // The flag is read before the windows are deleted, and the check runs last so cleanup
        // still completes.
        const bool unexpectedPick = m_pickers && m_pickers->unexpected;
        for (auto* w : QApplication::topLevelWidgets())
            delete qobject_cast<TwndNastaveni*>(w);
        // The session goes before the temporary folder it works in.
        m_session.reset();
        m_dir.reset();
        QVERIFY2(!unexpectedPick, "a picker was opened without a scripted answer");
    }
};
