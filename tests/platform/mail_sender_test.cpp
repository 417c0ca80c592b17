// Handing the mail to the desktop's mail program through a helper, here a
// script standing in for xdg-email.

#include "platform/mail.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <optional>

using tarak::platform::DesktopMailSender;
using tarak::platform::Mail;
using tarak::platform::MailOutcome;

namespace {

// The mail used by every test. The second field is the subject the helper must receive after
// --subject, and the first must be the helper's last argument. The body's words are looked for in
// the arguments but must never reach the details.
const Mail kMail{"mailto:autor@example.cz", "Pomoc autorovi", "C: Tajná věta uživatele \r\nP: Odpověď \r\n"};

}  // namespace

// Each private slot is one test, and all of them run their helper script from the same temporary
// folder.
class MailSenderTest : public QObject {
    Q_OBJECT

private:
    // Shared by every test in this object. helper() rewrites the same script file in it, so one
    // test's script replaces the one before it. The gate and args files also live here.
    QTemporaryDir m_dir;

    /// A helper script with `body` as its shell commands.
    std::string helper(const QString& body)
    {
        // The script keeps the name the sender is handed, and Truncate drops any previous test's
        // script.
        const QString path = m_dir.filePath(QStringLiteral("xdg-email"));
        QFile script(path);
        // When the file cannot be opened the path comes back empty, and the test then sees
        // whatever the sender does with an empty helper path.
        if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        script.write(("#!/bin/sh\n" + body + "\n").toUtf8());
        script.close();
        // Owner-only read, write and execute make the script runnable by the sender as a program.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path.toStdString();
    }

    // Sends kMail through the given helper and waits up to 10 s for the callback. The wait sits in
    // a void lambda because QTRY_VERIFY_WITH_TIMEOUT returns from its enclosing function on
    // failure, which does not fit a function that returns an optional. On a timeout the optional
    // comes back empty, and the callers catch that with QVERIFY(outcome).
    std::optional<MailOutcome> sendThrough(const std::string& helperPath)
    {
        std::optional<MailOutcome> outcome;
        DesktopMailSender sender(helperPath);
        sender.send(kMail, [&outcome](const MailOutcome& o) { outcome = o; });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 10000); }();
        return outcome;
    }

