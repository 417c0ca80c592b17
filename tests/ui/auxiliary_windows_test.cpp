// The record viewer, the about box and the statistics window.

#include "app/file_dialog.h"
#include "app/message_presenter.h"
#include "launchers/about_dialog.h"
#include "ui_test_support.h"
#include "update/update_window.h"
#include "records/record_viewer.h"
#include "text/cp1250.h"

#include <QApplication>
#include <QFileSystemModel>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>

#include <fstream>

using namespace tarak;
using namespace tarak::ui;

namespace {

// Drives the record viewer, the about box, the statistics window, the message boxes, the Czech
// file columns and the update window on their own, without the main window. Each slot builds its
// widget, often with the jokes file or program folder placed in a temporary directory. It then
// inspects the widget through object names, grabbed pixels or callbacks the test holds. A held
// downloader keeps each request's callbacks, so a test decides when a download progresses or
// fails. pressWithCtrl turns letters into key clicks for the about box's key sequence.
std::string cp(const char* utf8) { return text::w1250(utf8); }

/// Pixels of `colour` in the painted line `line` of the viewer.
int pixelsOfColour(QPlainTextEdit* text, int line, const QColor& colour)
{
    // Grabbing the viewport renders it at once, so a colour changed in the settings shows without
    // waiting for a paint event. Only exact matches count, so anti-aliased edge pixels are left
    // out; this is why the tests use thresholds and not exact counts.
    const QImage image = text->viewport()->grab().toImage();
    // The caret rectangle at the start of the block gives the top and height of that painted line.
    // The strip then spans the full width and is clipped to the image, so a line partly scrolled
    // out reads no pixels outside it.
    const QRect caret = text->cursorRect(QTextCursor(text->document()->findBlockByNumber(line)));
    const QRect r = QRect(0, caret.top(), image.width(), caret.height()).intersected(image.rect());
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++count;
    return count;
}

// Every field is set. The birth date drives the age checks: on 17 May 2004 it gives 24, and on 13
// December 2026 it gives 46.
maker::Details testMaker()
{
    maker::Details d;
    d.name = "Jana Nováková";
    d.mail = "jana@example.cz";
    d.web = "https://example.cz/tarak/";
    d.years = "Jana Nováková, 2003–2004";
    d.birthDate = maker::Date{1980, 5, 17};
    return d;
}

/// Keeps each request for the test to answer in its time.
class HeldDownloader final : public update::Downloader {
public:
    // The size argument is ignored, and each call overwrites the callbacks kept by the previous
    // one, so only the newest request can be answered.
    void get(const std::string& url, std::int64_t, Callbacks callbacks) override
    {
        requests.push_back(url);
        held = std::move(callbacks);
    }
    bool busy() const override { return false; }
    std::vector<std::string> requests;
    Callbacks held;
};

// Builds and shows an update window whose first downloader is the held one. Its program folder
// lies in a temporary directory, and the machine always reports being online.
struct UpdateRig {
    QTemporaryDir dir;
    test::RecordingPresenter messages;
    // Points into the downloader moved into the window, so it is read only while the window
    // exists.
    HeldDownloader* control = nullptr;
    // Declared last, so it is destroyed before the presenter and the folder it was built with.
    std::unique_ptr<TwndUpdate> window;

