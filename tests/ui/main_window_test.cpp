// The real main window and sign-in dialogs, driven as a user would, on the
// offscreen platform.

#include "ui_test_support.h"

#include "app/integrity.h"
#include "app/main_window.h"
#include "app/transcript_view.h"
#include "engine/dictionary_file.h"
#include "platform/single_instance.h"
#include "launchers/about_dialog.h"
#include "profiles/login_dialogs.h"
#include "profiles/settings_dialog.h"
#include "records/mail_dialog.h"
#include "records/record_viewer.h"
#include "update/update_window.h"
#include "widgets/music_strip.h"
#include "widgets/tri_led.h"
#include "records/conversation_record.h"
#include "text/cp1250.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <fstream>

using namespace tarak;
using namespace tarak::ui;
using tarak::test::RecordingPresenter;

namespace {

// Runs the real main window and drives it by keys and clicks: its login, new-profile and password
// dialogs, and the auxiliary windows opened from it. Before each test, init builds a fresh program
// folder with a small dictionary, its checksum file and a jokes file; cleanup deletes the window
// and both folders. The window gets a fixed clock, a recording presenter and a scripted mail
// sender, so a test reads every message shown and answers each mail itself. Helpers chain the
// usual path: create a profile, sign in, type sentences and read the transcript. Two tests start
// the built program as processes or claim a single-instance name.
void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}


/// Takes mails without a mail program; the test answers each in its time.
class ScriptedMail final : public platform::MailSender {
public:
    // Keeps the mail and its completion callback. Nothing is answered until answer is called, so a
    // test can check the state while the mail program is still busy.
    void send(const platform::Mail& mail, Done done) override
    {
        sent.push_back(mail);
        pending.push_back(std::move(done));
    }
    /// The mail program's answer to the oldest mail still waiting.
    void answer(const platform::MailOutcome& outcome)
    {
        // With nothing waiting, QVERIFY fails the test and returns from answer before pop_front
        // could touch an empty deque.
        QVERIFY(!pending.empty());
        const Done done = std::move(pending.front());
        pending.pop_front();
        done(outcome);
    }
    // A success with no error text and no details.
    static platform::MailOutcome delivered() { return {true, {}, {}}; }

    std::vector<platform::Mail> sent;
    std::deque<Done> pending;
};

