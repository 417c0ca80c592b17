// The contact editor: it opens with the selected contact, saves into the
// contact it was opened for whatever happened to the list meanwhile, and
// refreshes the description at once.

#include "window_test_support.h"

#include "windows/twnd_edit.h"

#include <QApplication>
#include <QPointer>

using namespace kartot;
using namespace kartot::test;

// Qt Test cases for the contact editor on the WindowFixture. Each test writes data.txt with record
// and opens a main window through open(). It then opens a TwndEdit by selecting a row and pressing
// btnEdit, fills Edit1 to Edit7 and presses btnUlozit. Results are read from the file bytes, the
// main window's list and description, and m_dialogs, which records every message shown and
// supplies queued answers to questions. Editors stay open side by side, so edit() tells a new one
// from those already open, and a QPointer guard shows when a closed editor was deleted.
class EditorTest : public WindowFixture {
    Q_OBJECT

private:
    /// Selects `row` and presses Editovat; returns the editor that opened.
    static TwndEdit* edit(TwndHlavni* w, int row)
    {
        // Editors from earlier clicks stay open, so the new one is the child missing from this
        // snapshot.
        const auto before = w->findChildren<TwndEdit*>();
        selectRow(w, row);
        child<QPushButton>(w, "btnEdit")->click();
        for (TwndEdit* e : w->findChildren<TwndEdit*>()) {
            if (!before.contains(e))
                return e;
        }
        // No new editor, as when nothing was selected.
        return nullptr;
    }

    static QStringList fields(TwndEdit* e)
    {
        QStringList out;
        // Edit1 to Edit7 hold the fields in file order, name first and notes last, as the first
        // test shows.
        for (int i = 1; i <= 7; ++i)
            out << child<QLineEdit>(e, qPrintable(QStringLiteral("Edit%1").arg(i)))->text();
        return out;
    }

    static void setField(TwndEdit* e, int number, const QString& text)
    {
        child<QLineEdit>(e, qPrintable(QStringLiteral("Edit%1").arg(number)))->setText(text);
    }

private Q_SLOTS:
    void init()
    {
        // Runs before every test function, so each starts in an empty folder with no data file.
        QVERIFY(freshFolder());
    }

    void opensWithTheSelectedContactNotModal()
    {
        QVERIFY(writeAll(dataFile(), record({"Adámek"}) + record({"Černý Petr", "Údolní 7", "541", "542", "602",
                                                                    "a@b.cz , c@d.cz", "Žije v Brně."})));
        const auto w = open();
        TwndEdit* e = edit(w.get(), 1);
        QVERIFY(e);
        QVERIFY(e->isVisible());
        QVERIFY(e->isWindow());
        QCOMPARE(e->windowModality(), Qt::NonModal);
        QCOMPARE(e->windowTitle(), QStringLiteral("Editace kontaktu"));
        QCOMPARE(e->size(), QSize(422, 376));
        QCOMPARE(fields(e), (QStringList{"Černý Petr", "Údolní 7", "541", "542", "602", "a@b.cz , c@d.cz",
                                         "Žije v Brně."}));
        QVERIFY(child<QPushButton>(e, "btnUlozit"));
        QCOMPARE(child<QPushButton>(e, "btnUlozit")->text().remove(u'&'), QStringLiteral("Uložit"));
        // Editovat on another row while an editor is open gives a second window rather than
        // reusing the first.
        QVERIFY2(edit(w.get(), 0) != e, "each Editovat opens a window of its own");
    }

    // A changed name reaches the list only with the next reload; the
    // description and the file change at once.
    void savingRefreshesTheDescriptionAtOnce()
    {
        QVERIFY(writeAll(dataFile(), record({"Adámek", "1"}) + record({"Bílý", "2"})));
        const auto w = open();
        TwndEdit* e = edit(w.get(), 1);
        QVERIFY(e);
        // Field 1 is the name: the list keeps the old names until the next addition reloads it,
        // while file and description take the edit at once.
        setField(e, 1, "Aaron");
        setField(e, 2, "Nová adresa");
        setField(e, 6, "x@y.cz , z@y.cz");
        QPointer<TwndEdit> guard(e);
        child<QPushButton>(e, "btnUlozit")->click();

        QVERIFY(m_dialogs.shown.isEmpty());
        // The editor closes and is deleted after the click returns, so QTRY polls until the guard
        // clears.
        QTRY_VERIFY(guard.isNull());
        const QString description = child<QPlainTextEdit>(w.get(), "memoPopis")->toPlainText();
        QVERIFY2(description.startsWith("Adresa: Nová adresa\n"), qPrintable(description));
        QVERIFY2(description.contains("\nE-mail: x@y.cz , z@y.cz\n"), qPrintable(description));
        QCOMPARE(listed(w.get()), (QStringList{"Adámek", "Bílý"}));
        QCOMPARE(readAll(dataFile()), record({"Adámek", "1"}) + record({"Aaron", "Nová adresa", "", "", "",
                                                                          "x@y.cz , z@y.cz"}));

        child<QLineEdit>(w.get(), "editJmeno")->setText("Cejnar");
        child<QPushButton>(w.get(), "btnPridat")->click();
        // Adding Cejnar reloads the list sorted, and only now does Aaron appear, first.
        QCOMPARE(listed(w.get()), (QStringList{"Aaron", "Adámek", "Cejnar"}));
    }

