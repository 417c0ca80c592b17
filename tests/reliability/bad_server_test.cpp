// The dictionary update against misbehaving servers on 127.0.0.1: after each
// case slovnik.trx and tarak.crc are the old pair or the new one, nothing is
// left beside them, no file outside the program folder is touched, and the
// next start's integrity check passes.

#include "app/integrity.h"
#include "engine/dictionary_file.h"
#include "io/files.h"
#include "platform/http_download.h"
#include "update/dictionary_update.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <fstream>
#include <map>

using namespace tarak;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

/// How the server answers one path.
struct Answer {
    // Whole sends everything and closes; Silent reads the request and never answers; Drip sends
    // the head and then one body byte per 200 ms tick; Reset sends the head and about half the
    // body, then aborts.
    enum class Mode { Whole, Silent, Drip, Reset };
    QByteArray bytes;  ///< head and body as sent
    Mode mode = Mode::Whole;
};

// Content-Length always matches the body here, so only the mode decides how the answer goes wrong.
Answer ok(const QByteArray& body, Answer::Mode mode = Answer::Mode::Whole)
{
    return {"HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body,
        mode};
}

// A local TCP server that answers each request from the answers map by path; it listens on a port
// the system chooses, which root() reports.
class BadServer {
public:
    BadServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            // The request buffer is on the heap because the readyRead handler outlives this
            // lambda; the buffer is deleted when its socket is destroyed.
            auto* request = new QByteArray;
            QObject::connect(socket, &QObject::destroyed, socket, [request] { delete request; });
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                // Once a whole head has arrived, further data is ignored, so each connection is
                // answered at most once.
                if (request->contains("\r\n\r\n"))
                    return;
                *request += socket->readAll();
                if (request->contains("\r\n\r\n"))
                    answer(socket, request->split(' ').value(1));
            });
        });
        m_server.listen(QHostAddress::LocalHost);
    }
    std::string root() const { return "http://127.0.0.1:" + std::to_string(m_server.serverPort()); }
    std::map<QByteArray, Answer> answers;

private:
    void answer(QTcpSocket* socket, const QByteArray& path)
    {
        const auto it = answers.find(path);
        // Paths missing from the map get an empty 404.
        const Answer a = it == answers.end() ? Answer{"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"} : it->second;
        switch (a.mode) {
        case Answer::Mode::Whole:
            socket->write(a.bytes);
            socket->disconnectFromHost();
            break;
        case Answer::Mode::Silent:
            break;
        case Answer::Mode::Reset: {
            // Half of the body, then the connection is torn down.
            socket->write(a.bytes.left(a.bytes.indexOf("\r\n\r\n") + 4 + (a.bytes.size() - a.bytes.indexOf("\r\n\r\n")) / 2));
            socket->flush();
            // abort() throws away data still buffered, so it runs 50 ms after the flush.
            QTimer::singleShot(50, socket, [socket] { socket->abort(); });
            break;
        }
        case Answer::Mode::Drip: {
            const qsizetype head = a.bytes.indexOf("\r\n\r\n") + 4;
            socket->write(a.bytes.left(head));
            // The timer has the socket as its parent, so it goes when the socket does; the byte
            // counter is shared through a pointer because the lambda captures by value.
            auto* timer = new QTimer(socket);
            auto sent = std::make_shared<qsizetype>(head);
            QObject::connect(timer, &QTimer::timeout, socket, [socket, a, sent] {
                if (*sent < a.bytes.size())
                    socket->write(a.bytes.mid((*sent)++, 1));
            });
            timer->start(200);
            break;
        }
        }
    }
    QTcpServer m_server;
};

