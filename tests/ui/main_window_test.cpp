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
#include "records/conversation_record.h"
#include "text/cp1250.h"

#include <QAction>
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

#include <fstream>

using namespace tarak;
using namespace tarak::ui;
using tarak::test::RecordingPresenter;

namespace {

void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}


/// Takes mails without a mail program, or refuses them when told to.
class ScriptedMail final : public platform::MailSender {
public:
    std::optional<std::string> send(const platform::Mail& mail) override
    {
        sent.push_back(mail);
        return failure;
    }
    std::vector<platform::Mail> sent;
    std::optional<std::string> failure;
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    FixedClock m_clock{QDateTime(QDate(2004, 1, 24), QTime(8, 5, 9))};
    RecordingPresenter m_messages;
    ScriptedMail m_mail;
    std::unique_ptr<TwndHlavni> m_window;
    bool m_quit = false;

    std::filesystem::path program() const { return std::filesystem::path(m_dir.path().toStdString()) / "program"; }
    std::filesystem::path data() const { return std::filesystem::path(m_dir.path().toStdString()) / "data"; }

    void startWindow()
    {
        MainWindowSetup setup;
        setup.paths = {program(), data()};
        setup.clock = &m_clock;
        setup.messages = &m_messages;
        setup.mail = &m_mail;
        m_window = std::make_unique<TwndHlavni>(setup);
        m_window->setQuitHandler([this] { m_quit = true; });
        QVERIFY(m_window->FormCreate({}, 1));
        m_window->show();
    }

    TwndPrihlaseni* login() const { return m_window->loginDialog(); }

    template <typename T>
    T* find(QObject* parent, const char* name)
    {
        return parent->findChild<T*>(QString::fromLatin1(name));
    }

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

    QStringList transcript() const
    {
        QStringList lines;
        for (const auto& l : m_window->session().transcript().lines())
            lines << QString::fromStdString(text::toUtf8(l));
        return lines;
    }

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
        writeBytes(program() / "slovnik.trx",
            engine::writeDictionaryBytes("h", {"ahoj=cau", "#o.ahoj", "Nazdar!", "#o.\"konec\"", "Tak ahoj!"}));
        QVERIFY(app::writeChecksumFile(program() / "tarak.crc",
            {"1", "0", std::to_string(app::FileCrc32(program() / "slovnik.trx")), "0", "0", "0", "0"}));
        writeBytes(program() / "vtipy.txt", "#1\r\nVtip.\r\n");
        m_messages.shown.clear();
        m_quit = false;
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
        type(QStringLiteral("Ahoj"));
        QCOMPARE(transcript().at(transcript().size() - 2), QStringLiteral("Ahoj"));
        QVERIFY(transcript().last() != QStringLiteral("Nazdar!"));

        auto* input = find<QLineEdit>(m_window.get(), "editVety");
        QVERIFY(input->text().isEmpty());
        activate();
        QTest::keyClick(m_window.get(), Qt::Key_F3);
        QCOMPARE(input->text(), QStringLiteral("Ahoj"));

