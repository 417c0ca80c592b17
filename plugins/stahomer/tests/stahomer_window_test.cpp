// "Výpočet doby stahování" driven as a user would: typing, units, presets,
// the multiples, and messages beside a wrong field.

#include "windows/twnd_stahomer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace stahomer;

namespace {

// Finds a descendant widget of type W by object name, searching recursively; the window sets these
// names in buildLayout. A name with no match gives null.
template <typename W> W* child(QWidget* parent, const char* name)
{
    return parent->findChild<W*>(QLatin1String(name));
}

/// Replaces the field's text key by key, as typing does.
void retype(QLineEdit* edit, const QString& text)
{
    // Selecting all and pressing Backspace empties the field; each character then goes in as its
    // own key event, so textChanged fires after every character and the window reacts to each
    // step, e.g. 56 passes through 5.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Key_unknown with the character as event text makes the line edit insert that text.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

}  // namespace

class StahomerWindowTest : public QObject {
    Q_OBJECT

private:
    // Reads the result labels by the object names the window gives them.
    static QString words(QWidget* w) { return child<QLabel>(w, "lblDobaSlovy")->text(); }
    static QString clock(QWidget* w) { return child<QLabel>(w, "lblDobaCas")->text(); }

private Q_SLOTS:
    void aUserWorksOutADownloadStepByStep()
    {
        TwndStahomer w;
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Výpočet doby stahování"));
        // 700 MB over ADSL at 8 Mbit/s to start with.
        QCOMPARE(child<QComboBox>(&w, "comboPredvolba")->currentText(), QStringLiteral("ADSL 8 Mbit/s"));
        // 700 MB × 8 / 8e6 bit/s = 700 s = 11 minutes 40 seconds.
        QCOMPARE(words(&w), QStringLiteral("11 minut 40 sekund"));
        QCOMPARE(clock(&w), QStringLiteral("0:11:40"));

        retype(child<QLineEdit>(&w, "editVelikost"), QStringLiteral("4,7"));
        child<QComboBox>(&w, "comboJednotkaVelikosti")->setCurrentIndex(3);
        QCOMPARE(child<QComboBox>(&w, "comboJednotkaVelikosti")->currentText(), QStringLiteral("GB"));
        // 4.7 GB at 8 Mbit/s: 4.7e9 × 8 / 8e6 = 4700 s = 1:18:20.
        QCOMPARE(words(&w), QStringLiteral("1 hodina 18 minut 20 sekund"));

        auto* preset = child<QComboBox>(&w, "comboPredvolba");
        preset->setCurrentIndex(preset->findText(QStringLiteral("Gigabit 1 Gbit/s")));
        // Choosing a preset fills both the speed edit and its unit.
        QCOMPARE(child<QLineEdit>(&w, "editRychlost")->text(), QStringLiteral("1000"));
        QCOMPARE(child<QComboBox>(&w, "comboJednotkaRychlosti")->currentText(), QStringLiteral("Mbit/s"));
        QCOMPARE(words(&w), QStringLiteral("38 sekund"));
        QCOMPARE(clock(&w), QStringLiteral("0:00:38"));

        preset->setCurrentIndex(preset->findText(QStringLiteral("Modem 56 kbit/s")));
        // 4.7e9 × 8 / 56000 = 671428.57 s, rounded up to 671429 s = 7 days 18:30:29.
        QCOMPARE(words(&w), QStringLiteral("7 dní 18 hodin 30 minut 29 sekund"));
        QCOMPARE(clock(&w), QStringLiteral("7 d 18:30:29"));
        // Typing another speed leaves the preset; typing its figure again finds it.
        retype(child<QLineEdit>(&w, "editRychlost"), QStringLiteral("57"));
        QCOMPARE(preset->currentText(), QStringLiteral("Vlastní rychlost"));
        retype(child<QLineEdit>(&w, "editRychlost"), QStringLiteral("56"));
        // kbit/s stays selected from the modem preset, so retyping its amount matches it again.
        QCOMPARE(preset->currentText(), QStringLiteral("Modem 56 kbit/s"));
    }

    void binaryMultiplesMakeTheSameFigureLarger()
    {
        TwndStahomer w;
        w.show();
        retype(child<QLineEdit>(&w, "editVelikost"), QStringLiteral("1"));
        child<QComboBox>(&w, "comboJednotkaVelikosti")->setCurrentIndex(3);
        retype(child<QLineEdit>(&w, "editRychlost"), QStringLiteral("1"));
        child<QComboBox>(&w, "comboJednotkaRychlosti")->setCurrentIndex(1);
        QVERIFY(child<QRadioButton>(&w, "radioDesitkove")->isChecked());
        QCOMPARE(clock(&w), QStringLiteral("2:13:20"));
        // Clicking the binary radio unchecks the decimal one, whose toggled signal recalculates: 1
        // GB becomes 8589934592 bits, 8590 s.
        QTest::mouseClick(child<QRadioButton>(&w, "radioDvojkove"), Qt::LeftButton);
        QCOMPARE(clock(&w), QStringLiteral("2:23:10"));
        QVERIFY(child<QRadioButton>(&w, "radioDvojkove")->text().contains(QStringLiteral("1 kB = 1024 B")));
    }

    void aWrongFieldIsNamedBesideItAndTheResultWaits()
    {
        TwndStahomer w;
        w.show();
        auto* sizeError = child<QLabel>(&w, "lblChybaVelikosti");
        auto* speedError = child<QLabel>(&w, "lblChybaRychlosti");
        QVERIFY(sizeError->text().isEmpty());
        retype(child<QLineEdit>(&w, "editVelikost"), QStringLiteral("4,7x"));
        QCOMPARE(sizeError->text(), QStringLiteral("Zadejte číslo, například 1,5."));
        QCOMPARE(words(&w), QStringLiteral("—"));
        QCOMPARE(clock(&w), QStringLiteral("—"));
        // A second wrong field adds its own message while the first one stays.
        retype(child<QLineEdit>(&w, "editRychlost"), QStringLiteral("0"));
        QCOMPARE(speedError->text(), QStringLiteral("Rychlost musí být větší než nula."));
        retype(child<QLineEdit>(&w, "editVelikost"), QStringLiteral("700"));
        QVERIFY(sizeError->text().isEmpty());
        // The result stays a dash while the speed is still zero, although the size is right again.
        QCOMPARE(words(&w), QStringLiteral("—"));
        retype(child<QLineEdit>(&w, "editRychlost"), QStringLiteral("8"));
        QVERIFY(speedError->text().isEmpty());
        QCOMPARE(words(&w), QStringLiteral("11 minut 40 sekund"));
    }

    void escapeCloses()
    {
        TwndStahomer w;
        w.show();
        // Waits until the window is shown on screen before sending Escape, so the visibility check
        // afterwards tests a window that was really open.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(child<QLineEdit>(&w, "editVelikost"), Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(StahomerWindowTest)
#include "stahomer_window_test.moc"
