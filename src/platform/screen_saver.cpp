/*
 * Holds at most one screen-saver inhibition: inhibit(true) asks the session's ScreenSaver service
 * for a cookie and keeps it, while inhibit(false) and the destructor hand it back.
 */
#include "platform/screen_saver.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>

namespace tarak::platform {

namespace {

QDBusInterface screenSaver()
{
    return QDBusInterface(QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
        QStringLiteral("org.freedesktop.ScreenSaver"), QDBusConnection::sessionBus());
}

}  // namespace

ScreenSaverInhibitor::~ScreenSaverInhibitor() { inhibit(false); }

void ScreenSaverInhibitor::inhibit(bool on)
{
    if (!QDBusConnection::sessionBus().isConnected())
        return;
    // Repeated calls with true keep the first cookie. A failed Inhibit leaves none, so active()
    // stays false.
    if (on && !m_cookie) {
        auto iface = screenSaver();
        const QDBusReply<uint> reply = iface.call(QStringLiteral("Inhibit"), QStringLiteral("Tarak"),
            QStringLiteral("Rozhovor s programem Tarak"));
        if (reply.isValid())
            m_cookie = reply.value();
    } else if (!on && m_cookie) {
        auto iface = screenSaver();
        iface.call(QStringLiteral("UnInhibit"), *m_cookie);
        // The cookie is dropped whatever UnInhibit answers.
        m_cookie.reset();
    }
}

}  // namespace tarak::platform
