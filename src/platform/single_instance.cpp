#include "platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tarak::platform {

namespace {

QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

/// The socket address of `path`; false when the path does not fit one.
bool addressOf(const QString& path, sockaddr_un& address)
{
    const QByteArray local = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (std::size_t(local.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, local.constData(), std::size_t(local.size()));
    return true;
}

}  // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent), m_name(name) {}

SingleInstance::~SingleInstance()
{
    if (m_socket >= 0) {
        ::close(m_socket);
        QFile::remove(serverName());
    }
}

QString SingleInstance::serverName() const
{
    // Per user, and beside the lock: a bare name would put the socket in the
    // shared temporary folder, where a tarak with another runtime folder
    // (another session, a test) would take it over. The uid keeps two
    // accounts apart where the runtime folder falls back to that folder.
    return runtimeFolder() + QStringLiteral("/") + m_name + QStringLiteral("-") + QString::number(::getuid());
}

bool SingleInstance::claim()
{
    m_lock = std::make_unique<QLockFile>(serverName() + QStringLiteral(".lock"));
    m_lock->setStaleLockTime(0);  // a lock of a crashed process is taken over
    if (!m_lock->tryLock(100)) {
        wakeRunningInstance();
        return false;
    }
    listen();
    return true;
}

bool SingleInstance::listen()
{
    sockaddr_un address{};
    if (!addressOf(serverName(), address))
        return false;
    // The lock is ours: a socket left there belongs to a process that is gone.
    ::unlink(address.sun_path);
    m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_socket < 0)
        return false;
    // Only this user may knock: the socket is created private.
    const mode_t old = ::umask(0077);
    const bool bound = ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(old);
    if (!bound || ::listen(m_socket, 8) != 0) {
        ::close(m_socket);
        m_socket = -1;
        return false;
    }
    m_notifier = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
    QObject::connect(m_notifier, &QSocketNotifier::activated, this, [this] { acceptKnocks(); });
    return true;
}

void SingleInstance::acceptKnocks()
{
    for (;;) {
        const int peer = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer < 0)
            return;  // nothing more waiting (EAGAIN) or a knock that went away
        ::close(peer);
        if (m_handler)
            m_handler();
    }
}

bool SingleInstance::wakeRunningInstance() const
{
    sockaddr_un address{};
    if (!addressOf(serverName(), address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (connected) {
        static const char knock[] = "activate\n";
        (void)::send(fd, knock, sizeof knock - 1, MSG_NOSIGNAL);
    }
    ::close(fd);
    return connected;
}

}  // namespace tarak::platform
