// The record viewer, the about box and the statistics window.

#include "launchers/about_dialog.h"
#include "records/record_viewer.h"
#include "text/cp1250.h"

#include <QLabel>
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

std::string cp(const char* utf8) { return text::w1250(utf8); }

/// Pixels of `colour` in the painted line `line` of the viewer.
int pixelsOfColour(QPlainTextEdit* text, int line, const QColor& colour)
{
    const QImage image = text->viewport()->grab().toImage();
    const QRect caret = text->cursorRect(QTextCursor(text->document()->findBlockByNumber(line)));
    const QRect r = QRect(0, caret.top(), image.width(), caret.height()).intersected(image.rect());
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++count;
    return count;
}

void pressWithCtrl(QWidget* w, const QString& letters, bool ctrl = true)
{
    for (const QChar c : letters)
        QTest::keyClick(w, Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A')), ctrl ? Qt::ControlModifier : Qt::NoModifier);
}

}  // namespace

class AuxiliaryWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordLinesTakeTheirKindFromTheFirstCharacter()
    {
        QCOMPARE(recordLineKind("C: ahoj "), RecordLineKind::User);
        QCOMPARE(recordLineKind("P: nazdar "), RecordLineKind::Program);
        QCOMPARE(recordLineKind("c: male c"), RecordLineKind::Other);
        QCOMPARE(recordLineKind(""), RecordLineKind::Other);
        QCOMPARE(recordLineKind(" "), RecordLineKind::Other);
        QCOMPARE(recordLineKind(cp("* Program Tarak spuštěn dne 24. ledna 2004 v 08:05:09.")), RecordLineKind::Other);
    }

    void theViewerPaintsEachSpeakerInTheColourOfTheSettingsNow()
    {
        profiles::ProfileSettings settings;
        const std::vector<std::string> record = {
            cp("* Program Tarak spuštěn dne 24. ledna 2004 v 08:05:09."), "C: Ahoj ", "P: Nazdar kamarade ", " "};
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
        auto* ok = viewer->findChild<QPushButton*>(QStringLiteral("Button1"));
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Escape);
        QVERIFY(!closed);
        QTest::keyClick(viewer->text(), Qt::Key_Escape);
        QVERIFY(closed);
    }

    void theAgeGoesUpOnTheBirthdayItself()
    {
        const QDate birth(1985, 6, 15);
        QCOMPARE(ageOn(birth, QDate(2004, 6, 14)), 18);
        QCOMPARE(ageOn(birth, QDate(2004, 6, 15)), 19);
        QCOMPARE(ageOn(birth, QDate(2004, 12, 31)), 19);
        QCOMPARE(ageOn(QDate(2000, 2, 29), QDate(2001, 2, 28)), 0);
        QCOMPARE(ageOn(QDate(2000, 2, 29), QDate(2001, 3, 1)), 1);
    }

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
        TwndOProgramu about(builtInMakerDetails(), QDate(2026, 12, 13), (dir.path() + "/vtipy.txt").toStdString(), nullptr);
        about.show();
        pressWithCtrl(&about, keys);
        QCOMPARE(about.pictureShown(), shown);
    }

    void keysWithoutCtrlAreIgnoredInTheSequence()
    {
        QTemporaryDir dir;
        TwndOProgramu about(builtInMakerDetails(), QDate(2026, 12, 13), (dir.path() + "/vtipy.txt").toStdString(), nullptr);
        about.show();
        auto* button = about.findChild<QPushButton*>(QStringLiteral("JvHTButton1"));
        button->setFocus();
        pressWithCtrl(button, QStringLiteral("ta"));
        pressWithCtrl(button, QStringLiteral("r"), false);
        pressWithCtrl(button, QStringLiteral("rak"));
        QVERIFY(about.pictureShown());
    }

    void seeThroughTwiceLeavesTheWindowAsItWas()
    {
        QTemporaryDir dir;
        TwndOProgramu about(builtInMakerDetails(), QDate(2026, 12, 13), (dir.path() + "/vtipy.txt").toStdString(), nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* icon = about.findChild<QLabel*>(QStringLiteral("Image1"));
        QTest::mouseClick(icon, Qt::LeftButton, Qt::ControlModifier);
        QVERIFY(!about.seeThrough());
        QTest::mouseClick(icon, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(about.seeThrough());
        QVERIFY(!about.mask().isEmpty());
        QTest::mouseClick(icon, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!about.seeThrough());
        QVERIFY(about.mask().isEmpty());
    }

    void theStatisticsCountTheJokesOfTheFile()
    {
        QTemporaryDir dir;
        const std::string path = (dir.path() + "/vtipy.txt").toStdString();
        QCOMPARE(countJokes(path), 0);
        std::string jokes;
        for (int i = 1; i <= 500; ++i)
            jokes += "#" + std::to_string(i) + "\r\nVtip\r\n";
        std::ofstream(path, std::ios::binary) << jokes << "#1 v textu se pocita\r\n\x1a#za koncem ne";
        QCOMPARE(countJokes(path), 501);

        TwndStat stats(path, nullptr);
        QStringList values;
        for (QLabel* l : stats.findChild<QWidget*>(QStringLiteral("grpVtipy"))->findChildren<QLabel*>())
            values << l->text();
        QCOMPARE(values, (QStringList{"Celkem:", "501", "vtipů"}));
    }
};

QTEST_MAIN(AuxiliaryWindowsTest)
#include "auxiliary_windows_test.moc"
