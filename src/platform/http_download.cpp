/*
 * Runs one HTTP GET at a time on Qt's network stack and drives it by the reply's signals.
 * metaDataChanged checks the status and the announced length early, readyRead passes each piece to
 * the data callback and counts the bytes, and finished checks that the whole body arrived. Two
 * single-shot timers can also end the transfer as a failure: one is restarted at every piece and
 * one covers the whole transfer. Every end goes through finish, which drops the reply first, so
 * only the first end reports, by done or failed.
 */
#include "platform/http_download.h"

#include <QNetworkRequest>

namespace tarak::platform {

HttpDownloader::HttpDownloader(TransferTimeouts timeouts) : m_timeouts(timeouts)
{
    m_idle.setSingleShot(true);
    m_total.setSingleShot(true);
    // The timers themselves are the context, so these connections go away with the downloader.
    QObject::connect(&m_idle, &QTimer::timeout, &m_idle, [this] { finish(false); });
    QObject::connect(&m_total, &QTimer::timeout, &m_total, [this] { finish(false); });
}

bool HttpDownloader::busy() const { return !m_reply.isNull(); }

HttpDownloader::~HttpDownloader()
{
    // Disconnected first, so the abort emits nothing into the downloader being destroyed.
    if (m_reply) {
        m_reply->disconnect();
        m_reply->abort();
        m_reply->deleteLater();
    }
}

bool HttpDownloader::acceptable() const
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // Only a status of exactly 200 with a Content-Length between 0 and the limit passes; a body
    // without that header, such as a chunked one, is refused.
    return status == 200 && length.isValid() && length.toLongLong() >= 0 && length.toLongLong() <= m_maxBytes;
}

void HttpDownloader::get(const std::string& url, std::int64_t maxBytes, Callbacks callbacks)
{
    // A second request made while one is running is dropped without any callback.
    if (busy())
        return;
    m_callbacks = std::move(callbacks);
    m_maxBytes = maxBytes;
    m_received = 0;
    m_refused = false;
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    request.setRawHeader("User-Agent", "Tarak");
    request.setRawHeader("Accept", "*/*");
    // The announced length must be the file's own length.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(10);
    m_reply = m_network.get(request);
    m_idle.start(m_timeouts.idle);
    m_total.start(m_timeouts.total);
    // The status and the announced length are known before the body: a
    // refusal there reads nothing of it.
    QObject::connect(m_reply, &QNetworkReply::metaDataChanged, m_reply, [this] {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A 3xx is only a step on the way, so the check waits for the final response.
        const bool redirect = status >= 300 && status < 400;
        if (!redirect && !acceptable()) {
            m_refused = true;
            // Given up once control is back in the event loop: aborting in
            // the middle of this signal confuses the reply.
            // Posted to a member, so it is dropped when the downloader goes first.
            QMetaObject::invokeMethod(
                &m_idle,
                [this, reply = m_reply.data()] {
                    if (m_reply == reply)
                        finish(false);
                },
                Qt::QueuedConnection);
        }
    });
    QObject::connect(m_reply, &QNetworkReply::readyRead, m_reply, [this] {
        m_idle.start(m_timeouts.idle);
        // After a refusal, pieces are left unread; the abort or the queued finish ends the
        // transfer.
        if (m_refused)
            return;
        const QByteArray piece = m_reply->readAll();
        m_received += piece.size();
        // Example: with a limit of 1000 and 900 bytes received, a piece of 200 makes 1100 and
        // aborts the transfer; a data callback that returns false aborts it too.
        if (m_received > m_maxBytes
            || (m_callbacks.data && !m_callbacks.data(std::string_view(piece.constData(), std::size_t(piece.size()))))) {
            m_refused = true;
            m_reply->abort();
        }
    });
    QObject::connect(m_reply, &QNetworkReply::downloadProgress, m_reply, [this](qint64 received, qint64 total) {
        if (m_callbacks.progress)
            m_callbacks.progress(received, total);
    });
    QObject::connect(m_reply, &QNetworkReply::finished, m_reply, [this] {
        bool complete = !m_refused && m_reply->error() == QNetworkReply::NoError && acceptable();
        if (complete) {
            const QByteArray rest = m_reply->readAll();
            m_received += rest.size();
            if (!rest.isEmpty() && m_callbacks.data)
                complete = m_callbacks.data(std::string_view(rest.constData(), std::size_t(rest.size())));
        }
        // Example: a Content-Length of 1000 with 999 bytes received fails even when the reply
        // reports no error.
        complete = complete && m_received == m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        finish(complete);
    });
}

void HttpDownloader::finish(bool complete)
{
    m_idle.stop();
    m_total.stop();
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    // Cleared and disconnected before the abort, so a finished signal emitted by the abort runs no
    // handler, and a second call to finish returns above.
    m_reply = nullptr;
    reply->disconnect();
    reply->abort();
    reply->deleteLater();
    // A copy, because done or failed may call get, which replaces m_callbacks now that busy is
    // already false.
    const auto callbacks = m_callbacks;
    if (complete && callbacks.done)
        callbacks.done();
    else if (!complete && callbacks.failed)
        callbacks.failed();
}

}  // namespace tarak::platform