// Keeps the last status text, each message box as "caption: text", and the busy flag; askYesNo
// always answers yes, so the flow never stops at a question.
class RecordingView final : public update::UpdateView {
public:
    void setStatus(const std::string& s) override { status = s; }
    void setProgress(std::int64_t, std::int64_t) override {}
    void setBusyCursor(bool b) override { busy = b; }
    bool askYesNo(const std::string&, const std::string&) override { return true; }
    void warning(const std::string& c, const std::string& t) override { boxes.push_back(c + ": " + t); }
    void error(const std::string& c, const std::string& t) override { boxes.push_back(c + ": " + t); }
    void information(const std::string& t) override { boxes.push_back(t); }
    void endProgram() override {}
    std::string status;
    std::vector<std::string> boxes;
    bool busy = false;
};

/// Short, so that the stalling servers are given up quickly.
const platform::TransferTimeouts kTimeouts{500ms, 2000ms};

std::string readAll(const fs::path& p) { return io::readFile(p).value_or("<none>"); }

void write(const fs::path& p, const std::string& bytes)
{
    // The stream is binary so that the bytes, CR LF included, are written as given.
    std::ofstream(p, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

QByteArray bytes(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }

}  // namespace

class BadServerTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    fs::path m_program, m_temp;
    std::string m_old, m_new, m_oldCrc;

    fs::path root() const { return fs::path(m_dir.path().toStdString()); }

    // Runs before each test function through init(), so every case starts from the old dictionary
    // and its checksum file.
    void resetPair()
    {
        write(m_program / "slovnik.trx", m_old);
        write(m_program / "tarak.crc", m_oldCrc);
        // Dated years back, so any server date counts as newer.
        fs::last_write_time(m_program / "slovnik.trx", fs::file_time_type::clock::now() - std::chrono::hours(24 * 400));
    }

    update::UpdateSetup setupFor(const BadServer& server) const
    {
        update::UpdateSetup setup;
        setup.server = server.root();
        setup.programFolder = m_program;
        setup.online = [] { return true; };
        // The date format has the same shape as the "15.08.2004" that the servers send.
        setup.shortDate = [](const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); };
        return setup;
    }

    /// Runs one update against the server until it settles (or the test's
    /// patience ends), with `pairFault` failing steps of the replacement.
    RecordingView update(BadServer& server, update::PairFault pairFault = {})
    {
        RecordingView view;
        platform::HttpDownloader control(kTimeouts);
        platform::HttpDownloader dictionary(kTimeouts);
        auto setup = setupFor(server);
        setup.pairFault = std::move(pairFault);
        // One downloader is passed for the control file and another for the dictionary, both with
        // the short timeouts.
        update::DictionaryUpdate flow(setup, control, dictionary, view);
        flow.start();
        // QTRY_VERIFY_WITH_TIMEOUT returns from the enclosing function when it fails, so it is
        // wrapped in a void lambda, since this function returns a value.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!view.busy, 10000); }();
        return view;
    }

    /// The pair on disk is the old or the new one, nothing stands beside it,
    /// the next start passes its checks, and the planted links' targets are
    /// untouched.
    void verifyPairAndNextStart(const char* what, bool expectNew)
    {
        // What the next start does before anybody signs in.
        update::repairInterruptedUpdate(m_program, ',');
        QVERIFY2(app::CheckDictionaryIntegrity(m_program, ',').passed(), what);
        const std::string now = readAll(m_program / "slovnik.trx");
        QVERIFY2(now == (expectNew ? m_new : m_old), what);
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(m_program))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        // Exactly these two names may remain, so no temporary or partial file is left in the
        // program folder.
        QVERIFY2((names == std::vector<std::string>{"slovnik.trx", "tarak.crc"}), what);
        // The file behind the planted link must still hold its original text.
        QCOMPARE(readAll(m_temp / "cizi.txt"), std::string("cizi soubor"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_program = root() / "program";
        m_temp = root() / "tmp";
        fs::create_directories(m_program);
        fs::create_directories(m_temp);
        // Another user's link in the shared temporary folder, aimed at one of
        // our files: the update must never write through it.
        write(m_temp / "cizi.txt", "cizi soubor");
        // slovnik.nfo in the temporary folder is a link to cizi.txt, and TMPDIR points at that
        // folder, so temporary files the update makes there meet the link.
        fs::create_symlink(m_temp / "cizi.txt", m_temp / "slovnik.nfo");
        qputenv("TMPDIR", QByteArray::fromStdString(m_temp.string()));
        m_old = engine::writeDictionaryBytes("h", {"#o.stary", "Stary"});
        // The two dictionaries differ in content, so the final file shows which pair is installed.
        m_new = engine::writeDictionaryBytes("h", {"ahoj=cau", "#o.ahoj", "Nazdar!", "#o.novy", "Novy"});
        write(m_program / "slovnik.trx", m_old);
        QVERIFY(app::writeChecksumFile(m_program / "tarak.crc",
            {"1", "0", std::to_string(app::FileCrc32(m_program / "slovnik.trx")), "0", "0", "0", "0"}));
        // These checksum bytes are kept so that resetPair can restore them exactly.
        m_oldCrc = readAll(m_program / "tarak.crc");
    }

    void init() { resetPair(); }

    void aGoodServerInstallsTheNewPair()
    {
        BadServer server;
        server.answers["/data/slovnik.nfo"] = ok("15.08.2004\r\n");
        server.answers["/data/slovnik.trx"] = ok(bytes(m_new));
        const auto view = update(server);
        // Success shows one information box and nothing else.
        QCOMPARE(view.boxes, std::vector<std::string>{"Slovník byl úspěšně aktualizován !"});
        verifyPairAndNextStart("good server", true);
    }

    // Each row gives the control response and the dictionary response with their modes; every row
    // must end with the error status and the old pair still in place.
    void misbehavingServersLeaveTheOldPair_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<int>("controlMode");
        QTest::addColumn<QByteArray>("dictionary");
        QTest::addColumn<int>("dictionaryMode");
        using M = Answer::Mode;
        const QByteArray date = ok("15.08.2004\r\n").bytes;
        std::string noise;
        // 3000 fixed bytes from (i*7919+13) mod 256, which do not form a dictionary.
        for (int i = 0; i < 3000; ++i)
            noise += char((i * 7919 + 13) % 256);
        QTest::newRow("sign-in page") << date << int(M::Whole)
                                      << ok("<!DOCTYPE html>\r\n<html><body>Prihlaste se k Wi-Fi</body></html>\r\n").bytes
                                      << int(M::Whole);
        QTest::newRow("empty body") << date << int(M::Whole) << ok("").bytes << int(M::Whole);
        QTest::newRow("random bytes") << date << int(M::Whole) << ok(bytes(noise)).bytes << int(M::Whole);
        // The declared Content-Length is far beyond the date and the 60000 filler bytes that are
        // actually sent before the close.
        QTest::newRow("huge control file")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 314572800\r\nConnection: close\r\n\r\n15.08.2004\r\n"
                   + QByteArray(60000, 'x'))
            << int(M::Whole) << ok(bytes(m_new)).bytes << int(M::Whole);
        QTest::newRow("silent control server") << date << int(M::Silent) << ok(bytes(m_new)).bytes << int(M::Whole);
        QTest::newRow("silent dictionary server") << date << int(M::Whole) << ok(bytes(m_new)).bytes << int(M::Silent);
        QTest::newRow("a byte now and then") << date << int(M::Whole) << ok(bytes(m_new)).bytes << int(M::Drip);
        // Status 500 with a complete body: a whole body under a failing status must not be
        // installed.
        QTest::newRow("wrong status")
            << date << int(M::Whole)
            << QByteArray("HTTP/1.1 500 Internal Server Error\r\nContent-Length: " + QByteArray::number(qsizetype(m_new.size()))
                   + "\r\n\r\n" + bytes(m_new))
            << int(M::Whole);
        // Content-Length is 100 bytes more than the body, and then the connection closes.
        QTest::newRow("short body")
            << date << int(M::Whole)
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(qsizetype(m_new.size()) + 100)
                   + "\r\nConnection: close\r\n\r\n" + bytes(m_new))
            << int(M::Whole);
        QTest::newRow("reset connection") << date << int(M::Whole) << ok(bytes(m_new)).bytes << int(M::Reset);
    }

    void misbehavingServersLeaveTheOldPair()
    {
        QFETCH(QByteArray, control);
        QFETCH(int, controlMode);
        QFETCH(QByteArray, dictionary);
        QFETCH(int, dictionaryMode);
        BadServer server;
        server.answers["/data/slovnik.nfo"] = {control, Answer::Mode(controlMode)};
        server.answers["/data/slovnik.trx"] = {dictionary, Answer::Mode(dictionaryMode)};
        const auto view = update(server);
        // Every failing row ends on the same status text.
        QCOMPARE(view.status, std::string("Vyskytla se chyba !"));
        verifyPairAndNextStart(QTest::currentDataTag(), false);
    }

    void aRedirectLoopLeavesTheOldPair()
    {
        BadServer server;
        server.answers["/data/slovnik.nfo"] = ok("15.08.2004\r\n");
        server.answers["/data/slovnik.trx"] = {
            QByteArray::fromStdString("HTTP/1.1 302 Found\r\nLocation: " + server.root() + "/data/slovnik.trx\r\nContent-Length: 0\r\n\r\n")};
        const auto view = update(server);
        QCOMPARE(view.status, std::string("Vyskytla se chyba !"));
        verifyPairAndNextStart("redirect loop", false);
    }

    // After a silent server the button works again.
    void theButtonRetriesAfterATimeout()
    {
        // The same flow object is started twice, and the second run must succeed against the same
        // server.
        BadServer silent;
        silent.answers["/data/slovnik.nfo"] = {ok("15.08.2004\r\n").bytes, Answer::Mode::Silent};
        RecordingView view;
        platform::HttpDownloader control(kTimeouts);
        platform::HttpDownloader dictionary(kTimeouts);
        update::DictionaryUpdate flow(setupFor(silent), control, dictionary, view);
        flow.start();
        QTRY_VERIFY_WITH_TIMEOUT(!view.busy, 10000);
        QCOMPARE(view.status, std::string("Vyskytla se chyba !"));
        // The answers are changed on the live server; the map is looked up at each request, so the
        // retry sees the new answers.
        silent.answers["/data/slovnik.nfo"] = ok("15.08.2004\r\n");
        silent.answers["/data/slovnik.trx"] = ok(bytes(m_new));
        flow.start();
        QTRY_VERIFY_WITH_TIMEOUT(!view.boxes.empty(), 10000);
        QCOMPARE(view.boxes.back(), std::string("Slovník byl úspěšně aktualizován !"));
        verifyPairAndNextStart("retry", true);
    }

    // An EIO on the second rename, and on the way back as well.
    void aFailureBetweenTheRenamesKeepsAWholePair()
    {
        BadServer server;
        server.answers["/data/slovnik.nfo"] = ok("15.08.2004\r\n");
        server.answers["/data/slovnik.trx"] = ok(bytes(m_new));
        // The returned value fails the named replacement step with EIO, while 0 lets a step go
        // ahead.
        auto view = update(server, [](update::PairStep s) { return s == update::PairStep::RenameChecksum ? EIO : 0; });
        QCOMPARE(view.boxes.size(), std::size_t(1));
        QVERIFY(view.boxes[0].starts_with("Chyba: "));
        verifyPairAndNextStart("EIO on the second rename", false);

        // The way back fails too: the new checksum stays beside the new
        // dictionary, and the next start finishes the pair with it.
        view = update(server, [](update::PairStep s) {
            return s == update::PairStep::RenameChecksum || s == update::PairStep::RollBack ? EIO : 0;
        });
        // Straight after the double failure the pair on disk does not pass the check;
        // verifyPairAndNextStart runs the repair first and then expects the new pair.
        QVERIFY(!app::CheckDictionaryIntegrity(m_program, ',').passed());
        verifyPairAndNextStart("EIO on the second rename and on the way back", true);
    }
};

// Runs the test object under a QCoreApplication, whose event loop the sockets and timers need.
QTEST_GUILESS_MAIN(BadServerTest)
#include "bad_server_test.moc"
