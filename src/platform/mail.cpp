#include "platform/mail.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tarak::platform {

namespace {

// One argument of a command line may hold at most 128 kB on Linux.
constexpr std::size_t kLongestBody = 100 * 1024;

}  // namespace

std::optional<std::string> DesktopMailSender::send(const Mail& mail)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (tool.isEmpty())
        return std::string("Poštovní program nelze spustit: chybí xdg-email.");
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), QString::fromStdString(mail.subject)};
    // The attachment must outlive this call: the mail program reads it later.
    static QTemporaryDir attachments;
    if (mail.body.size() <= kLongestBody) {
        arguments << QStringLiteral("--body") << QString::fromStdString(mail.body);
    } else {
        const QString file = attachments.filePath(QStringLiteral("zapisy-pro-autora.txt"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(mail.body.data(), qint64(mail.body.size())) != qint64(mail.body.size()))
            return out.errorString().toStdString();
        out.close();
        arguments << QStringLiteral("--body") << QStringLiteral("Zápisy z rozhovorů jsou v příloze.")
                  << QStringLiteral("--attach") << file;
    }
    arguments << QString::fromStdString(mail.to);
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForStarted(5000))
        return process.errorString().toStdString();
    process.waitForFinished(30000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString reason = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return reason.isEmpty() ? std::string("Poštovní program nepřevzal e-mail.") : reason.toStdString();
    }
    return std::nullopt;
}

}  // namespace tarak::platform
