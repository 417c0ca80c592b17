// The HTTP download against a server on the loopback address.

#include "platform/http_download.h"
#include "platform/http_module.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace tarak;
using namespace std::chrono_literals;

namespace {

/// Answers every request with one fixed response: the head at once, the body
/// at once or a byte at a time every `drip`; `close` ends the connection
/// afterwards.
class ScriptedServer {
public:
    // Starts listening in the constructor, so url() can be called at once; each connection gets
    // its own readyRead handler, but the request buffer and the answered flag belong to the whole
    // server.
    explicit ScriptedServer(QByteArray response, std::chrono::milliseconds drip = 0ms, bool close = true)
        : m_response(std::move(response)), m_drip(drip), m_close(close)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            // Request bytes may arrive in several reads, so they are collected in m_request until
            // the blank line that ends the request head shows up.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                m_request += socket->readAll();
                // m_answered is one flag for the server, not per connection, so only the first
                // complete request head is answered; later reads and connections get no reply.
                if (!m_request.contains("\r\n\r\n") || m_answered)
                    return;
                m_answered = true;
                // With no drip the whole response goes out in one write; with an empty response
                // and close false, as the silent server uses, nothing is sent and the connection
                // stays open.
                if (m_drip == 0ms) {
                    socket->write(m_response);
                    if (m_close)
                        socket->disconnectFromHost();
                    return;
                }
                // The head is sent at once and only the body drips: for ok(QByteArray(200, 'x'))
                // the offset lands just past the "\r\n\r\n", and the 200 body bytes follow one per
                // tick.
                m_sent = m_response.indexOf("\r\n\r\n") + 4;
                socket->write(m_response.left(m_sent));
                // Parented to the socket, so the timer is deleted with the connection.
                auto* timer = new QTimer(socket);
                QObject::connect(timer, &QTimer::timeout, socket, [this, socket, timer] {
                    // After the last byte the timer only stops; the dripping path never
                    // disconnects, so the client sees the end only through Content-Length.
                    if (m_sent >= m_response.size()) {
                        timer->stop();
                        return;
                    }
                    // One byte per tick: at 100 ms a 200-byte body needs about 20 s, far longer
                    // than any timeout the tests set.
                    socket->write(m_response.mid(m_sent++, 1));
                });
                timer->start(m_drip);
            });
        });
        // Port 0 is the default here, so the system picks a free port, which url() later reads
        // back through serverPort().
        m_server.listen(QHostAddress::LocalHost);
    }
    std::string url(const char* path) const
    {
        return "http://127.0.0.1:" + std::to_string(m_server.serverPort()) + path;
    }
    QByteArray request() const { return m_request; }

private:
    QTcpServer m_server;
    QByteArray m_response;
    std::chrono::milliseconds m_drip;
    bool m_close;
    QByteArray m_request;
    qsizetype m_sent = 0;
    bool m_answered = false;
};

