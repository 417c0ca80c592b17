#pragma once

#include "update/dictionary_update.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>

#include <memory>


namespace tarak::platform {

/// HTTP GET with the system's proxy settings. The body goes to a file beside
/// the target, which replaces the target only when the response was a
/// success and exactly the announced Content-Length arrived.
class HttpDownloader final : public update::Downloader {
public:
    HttpDownloader();
    ~HttpDownloader() override;

    void get(const std::string& url, const std::filesystem::path& target, Callbacks callbacks) override;
    bool busy() const override;

private:
    void finish(bool complete);

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QSaveFile> m_file;
    Callbacks m_callbacks;
    bool m_writeFailed = false;
};

/// Whether the machine has a network address other than loopback.
bool hasNetworkAddress();

}  // namespace tarak::platform
