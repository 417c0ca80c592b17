#pragma once

#include "platform/transfer_timeouts.h"
#include "update/dictionary_update.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>


namespace tarak::platform {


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


}  // namespace tarak::platform
