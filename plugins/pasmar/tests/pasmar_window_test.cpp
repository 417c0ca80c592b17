// "Světové časy" driven as a user would: the clocks ticking across a change
// of daylight saving, searching, adding and removing places, and the list
// kept for the next start.

#include "recording_messages.h"

#include "io/clock.h"
#include "windows/twnd_pasmar.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace pasmar;
using tarak::plugins::test::RecordingMessages;

namespace {

// Finds a descendant by the objectName the window gives it.
template <typename W> W* child(QWidget* parent, const char* name)
{
    return parent->findChild<W*>(QLatin1String(name));
}

/// Types `text` key by key, letters with diacritics included.
void type(QWidget* w, const QString& text)
{
    // Each character is sent with its text and Key_unknown, so letters like "ř" that have no key
    // code are still inserted.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A marker instead of empty bytes, so a missing file never compares equal to an empty list.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

}  // namespace

class PasmarWindowTest : public QObject {
    Q_OBJECT

private:
    // Recreated in init, so each test starts with an empty data folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Records boxes instead of showing them; cleared in init.
    RecordingMessages m_messages;
    // 58 seconds before Europe moves its clocks forward.
    tarak::FixedClock m_clock {QDateTime(QDate(2025, 3, 30), QTime(0, 59, 58), QTimeZone::utc())};

    // The same relative layout defaultPath gives, under the temporary folder.
    QString listPath() const { return m_dir->filePath(QStringLiteral("Tarak/pasmar/mista.txt")); }

    std::unique_ptr<TwndPasmar> open()
    {
        // The own zone is fixed to Prague so results do not depend on the machine's zone; the
        // catalogue uses the real database.
        auto w
            = std::make_unique<TwndPasmar>(PlaceListFile(listPath().toStdString()), m_clock, QTimeZone("Europe/Prague"),
                PlaceCatalogue(QTimeZone::availableTimeZoneIds(), QLocale(QLocale::Czech)), &m_messages);
        w->show();
        return w;
    }

    static QAbstractItemModel* places(QWidget* w) { return child<QTableView>(w, "lstMista")->model(); }

    static QString cell(QWidget* w, int row, int column) { return places(w)->index(row, column).data().toString(); }

    static QStringList column(QWidget* w, int c)
    {
        QStringList out;
        for (int row = 0; row < places(w)->rowCount(); ++row)
            out << cell(w, row, c);
        return out;
    }

    // -1 when no row has that name.
    static int rowOf(QWidget* w, const QString& name) { return int(column(w, 0).indexOf(name)); }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_messages.shown.clear();
        // Reset because tests advance the clock.
        m_clock.set(QDateTime(QDate(2025, 3, 30), QTime(0, 59, 58), QTimeZone::utc()));
    }

    // Without a kept list a few well-known places show; every clock follows
    // the injected one and the differences change with the local change.
    void theClocksTickAcrossTheChangeToSummerTime()
    {
        const auto w = open();
        QCOMPARE(w->windowTitle(), QStringLiteral("Světové časy"));
        // The starting places in their order.
        QCOMPARE(column(w.get(), 0), (QStringList {"Londýn", "New York", "Tokio", "Sydney"}));
        const int tokyo = rowOf(w.get(), QStringLiteral("Tokio"));
        // 00:59:58 UTC is 09:59:58 in Tokyo (UTC+9).
        QCOMPARE(cell(w.get(), tokyo, 1), QStringLiteral("09:59:58"));
        QCOMPARE(cell(w.get(), tokyo, 2), QStringLiteral("ne 30. 3."));
        // Tokyo +9 h less Prague +1 h.
        QCOMPARE(cell(w.get(), tokyo, 3), QStringLiteral("+8 h"));
        QCOMPARE(cell(w.get(), rowOf(w.get(), "New York"), 3), QStringLiteral("−5 h"));
        // New York is already on UTC−4, so it is still the evening of the 29th, and −4 less +1
        // gives −5 h.
        QCOMPARE(cell(w.get(), rowOf(w.get(), "New York"), 2), QStringLiteral("so 29. 3."));
        // Sydney is still on daylight saving in March.
        QCOMPARE(cell(w.get(), rowOf(w.get(), "Sydney"), 4), QStringLiteral("UTC+11, letní čas"));
        auto* local = child<QLabel>(w.get(), "lblMistniCas");
        QCOMPARE(local->text(), QStringLiteral("Místní čas: 01:59:58, neděle 30. března 2025 (UTC+1)"));

        m_clock.advanceSeconds(2);
        // After two seconds it is 01:00:00 UTC and Prague is on +2. The next tick comes within a
        // second, and the check waits up to three.
        QTRY_COMPARE_WITH_TIMEOUT(cell(w.get(), tokyo, 1), QStringLiteral("10:00:00"), 3000);
        // 9 − 2 = 7 h.
        QCOMPARE(cell(w.get(), tokyo, 3), QStringLiteral("+7 h"));
        // −4 − 2 = −6 h.
        QCOMPARE(cell(w.get(), rowOf(w.get(), "New York"), 3), QStringLiteral("−6 h"));
        // London changes at the same instant, from 0 to +1, so its difference stays −1 h.
        QCOMPARE(cell(w.get(), rowOf(w.get(), "Londýn"), 3), QStringLiteral("−1 h"));
        QCOMPARE(local->text(), QStringLiteral("Místní čas: 03:00:00, neděle 30. března 2025 (UTC+2)"));
        QVERIFY(m_messages.shown.isEmpty());
        // Nothing is written while the list is unchanged.
        QVERIFY2(!QFile::exists(listPath()), "nothing is written before the user changes the list");
    }