// Only the name, mail and birth date are set. The mail is the recipient the help-the-author tests
// expect, and a test may clear it before startWindow.
maker::Details testMaker()
{
    maker::Details d;
    d.name = "Jana Nováková";
    d.mail = "autor@example.cz";
    d.birthDate = maker::Date{1980, 5, 17};
    return d;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Shared by every test of the class. Its program and data subfolders are created by init and
    // the window, and cleanup removes them.
    QTemporaryDir m_dir;
    // Fixed at 24 January 2004, 08:05:09, so the date line reads "24. ledna 2004" and every
    // conversation lasts 0 seconds.
    FixedClock m_clock{QDateTime(QDate(2004, 1, 24), QTime(8, 5, 9))};
    RecordingPresenter m_messages;
    ScriptedMail m_mail;
    maker::Details m_maker = testMaker();
    std::unique_ptr<TwndHlavni> m_window;
    // Set by the quit handler instead of ending the application, so a test can check that the
    // program would end.
    bool m_quit = false;

    std::filesystem::path program() const { return std::filesystem::path(m_dir.path().toStdString()) / "program"; }
    std::filesystem::path data() const { return std::filesystem::path(m_dir.path().toStdString()) / "data"; }

    // FormCreate must succeed before the window is shown. The tests then expect the login dialog
    // to be open.
    void startWindow()
    {
        MainWindowSetup setup;
        setup.paths = {program(), data()};
        setup.clock = &m_clock;
        setup.messages = &m_messages;
        setup.mail = &m_mail;
        setup.maker = m_maker;
        m_window = std::make_unique<TwndHlavni>(setup);
        m_window->setQuitHandler([this] { m_quit = true; });
        QVERIFY(m_window->FormCreate({}, 1));
        m_window->show();
    }

    // Null once a sign-in has closed the dialog, which the QTRY_VERIFY waits rely on.
    TwndPrihlaseni* login() const { return m_window->loginDialog(); }

    // Looks a child up by object name.
    template <typename T>
    T* find(QObject* parent, const char* name)
    {
        return parent->findChild<T*>(QString::fromLatin1(name));
    }

    // Picks the first listed user, presses sign-in and answers the password prompt with Return. It
    // fails the test if no dialog or prompt appears.
    void signIn(const QString& password)
    {
        auto* dialog = login();
        QVERIFY(dialog);
        dialog->list()->setCurrentRow(0);
        QTest::mouseClick(find<QPushButton>(dialog, "btnPrihlasit"), Qt::LeftButton);
        auto* prompt = find<TwndHeslo>(dialog, "TwndHeslo");
        QVERIFY(prompt);
        prompt->password()->setText(password);
        QTest::keyClick(prompt->password(), Qt::Key_Return);
    }

    // While the new-profile dialog is open, the login dialog must stay disabled.
    void createProfile(const QString& name, const QString& password)
    {
        QTest::mouseClick(find<QPushButton>(login(), "btnNovy"), Qt::LeftButton);
        auto* dialog = find<TwndNovyProfil>(login(), "TwndNovyProfil");
        QVERIFY(dialog);
        QVERIFY(!login()->isEnabled());
        dialog->name()->setText(name);
        dialog->password()->setText(password);
        QTest::mouseClick(find<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
    }

    /// Shortcuts act in the active window only.
    void activate()
    {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    // Each stored line is converted to UTF-8 so it can be compared with Qt strings.
    QStringList transcript() const
    {
        QStringList lines;
        for (const auto& l : m_window->session().transcript().lines())
            lines << QString::fromStdString(text::toUtf8(l));
        return lines;
    }

    // Selecting all first makes the typed sentence replace whatever the line held, and Return
    // sends it.
    void type(const QString& sentence)
    {
        auto* input = find<QLineEdit>(m_window.get(), "editVety");
        input->setFocus();
        input->selectAll();
        QTest::keyClicks(input, sentence);
        QTest::keyClick(input, Qt::Key_Return);
    }

    /// A signed-in new user who has said "Ahoj", the window active.
    void signInAndTalk()
    {
        startWindow();
        createProfile(QStringLiteral("Petr"), QStringLiteral("heslo"));
        signIn(QStringLiteral("heslo"));
        QTRY_VERIFY(!m_window->loginDialog());
        type(QStringLiteral("Ahoj"));
        activate();
    }

    /// How many pixels of a transcript line are painted in `colour`.
    int pixelsOfColour(int line, const QColor& colour)
    {
        // Scrolling to the end first makes lineRect match what the grabbed viewport shows. As in
        // the other pixel counts, only exact colour matches count.
        auto* view = m_window->transcriptView();
        view->scrollToEnd();
        const QImage image = view->viewport()->grab().toImage();
        const QRect r = view->lineRect(line).intersected(image.rect());
        int count = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.pixelColor(x, y) == colour)
                    ++count;
        return count;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        std::filesystem::create_directories(program());
        // The conversation tests expect these entries to answer "Ahoj" with "Nazdar!" and "konec"
        // with "Tak ahoj!".
        writeBytes(program() / "slovnik.trx",
            engine::writeDictionaryBytes("h", {"ahoj=cau", "#o.ahoj", "Nazdar!", "#o.\"konec\"", "Tak ahoj!"}));
        // Written after the dictionary, since one of its fields is the CRC32 computed from the
        // dictionary file on disk.
        QVERIFY(app::writeChecksumFile(program() / "tarak.crc",
            {"1", "0", std::to_string(app::FileCrc32(program() / "slovnik.trx")), "0", "0", "0", "0"}));
        writeBytes(program() / "vtipy.txt", "#1\r\nVtip.\r\n");
        m_messages.shown.clear();
        m_quit = false;
        m_maker = testMaker();
        m_mail.sent.clear();
        // Callbacks of mails a previous test left unanswered are dropped.
        m_mail.pending.clear();
    }

    void cleanup()
    {
        m_window.reset();
        std::filesystem::remove_all(program());
        std::filesystem::remove_all(data());
    }

    void aNewUserSignsInAndTalks()
    {
        startWindow();
        QVERIFY(!m_window->isEnabled());
        QCOMPARE(login()->list()->count(), 0);
        // With no users listed, pressing sign-in only shows this warning.
        QTest::mouseClick(find<QPushButton>(login(), "btnPrihlasit"), Qt::LeftButton);
        QCOMPARE(m_messages.last(), QStringLiteral("Tarak: Musíte nejdřív vybrat nějakého uživatele !!"));

        createProfile(QStringLiteral("Petr"), QStringLiteral("heslo"));
        QTRY_VERIFY(login()->isEnabled());
        QCOMPARE(login()->list()->count(), 1);
        QCOMPARE(login()->list()->currentRow(), 0);

        signIn(QStringLiteral("heslo"));
        QTRY_VERIFY(!m_window->loginDialog());
        QVERIFY(m_window->isEnabled());
        QVERIFY(transcript().contains(QStringLiteral("Vítám tě, nový uživateli !!!")));

        type(QStringLiteral("Ahoj"));
        QCOMPARE(transcript().mid(transcript().size() - 2), (QStringList{"Ahoj", "Nazdar!"}));
        // A second "Ahoj" is still recorded, but its answer differs from the first "Nazdar!".
        type(QStringLiteral("Ahoj"));
        QCOMPARE(transcript().at(transcript().size() - 2), QStringLiteral("Ahoj"));
        QVERIFY(transcript().last() != QStringLiteral("Nazdar!"));

        auto* input = find<QLineEdit>(m_window.get(), "editVety");
        QVERIFY(input->text().isEmpty());
        activate();
        // F3 brings the last sent sentence back into the now empty input line.
        QTest::keyClick(m_window.get(), Qt::Key_F3);
        QCOMPARE(input->text(), QStringLiteral("Ahoj"));

        // Typing while the transcript has the focus goes to the input line.
        auto* view = m_window->transcriptView();
        view->setFocus();
        QTest::keyClick(view, 'x');
        QCOMPARE(input->text(), QStringLiteral("Ahojx"));
        QTRY_VERIFY(input->hasFocus());
        // A character with no key code arrives only as text and must still reach the input line.
        QTest::sendKeyEvent(QTest::Click, view, Qt::Key_unknown, QStringLiteral("ř"), Qt::NoModifier);
        QCOMPARE(input->text(), QStringLiteral("Ahojxř"));

        // "konec" ends the conversation. The record saved in the user's folder, read with the
        // password, ends with a summary counting three sentences: "Ahoj", "Ahoj" and "konec". The
        // fixed clock gives 00:00:00.
        type(QStringLiteral("konec"));
        QTRY_VERIFY(m_quit);
        records::ConversationRecord record;
        QVERIFY(records::loadRecord(data() / "Petr", "heslo", record).ok);
        QCOMPARE(QString::fromStdString(text::toUtf8(record.lines().back())),
            QStringLiteral("Doba rozhovoru: 00:00:00   Napsaných vět: 3"));
        QCOMPARE(m_messages.last(), QStringLiteral("Tarak: Rozhovor trval 0 sekund.\nNapsal jsi 3 věty."));
    }

    void linesArePaintedInTheColoursOfTheirKind()
    {
        signInAndTalk();
        // Indices of the greeting, the user's sentence and the reply; after signInAndTalk the last
        // two are the newest lines.
        const int greeting = int(transcript().indexOf(QStringLiteral("Vítám tě, nový uživateli !!!")));
        const int user = int(transcript().size()) - 2;
        const int reply = int(transcript().size()) - 1;
        const QColor other(255, 0, 128), userColour(0, 128, 0), computer(0, 0, 128);
        QVERIFY(pixelsOfColour(greeting, other) > 20);
        QCOMPARE(pixelsOfColour(greeting, computer), 0);
        QVERIFY(pixelsOfColour(user, userColour) > 10);
        QVERIFY(pixelsOfColour(reply, computer) > 10);

        // TARAK_TEST_SCREENSHOT=file.png keeps a picture of the session for a look.
        if (const QString shot = qEnvironmentVariable("TARAK_TEST_SCREENSHOT"); !shot.isEmpty())
            m_window->grab().save(shot);

        // A changed setting shows at the next paint.
        m_window->session().state().settings.BarvaTextuUzivatele = profiles::plainColour(200, 100, 0);
        // The setting is changed straight in the session's state. The grab inside pixelsOfColour
        // repaints, so no other step is needed.
        QVERIFY(pixelsOfColour(reply, QColor(200, 100, 0)) > 10);
    }

    void aWrongPasswordIsRefusedAndTheDialogStays()
    {
        startWindow();
        createProfile(QStringLiteral("Petr"), QStringLiteral("heslo"));
        signIn(QStringLiteral("spatne"));
        // A wrong password brings a warning, keeps the login dialog and the disabled window, and
        // leaves the prompt gone or hidden.
        QCOMPARE(m_messages.shown.back().kind, app::MessageKind::Warning);
        QCOMPARE(m_messages.last(), QStringLiteral("Heslo: Špatné heslo !!!"));
        QVERIFY(login());
        QVERIFY(!m_window->isEnabled());
        QVERIFY(!find<TwndHeslo>(login(), "TwndHeslo") || !find<TwndHeslo>(login(), "TwndHeslo")->isVisible());
    }

    void newProfileChecksShowTheirMessages()
    {
        startWindow();
        // A name containing '.' is refused with this message. The name field is emptied, and the
        // dialog stays open over a disabled login dialog.
        createProfile(QStringLiteral("P.J"), QStringLiteral("x"));
        QCOMPARE(m_messages.last(), QStringLiteral("Chyba ve jméně uživatele: Jméno uživatele nesmí obsahovat znaky .?* !!!"));
        auto* dialog = find<TwndNovyProfil>(login(), "TwndNovyProfil");
        QVERIFY(dialog);
        QVERIFY(dialog->name()->text().isEmpty());
        QVERIFY(!login()->isEnabled());
        dialog->close();
        QVERIFY(login()->isEnabled());
    }

    void closingTheLoginDialogUnsignedEndsTheProgram()
    {
        startWindow();
        // Closing without a sign-in runs the quit handler.
        login()->close();
        QVERIFY(m_quit);
    }

    void switchOfUserReopensTheLoginDialog()
    {
        signInAndTalk();
        // F6 reopens the login dialog, disables the window and clears the transcript. The same
        // user signing in again gets a different greeting.
        QTest::keyClick(m_window.get(), Qt::Key_F6);
        QVERIFY(login());
        QVERIFY(!m_window->isEnabled());
        QVERIFY(transcript().isEmpty());
        signIn(QStringLiteral("heslo"));
        QTRY_VERIFY(!m_window->loginDialog());
        QVERIFY(transcript().contains(QStringLiteral("Ani jsem si nestačil oddychnout a už se zase vidíme !")));
    }

    void auxiliaryWindowsPauseTheIdleCountWhileOpen_data()
    {
        // Each row gives the key and the object name of the window it opens.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("window");
        QTest::newRow("F2 record viewer") << int(Qt::Key_F2) << QStringLiteral("TwndZaznam");
        QTest::newRow("F4 settings") << int(Qt::Key_F4) << QStringLiteral("TwndNastaveni");
        QTest::newRow("F7 about box") << int(Qt::Key_F7) << QStringLiteral("TwndOProgramu");
        QTest::newRow("F9 help the author") << int(Qt::Key_F9) << QStringLiteral("TwndOdeslaniZapisu");
        QTest::newRow("F10 update") << int(Qt::Key_F10) << QStringLiteral("TwndUpdate");
    }

    void auxiliaryWindowsPauseTheIdleCountWhileOpen()
    {
        QFETCH(int, key);
        QFETCH(QString, window);
        signInAndTalk();
        auto& conversation = m_window->session().conversation();
        // EngineBusy is false during a conversation, set while an auxiliary window is open and
        // cleared when it closes.
        QVERIFY(!conversation.state().EngineBusy);
        QTest::keyClick(m_window.get(), Qt::Key(key));
        auto* dialog = m_window->findChild<QDialog*>(window);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(conversation.state().EngineBusy);
        dialog->close();
        QVERIFY(!conversation.state().EngineBusy);
    }

    void theRecordViewerShowsTheRecordOrTellsItIsMissing()
    {
        signInAndTalk();
        QTest::keyClick(m_window.get(), Qt::Key_F2);
        auto* viewer = m_window->findChild<TwndZaznam*>(QStringLiteral("TwndZaznam"));
        QVERIFY(viewer);
        QVERIFY(viewer->text()->toPlainText().contains(QStringLiteral("C: Ahoj")));
        viewer->close();
        auto& conversation = m_window->session().conversation();

        // Without the record file, F2 reports an error and opens nothing, so EngineBusy stays
        // false.
        std::filesystem::remove(data() / "Petr" / "zapisy.txt");
        activate();
        QTest::keyClick(m_window.get(), Qt::Key_F2);
        QCOMPARE(m_messages.last(),
            QStringLiteral("Chyba: Soubor se záznamem rozhovorů nelze otevřít. Pravděpodobně neexistuje !!"));
        QVERIFY(!conversation.state().EngineBusy);
    }

    // The user's dictionary goes with the text for the author; a link planted
    // in its place is not followed to some other file.
    void theTextForTheAuthorTakesTheUserDictionaryButNoLinkInItsPlace()
    {
        signInAndTalk();
        const auto folder = data() / "Petr";
        // Writes a small dictionary file holding the given line, so a test can tell whose content
        // reached the text.
        const auto write = [](const std::filesystem::path& path, const std::string& line) {
            std::ofstream(path, std::ios::binary) << tarak::engine::writeDictionaryBytes("slovnik", {"#o.x", line});
        };
        write(folder / "slovnik.uzv", "VLASTNI-ODPOVED");
        QVERIFY(QString::fromStdString(composeTextForAuthor(m_window->session(), "system")).contains("VLASTNI-ODPOVED"));

        write(m_dir.filePath("cizi.trx").toStdString(), "CIZI-SOUBOR");
        std::filesystem::remove(folder / "slovnik.uzv");
        // The user dictionary is replaced by a symbolic link to a file outside the user's folder,
        // whose content must not reach the text.
        std::filesystem::create_symlink(m_dir.filePath("cizi.trx").toStdString(), folder / "slovnik.uzv");
        QVERIFY(!QString::fromStdString(composeTextForAuthor(m_window->session(), "system")).contains("CIZI-SOUBOR"));
    }

    void theRecordIsMailedToTheAuthorAndArchived()
    {
        signInAndTalk();
        auto& conversation = m_window->session().conversation();

        // Activates the main window, presses F9 and returns the help-the-author window, or null.
        auto open = [this] {
            activate();
            QTest::keyClick(m_window.get(), Qt::Key_F9);
            return m_window->findChild<TwndOdeslaniZapisu*>(QStringLiteral("TwndOdeslaniZapisu"));
        };
        auto* window = open();
        QVERIFY(window);
        QVERIFY(conversation.state().EngineBusy);

        // Button2 copies the composed text to the clipboard. It has CRLF line ends, opens with two
        // spaces and a blank line before the banner, and each transcript line ends with a space.
        window->Button2Click();
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.startsWith(QStringLiteral("  \r\n* Program Tarak spuštěn dne")));
        QVERIFY(copied.contains(QStringLiteral("C: Ahoj \r\nP: Nazdar! \r\n")));
        QVERIFY(copied.contains(QStringLiteral("\r\n\r\n\r\nVerze Windows: ")));
        QCOMPARE(m_messages.last(), QStringLiteral("Tarak: E-mail byl zkopírován do schránky."));

        // The first click hands the mail over and waits. The window stays visible and nothing is
        // archived yet.
        window->Button1Click();
        QVERIFY2(window->sending() && window->isVisible(), "the window waits for the mail program, usable");
        QVERIFY(!std::filesystem::exists(data() / "Petr" / "zapisy_stare1.txt"));
        // A click while waiting sends nothing more, so only one mail reaches the sender.
        window->Button1Click();
        QCOMPARE(m_mail.sent.size(), std::size_t(1));
        // A refusal gives an error with its reason and passes the details on. Nothing is archived,
        // and the window stays open and can send again.
        m_mail.answer({false, "Poštovní program e-mail nepřevzal.", "Návratový kód: 4\ngio: failed"});
        QCOMPARE(m_messages.shown.back().kind, app::MessageKind::Error);
        QCOMPARE(m_messages.last(),
            QStringLiteral("Chyba: E-mail se nepodařilo předat poštovnímu programu.\nPoštovní program e-mail nepřevzal."));
        QCOMPARE(m_messages.shown.back().details, QStringLiteral("Návratový kód: 4\ngio: failed"));
        QVERIFY(!std::filesystem::exists(data() / "Petr" / "zapisy_stare1.txt"));
        QVERIFY(window->isVisible());
        QVERIFY(!window->sending());

        // A delivered mail has this subject, a body equal to the copied text and a mailto
        // recipient. The record is archived as zapisy_stare1.txt, zapisy.txt is emptied and
        // EngineBusy is cleared.
        window->Button1Click();
        m_mail.answer(ScriptedMail::delivered());
        QCOMPARE(m_mail.sent.back().subject, std::string("Pomoc autorovi"));
        QCOMPARE(QString::fromStdString(m_mail.sent.back().body), copied);
        QCOMPARE(m_mail.sent.back().to, std::string("mailto:autor@example.cz"));
        QCOMPARE(m_messages.shown.back().kind, app::MessageKind::Information);
        QCOMPARE(m_messages.last(), QStringLiteral("Zpráva odeslána: Velmi děkuji, že jste mi poslal Vaše zápisy z rozhovoru !"));
        QVERIFY(std::filesystem::exists(data() / "Petr" / "zapisy_stare1.txt"));
        QCOMPARE(std::filesystem::file_size(data() / "Petr" / "zapisy.txt"), std::uintmax_t(0));
        QVERIFY(!conversation.state().EngineBusy);

        // The next archive takes the next number, zapisy_stare2.txt. Its mail still carries the
        // first "Ahoj" held in memory, even though the file was emptied.
        type(QStringLiteral("Ahoj znovu"));
        QVERIFY(std::filesystem::file_size(data() / "Petr" / "zapisy.txt") > 0);
        window = open();
        window->Button1Click();
        m_mail.answer(ScriptedMail::delivered());
        QVERIFY(std::filesystem::exists(data() / "Petr" / "zapisy_stare2.txt"));
        QVERIFY2(QString::fromStdString(m_mail.sent.back().body).contains(QStringLiteral("C: Ahoj \r\n")),
            "the second mail carries every line held in memory");
    }

    // The mail program may answer after the window was closed: the record
    // is archived then all the same, but never that of another sign-in.
    void anAnswerAfterTheWindowClosedStillCounts()
    {
        signInAndTalk();
        QTest::keyClick(m_window.get(), Qt::Key_F9);
        auto* window = m_window->findChild<TwndOdeslaniZapisu*>(QStringLiteral("TwndOdeslaniZapisu"));
        window->Button1Click();
        // Closed while the mail is pending, and QTRY_VERIFY waits for the window's deletion before
        // the answer comes.
        window->close();
        QTRY_VERIFY(!m_window->findChild<TwndOdeslaniZapisu*>(QStringLiteral("TwndOdeslaniZapisu")));
        m_mail.answer(ScriptedMail::delivered());
        QVERIFY(std::filesystem::exists(data() / "Petr" / "zapisy_stare1.txt"));
        QCOMPARE(m_messages.last(), QStringLiteral("Zpráva odeslána: Velmi děkuji, že jste mi poslal Vaše zápisy z rozhovoru !"));

        activate();
        QTest::keyClick(m_window.get(), Qt::Key_F9);
        m_window->findChild<TwndOdeslaniZapisu*>(QStringLiteral("TwndOdeslaniZapisu"))->Button1Click();
        // The switch of user ends the session the mail was sent in, so its answer must archive
        // nothing.
        m_window->PrihlaseniClick();
        QVERIFY(login());
        m_mail.answer(ScriptedMail::delivered());
        QVERIFY2(!std::filesystem::exists(data() / "Petr" / "zapisy_stare2.txt"), "the session it was for has ended");
    }

    // Without an author's address in the build nothing goes out; the text
    // still reaches the clipboard, and the instructions say what is missing.
    void withoutAnAuthorsAddressNothingIsMailed()
    {
        // Cleared before startWindow copies the maker details into the setup.
        m_maker.mail.clear();
        signInAndTalk();
        QTest::keyClick(m_window.get(), Qt::Key_F9);
        auto* window = m_window->findChild<TwndOdeslaniZapisu*>(QStringLiteral("TwndOdeslaniZapisu"));
        QVERIFY(window);
        const QString instructions = window->findChild<QLabel*>(QStringLiteral("Memo3"))->text();
        QVERIFY(instructions.contains(
            QStringLiteral("- jako příjemce vyplňte adresu autora (v této sestavě programu není nastavena)\n")));
        window->Button1Click();
        QVERIFY(m_mail.sent.empty());
        QCOMPARE(m_messages.shown.back().kind, app::MessageKind::Warning);
        QVERIFY(m_messages.last().startsWith(
            QStringLiteral("Upozornění: V této sestavě programu není nastavena e-mailová adresa autora")));
        QVERIFY(!std::filesystem::exists(data() / "Petr" / "zapisy_stare1.txt"));
        window->Button2Click();
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("C: Ahoj \r\n")));
    }

    void theExplanationNamesTheProgramAndTheAuthorsAddress()
    {
        signInAndTalk();
        QTest::keyClick(m_window.get(), Qt::Key_F9);
        auto* window = m_window->findChild<TwndOdeslaniZapisu*>(QStringLiteral("TwndOdeslaniZapisu"));
        const QStringList explanation =
            window->findChild<QLabel*>(QStringLiteral("Memo1"))->text().split(QLatin1Char('\n'));
        // The explanation has six lines, and the second to the fifth are checked word for word.
        QCOMPARE(explanation.size(), 6);
        QCOMPARE(explanation[1], QStringLiteral("s Tarakem, klikněte prosím na tlačítko Odeslat e-mail. Váš zápis"));
        QCOMPARE(explanation[2], QStringLiteral("z rozhovoru s Tarakem a uživatelský slovník se odešle na e-mail autora."));
        QCOMPARE(explanation[3], QStringLiteral("Tento krok slouží pro zlepšování inteligence Taraka a hodně autorovi "));
        QCOMPARE(explanation[4],
            QStringLiteral("pomůžete. Když si povídáte s Tarakem hodně, tento e-mail můžete odesílat"));
        const QStringList instructions =
            window->findChild<QLabel*>(QStringLiteral("Memo3"))->text().split(QLatin1Char('\n'));
        // value(5) returns an empty string when the text has fewer lines, so a short text fails
        // the comparison instead of crashing.
        QCOMPARE(instructions.value(5), QStringLiteral("- jako příjemce vyplňte autor@example.cz"));
    }

    void popupMenuHoldsEveryCommandInOrder()
    {
        startWindow();
        QStringList captions;
        for (QAction* a : m_window->popupMenu()->actions())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(captions, (QStringList{"&Záznam rozhovorů...", "&Nastavení...", "&Pluginy", "-", "&Editor slovníku...",
                               "P&omoc autorovi...", "&Aktualizace slovníku...", "-", "Nápo&věda...", "O p&rogramu...",
                               "-", "Při&hlásit se jako jiný uživatel", "&Konec"}));
        auto* plugins = m_window->popupMenu()->findChild<QMenu*>(QStringLiteral("Pluginy"));
        QVERIFY(plugins);
        // Without a pluginy folder the submenu is hidden, though its four actions still exist.
        QVERIFY2(!plugins->menuAction()->isVisible(), "no pluginy folder");
        QStringList pluginCaptions;
        for (QAction* a : plugins->actions())
            pluginCaptions << a->text();
        QCOMPARE(pluginCaptions, (QStringList{"&Kartot...", "&Hlášení chyb...", "&Světové časy...",
                                     "&Výpočet doby stahování..."}));
    }

    void pluginsShowWithTheirFolderAndAMissingOneIsReported()
    {
        // With the folder present the submenu shows. No plugin program is placed there, so
        // triggering one reports it missing.
        std::filesystem::create_directories(program() / "pluginy");
        startWindow();
        auto* plugins = m_window->popupMenu()->findChild<QMenu*>(QStringLiteral("Pluginy"));
        QVERIFY(plugins->menuAction()->isVisible());
        plugins->findChild<QAction*>(QStringLiteral("Kartot"));
        for (QAction* a : plugins->actions())
            if (a->objectName() == QStringLiteral("Kartot"))
                a->trigger();
        QCOMPARE(m_messages.last(), QStringLiteral("Chyba: Plugin Kartot nebyl nalezen - pravděpodobně chybí !"));
    }

    // Escape, the frame or any other way of closing the login dialog without
    // a sign-in ends the program, at the start and after a switch of user.
    void closingTheLoginDialogWithEscapeEndsTheProgram_data()
    {
        QTest::addColumn<bool>("afterSwitch");
        QTest::newRow("at the start") << false;
        QTest::newRow("after a switch of user") << true;
    }

    void closingTheLoginDialogWithEscapeEndsTheProgram()
    {
        QFETCH(bool, afterSwitch);
        if (afterSwitch) {
            signInAndTalk();
            QTest::keyClick(m_window.get(), Qt::Key_F6);
        } else {
            startWindow();
        }
        QVERIFY(login());
        QVERIFY(!m_quit);
        // Escape in the list closes the login dialog and runs the quit handler.
        QTest::keyClick(login()->list(), Qt::Key_Escape);
        QVERIFY(m_quit);
    }

    // However "Nový uživatel" closes, the login dialog is usable again.
    void theLoginDialogComesBackHoweverTheNewProfileDialogCloses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << QStringLiteral("escape");
        QTest::newRow("frame") << QStringLiteral("close");
        QTest::newRow("OK") << QStringLiteral("ok");
    }

    void theLoginDialogComesBackHoweverTheNewProfileDialogCloses()
    {
        QFETCH(QString, how);
        startWindow();
        QTest::mouseClick(find<QPushButton>(login(), "btnNovy"), Qt::LeftButton);
        auto* dialog = find<TwndNovyProfil>(login(), "TwndNovyProfil");
        QVERIFY(dialog);
        QVERIFY(!login()->isEnabled());
        if (how == QStringLiteral("escape")) {
            QTest::keyClick(dialog->name(), Qt::Key_Escape);
        } else if (how == QStringLiteral("close")) {
            dialog->close();
        } else {
            dialog->name()->setText(QStringLiteral("Petr"));
            dialog->password()->setText(QStringLiteral("heslo"));
            QTest::keyClick(dialog->password(), Qt::Key_Return);
        }
        // Whichever way the dialog closed, it must be gone, the login dialog enabled and the
        // program still running.
        QTRY_VERIFY(!find<TwndNovyProfil>(login(), "TwndNovyProfil"));
        QVERIFY(login()->isEnabled());
        QVERIFY(!m_quit);
    }

    // One Enter, one prompt: whether the list or a button has the focus.
    void oneEnterInTheLoginDialogOpensOnePrompt()
    {
        startWindow();
        createProfile(QStringLiteral("Petr"), QStringLiteral("heslo"));
        QTRY_VERIFY(login()->isEnabled());
        login()->list()->setFocus();
        // The new profile is the selected item, so Enter in the list must open exactly one
        // password prompt.
        QVERIFY(login()->list()->currentItem()->isSelected());
        QTest::keyClick(login()->list(), Qt::Key_Return);
        // (The windows have no meta-objects of their own: they are told apart by name.)
        const auto prompts = login()->findChildren<QDialog*>(QStringLiteral("TwndHeslo"));
        QCOMPARE(prompts.size(), 1);
        // The cast rests only on the object name identifying the window.
        auto* prompt = static_cast<TwndHeslo*>(prompts.front());
        prompt->password()->setText(QStringLiteral("heslo"));
        QTest::keyClick(prompt->password(), Qt::Key_Return);
        QTRY_VERIFY(!m_window->loginDialog());
        QVERIFY(m_window->isEnabled());
    }

    // Red while nobody is signed in, green in a session, red again while
    // the login dialog waits after a switch of user.
    void theSideLightsShowWhetherASessionRuns()
    {
        startWindow();
        auto lights = [this] {
            return QList<TriLed::State>{find<TriLed>(m_window.get(), "DSTriLeds1")->state(),
                find<TriLed>(m_window.get(), "DSTriLeds2")->state()};
        };
        QCOMPARE(lights(), (QList<TriLed::State>{TriLed::State::Red, TriLed::State::Red}));
        createProfile(QStringLiteral("Petr"), QStringLiteral("heslo"));
        signIn(QStringLiteral("heslo"));
        QTRY_VERIFY(!m_window->loginDialog());
        QCOMPARE(lights(), (QList<TriLed::State>{TriLed::State::Green, TriLed::State::Green}));
        activate();
        QTest::keyClick(m_window.get(), Qt::Key_F6);
        QVERIFY(login());
        QCOMPARE(lights(), (QList<TriLed::State>{TriLed::State::Red, TriLed::State::Red}));
    }

    // The test runs under the C locale (see CMakeLists.txt): the date line
    // is Czech all the same.
    void theDateLineIsCzechUnderAnyLocale()
    {
        startWindow();
        QCOMPARE(find<QLabel>(m_window.get(), "lblDatum")->text(), QStringLiteral("24. ledna 2004"));
    }

    // The player's Open starts at the music file the settings name now, not
    // at the one they named at sign-in.
    void openingMusicStartsAtTheFileOfTheSettingsNow()
    {
        // Records each preset it receives and returns an empty name, as if the user cancelled.
        struct Chooser final : MusicFileChooser {
            QString choose(QWidget*, const QString& preset, const QStringList&) override
            {
                presets << preset;
                return {};
            }
            QStringList presets;
        } chooser;
        signInAndTalk();
        m_window->musicStrip()->setFileChooser(&chooser);
        QTest::keyClick(m_window.get(), Qt::Key_F4);
        auto* settings = m_window->findChild<TwndNastaveni*>(QStringLiteral("TwndNastaveni"));
        QVERIFY(settings);
        settings->findChild<QLineEdit*>(QStringLiteral("editHudba"))->setText(QStringLiteral("/hudba/nová píseň.mp3"));
        settings->btnUlozClick();
        m_window->musicStrip()->btnOtevritClick();
        QCOMPARE(chooser.presets, QStringList{QStringLiteral("/hudba/nová píseň.mp3")});
        // Removed before the local chooser goes out of scope, since the window lives on until
        // cleanup.
        m_window->musicStrip()->setFileChooser(nullptr);
    }

    // The newest line shows whole, descenders included, at every height of
    // the window.
    void theNewestLineIsNeverCutOff()
    {
        signInAndTalk();
        auto* view = m_window->transcriptView();
        // Sixty lines with descenders overflow the transcript, so it must scroll.
        for (int i = 0; i < 60; ++i)
            m_window->session().transcript().addLine(text::w1250("řádek s ypsilonem a čárkou, gjpq"),
                engine::LineKind::Other);
        const int lines = int(m_window->session().transcript().size());
        // Growing the height one pixel at a time through more than one line height covers every
        // leftover of the height over whole lines. For example, with 16-pixel lines the heights
        // run from 400 to 417.
        for (int extra = 0; extra < view->lineHeight() + 2; ++extra) {
            m_window->resize(686, 400 + extra);
            // A resize may take effect only after events are processed, so the height is retried.
            QTRY_COMPARE(m_window->height(), 400 + extra);
            view->scrollToEnd();
            const QRect last = view->lineRect(lines - 1);
            QVERIFY2(last.bottom() < view->viewport()->height(),
                qPrintable(QStringLiteral("window height %1: last line %2..%3, box %4")
                               .arg(400 + extra)
                               .arg(last.top())
                               .arg(last.bottom())
                               .arg(view->viewport()->height())));
        }
    }

    // The car drives inside the transcript, below the newest line: never
    // over the reply, nor outside the box; with "konec" the goodbye stays
    // readable while the summary is shown.
    void theCarNeverCoversTheNewestReply()
    {
        signInAndTalk();
        // Turns the car on for this session. The car itself is found by its object name, Panel1.
        m_window->session().state().settings.Auticko = true;
        auto* view = m_window->transcriptView();
        auto* car = m_window->findChild<QWidget*>(QStringLiteral("Panel1"));
        QVERIFY(car);
        // The car must be shown, lie within the viewport, overlap none of the last four lines and
        // start below the newest one.
        auto checkCar = [&](const char* when) {
            QVERIFY2(!car->isHidden(), when);  // still driving (the window may be closed by now)
            const QRect inBox(view->viewport()->mapFromGlobal(car->mapToGlobal(QPoint(0, 0))), car->size());
            QVERIFY2(view->viewport()->rect().contains(inBox), when);
            const int last = int(m_window->session().transcript().size()) - 1;
            for (int line = std::max(0, last - 3); line <= last; ++line)
                QVERIFY2(!view->lineRect(line).intersects(inBox),
                    qPrintable(QStringLiteral("%1: line %2 of %3 at %4..%5, car at %6..%7")
                                   .arg(QLatin1String(when))
                                   .arg(line)
                                   .arg(last)
                                   .arg(view->lineRect(line).top())
                                   .arg(view->lineRect(line).bottom())
                                   .arg(inBox.top())
                                   .arg(inBox.bottom())));
            QVERIFY2(view->lineRect(last).bottom() < inBox.top(), when);
        };
        type(QStringLiteral("Ahoj"));
        checkCar("a short transcript");
        // Twelve more exchanges fill more lines than are visible, which the next check confirms.
        for (int i = 0; i < 12; ++i)
            type(QStringLiteral("Ahoj %1").arg(i));
        QVERIFY(int(m_window->session().transcript().size()) > view->visibleLines());
        checkCar("a full transcript");
        // After "konec" the quit handler has run but the window still exists, so the car is
        // checked with the goodbye as the last line.
        type(QStringLiteral("konec"));
        QTRY_VERIFY(m_quit);
        QCOMPARE(transcript().last(), QStringLiteral("Tak ahoj!"));
        checkCar("after konec");
    }

    // The Office XP look follows the setting for the menu and the buttons;
    // at the start it is on, and the prompts opened then wear it.
    void theXpStyleReachesButtonsToo()
    {
        startWindow();
        QVERIFY(m_window->xpStyle());
        createProfile(QStringLiteral("Petr"), QStringLiteral("heslo"));
        QTest::mouseClick(find<QPushButton>(login(), "btnPrihlasit"), Qt::LeftButton);
        auto* prompt = find<TwndHeslo>(login(), "TwndHeslo");
        // With the XP look on at the start, the prompt gets a stylesheet while the login dialog
        // keeps none.
        QVERIFY(!prompt->styleSheet().isEmpty());
        QVERIFY2(login()->styleSheet().isEmpty(), "the login dialog itself keeps its look");
        prompt->password()->setText(QStringLiteral("heslo"));
        QTest::keyClick(prompt->password(), Qt::Key_Return);
        QTRY_VERIFY(!m_window->loginDialog());
        activate();

        auto* send = find<QPushButton>(m_window.get(), "DSButton1");
        // The send button is grabbed before the option is turned off, and the two images must
        // differ.
        const QImage withXp = send->grab().toImage();
        QTest::keyClick(m_window.get(), Qt::Key_F4);
        auto* settings = m_window->findChild<TwndNastaveni*>(QStringLiteral("TwndNastaveni"));
        settings->findChild<QCheckBox*>(QStringLiteral("checkStylXP"))->setChecked(false);
        settings->btnUlozClick();
        QVERIFY(!m_window->xpStyle());
        QVERIFY2(send->grab().toImage() != withXp, "the send button changes its look");
        QVERIFY(m_window->popupMenu()->styleSheet().isEmpty());

        activate();
        QTest::keyClick(m_window.get(), Qt::Key_F6);
        QTest::mouseClick(find<QPushButton>(login(), "btnPrihlasit"), Qt::LeftButton);
        // After the switch of user, a prompt opened with the option off is plain.
        QVERIFY2(find<TwndHeslo>(login(), "TwndHeslo")->styleSheet().isEmpty(), "off now, so the prompt is plain");
    }

    void aSecondProgramStartEndsAtOnceAndLeavesTheFirst()
    {
        // The lock file is looked for in this private runtime folder, so the check sees only this
        // run's instance.
        QTemporaryDir runtime;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(data().string()));
        // Both processes use the test's program and data folders.
        env.insert(QStringLiteral("TARAK_PROGRAM_DIR"), QString::fromStdString(program().string()));
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(QString::fromUtf8(TARAK_BINARY), {});
        QVERIFY(first.waitForStarted());
        // The first process gets up to ten seconds to create its lock.
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(runtime.path()).entryList({QStringLiteral("*.lock")}, QDir::Files).isEmpty(), 10000);
        QProcess second;
        second.setProcessEnvironment(env);
        // The second start must end normally with code 0 and print nothing, and the first must
        // keep running.
        second.start(QString::fromUtf8(TARAK_BINARY), {QStringLiteral("-createshortcut")});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(second.readAllStandardOutput().isEmpty());
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        first.waitForFinished();
    }

    void aSecondStartWakesTheFirst()
    {
        // The process id in the name keeps parallel runs from meeting.
        const QString name = QStringLiteral("TarakTest%1").arg(QCoreApplication::applicationPid());
        platform::SingleInstance first(name);
        QVERIFY(first.claim());
        bool woken = false;
        first.onActivationRequest([&woken] { woken = true; });
        platform::SingleInstance second(name);
        // The second claim fails and asks the first to activate. The request arrives through the
        // event loop, hence the retried check.
        QVERIFY(!second.claim());
        QTRY_VERIFY(woken);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
