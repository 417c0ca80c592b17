#pragma once

#include "update/dictionary_update.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <chrono>

namespace tarak::platform {

/// How long a transfer may take: a server that stops sending, or one that
/// sends a byte a second, is given up.
struct TransferTimeouts {
    std::chrono::milliseconds idle{30'000};   ///< no bytes for this long
    std::chrono::milliseconds total{600'000}; ///< the whole transfer, a few MB even on a slow line
};

/// HTTP GET with the system's proxy settings. The body is handed over in
/// pieces; the transfer is complete only with a success status and exactly
/// the announced Content-Length, within the byte limit and the timeouts.
class HttpDownloader final : public update::Downloader {
public:
    explicit HttpDownloader(TransferTimeouts timeouts = {});
    ~HttpDownloader() override;

    void get(const std::string& url, std::int64_t maxBytes, Callbacks callbacks) override;
    bool busy() const override;

private:
    void finish(bool complete);
    bool acceptable() const;

    TransferTimeouts m_timeouts;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer m_idle;
    QTimer m_total;
    Callbacks m_callbacks;
    std::int64_t m_maxBytes = 0;
    std::int64_t m_received = 0;
    bool m_refused = false;
};

/// Whether the machine has a network address other than loopback.
bool hasNetworkAddress();

}  // namespace tarak::platform