QByteArray ok(const QByteArray& body)
{
    // Content-Length is taken from the body, e.g. "hello" gives "Content-Length: 5", so a
    // downloader that checks the length accepts it.
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

class HttpDownloadTest : public QObject {
    Q_OBJECT

    enum class Outcome { Pending, Done, Failed };

    struct Result {
        Outcome outcome = Outcome::Pending;
        QByteArray body;
        qint64 elapsedMs = 0;
    };

    // Runs one transfer to its end and records the outcome, every body piece in order and the time
    // taken; maxBytes defaults to 1 << 20, that is 1048576 bytes.
    Result download(update::Downloader& downloader, const std::string& url, std::int64_t maxBytes = 1 << 20)
    {
        Result r;
        QElapsedTimer clock;
        clock.start();
        downloader.get(url, maxBytes,
            {[](std::int64_t, std::int64_t) {},
                [&r](std::string_view piece) {
                    r.body.append(piece.data(), qsizetype(piece.size()));
                    return true;
                },
                [&r] { r.outcome = Outcome::Done; }, [&r] { r.outcome = Outcome::Failed; }});
        // QTRY_VERIFY_WITH_TIMEOUT spins the event loop for up to 20 s and returns from the
        // enclosing function on failure, which needs a void function; the immediately called
        // lambda provides one, since download returns a Result.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(r.outcome != Outcome::Pending, 20000); }();
        r.elapsedMs = clock.elapsed();
        return r;
    }

private Q_SLOTS:
    void aCompleteBodyIsHandedOver()
    {
        ScriptedServer server(ok("hello"));
        platform::HttpDownloader downloader;
        const auto r = download(downloader, server.url("/data/slovnik.trx"));
        QCOMPARE(r.outcome, Outcome::Done);
        QCOMPARE(r.body, QByteArray("hello"));
        // The request line must carry the path exactly as given in the URL.
        QVERIFY(server.request().startsWith("GET /data/slovnik.trx HTTP/1.1"));
        QVERIFY(server.request().contains("Accept-Encoding: identity"));
    }

    void incompleteOrRefusedResponsesFail_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<qint64>("maxBytes");
        // Each row is one response the downloader must reject: no Content-Length even though the
        // connection closes, a body shorter than announced, a 404, a success status other than
        // 200, and a length announced above maxBytes while 4096 bytes are sent.
        QTest::newRow("no length") << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nhello") << qint64(100);
        QTest::newRow("short body") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 50\r\nConnection: close\r\n\r\nhello")
                                    << qint64(100);
        QTest::newRow("not found") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 5\r\nConnection: close\r\n\r\nnope!")
                                   << qint64(100);
        QTest::newRow("another success status")
            << QByteArray("HTTP/1.1 203 Non-Authoritative\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello") << qint64(100);
        QTest::newRow("announced over the limit")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 314572800\r\nConnection: close\r\n\r\n" + QByteArray(4096, 'x'))
            << qint64(4096);
    }

    void incompleteOrRefusedResponsesFail()
    {
        QFETCH(QByteArray, response);
        QFETCH(qint64, maxBytes);
        ScriptedServer server(response);
        platform::HttpDownloader downloader;
        const auto r = download(downloader, server.url("/data/slovnik.nfo"), maxBytes);
        QCOMPARE(r.outcome, Outcome::Failed);
        // Even on failure, no more than maxBytes may reach the body callback.
        QVERIFY(r.body.size() <= maxBytes);
        // A failed transfer must leave the downloader free for the next one.
        QVERIFY(!downloader.busy());
    }

    // A server that answers nothing, or a byte now and then, is given up
    // after the timeouts; the downloader then takes the next request.
    void stalledTransfersTimeOutAndTheNextRequestWorks()
    {
        // The dripping server sends a byte every 100 ms, well inside 300 ms, yet its run must last
        // at least 1400 ms, so it is the 1500 ms value that ends that transfer.
        const platform::TransferTimeouts timeouts{300ms, 1500ms};
        ScriptedServer silent("", 0ms, false);
        platform::HttpDownloader downloader(timeouts);
        auto r = download(downloader, silent.url("/data/slovnik.nfo"));
        QCOMPARE(r.outcome, Outcome::Failed);
        // The silent server sends nothing at all, so this run must end well before the dripping
        // one.
        QVERIFY2(r.elapsedMs < 5000, QByteArray::number(r.elapsedMs));

        ScriptedServer dripping(ok(QByteArray(200, 'x')), 100ms);
        r = download(downloader, dripping.url("/data/slovnik.trx"));
        QCOMPARE(r.outcome, Outcome::Failed);
        QVERIFY2(r.elapsedMs >= 1400 && r.elapsedMs < 6000, QByteArray::number(r.elapsedMs));

        // The same downloader object is reused after two timeouts.
        QVERIFY(!downloader.busy());
        ScriptedServer working(ok("hello"));
        QCOMPARE(download(downloader, working.url("/data/slovnik.trx")).outcome, Outcome::Done);
    }

    void aRedirectLoopFails()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // The redirect target is the very URL requested, so following it never reaches anything
        // but another 302.
        const QByteArray self = "http://127.0.0.1:" + QByteArray::number(server.serverPort()) + "/data/slovnik.trx";
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, self] {
                socket->readAll();
                // The connection is not closed, so every request on it, or on a new one, gets the
                // same redirect again.
                socket->write("HTTP/1.1 302 Found\r\nLocation: " + self + "\r\nContent-Length: 0\r\n\r\n");
            });
        });
        platform::HttpDownloader downloader;
        QCOMPARE(download(downloader, self.toStdString()).outcome, Outcome::Failed);
    }

    void nobodyListeningFails()
    {
        platform::HttpDownloader downloader;
        // Port 1 on the loopback address is used as one where nothing listens, so the connection
        // is refused.
        QCOMPARE(download(downloader, "http://127.0.0.1:1/data/slovnik.nfo").outcome, Outcome::Failed);
        QVERIFY(!downloader.busy());
    }

    // The downloader comes from the module beside the program and downloads
    // like the one linked in; without the module, a transfer fails as any
    // failed one does, and the reason is told.
    void theDownloaderIsLoadedFromTheModuleBesideTheProgram()
    {
        const QByteArray folder = qgetenv("TARAK_TEST_PROGRAM_DIR");
        QVERIFY2(!folder.isEmpty(), "TARAK_TEST_PROGRAM_DIR names the built program folder");
        std::string error;
        // error is filled when loading fails; the returned object is tested like a pointer and
        // dereferenced for the transfer.
        auto loaded = platform::loadHttpDownloader(folder.toStdString(), error);
        QVERIFY2(loaded, error.c_str());
        ScriptedServer server(ok("ahoj!"));
        const Result r = download(*loaded, server.url("/data/slovnik.nfo"));
        QCOMPARE(r.outcome, Outcome::Done);
        QCOMPARE(r.body, QByteArray("ahoj!"));

        QTemporaryDir empty;
        // A folder without the module makes loading fail, and the error text must begin with the
        // fixed prefix the test compares.
        QVERIFY(!platform::loadHttpDownloader(empty.path().toStdString(), error));
        QVERIFY2(QString::fromStdString(error).startsWith(QStringLiteral("Modul pro stahování")), error.c_str());
        platform::UnavailableDownloader unavailable;
        QCOMPARE(download(unavailable, server.url("/data/slovnik.nfo")).outcome, Outcome::Failed);
        QVERIFY(!unavailable.busy());
    }
};

// A QCoreApplication without a GUI is enough for the sockets and timers here.
QTEST_GUILESS_MAIN(HttpDownloadTest)
#include "http_download_test.moc"