    void searchedPlacesAreAddedRemovedAndKeptForTheNextStart()
    {
        {
            const auto w = open();
            auto* search = child<QLineEdit>(w.get(), "editHledat");
            auto* found = child<QListWidget>(w.get(), "lstNalezene");
            search->setFocus();
            // "bomb" matches only Bombaj, listed with its zone id.
            type(search, QStringLiteral("bomb"));
            QCOMPARE(found->count(), 1);
            QCOMPARE(found->item(0)->text(), QStringLiteral("Bombaj – Asia/Kolkata"));
            // Return adds the preselected first result.
            QTest::keyClick(search, Qt::Key_Return);
            QCOMPARE(column(w.get(), 0).last(), QStringLiteral("Bombaj"));
            // Row 4 follows the four starting places: Kolkata +5:30 less Prague +1 gives +4 h 30
            // min.
            QCOMPARE(cell(w.get(), 4, 3), QStringLiteral("+4 h 30 min"));

            search->clear();
            // Typed with diacritics; it finds only Paříž.
            type(search, QStringLiteral("Paříž"));
            QCOMPARE(found->count(), 1);
            QTest::mouseClick(child<QPushButton>(w.get(), "btnPridat"), Qt::LeftButton);

            // The same place again is not listed twice: it is selected.
            search->clear();
            type(search, QStringLiteral("tokio"));
            // Tokyo is listed already, so the row count stays 6 and its row is selected instead.
            QTest::mouseClick(child<QPushButton>(w.get(), "btnPridat"), Qt::LeftButton);
            QCOMPARE(places(w.get())->rowCount(), 6);
            auto* table = child<QTableView>(w.get(), "lstMista");
            QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), rowOf(w.get(), "Tokio"));