private Q_SLOTS:
    // The helper may run as long as the mail program wants: send() returns at
    // once, the event loop goes on meanwhile, and the mail counts as taken
    // only when the helper ends with 0.
    void theWindowGoesOnWhileTheMailProgramWorks()
    {
        // The script spins until this file exists, so the test decides when the helper ends. It
        // then writes all its arguments, joined by blanks, into the args file.
        const QString gate = m_dir.filePath(QStringLiteral("gate"));
        const auto path = helper(QStringLiteral("while [ ! -e '%1' ]; do sleep 0.05; done\necho \"$@\" > '%2'")
                                     .arg(gate, m_dir.filePath(QStringLiteral("args"))));
        std::optional<MailOutcome> outcome;
        DesktopMailSender sender(path);
        sender.send(kMail, [&outcome](const MailOutcome& o) { outcome = o; });
        // Nothing is reported right after send(), so send() does not wait for the helper.
        QVERIFY(!outcome);

        // QTRY_VERIFY spins the event loop, and five ticks at 20 ms prove that the loop ran for at
        // least about 100 ms while the helper was still waiting.
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, &timer, [&ticks] { ++ticks; });
        timer.start(20);
        QTRY_VERIFY(ticks >= 5);
        QVERIFY2(!outcome, "nothing is decided while the helper runs");

        // Creating the gate file lets the script go on, write its arguments and exit with 0.
        QFile(gate).open(QIODevice::WriteOnly);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 10000);
        QVERIFY(outcome->delivered);
        QFile args(m_dir.filePath(QStringLiteral("args")));
        QVERIFY(args.open(QIODevice::ReadOnly));
        const QString passed = QString::fromUtf8(args.readAll());
        // The subject follows its option, the body text is passed on, and the address is the last
        // argument.
        QVERIFY(passed.contains(QStringLiteral("--subject Pomoc autorovi")));
        QVERIFY(passed.contains(QStringLiteral("Tajná věta")));
        QVERIFY(passed.trimmed().endsWith(QStringLiteral("mailto:autor@example.cz")));
    }

    // Each exit status maps to its own fixed cause. Status 1 stands for any other code, and its
    // number shows up in the text.
    void aHelperThatDoesNotEndWellIsNoDelivery_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("cause");
        QTest::newRow("no mail program") << QStringLiteral("exit 3")
                                         << QStringLiteral("Nebyl nalezen žádný poštovní program.");
        QTest::newRow("refused") << QStringLiteral("exit 4") << QStringLiteral("Poštovní program e-mail nepřevzal.");
        QTest::newRow("other status") << QStringLiteral("exit 1")
                                      << QStringLiteral("Předání e-mailu poštovnímu programu selhalo (kód 1).");
        // Killed before it could answer: no status at all is no success.
        QTest::newRow("killed") << QStringLiteral("kill -9 $$")
                                << QStringLiteral("Pomocný program poštovního klienta skončil dřív, než e-mail předal.");
    }

    // Runs once per data row. The outcome must exist, must not be delivered, and its cause must
    // match the row's text exactly.
    void aHelperThatDoesNotEndWellIsNoDelivery()
    {
        QFETCH(QString, script);
        QFETCH(QString, cause);
        const auto outcome = sendThrough(helper(script));
        QVERIFY(outcome);
        QVERIFY(!outcome->delivered);
        QCOMPARE(QString::fromStdString(outcome->cause), cause);
    }

    // No program exists at this path, so starting the helper itself fails, which gives a cause of
    // its own distinct from every exit-status cause.
    void aMissingHelperIsReportedInCzech()
    {
        const auto outcome = sendThrough(m_dir.filePath(QStringLiteral("zadny-program")).toStdString());
        QVERIFY(outcome);
        QVERIFY(!outcome->delivered);
        QCOMPARE(QString::fromStdString(outcome->cause), QStringLiteral("Poštovní program nelze spustit."));
    }

    // The helper's report goes into the details, short, and without the
    // lines that repeat the mail (helpers echo the whole mailto: address).
    void theDetailsNeverCarryTheConversation()
    {
        // Forty report lines go to stderr, then lines that echo the percent-encoded mailto address
        // and the plain body, then one line of 500 x characters. The script ends with status 3.
        QString script;
        for (int i = 1; i <= 40; ++i)
            script += QStringLiteral("echo 'gio: line %1 of an English report' >&2\n").arg(i);
        script += QStringLiteral("echo \"xdg-email: no method available for opening 'mailto:autor@example.cz?subject="
                                 "Pomoc%20autorovi&body=C%3A%20Tajn%C3%A1'\" >&2\n"
                                 "echo 'www-browser: Body=C: Tajná věta uživatele' >&2\n"
                                 "echo \"$(printf 'x%.0s' $(seq 1 500))\" >&2\nexit 3");
        const auto outcome = sendThrough(helper(script));
        QVERIFY(outcome);
        const QString details = QString::fromStdString(outcome->details);
        // The details begin with the exit-status line. Neither the encoded nor the plain body text
        // may appear, and the last report line must survive while earlier ones may be dropped.
        QVERIFY(details.startsWith(QStringLiteral("Návratový kód: 3\n")));
        QVERIFY2(!details.contains(QStringLiteral("Tajn")), qPrintable(details));
        QVERIFY(!details.contains(QStringLiteral("mailto:")));
        QVERIFY(details.contains(QStringLiteral("line 40 of an English report")));
        const QStringList lines = details.split(QLatin1Char('\n'));
        // At most 13 lines, each of at most 201 characters, so the 500-character line has to come
        // out shortened.
        QVERIFY2(lines.size() <= 13, qPrintable(details));
        for (const QString& line : lines)
            QVERIFY(line.size() <= 201);
    }
};

// Runs the tests under a QCoreApplication with no GUI, and that application's event loop is the
// one the QTRY macros spin.
QTEST_GUILESS_MAIN(MailSenderTest)
#include "mail_sender_test.moc"