    explicit UpdateRig(const std::string& server)
    {
        update::UpdateSetup setup;
        setup.server = server;
        setup.programFolder = dir.path().toStdString();
        setup.online = [] { return true; };
        // Dates are written the way a Czech system writes its short date, the form the shortDate
        // tests check.
        setup.shortDate = [](const QDate& d) { return update::shortDateText(d, QLocale(QStringLiteral("cs_CZ"))); };
        auto held = std::make_unique<HeldDownloader>();
        control = held.get();
        window = std::make_unique<TwndUpdate>(std::move(setup), messages, std::move(held),
            std::make_unique<HeldDownloader>(), nullptr);
        window->show();
    }
};

// Each letter becomes the key at the same distance from Key_A. For example, 't' is upper-cased to
// 'T', 19 past 'A', which gives Key_T. Only the letters A to Z map to real keys. With ctrl false
// the keys go without the modifier.
void pressWithCtrl(QWidget* w, const QString& letters, bool ctrl = true)
{
    for (const QChar c : letters)
        QTest::keyClick(w, Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A')), ctrl ? Qt::ControlModifier : Qt::NoModifier);
}

}  // namespace

class AuxiliaryWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Only an upper-case C or P as the first character picks a speaker. Lower case, an empty line,
    // a blank and the start banner all fall to Other.
    void recordLinesTakeTheirKindFromTheFirstCharacter()
    {
        QCOMPARE(recordLineKind("C: ahoj "), RecordLineKind::User);
        QCOMPARE(recordLineKind("P: nazdar "), RecordLineKind::Program);
        QCOMPARE(recordLineKind("c: male c"), RecordLineKind::Other);
        QCOMPARE(recordLineKind(""), RecordLineKind::Other);
        QCOMPARE(recordLineKind(" "), RecordLineKind::Other);
        QCOMPARE(recordLineKind(cp("* Program Tarak spuštěn dne 24. ledna 2004 v 08:05:09.")), RecordLineKind::Other);
    }

    // The settings object outlives the viewer and is changed after construction. The last check
    // shows the viewer takes the colour when it paints, not when it is built.
    void theViewerPaintsEachSpeakerInTheColourOfTheSettingsNow()
    {
        profiles::ProfileSettings settings;
        const std::vector<std::string> record = {
            cp("* Program Tarak spuštěn dne 24. ledna 2004 v 08:05:09."), "C: Ahoj ", "P: Nazdar kamarade ", " "};
        // Banner, user line, program line and a blank line make the four blocks counted next.
        TwndZaznam viewer(record, settings, nullptr);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QCOMPARE(viewer.text()->document()->blockCount(), 4);
        QVERIFY(viewer.text()->isReadOnly());
        QVERIFY(pixelsOfColour(viewer.text(), 0, QColor(128, 0, 0)) > 10);  // BarvaZaznamu
        QVERIFY(pixelsOfColour(viewer.text(), 1, QColor(0, 128, 0)) > 10);  // BarvaTextuPocitace
        QVERIFY(pixelsOfColour(viewer.text(), 2, QColor(0, 0, 128)) > 10);  // BarvaTextuUzivatele
        QCOMPARE(pixelsOfColour(viewer.text(), 2, QColor(0, 128, 0)), 0);

        settings.BarvaTextuUzivatele = profiles::plainColour(200, 0, 200);
        viewer.text()->viewport()->update();
        // update() only schedules a repaint, so the check retries until the new colour appears.
        QTRY_VERIFY(pixelsOfColour(viewer.text(), 2, QColor(200, 0, 200)) > 10);
    }

