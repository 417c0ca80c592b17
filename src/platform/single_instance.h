#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace tarak::platform {

/// One tarak per user session. The first start holds a lock in the runtime
/// folder and listens on a local socket beside it; a later start finds the
/// lock taken, asks the first to show itself and ends.
///
/// The socket is a plain Unix socket watched by the event loop, not Qt's
/// network module: that module is loaded only when the dictionary update needs it.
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
    bool listen();
    void acceptKnocks();
    bool wakeRunningInstance() const;

    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    int m_socket = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::function<void()> m_handler;
};

}  // namespace tarak::platform