    void savesIntoItsContactAfterTheListChanged_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("addition sorted before it") << "add";
        QTest::newRow("removal before it") << "remove";
        QTest::newRow("another editor saved") << "edit";
    }

    void savesIntoItsContactAfterTheListChanged()
    {
        QFETCH(QString, meanwhile);
        QVERIFY(writeAll(dataFile(), record({"Bednář", "1"}) + record({"Cejnar", "2"}) + record({"Dvořák", "3"})));
        const auto w = open();
        TwndEdit* e = edit(w.get(), 1);
        QVERIFY(e);
        // The editor was opened on Cejnar in row 1. Adding Adam moves Cejnar to row 2, removing
        // Bednář moves it to row 0, and the third case first saves Dvořák from a second editor.
        if (meanwhile == "add") {
            child<QLineEdit>(w.get(), "editJmeno")->setText("Adam");
            child<QPushButton>(w.get(), "btnPridat")->click();
        } else if (meanwhile == "remove") {
            selectRow(w.get(), 0);
            child<QPushButton>(w.get(), "btnOdstranit")->click();
        } else {
            TwndEdit* other = edit(w.get(), 2);
            setField(other, 2, "33");
            child<QPushButton>(other, "btnUlozit")->click();
        }
        setField(e, 2, "22");
        child<QPushButton>(e, "btnUlozit")->click();

        QVERIFY(m_dialogs.shown.isEmpty());
        const QByteArray file = readAll(dataFile());
        QVERIFY2(file.contains(record({"Cejnar", "22"})), file.constData());
        // Contacts counted by "#": 3 - 1 = 2 after the removal, 3 + 1 = 4 after the addition, 3
        // after the other edit.
        QCOMPARE(file.count("#"), meanwhile == "remove" ? 2 : 3 + (meanwhile == "add"));
        // Dvořák keeps what the other editor saved, so this save did not write back a stale copy
        // of the list.
        QVERIFY2(file.contains(meanwhile == "edit" ? record({"Dvořák", "33"}) : record({"Dvořák", "3"})),
                 file.constData());
    }

    // The contact was removed meanwhile: the user may keep the edits as a new
    // contact, or keep the editor open.
    void savingARemovedContactOffersToAddItAnew_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("Ne") << false;
        QTest::newRow("Ano") << true;
    }

    void savingARemovedContactOffersToAddItAnew()
    {
        QFETCH(bool, answer);
        QVERIFY(writeAll(dataFile(), record({"Adámek"}) + record({"Bílý"})));
        const auto w = open();
        TwndEdit* e = edit(w.get(), 1);
        // Removes the very contact the open editor was made for.
        selectRow(w.get(), 1);
        child<QPushButton>(w.get(), "btnOdstranit")->click();
        const QByteArray before = readAll(dataFile());

        setField(e, 2, "nová adresa");
        QPointer<TwndEdit> guard(e);
        // Queued answer to the question; true means Ano.
        m_dialogs.answers = {answer};
        child<QPushButton>(e, "btnUlozit")->click();
        QCOMPARE(m_dialogs.shown.size(), 1);
        QCOMPARE(m_dialogs.shown[0].kind, QStringLiteral("question"));
        QCOMPARE(m_dialogs.shown[0].title, QStringLiteral("Varování"));
        QVERIFY2(m_dialogs.shown[0].text.contains("„Bílý“"), qPrintable(m_dialogs.shown[0].text));
        if (answer) {
            QTRY_VERIFY(guard.isNull());
            // Ano adds the edited contact back in its sorted place and closes the editor.
            QCOMPARE(readAll(dataFile()), record({"Adámek"}) + record({"Bílý", "nová adresa"}));
            QCOMPARE(listed(w.get()), (QStringList{"Adámek", "Bílý"}));
        } else {
            // Ne writes nothing and leaves the editor open with its edits.
            QCOMPARE(readAll(dataFile()), before);
            QVERIFY(e->isVisible());
        }
    }

    // Two editors on one contact, in one window or in two copies of the
    // program: the second save asks before it overwrites the first.
    void secondSaveOfOneContactAsksFirst_data()
    {
        QTest::addColumn<bool>("twoCopies");
        QTest::addColumn<bool>("answer");
        QTest::newRow("one copy, Ne") << false << false;
        QTest::newRow("one copy, Ano") << false << true;
        QTest::newRow("two copies, Ne") << true << false;
        QTest::newRow("two copies, Ano") << true << true;
    }

    void secondSaveOfOneContactAsksFirst()
    {
        QFETCH(bool, twoCopies);
        QFETCH(bool, answer);
        QVERIFY(writeAll(dataFile(), record({"Adámek", "1"}) + record({"Bílý", "2"})));
        const auto w = open();
        // With twoCopies the first editor belongs to a second main window on the same data file;
        // otherwise both editors share one window.
        const auto other = twoCopies ? open() : nullptr;
        TwndEdit* first = edit(other ? other.get() : w.get(), 1);
        // Both editors load Bílý with "2" before either saves.
        TwndEdit* second = edit(w.get(), 1);
        setField(first, 2, "první");
        child<QPushButton>(first, "btnUlozit")->click();
        QVERIFY(m_dialogs.shown.isEmpty());
        QCOMPARE(readAll(dataFile()), record({"Adámek", "1"}) + record({"Bílý", "první"}));

        setField(second, 2, "druhá");
        m_dialogs.answers = {answer};
        QPointer<TwndEdit> guard(second);
        // The second editor's copy is now older than the file, so saving asks before overwriting
        // "první".
        child<QPushButton>(second, "btnUlozit")->click();
        QCOMPARE(m_dialogs.shown.size(), 1);
        QCOMPARE(m_dialogs.shown[0].kind, QStringLiteral("question"));
        QCOMPARE(readAll(dataFile()), record({"Adámek", "1"}) + record({"Bílý", answer ? "druhá" : "první"}));
        if (answer)
            QTRY_VERIFY(guard.isNull());
        else
            QVERIFY(second->isVisible());
    }

    // Escape closes the editor without saving; Enter in a field saves.
    void escapeClosesAndEnterSaves()
    {
        QVERIFY(writeAll(dataFile(), record({"Adámek", "1"})));
        const auto w = open();
        TwndEdit* e = edit(w.get(), 0);
        auto* address = child<QLineEdit>(e, "Edit2");
        address->setFocus();
        // An edit that Escape must throw away, leaving "1" in the file.
        type(address, "3");
        QPointer<TwndEdit> guard(e);
        QTest::keyClick(address, Qt::Key_Escape);
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(readAll(dataFile()), record({"Adámek", "1"}));

        e = edit(w.get(), 0);
        guard = e;
        address = child<QLineEdit>(e, "Edit2");
        // End puts the cursor after "1" wherever it started, so typing gives "10"; Return in a
        // field then saves and closes.
        QTest::keyClick(address, Qt::Key_End);
        type(address, "0");
        QTest::keyClick(address, Qt::Key_Return);
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(readAll(dataFile()), record({"Adámek", "10"}));
    }

    void savingTextTheFileCannotCarryWarnsAndKeepsTheEditor()
    {
        const QByteArray before = record({"Adámek", "1"});
        QVERIFY(writeAll(dataFile(), before));
        const auto w = open();
        TwndEdit* e = edit(w.get(), 0);
        // Field 7 is the notes; the emoji has no Windows-1250 byte, so the save is refused with a
        // message naming Poznámky.
        setField(e, 7, QStringLiteral("smajlík 🙂"));
        child<QPushButton>(e, "btnUlozit")->click();
        QCOMPARE(m_dialogs.shown.size(), 1);
        QVERIFY2(m_dialogs.shown[0].text.contains("Poznámky"), qPrintable(m_dialogs.shown[0].text));
        QCOMPARE(readAll(dataFile()), before);
        QVERIFY(e->isVisible());
    }

    // A line longer than a line edit holds by default must survive the editor.
    void longFieldsSurviveTheEditor()
    {
        // 40000 characters exceed 32767, a QLineEdit's default maxLength, which would cut the
        // notes when loaded into Edit7.
        const QString notes = QString(40000, u'ž');
        QVERIFY(writeAll(dataFile(), record({"Adámek", "1", "", "", "", "", notes})));
        const auto w = open();
        TwndEdit* e = edit(w.get(), 0);
        setField(e, 2, "2");
        child<QPushButton>(e, "btnUlozit")->click();
        QCOMPARE(readAll(dataFile()), record({"Adámek", "2", "", "", "", "", notes}));
    }

    void closingTheEditorDiscardsItsChanges()
    {
        const QByteArray before = record({"Adámek", "1"});
        QVERIFY(writeAll(dataFile(), before));
        const auto w = open();
        TwndEdit* e = edit(w.get(), 0);
        setField(e, 2, "jiná");
        QPointer<TwndEdit> guard(e);
        // Closing the window cancels, like Escape.
        e->close();
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(readAll(dataFile()), before);
        // The description still shows the file's address, not the discarded "jiná".
        QVERIFY(child<QPlainTextEdit>(w.get(), "memoPopis")->toPlainText().startsWith("Adresa: 1\n"));
    }

    void closingTheMainWindowClosesTheEditors()
    {
        QVERIFY(writeAll(dataFile(), record({"Adámek"}) + record({"Bílý"})));
        const auto w = open();
        QPointer<TwndEdit> first(edit(w.get(), 0));
        QPointer<TwndEdit> second(edit(w.get(), 1));
        QVERIFY(first && second);
        w->close();
        QTRY_VERIFY(first.isNull() && second.isNull());
        // Editors are top-level windows, so this also checks that none stayed visible once its
        // main window closed.
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY2(!top->isVisible(), qPrintable(top->windowTitle()));
    }
};

// Q_OBJECT in a .cpp file needs the moc output included here; QTEST_MAIN builds the QApplication
// and runs the private slots.
QTEST_MAIN(EditorTest)
#include "editor_test.moc"
