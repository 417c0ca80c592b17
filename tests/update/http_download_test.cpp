// The HTTP download against a server on the loopback address.

#include "platform/http_download.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarak;

namespace {

/// Answers every request with one fixed response and closes.
class OneAnswerServer {
public:
    explicit OneAnswerServer(QByteArray response) : m_response(std::move(response))
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                m_request += socket->readAll();
                if (!m_request.contains("\r\n\r\n"))
                    return;
                socket->write(m_response);
                socket->disconnectFromHost();
            });
        });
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
    QByteArray m_request;
};

}  // namespace

class HttpDownloadTest : public QObject {
    Q_OBJECT

    enum class Outcome { Pending, Done, Failed };

    Outcome download(OneAnswerServer& server, const std::filesystem::path& target)
    {
        platform::HttpDownloader downloader;
        Outcome outcome = Outcome::Pending;
        downloader.get(server.url("/data/slovnik.trx"), target,
            {[](std::int64_t, std::int64_t) {}, [&] { outcome = Outcome::Done; }, [&] { outcome = Outcome::Failed; }});
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome != Outcome::Pending, 10000); }();
        return outcome;
    }

private Q_SLOTS:
    void aCompleteBodyReplacesTheTarget()
    {
        QTemporaryDir dir;
        const std::filesystem::path target = (dir.path() + "/slovnik.trx").toStdString();
        OneAnswerServer server("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
        QCOMPARE(download(server, target), Outcome::Done);
        QFile file(QString::fromStdString(target.string()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("hello"));
        QVERIFY(server.request().startsWith("GET /data/slovnik.trx HTTP/1.1"));
        QVERIFY(server.request().contains("Accept-Encoding: identity"));
    }

    void incompleteOrFailedResponsesLeaveTheTargetAlone_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::newRow("no length") << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nhello");
        QTest::newRow("short body") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 50\r\nConnection: close\r\n\r\nhello");
        QTest::newRow("not found") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 5\r\nConnection: close\r\n\r\nnope!");
    }

    void incompleteOrFailedResponsesLeaveTheTargetAlone()
    {
        QFETCH(QByteArray, response);
        QTemporaryDir dir;
        const QString path = dir.path() + "/slovnik.trx";
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("stary slovnik");
        }
        OneAnswerServer server(response);
        QCOMPARE(download(server, path.toStdString()), Outcome::Failed);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("stary slovnik"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"slovnik.trx"});
    }

    void nobodyListeningFails()
    {
        QTemporaryDir dir;
        platform::HttpDownloader downloader;
        bool failed = false;
        downloader.get("http://127.0.0.1:1/data/slovnik.nfo", (dir.path() + "/slovnik.nfo").toStdString(),
            {{}, [] {}, [&failed] { failed = true; }});
        QTRY_VERIFY_WITH_TIMEOUT(failed, 10000);
        QVERIFY(!downloader.busy());
    }
};

QTEST_GUILESS_MAIN(HttpDownloadTest)
#include "http_download_test.moc"
