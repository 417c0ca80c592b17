#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace tarak::platform {

/// One tarak per user session. The first start holds a lock in the runtime
/// folder and listens on a local socket; a later start finds the lock taken,
/// asks the first to show itself and ends.
class SingleInstance : public QObject {
public:
    /// `name` tells instances apart (tests use their own).
    explicit SingleInstance(const QString& name = QStringLiteral("Tarak"), QObject* parent = nullptr);
    ~SingleInstance() override;

    /// True when this process is the first; false after the running one has
    /// been asked to come to the front.
    bool claim();

    /// Called in the first instance whenever a later start knocks.
    void onActivationRequest(std::function<void()> handler) { m_handler = std::move(handler); }

    /// Where the first instance listens: a socket beside its lock in the
    /// user's runtime folder.
    QString serverName() const;

private:
    bool wakeRunningInstance() const;

    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
    std::function<void()> m_handler;
};

}  // namespace tarak::platform
