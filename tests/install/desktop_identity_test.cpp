// The identity the windows carry: the desktop entry's id, and the entry's
// icon from the installed icon theme, or, with none installed, the same
// picture built into the program.

#include "desktop_identity.h"
#include "tarak_build_info.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using tarak::desktop::Program;

// Qt Test runs each private slot as a test. Each _data slot feeds both programs through the same
// test body.
class DesktopIdentityTest : public QObject {
    Q_OBJECT

private:
    // Draws the application's window icon at one size and converts it to ARGB32, the format the
    // expected images are also converted to. That way QCOMPARE compares pixels rather than
    // formats.
    static QImage shown(int size)
    {
        return QGuiApplication::windowIcon().pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    }

private Q_SLOTS:
    void programs_data()
    {
        QTest::addColumn<Program>("program");
        QTest::addColumn<QString>("id");
        // The expected desktop id for each program comes from the build's app id constants.
        QTest::newRow("tarak") << Program::Tarak << QString::fromLatin1(tarak::build::kTarakAppId);
        QTest::newRow("kartot") << Program::Kartot << QString::fromLatin1(tarak::build::kKartotAppId);
    }

    void withNoThemeTheBuiltInPictureIsShownAtEverySize_data() { programs_data(); }
    void withNoThemeTheBuiltInPictureIsShownAtEverySize()
    {
        QFETCH(Program, program);
        QFETCH(QString, id);
        QTemporaryDir empty;
        // An empty folder as the only theme search path leaves hicolor with no icon at all, so
        // only the built-in picture is left to show. The paths are set before applyDesktopIdentity
        // so that call sees them.
        QIcon::setThemeSearchPaths({empty.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
        tarak::desktop::applyDesktopIdentity(program);

        QCOMPARE(QGuiApplication::desktopFileName(), id);
        const QList<int> sizes{16, 22, 24, 32, 48, 64, 128, 256};
        // Exactly eight sizes are expected, one for each size checked below.
        QCOMPARE(QGuiApplication::windowIcon().availableSizes().size(), sizes.size());
        for (const int size : sizes) {
            // The very picture the build draws for the icon theme.
            const QImage drawn = QImage(QStringLiteral(TARAK_ICON_BUILD_DIR "/%1x%1/apps/%2.png").arg(size).arg(id))
                                     .convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!drawn.isNull(), qPrintable(id));
            QCOMPARE(shown(size), drawn);
        }
    }

    // A theme's own picture of the icon (a user's theme, say) wins.
    void anInstalledThemeIconIsPreferred_data() { programs_data(); }
    void anInstalledThemeIconIsPreferred()
    {
        QFETCH(Program, program);
        QFETCH(QString, id);
        QTemporaryDir icons;
        const QString theme = icons.filePath(QStringLiteral("hicolor"));
        QVERIFY(QDir().mkpath(theme + QStringLiteral("/32x32/apps")));
        QFile index(theme + QStringLiteral("/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        // A minimal index.theme declares one fixed 32-pixel folder, which is enough for the theme
        // to offer the red PNG named by the id.
        index.write("[Icon Theme]\nName=Hicolor\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\nType=Fixed\n");
        index.close();
        QImage red(32, 32, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(theme + QStringLiteral("/32x32/apps/") + id + QStringLiteral(".png")));
        QIcon::setThemeSearchPaths({icons.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
        tarak::desktop::applyDesktopIdentity(program);

        // A red centre pixel shows that the theme's picture was used instead of the built-in one.
        QCOMPARE(shown(32).pixelColor(16, 16), QColor(Qt::red));
    }
};

// QTEST_MAIN supplies a main that creates the application object QGuiApplication::windowIcon
// needs. The moc include follows because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(DesktopIdentityTest)
#include "desktop_identity_test.moc"