            table->selectRow(rowOf(w.get(), "Londýn"));
            QTest::mouseClick(child<QPushButton>(w.get(), "btnOdebrat"), Qt::LeftButton);
            QCOMPARE(column(w.get(), 0), (QStringList {"New York", "Tokio", "Sydney", "Bombaj", "Paříž"}));
            table->selectRow(rowOf(w.get(), "Sydney"));
            table->setFocus();
            // Delete reaches btnOdebratClick through the window's event filter.
            QTest::keyClick(table, Qt::Key_Delete);
            QCOMPARE(column(w.get(), 0), (QStringList {"New York", "Tokio", "Bombaj", "Paříž"}));
        }
        // Each change was saved; the lines end in CR LF and Paříž is stored in Windows-1250 bytes.
        QCOMPARE(readAll(listPath()),
            QByteArray("America/New_York\tNew York\r\nAsia/Tokyo\tTokio\r\n"
                       "Asia/Kolkata\tBombaj\r\nEurope/Paris\tPa\xf8\xed\x9e\r\n"));
        // A second window reads the kept list back.
        const auto again = open();
        QCOMPARE(column(again.get(), 0), (QStringList {"New York", "Tokio", "Bombaj", "Paříž"}));
        QVERIFY(m_messages.shown.isEmpty());
    }

    // A list written on a system with another database keeps its place.
    void aZoneTheSystemLacksStaysListedAndKept()
    {
        QVERIFY(QDir().mkpath(QFileInfo(listPath()).path()));
        QFile f(listPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // An id the database lacks but one that passes plausibleZoneId, so it loads under its own
        // name.
        f.write("Mars/Olympus_Mons\tOlymp\r\nAsia/Tokyo\tTokio\r\n");
        f.close();
        const auto w = open();
        QCOMPARE(cell(w.get(), 0, 0), QStringLiteral("Olymp"));
        // Time shows the note; Difference stays empty.
        QCOMPARE(cell(w.get(), 0, 1), QStringLiteral("pásmo v systému chybí"));
        QCOMPARE(cell(w.get(), 0, 3), QString());
        child<QTableView>(w.get(), "lstMista")->selectRow(1);
        // Removing Tokyo saves the list, and the unknown zone is written back as it was.
        QTest::mouseClick(child<QPushButton>(w.get(), "btnOdebrat"), Qt::LeftButton);
        QCOMPARE(readAll(listPath()), QByteArray("Mars/Olympus_Mons\tOlymp\r\n"));
    }

    void anUnreadableListIsReportedAndNeverOverwritten()
    {
        // A folder where the list file should be makes reading fail with an error other than a
        // missing file.
        QVERIFY(QDir().mkpath(listPath() + QStringLiteral("/inside")));
        const auto w = open();
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].kind, QStringLiteral("error"));
        QCOMPARE(m_messages.shown[0].text, QStringLiteral("Seznam míst nelze načíst, změny seznamu se proto neuloží."));
        QVERIFY(m_messages.shown[0].details.contains(QStringLiteral("mista.txt")));
        // The starting places show despite the error.
        QCOMPARE(places(w.get())->rowCount(), 4);
        type(child<QLineEdit>(w.get(), "editHledat"), QStringLiteral("moskva"));
        QTest::mouseClick(child<QPushButton>(w.get(), "btnPridat"), Qt::LeftButton);
        QCOMPARE(column(w.get(), 0).last(), QStringLiteral("Moskva"));
        // No second box: saving is off, so the folder is left untouched.
        QCOMPARE(m_messages.shown.size(), 1);
        QVERIFY(QDir(listPath() + QStringLiteral("/inside")).exists());
    }

    void aFailedSaveIsReported()
    {
        // A plain file named Tarak blocks the data folder. Loading sees ENOTDIR, which counts as
        // no list yet, so only the save reports.
        QFile blocker(m_dir->filePath(QStringLiteral("Tarak")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const auto w = open();
        type(child<QLineEdit>(w.get(), "editHledat"), QStringLiteral("moskva"));
        QTest::mouseClick(child<QPushButton>(w.get(), "btnPridat"), Qt::LeftButton);
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].title, QStringLiteral("Chyba"));
        QCOMPARE(m_messages.shown[0].text, QStringLiteral("Seznam míst nelze uložit."));
        QVERIFY(m_messages.shown[0].details.contains(QStringLiteral("Tarak")));
        // The added place stays in the table although the save failed.
        QCOMPARE(column(w.get(), 0).last(), QStringLiteral("Moskva"));
    }

    void nothingFoundLeavesNothingToAdd()
    {
        const auto w = open();
        // With no results the button is disabled, and Return adds nothing.
        type(child<QLineEdit>(w.get(), "editHledat"), QStringLiteral("xyzzy"));
        QCOMPARE(child<QListWidget>(w.get(), "lstNalezene")->count(), 0);
        QVERIFY(!child<QPushButton>(w.get(), "btnPridat")->isEnabled());
        QTest::keyClick(child<QLineEdit>(w.get(), "editHledat"), Qt::Key_Return);
        QCOMPARE(places(w.get())->rowCount(), 4);
    }
};

QTEST_MAIN(PasmarWindowTest)
#include "pasmar_window_test.moc"
