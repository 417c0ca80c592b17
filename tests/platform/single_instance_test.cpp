// The single instance guard: its lock and its socket both live in the user's
// runtime folder.

#include "platform/single_instance.h"

#include <QTemporaryDir>
#include <QtTest>

using tarak::platform::SingleInstance;

class SingleInstanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A tarak of another runtime folder (another session, a test) neither
    // blocks this one nor takes its wake-up calls.
    void runtimeFoldersKeepInstancesApart()
    {
        QTemporaryDir a, b;
        const QString name = QStringLiteral("TarakTest%1").arg(QCoreApplication::applicationPid());
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");

        qputenv("XDG_RUNTIME_DIR", a.path().toUtf8());
        SingleInstance first(name);
        QVERIFY(first.claim());
        int firstWoken = 0;
        first.onActivationRequest([&firstWoken] { ++firstWoken; });

        qputenv("XDG_RUNTIME_DIR", b.path().toUtf8());
        SingleInstance elsewhere(name);
        QVERIFY(elsewhere.claim());
        int elsewhereWoken = 0;
        elsewhere.onActivationRequest([&elsewhereWoken] { ++elsewhereWoken; });

        qputenv("XDG_RUNTIME_DIR", a.path().toUtf8());
        SingleInstance second(name);
        QVERIFY(!second.claim());
        QTRY_COMPARE(firstWoken, 1);
        QCOMPARE(elsewhereWoken, 0);
        QVERIFY(second.serverName().startsWith(a.path() + QLatin1Char('/')));

        qputenv("XDG_RUNTIME_DIR", saved);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
