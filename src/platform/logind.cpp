/*
 * Carries out a shut-down choice through logind's Manager on the system bus, turning each way it
 * can fail into a text for the user; success and Cancel give nothing.
 */
#include "platform/logind.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>

namespace tarak::platform {

std::optional<std::string> carryOutShutdown(ShutdownChoice choice)
{
    if (choice == ShutdownChoice::Cancel)
        return std::nullopt;
    QDBusConnection bus = QDBusConnection::systemBus();
    // The bus's own error text is preferred; the fixed sentence is used only when that text is
    // empty.
    if (!bus.isConnected())
        return bus.lastError().message().toStdString().empty() ? std::string("Systémová sběrnice D-Bus není dostupná.")
                                                               : bus.lastError().message().toStdString();
    QDBusInterface manager(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), bus);
    QDBusMessage reply;
    switch (choice) {
    case ShutdownChoice::PowerOff:
        // The true argument is logind's interactive flag, which lets it ask for authorisation
        // where policy needs it.
        reply = manager.call(QStringLiteral("PowerOff"), true);
        break;
    case ShutdownChoice::Reboot:
        reply = manager.call(QStringLiteral("Reboot"), true);
        break;
    case ShutdownChoice::LogOut: {
        const QString session = qEnvironmentVariable("XDG_SESSION_ID");
        // Without XDG_SESSION_ID no session is known, so no call is made.
        if (session.isEmpty())
            return std::string("Nelze zjistit přihlášení, které se má ukončit (chybí XDG_SESSION_ID).");
        reply = manager.call(QStringLiteral("TerminateSession"), session);
        break;
    }
    case ShutdownChoice::Cancel:
        break;
    }
    // Only an error reply counts as failure, and its message is returned as it is.
    if (reply.type() == QDBusMessage::ErrorMessage)
        return reply.errorMessage().toStdString();
    return std::nullopt;
}

}  // namespace tarak::platform