    void escapeClosesFromTheTextButNotFromTheButton()
    {
        profiles::ProfileSettings settings;
        auto* viewer = new TwndZaznam({}, settings, nullptr);
        bool closed = false;
        viewer->onClosed([&closed] { closed = true; });
        viewer->show();
        QCOMPARE(viewer->text()->document()->toPlainText(), QString());
        // Escape pressed while the OK button has the focus must leave the viewer open. The same
        // key in the text closes it and runs the onClosed callback.
        auto* ok = viewer->findChild<QPushButton*>(QStringLiteral("Button1"));
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Escape);
        QVERIFY(!closed);
        QTest::keyClick(viewer->text(), Qt::Key_Escape);
        QVERIFY(closed);
    }

    // The rows trace the matcher. In "tartarak" the second 't' breaks the run after "tar" and is
    // not taken as a new start, so the remaining "arak" reveals nothing. The third row shows that
    // a later full "tarak" still works after such a reset.
    void ctrlTarakRevealsThePicture_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("shown");
        QTest::newRow("tarak") << QStringLiteral("tarak") << true;
        QTest::newRow("a wrong letter only resets") << QStringLiteral("tartarak") << false;
        QTest::newRow("again after a reset") << QStringLiteral("tartarak" "tarak") << true;
        QTest::newRow("too short") << QStringLiteral("tara") << false;
    }

    void ctrlTarakRevealsThePicture()
    {
        QFETCH(QString, keys);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        // The jokes path points into an empty temporary folder, so no jokes file exists there.
        TwndOProgramu about(testMaker(), QDate(2026, 12, 13), (dir.path() + "/vtipy.txt").toStdString(), nullptr);
        about.show();
        pressWithCtrl(&about, keys);
        QCOMPARE(about.pictureShown(), shown);
    }

    void keysWithoutCtrlAreIgnoredInTheSequence()
    {
        QTemporaryDir dir;
        TwndOProgramu about(testMaker(), QDate(2026, 12, 13), (dir.path() + "/vtipy.txt").toStdString(), nullptr);
        about.show();
        auto* button = about.findChild<QPushButton*>(QStringLiteral("JvHTButton1"));
        button->setFocus();
        // The keys are sent to the focused button, yet the about box still follows the sequence.
        pressWithCtrl(button, QStringLiteral("ta"));
        // A plain 'r' without Ctrl neither matches nor resets. So "ta", the plain "r" and then
        // "rak" still complete the word.
        pressWithCtrl(button, QStringLiteral("r"), false);
        pressWithCtrl(button, QStringLiteral("rak"));
        QVERIFY(about.pictureShown());
    }

    void seeThroughTwiceLeavesTheWindowAsItWas()
    {
        QTemporaryDir dir;
        TwndOProgramu about(testMaker(), QDate(2026, 12, 13), (dir.path() + "/vtipy.txt").toStdString(), nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* icon = about.findChild<QLabel*>(QStringLiteral("Image1"));
        // Ctrl alone toggles nothing. Ctrl with Shift switches see-through on, which sets a
        // non-empty window mask. A second such click clears the mask again.
        QTest::mouseClick(icon, Qt::LeftButton, Qt::ControlModifier);
        QVERIFY(!about.seeThrough());
        QTest::mouseClick(icon, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(about.seeThrough());
        QVERIFY(!about.mask().isEmpty());
        QTest::mouseClick(icon, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!about.seeThrough());
        QVERIFY(about.mask().isEmpty());
    }

    // Closing the about box leaves the statistics windows opened from it.
    void statisticsOutliveTheAboutBox()
    {
        QTemporaryDir dir;
        QWidget owner;
        // The about box is parented to owner. findChild searches owner recursively, so it is the
        // survival check after the about box is deleted that shows the statistics window is not
        // owned by it.
        auto* about = new TwndOProgramu(testMaker(), QDate(2026, 12, 13), (dir.path() + "/vtipy.txt").toStdString(), &owner);
        about->show();
        QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("JvHTButton1")), Qt::LeftButton);
        QPointer<TwndStat> stats = owner.findChild<TwndStat*>(QStringLiteral("TwndStat"));
        QVERIFY(stats);
        QVERIFY(stats->isVisible());
        // The QPointer turns null once the about box is deleted, so QTRY_VERIFY waits out a
        // deferred deletion after Escape.
        QPointer<TwndOProgramu> gone(about);
        QTest::keyClick(about, Qt::Key_Escape);
        QTRY_VERIFY(!gone);
        // Flushing pending deferred deletions makes any deleteLater queued for the statistics
        // window take effect before the final checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(stats);
        QVERIFY(stats->isVisible());
    }

    // Both windows keep the client areas of their design, fixed, and every
    // text fits whole; the age stands with its "let".
    void aboutAndStatisticsKeepTheirFixedAreas()
    {
        QTemporaryDir dir;
        // Born 17 May 1980 and shown on 17 May 2004, the age is exactly 24, so the birthday itself
        // already counts.
        TwndOProgramu about(testMaker(), QDate(2004, 5, 17), (dir.path() + "/vtipy.txt").toStdString(), nullptr);
        TwndStat stats((dir.path() + "/vtipy.txt").toStdString(), nullptr);
        // The client area each window must keep. Equal size, minimum and maximum mean the window
        // cannot be resized.
        const std::pair<QDialog*, QSize> windows[] = {{&about, QSize(332, 266)}, {&stats, QSize(191, 300)}};
        for (const auto& [window, area] : windows) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QCOMPARE(window->size(), area);
            QCOMPARE(window->minimumSize(), area);
            QCOMPARE(window->maximumSize(), area);
            for (QLabel* l : window->findChildren<QLabel*>()) {
                // Hidden labels and Image2 are skipped. Every other label must lie inside the
                // window and hold its whole text.
                if (!l->isVisibleTo(window) || l->objectName() == QStringLiteral("Image2"))
                    continue;
                const QRect inWindow(l->mapTo(window, QPoint(0, 0)), l->size());
                const QString what = QStringLiteral("%1 \"%2\" %3x%4 in %5x%6")
                                         .arg(window->objectName(), l->text())
                                         .arg(l->sizeHint().width())
                                         .arg(l->sizeHint().height())
                                         .arg(l->width())
                                         .arg(l->height());
                QVERIFY2(window->rect().contains(inWindow), qPrintable(what));
                // A word-wrapped label only needs the height its text takes at its current width.
                // Any other label needs its full size hint in both directions.
                const QSize needs = l->wordWrap() ? QSize(0, l->heightForWidth(l->width())) : l->sizeHint();
                QVERIFY2(needs.width() <= l->width() && needs.height() <= l->height(), qPrintable(what));
            }
            for (QPushButton* button : window->findChildren<QPushButton*>())
                QVERIFY2(window->rect().contains(button->geometry()), qPrintable(button->text()));
        }
        auto* age = about.findChild<QLabel*>(QStringLiteral("lblVek"));
        auto* years = about.findChild<QLabel*>(QStringLiteral("Label29"));
        QCOMPARE(age->text(), QStringLiteral("24"));
        // A shared vertical centre and a gap of under 12 pixels keep "let" right after the age, on
        // the same line.
        QCOMPARE(years->geometry().center().y(), age->geometry().center().y());
        QVERIFY(years->x() > age->geometry().right());
        QVERIFY2(years->x() - age->geometry().right() < 12, "no column between the age and \"let\"");
    }

    // The maker's details come from the build; nothing configured shows as
    // such, and a clock set before the birth shows no negative age.
    void makerDetailsAsConfigured()
    {
        QTemporaryDir dir;
        const std::string jokes = (dir.path() + "/vtipy.txt").toStdString();
        TwndOProgramu configured(testMaker(), QDate(2026, 12, 13), jokes, nullptr);
        QCOMPARE(configured.findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("Jana Nováková"));
        QCOMPARE(configured.findChild<QLabel*>(QStringLiteral("ProUrlLabel2"))->text(),
            QStringLiteral("<a href=\"mailto:jana@example.cz\">jana@example.cz</a>"));
        QCOMPARE(configured.findChild<QLabel*>(QStringLiteral("ProUrlLabel1"))->text(),
            QStringLiteral("<a href=\"https://example.cz/tarak/\">https://example.cz/tarak/</a>"));
        QCOMPARE(configured.findChild<QLabel*>(QStringLiteral("Label7"))->text(), QStringLiteral("Jana Nováková, 2003–2004"));
        QCOMPARE(configured.findChild<QLabel*>(QStringLiteral("lblVek"))->text(), QStringLiteral("46"));

        maker::Details bare = testMaker();
        bare.mail.clear();
        bare.web.clear();
        // Cleared mail and web show the placeholder with links switched off. A date of 1 January
        // 1970, before the birth, gives age 0 and not a negative number.
        TwndOProgramu unset(bare, QDate(1970, 1, 1), jokes, nullptr);
        for (const char* link : {"ProUrlLabel1", "ProUrlLabel2"}) {
            QCOMPARE(unset.findChild<QLabel*>(QLatin1String(link))->text(), QStringLiteral("(adresa není nastavena)"));
            QVERIFY(!unset.findChild<QLabel*>(QLatin1String(link))->openExternalLinks());
        }
        QCOMPARE(unset.findChild<QLabel*>(QStringLiteral("lblVek"))->text(), QStringLiteral("0"));
    }

    // The real boxes: an information icon where the step is done, and a long
    // report folded away so that the box stays smaller than the screen.
    void messageBoxesShowTheirIconAndFoldLongDetails()
    {
        // The boxes are real modal dialogs, so each show call blocks until its box closes.
        BoxPresenter boxes;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString detailed;
        QSize size;
        // Runs inside the box's own event loop. It waits for the modal box, records its icon,
        // detailed text and size, then accepts it so the show call can return.
        auto inspect = [&] {
            QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            icon = box->icon();
            detailed = box->detailedText();
            size = box->size();
            box->accept();
        };
        // A zero-delay timer fires only once show has entered the modal loop, so it is armed
        // before each call.
        QTimer::singleShot(0, this, inspect);
        boxes.show(nullptr, app::MessageKind::Information, QStringLiteral("Zpráva odeslána"),
            QStringLiteral("Velmi děkuji, že jste mi poslal Vaše zápisy z rozhovoru !"));
        QCOMPARE(icon, QMessageBox::Information);
        QVERIFY(detailed.isEmpty());

        QStringList report;
        // Forty lines, each holding its text three times, make a report that would outgrow the
        // screen if shown unfolded.
        for (int i = 0; i < 40; ++i)
            report << QStringLiteral("gio: a long line of an English report number %1 ").arg(i).repeated(3);
        QTimer::singleShot(0, this, inspect);
        boxes.showDetailed(nullptr, app::MessageKind::Error, QStringLiteral("Chyba"),
            QStringLiteral("E-mail se nepodařilo předat poštovnímu programu."), report.join(QLatin1Char('\n')));
        // Error maps to the Critical icon, and the whole report goes into the detailed text.
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(detailed, report.join(QLatin1Char('\n')));
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        QVERIFY2(size.height() < screen.height() && size.width() < screen.width(),
            qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
    }

    // The file dialogs list sizes, kinds and dates in Czech under any locale
    // (this test runs under the C locale, see CMakeLists.txt).
    void fileListsSpeakCzech()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("hudba"));
        QFile song(dir.filePath(QStringLiteral("píseň.wav")));
        QVERIFY(song.open(QIODevice::WriteOnly));
        song.write(QByteArray(3000, 'x'));
        song.close();
        QFileSystemModel files;
        files.setRootPath(dir.path());
        CzechFileColumns czech;
        czech.setSourceModel(&files);
        const QModelIndex root = czech.mapFromSource(files.index(dir.path()));
        // QFileSystemModel fills its rows in the background, so the count is retried until both
        // entries appear.
        QTRY_COMPARE(czech.rowCount(root), 2);
        // Finds the source row of a name and reads one column through the proxy. The columns
        // follow QFileSystemModel's order: 0 name, 1 size, 2 kind, 3 date.
        auto cell = [&](const QString& name, int column) {
            const QModelIndex source = files.index(dir.filePath(name));
            return czech.mapFromSource(source.siblingAtColumn(column)).data().toString();
        };
        QCOMPARE(cell(QStringLiteral("hudba"), 2), QStringLiteral("Složka"));
        QCOMPARE(cell(QStringLiteral("hudba"), 1), QString());
        // 3000 bytes are 3000 / 1024 = 2.9297 KiB, shown with two decimals and a Czech comma as
        // 2,93.
        QCOMPARE(cell(QStringLiteral("píseň.wav"), 1), QStringLiteral("2,93 KiB"));
        const QDateTime modified = QFileInfo(dir.filePath(QStringLiteral("píseň.wav"))).lastModified();
        QCOMPARE(cell(QStringLiteral("píseň.wav"), 3), QLocale(QStringLiteral("cs_CZ")).toString(modified, QLocale::ShortFormat));
        // Besides matching the Czech short format, the date must not contain the C locale's short
        // month name.
        QVERIFY2(!cell(QStringLiteral("píseň.wav"), 3).contains(QLocale::c().monthName(modified.date().month(), QLocale::ShortFormat)),
            "no English month");
        QCOMPARE(cell(QStringLiteral("píseň.wav"), 0), QStringLiteral("píseň.wav"));
    }

    // The control file's date is compared with the local dictionary's date
    // as the system writes a short date; a Czech system writes 15.8.2004.
    void theUpdateComparesTheSystemsShortDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("czech");
        // The Czech short date has no leading zeros, so 15 August 2004 gives 15.8.2004, not
        // 15.08.2004.
        QTest::newRow("one-digit month") << QDate(2004, 8, 15) << QStringLiteral("15.8.2004");
        QTest::newRow("one-digit day") << QDate(2004, 12, 1) << QStringLiteral("1.12.2004");
        QTest::newRow("the zero date") << QDate(1899, 12, 30) << QStringLiteral("30.12.1899");
    }

    void theUpdateComparesTheSystemsShortDate()
    {
        QFETCH(QDate, date);
        QFETCH(QString, czech);
        QCOMPARE(update::shortDateText(date, QLocale(QStringLiteral("cs_CZ"))), czech);
        const QLocale english(QStringLiteral("en_US"));
        // Under another locale the text is simply that locale's own short format.
        QCOMPARE(update::shortDateText(date, english), english.toString(date, QLocale::ShortFormat));
    }

    // After a failed download the bar stops showing activity.
    void theProgressBarRestsAfterAFailedDownload()
    {
        UpdateRig rig("http://127.0.0.1:9");
        auto* bar = rig.window->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
        // One click asks for exactly one file through the held downloader.
        rig.window->Button1Click();
        QCOMPARE(rig.control->requests.size(), std::size_t(1));
        // A maximum of 0 puts a Qt progress bar into its busy mode. The failure must undo this,
        // leaving a real range with the value at its minimum.
        rig.control->held.progress(512, -1);  // no length announced yet: a busy bar
        QCOMPARE(bar->maximum(), 0);
        rig.control->held.failed();
        QCOMPARE(rig.window->status(), QStringLiteral("Vyskytla se chyba !"));
        QVERIFY2(bar->maximum() > 0, "no busy bar after the error");
        QCOMPARE(bar->value(), bar->minimum());
    }

    // A build without an update server says so instead of asking nowhere.
    void anUpdateWithoutAServerSaysSo()
    {
        // With an empty server string nothing is requested, a warning is shown and the status
        // stays "...".
        UpdateRig rig("");
        rig.window->Button1Click();
        QVERIFY(rig.control->requests.empty());
        QCOMPARE(rig.messages.last(),
            QStringLiteral("Upozornění: V této sestavě programu není nastaven server s aktualizacemi slovníku."));
        QCOMPARE(rig.window->status(), QStringLiteral("..."));
    }

    void theStatisticsCountTheJokesOfTheFile()
    {
        QTemporaryDir dir;
        const std::string path = (dir.path() + "/vtipy.txt").toStdString();
        // A file that does not exist counts as no jokes.
        QCOMPARE(countJokes(path), 0);
        std::string jokes;
        for (int i = 1; i <= 500; ++i)
            jokes += "#" + std::to_string(i) + "\r\nVtip\r\n";
        // 500 jokes, each opening with a '#' line, plus one more '#' line make 501, even though
        // that line repeats the number 1. The test expects the '#' line after the 0x1A byte not to
        // count.
        std::ofstream(path, std::ios::binary) << jokes << "#1 v textu se pocita\r\n\x1a#za koncem ne";
        QCOMPARE(countJokes(path), 501);

        TwndStat stats(path, nullptr);
        QStringList values;
        // The labels of the jokes group, in child order, read as caption, number and word.
        for (QLabel* l : stats.findChild<QWidget*>(QStringLiteral("grpVtipy"))->findChildren<QLabel*>())
            values << l->text();
        QCOMPARE(values, (QStringList{"Celkem:", "501", "vtipů"}));
    }
};

QTEST_MAIN(AuxiliaryWindowsTest)
#include "auxiliary_windows_test.moc"