        // Typing while the transcript has the focus goes to the input line.
        auto* view = m_window->transcriptView();
        view->setFocus();
        QTest::keyClick(view, 'x');
        QCOMPARE(input->text(), QStringLiteral("Ahojx"));
        QTRY_VERIFY(input->hasFocus());
        QTest::sendKeyEvent(QTest::Click, view, Qt::Key_unknown, QStringLiteral("ř"), Qt::NoModifier);
        QCOMPARE(input->text(), QStringLiteral("Ahojxř"));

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
        QVERIFY(pixelsOfColour(reply, QColor(200, 100, 0)) > 10);
    }

    void aWrongPasswordIsRefusedAndTheDialogStays()
    {
        startWindow();
        createProfile(QStringLiteral("Petr"), QStringLiteral("heslo"));
        signIn(QStringLiteral("spatne"));
        QCOMPARE(m_messages.shown.back().kind, app::MessageKind::Warning);
        QCOMPARE(m_messages.last(), QStringLiteral("Heslo: Špatné heslo !!!"));
        QVERIFY(login());
        QVERIFY(!m_window->isEnabled());
        QVERIFY(!find<TwndHeslo>(login(), "TwndHeslo") || !find<TwndHeslo>(login(), "TwndHeslo")->isVisible());
    }

    void newProfileChecksShowTheirMessages()
    {
        startWindow();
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
        login()->close();
        QVERIFY(m_quit);
    }

    void switchOfUserReopensTheLoginDialog()
    {
        signInAndTalk();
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

        std::filesystem::remove(data() / "Petr" / "zapisy.txt");
        activate();
        QTest::keyClick(m_window.get(), Qt::Key_F2);
        QCOMPARE(m_messages.last(),
            QStringLiteral("Chyba: Soubor se záznamem rozhovorů nelze otevřít. Pravděpodobně neexistuje !!"));
        QVERIFY(!conversation.state().EngineBusy);
    }

    void theRecordIsMailedToTheAuthorAndArchived()
    {
        signInAndTalk();
        auto& conversation = m_window->session().conversation();

        auto open = [this] {
            activate();
            QTest::keyClick(m_window.get(), Qt::Key_F9);
            return m_window->findChild<TwndOdeslaniZapisu*>(QStringLiteral("TwndOdeslaniZapisu"));
        };
        auto* window = open();
        QVERIFY(window);
        QVERIFY(conversation.state().EngineBusy);

        window->Button2Click();
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.startsWith(QStringLiteral("  \r\n* Program Tarak spuštěn dne")));
        QVERIFY(copied.contains(QStringLiteral("C: Ahoj \r\nP: Nazdar! \r\n")));
        QVERIFY(copied.contains(QStringLiteral("\r\n\r\n\r\nVerze Windows: ")));
        QCOMPARE(m_messages.last(), QStringLiteral("Tarak: E-mail byl zkopírován do schránky."));

        m_mail.failure = "Poštovní program nepřevzal e-mail.";
        window->Button1Click();
        QCOMPARE(m_messages.last(), QStringLiteral("Chyba: Poštovní program nepřevzal e-mail."));
        QVERIFY(!std::filesystem::exists(data() / "Petr" / "zapisy_stare1.txt"));
        QVERIFY(window->isVisible());

        m_mail.failure.reset();
        window->Button1Click();
        QCOMPARE(m_mail.sent.back().subject, std::string("Pomoc autorovi"));
        QCOMPARE(QString::fromStdString(m_mail.sent.back().body), copied);
        QVERIFY(m_mail.sent.back().to.starts_with("mailto:"));
        QCOMPARE(m_messages.last(), QStringLiteral("Zpráva odeslána: Velmi děkuji, že jste mi poslal Vaše zápisy z rozhovoru !"));
        QVERIFY(std::filesystem::exists(data() / "Petr" / "zapisy_stare1.txt"));
        QCOMPARE(std::filesystem::file_size(data() / "Petr" / "zapisy.txt"), std::uintmax_t(0));
        QVERIFY(!conversation.state().EngineBusy);

        type(QStringLiteral("Ahoj znovu"));
        QVERIFY(std::filesystem::file_size(data() / "Petr" / "zapisy.txt") > 0);
        window = open();
        window->Button1Click();
        QVERIFY(std::filesystem::exists(data() / "Petr" / "zapisy_stare2.txt"));
        QVERIFY2(QString::fromStdString(m_mail.sent.back().body).contains(QStringLiteral("C: Ahoj \r\n")),
            "the second mail carries every line held in memory");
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
        QVERIFY2(!plugins->menuAction()->isVisible(), "no pluginy folder");
        QStringList pluginCaptions;
        for (QAction* a : plugins->actions())
            pluginCaptions << a->text();
        QCOMPARE(pluginCaptions, (QStringList{"&Kartot...", "&Hlášení chyb...", "&Světové časy...",
                                     "&Výpočet doby stahování..."}));
    }

    void pluginsShowWithTheirFolderAndAMissingOneIsReported()
    {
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

    void aSecondProgramStartEndsAtOnceAndLeavesTheFirst()
    {
        QTemporaryDir runtime;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(data().string()));
        env.insert(QStringLiteral("TARAK_PROGRAM_DIR"), QString::fromStdString(program().string()));
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(QString::fromUtf8(TARAK_BINARY), {});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(runtime.path()).entryList({QStringLiteral("*.lock")}, QDir::Files).isEmpty(), 10000);
        QProcess second;
        second.setProcessEnvironment(env);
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
        const QString name = QStringLiteral("TarakTest%1").arg(QCoreApplication::applicationPid());
        platform::SingleInstance first(name);
        QVERIFY(first.claim());
        bool woken = false;
        first.onActivationRequest([&woken] { woken = true; });
        platform::SingleInstance second(name);
        QVERIFY(!second.claim());
        QTRY_VERIFY(woken);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
