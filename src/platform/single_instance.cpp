#include "platform/single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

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

}  // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent), m_name(name)
{
    QObject::connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            socket->deleteLater();
            if (m_handler)
                m_handler();
        }
    });
}

SingleInstance::~SingleInstance() = default;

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
    QLocalServer::removeServer(serverName());
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.listen(serverName());
    return true;
}

bool SingleInstance::wakeRunningInstance() const
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(1000))
        return false;
    socket.write("activate\n");
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return true;
}

}  // namespace tarak::platform
