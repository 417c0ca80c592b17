// "Hlášení chyb" driven as a user would: the form, its checks, the hand-over
// to a stand-in for xdg-email, the clipboard, and nothing private in what goes out.

#include "recording_messages.h"

#include "maker/maker.h"
#include "platform/mail.h"
#include "windows/twnd_hlasar.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace hlasar;
using tarak::plugins::test::RecordingMessages;

namespace {

// Fixed facts let the tests compare exact subjects and texts.
const SystemFacts kFacts {"1.0", "Debian GNU/Linux 12 (bookworm)", "6.1.0-18-amd64", "6.4.2"};

// Finds a descendant of the given type by the object name that buildLayout gives it.
template <typename W> W* child(QWidget* parent, const char* name)
{
    return parent->findChild<W*>(QLatin1String(name));
}

// Each character is sent as its own key event, so the widgets emit textChanged once per keystroke,
// as with a real user. A newline is sent as Return, which the text areas turn into a line break.
void type(QWidget* w, const QString& text)
{
    for (const QChar ch : text) {
        if (ch == u'\n')
            QTest::keyClick(w, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Maker details with an address, so the send button is shown and mail goes to a mailto: target.
tarak::maker::Details makerWithMail()
{
    tarak::maker::Details d;
    d.name = "Autor";
    d.mail = "autor@example.cz";
    return d;
}

// Creates the parent folders first; returns true only when the file opened and every byte was
// written.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Returns an empty string when the file cannot be opened, for example when the helper script never
// ran.
QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

class HlasarWindowTest : public QObject {
    Q_OBJECT

private:
    // A single temporary folder, shared by all tests of this object, holds the helper script, its
    // output and the planted files.
    QTemporaryDir m_dir;
    // Collects the message boxes the windows show, with their kind, title, text and details.
    RecordingMessages m_messages;

    /// A stand-in for xdg-email that writes its arguments, one a line, and ends with `status`.
    std::string helper(int status)
    {
        // The script is rewritten for each test with the exit status that test needs.
        const QString path = m_dir.filePath(QStringLiteral("xdg-email"));
        // Each argument goes on its own line of the "arguments" file, and one line goes to stderr
        // so that the failure details can be checked.
        const QString script = QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n"
                                              "echo 'xdg-email: no method available' >&2\nexit %2\n")
                                   .arg(m_dir.filePath(QStringLiteral("arguments")))
                                   .arg(status);
        writeFile(path, script.toUtf8());
        // Owner read, write and execute permissions let the mail sender run the script directly.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path.toStdString();
    }

    /// Fills the form as a user types it.
    static void fillIn(TwndHlasar& w, const QString& what, const QString& did, const QString& mail)
    {
        type(child<QPlainTextEdit>(&w, "memoCoSeStalo"), what);
        type(child<QPlainTextEdit>(&w, "memoCoUzivatelDelal"), did);
        type(child<QLineEdit>(&w, "editEmail"), mail);
    }

private Q_SLOTS:
    // Runs before each test: clears the recorded boxes and removes the output file, so the file's
    // presence later shows a hand-over happened in that test.
    void init()
    {
        m_messages.shown.clear();
        QFile::remove(m_dir.filePath(QStringLiteral("arguments")));
    }

    void theReportGoesToTheMailProgramAsPreviewed()
    {
        // Exit status 0 makes the hand-over succeed.
        tarak::platform::DesktopMailSender mail(helper(0));
        TwndHlasar w(makerWithMail(), mail, kFacts, &m_messages);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Hlášení chyb"));
        QCOMPARE(child<QLabel>(&w, "lblAdresa")->text(),
            QStringLiteral("Hlášení se odešle na adresu autora: autor@example.cz"));
        // The newline in the description is typed as Return and appears in the preview as a line
        // break.
        fillIn(w, QStringLiteral("Po stisku F8 program zamrzl.\nMusel jsem ho zavřít."),
            QStringLiteral("Psal jsem větu s háčky."), QStringLiteral("jana@example.cz"));
        const QString preview = child<QPlainTextEdit>(&w, "memoNahled")->toPlainText();
        QVERIFY(
            preview.contains(QStringLiteral("Co se stalo:\nPo stisku F8 program zamrzl.\nMusel jsem ho zavřít.\n")));
        QVERIFY(preview.contains(QStringLiteral("Kontakt na uživatele: jana@example.cz\n")));

        auto* send = child<QPushButton>(&w, "btnOdeslat");
        QVERIFY(send->isVisible());
        QTest::mouseClick(send, Qt::LeftButton);
        // Checked right after the click, while the hand-over is still running.
        QVERIFY2(!send->isEnabled(), "one hand-over at a time");
        // Waits up to 10 seconds for the asynchronous callback to show its box.
        QTRY_COMPARE_WITH_TIMEOUT(m_messages.shown.size(), 1, 10000);
        QCOMPARE(m_messages.shown[0].kind, QStringLiteral("information"));
        QVERIFY(m_messages.shown[0].text.contains(QStringLiteral("odešlete ho tam prosím")));
        QVERIFY(send->isEnabled());

        // The arguments come back one per line, so the subject is the line after --subject.
        const QStringList arguments = readText(m_dir.filePath(QStringLiteral("arguments"))).split(u'\n');
        QVERIFY(arguments.contains(QStringLiteral("mailto:autor@example.cz")));
        const qsizetype subject = arguments.indexOf(QStringLiteral("--subject"));
        QCOMPARE(arguments.value(subject + 1), QStringLiteral("Hlášení chyby programu Tarak 1.0"));
        const QString all = arguments.join(u'\n');
        // The body spans several lines in the file, so the lines are joined again and must contain
        // the preview text unchanged.
        QVERIFY2(all.contains(preview), qPrintable(all));
    }

    void aFailureOfTheMailProgramGetsAShortCzechMessage()
    {
        // A nonzero exit status makes the hand-over fail; the expected text shows the sender's
        // cause as the middle line of the box.
        tarak::platform::DesktopMailSender mail(helper(3));
        TwndHlasar w(makerWithMail(), mail, kFacts, &m_messages);
        w.show();
        fillIn(w, QStringLiteral("Spadl."), {}, {});
        QTest::mouseClick(child<QPushButton>(&w, "btnOdeslat"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_messages.shown.size(), 1, 10000);
        QCOMPARE(m_messages.shown[0].kind, QStringLiteral("error"));
        QCOMPARE(m_messages.shown[0].title, QStringLiteral("Chyba"));
        QCOMPARE(m_messages.shown[0].text,
            QStringLiteral("Hlášení se nepodařilo předat poštovnímu programu.\n"
                           "Nebyl nalezen žádný poštovní program.\n"
                           "Můžete ho zkopírovat do schránky a poslat jinak."));
        // The helper's stderr line reaches the box's details.
        QVERIFY(m_messages.shown[0].details.contains(QStringLiteral("no method available")));
        // The button is enabled again after a failure, so the user can try again.
        QVERIFY(child<QPushButton>(&w, "btnOdeslat")->isEnabled());
    }

    void withoutAMakerAddressOnlyTheClipboardIsOfferedAndTheFormSaysWhy()
    {
        tarak::platform::DesktopMailSender mail(helper(0));
        // Default details with only a web page set: there is no address, so the window offers only
        // the clipboard.
        tarak::maker::Details noMail;
        noMail.web = "https://www.example.org/tarak";
        TwndHlasar w(noMail, mail, kFacts, &m_messages);
        w.show();
        QVERIFY(!child<QPushButton>(&w, "btnOdeslat")->isVisible());
        QCOMPARE(child<QLabel>(&w, "lblAdresa")->text(),
            QStringLiteral("V této sestavě programu není nastavena e-mailová adresa autora, hlášení proto nelze "
                           "odeslat e-mailem. Zkopírujte ho do schránky a předejte ho autorovi jinou cestou, "
                           "například přes stránku https://www.example.org/tarak."));
        // Called directly because the hidden button cannot be clicked. It must do nothing, not
        // even warn.
        w.btnOdeslatClick();
        QVERIFY(m_messages.shown.isEmpty());
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("arguments"))));

        fillIn(w, QStringLiteral("Okno se nedá zavřít."), {}, {});
        QTest::mouseClick(child<QPushButton>(&w, "btnKopirovat"), Qt::LeftButton);
        // The clipboard must hold exactly what the preview shows.
        QCOMPARE(QApplication::clipboard()->text(), child<QPlainTextEdit>(&w, "memoNahled")->toPlainText());
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("Hlášení chyby programu Tarak\n")));
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].kind, QStringLiteral("information"));
        QVERIFY(m_messages.shown[0].text.startsWith(QStringLiteral("Hlášení bylo zkopírováno do schránky.")));
    }

    void mistakesAreShownBesideTheirBoxesAndNothingGoesOut()
    {
        tarak::platform::DesktopMailSender mail(helper(0));
        TwndHlasar w(makerWithMail(), mail, kFacts, &m_messages);
        w.show();
        // A known clipboard text shows later that a refused copy leaves the clipboard untouched.
        QApplication::clipboard()->setText(QStringLiteral("předtím"));
        // An address with a one-label domain fails the check, and the description is still empty.
        type(child<QLineEdit>(&w, "editEmail"), QStringLiteral("jana@example"));
        QTest::mouseClick(child<QPushButton>(&w, "btnKopirovat"), Qt::LeftButton);
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].kind, QStringLiteral("warning"));
        QCOMPARE(child<QLabel>(&w, "lblChybaPopisu")->text(), QStringLiteral("Popište prosím, co se stalo."));
        QCOMPARE(child<QLabel>(&w, "lblChybaEmailu")->text(),
            QStringLiteral("Adresa nevypadá jako e-mail (například jana@example.cz)."));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("předtím"));
        QTest::mouseClick(child<QPushButton>(&w, "btnOdeslat"), Qt::LeftButton);
        // The second warning comes from the send attempt; the absent arguments file shows that
        // nothing reached the helper.
        QCOMPARE(m_messages.shown.size(), 2);
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("arguments"))));

        // Mended as the user types.
        type(child<QPlainTextEdit>(&w, "memoCoSeStalo"), QStringLiteral("Spadl."));
        QVERIFY(child<QLabel>(&w, "lblChybaPopisu")->text().isEmpty());
        // Appending .cz completes the domain. Because m_attempted is now set, each keystroke
        // re-checks the form and the label clears.
        type(child<QLineEdit>(&w, "editEmail"), QStringLiteral(".cz"));
        QVERIFY(child<QLabel>(&w, "lblChybaEmailu")->text().isEmpty());
    }

    // The program reads no file of the user: a planted profile with its
    // record, settings and dictionary leaves no trace in the report.
    void nothingPrivateGoesOut()
    {
        // Profile files and a shell history are planted under a temporary data folder and home,
        // and XDG_DATA_HOME and HOME point there, so any program that read such files would find
        // these.
        const QString data = m_dir.filePath(QStringLiteral("data"));
        const QString home = m_dir.filePath(QStringLiteral("home"));
        QVERIFY(writeFile(data + "/Tarak/profily.txt", "Zdenek_Tajny\r\n"));
        QVERIFY(writeFile(data + "/Tarak/Zdenek_Tajny/tarak.ini",
            "[Uzivatel]\r\nJmenoUzivatele=Zdeneček\r\nDenNarozeni=17.3.1990\r\n"));
        QVERIFY(writeFile(data + "/Tarak/Zdenek_Tajny/zapisy.txt", "C: moje tajemstvi 4711 \r\n"));
        QVERIFY(writeFile(data + "/Tarak/Zdenek_Tajny/slovnik.uzv", "soukroma fraze 0815\r\n"));
        QVERIFY(writeFile(home + "/.bash_history", "heslo=Kocour99\n"));
        qputenv("XDG_DATA_HOME", data.toLocal8Bit());
        qputenv("HOME", home.toLocal8Bit());

        tarak::platform::DesktopMailSender mail(helper(0));
        // Real system facts are used here, so the check also covers what ofThisSystem gathers.
        TwndHlasar w(makerWithMail(), mail, SystemFacts::ofThisSystem(), &m_messages);
        w.show();
        fillIn(w, QStringLiteral("Spadl po přihlášení."), {}, {});
        // Copy first, then send: the copy's box and the send's box are the two messages awaited
        // below.
        QTest::mouseClick(child<QPushButton>(&w, "btnKopirovat"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(&w, "btnOdeslat"), Qt::LeftButton);
        // Waits first for the helper's output file, then for both boxes.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_dir.filePath(QStringLiteral("arguments"))), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_messages.shown.size(), 2, 10000);

        const QString copied = QApplication::clipboard()->text();
        const QString mailed = readText(m_dir.filePath(QStringLiteral("arguments")));
        QVERIFY(copied.contains(QStringLiteral("Spadl po přihlášení.")));
        // The mailed arguments must contain the copied text, so both routes carry the same report.
        QVERIFY(mailed.contains(copied));
        for (const QString& secret :
            {QStringLiteral("Zdenek"), QStringLiteral("Zdeneček"), QStringLiteral("1990"), QStringLiteral("tajemstvi"),
                QStringLiteral("4711"), QStringLiteral("0815"), QStringLiteral("Kocour99"), m_dir.path()}) {
            QVERIFY2(!copied.contains(secret), qPrintable(secret));
            QVERIFY2(!mailed.contains(secret), qPrintable(secret));
        }
        qunsetenv("XDG_DATA_HOME");
    }
};

// Creates the application that widgets and the clipboard need, then runs each private slot in
// turn, with init before each one.
QTEST_MAIN(HlasarWindowTest)
#include "hlasar_window_test.moc"
