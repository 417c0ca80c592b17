/*
 * Hands a mail to the desktop's mail program by running xdg-email, or a given helper, as a child
 * process. It then reports how that ended through the caller's callback, called from the event
 * loop and never from inside send. A body too long for one argument goes into a file in a
 * temporary folder that is kept until the program ends. The helper's own output reaches the
 * outcome only through scrubbedReport.
 */
#include "platform/mail.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace tarak::platform {

namespace {

// One argument of a command line may hold at most 128 kB on Linux.
constexpr std::size_t kLongestBody = 100 * 1024;
// Enough of the helper's report to see what went wrong, not a screenful.
constexpr qsizetype kReportLines = 12;
constexpr qsizetype kReportLineLength = 200;

std::string causeOfExit(int exitCode)
{
    // The exit statuses xdg-email documents.
    switch (exitCode) {
    case 3:
        return "Nebyl nalezen žádný poštovní program.";
    case 4:
        return "Poštovní program e-mail nepřevzal.";
    default:
        return "Předání e-mailu poštovnímu programu selhalo (kód " + std::to_string(exitCode) + ").";
    }
}

/// The helper's report without the lines that may repeat the mail (helpers
/// echo the mailto: address with the whole body in it), and short.
std::string scrubbedReport(const std::string& report)
{
    QStringList kept;
    for (QString line : QString::fromLocal8Bit(report).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        // A line naming mailto:, body= or subject= in any letter case is dropped whole, because it
        // may carry the mail.
        if (line.isEmpty() || line.contains(QStringLiteral("mailto:"), Qt::CaseInsensitive)
            || line.contains(QStringLiteral("body="), Qt::CaseInsensitive)
            || line.contains(QStringLiteral("subject="), Qt::CaseInsensitive))
            continue;
        if (line.size() > kReportLineLength)
            line = line.left(kReportLineLength) + QStringLiteral("…");
        kept << line;
    }
    // For example, a 300-character line keeps its first 200 characters plus an ellipsis, and of 20
    // surviving lines only the last 12 remain.
    if (kept.size() > kReportLines)
        kept = kept.mid(kept.size() - kReportLines);
    return kept.join(QLatin1Char('\n')).toStdString();
}

MailOutcome failure(std::string cause, std::string details = {})
{
    return {false, std::move(cause), std::move(details)};
}

}  // namespace

MailOutcome mailOutcomeOf(bool crashed, int exitCode, const std::string& report)
{
    // A crash takes precedence over the exit code, which is then ignored.
    if (!crashed && exitCode == 0)
        return {true, {}, {}};
    MailOutcome outcome;
    if (crashed) {
        outcome.cause = "Pomocný program poštovního klienta skončil dřív, než e-mail předal.";
        outcome.details = "Program byl ukončen signálem.";
    } else {
        outcome.cause = causeOfExit(exitCode);
        outcome.details = "Návratový kód: " + std::to_string(exitCode);
    }
    // For example, exit code 3 gives the no-mail-program cause and the details "Návratový kód: 3",
    // followed by any scrubbed lines.
    const std::string scrubbed = scrubbedReport(report);
    if (!scrubbed.empty())
        outcome.details += "\n" + scrubbed;
    return outcome;
}

DesktopMailSender::DesktopMailSender(std::string helper) : m_helper(std::move(helper)) {}

void DesktopMailSender::send(const Mail& mail, Done done)
{
    // Even an outcome known at once reaches the caller from its event loop,
    // as a helper's would.
    auto later = [&done](MailOutcome outcome) {
        // later moves done out of send's frame into the queued call, so the callback runs only
        // once control is back in the event loop.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [done = std::move(done), outcome = std::move(outcome)] { done(outcome); },
            Qt::QueuedConnection);
    };
    const QString tool = m_helper.empty() ? QStandardPaths::findExecutable(QStringLiteral("xdg-email"))
                                          : QString::fromStdString(m_helper);
    if (tool.isEmpty())
        return later(failure("Chybí program xdg-email, přes který se e-mail předává poštovnímu programu."));

    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), QString::fromStdString(mail.subject)};
    // The attachment must outlive this call: the mail program reads it later.
    static QTemporaryDir attachments;
    // Bodies up to 102400 bytes go on the command line. Longer ones are written under one fixed
    // file name, so each long mail replaces the previous attachment.
    if (mail.body.size() <= kLongestBody) {
        arguments << QStringLiteral("--body") << QString::fromStdString(mail.body);
    } else {
        const QString file = attachments.filePath(QStringLiteral("zapisy-pro-autora.txt"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly)
            || out.write(mail.body.data(), qint64(mail.body.size())) != qint64(mail.body.size()))
            return later(failure("Text e-mailu nelze uložit do přílohy.", out.errorString().toStdString()));
        out.close();
        arguments << QStringLiteral("--body") << QStringLiteral("Zápisy z rozhovorů jsou v příloze.")
                  << QStringLiteral("--attach") << file;
    }
    arguments << QString::fromStdString(mail.to);

    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::SeparateChannels);
    // An empty standard input keeps the helper from reading tarak's terminal.
    process->setStandardInputFile(QProcess::nullDevice());
    // report empties this shared slot on first use, so a later signal for the same process finds
    // it empty and does nothing.
    auto finish = std::make_shared<Done>(std::move(done));
    auto report = [process, finish](const MailOutcome& outcome) {
        if (!*finish)
            return;
        const Done callback = std::exchange(*finish, nullptr);
        // The process is deleted later rather than here, because report runs inside the process's
        // own signal.
        process->deleteLater();
        callback(outcome);
    };
    QObject::connect(process, &QProcess::finished, process, [process, report](int code, QProcess::ExitStatus status) {
        const QByteArray said = process->readAllStandardError() + process->readAllStandardOutput();
        report(mailOutcomeOf(status == QProcess::CrashExit, code, said.toStdString()));
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, report](QProcess::ProcessError error) {
        // Other errors are left to the finished handler.
        if (error == QProcess::FailedToStart)
            report(failure("Poštovní program nelze spustit.", process->errorString().toStdString()));
    });
    process->start(tool, arguments);
}

}  // namespace tarak::platform
