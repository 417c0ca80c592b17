#include "platform/http_download.h"

#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace tarak::platform {

HttpDownloader::HttpDownloader() = default;

bool HttpDownloader::busy() const { return !m_reply.isNull(); }

HttpDownloader::~HttpDownloader()
{
    if (m_reply) {
        m_reply->disconnect();
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void HttpDownloader::get(const std::string& url, const std::filesystem::path& target, Callbacks callbacks)
{
    if (busy())
        return;
    m_callbacks = std::move(callbacks);
    m_writeFailed = false;
    m_file = std::make_unique<QSaveFile>(QString::fromStdString(target.string()));
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_file.reset();
        if (m_callbacks.failed)
            m_callbacks.failed();
        return;
    }
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    request.setRawHeader("User-Agent", "Tarak");
    request.setRawHeader("Accept", "*/*");
    // The announced length must be the file's own length.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_network.get(request);
    QObject::connect(m_reply, &QNetworkReply::readyRead, m_reply, [this] {
        const QByteArray chunk = m_reply->readAll();
        if (m_file->write(chunk) != chunk.size())
            m_writeFailed = true;
    });
    QObject::connect(m_reply, &QNetworkReply::downloadProgress, m_reply, [this](qint64 received, qint64 total) {
        if (m_callbacks.progress)
            m_callbacks.progress(received, total);
    });
    QObject::connect(m_reply, &QNetworkReply::finished, m_reply, [this] {
        m_file->write(m_reply->readAll());
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool complete = m_reply->error() == QNetworkReply::NoError && status == 200 && length.isValid()
            && length.toLongLong() == m_file->size() && !m_writeFailed;
        finish(complete);
    });
}

void HttpDownloader::finish(bool complete)
{
    if (complete)
        complete = m_file->commit();
    else
        m_file->cancelWriting();
    m_file.reset();
    m_reply->deleteLater();
    m_reply = nullptr;
    const auto callbacks = m_callbacks;
    if (complete && callbacks.done)
        callbacks.done();
    else if (!complete && callbacks.failed)
        callbacks.failed();
}

bool hasNetworkAddress()
{
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (!address.isLoopback() && !address.isLinkLocal())
            return true;
    return false;
}

}  // namespace tarak::platform
