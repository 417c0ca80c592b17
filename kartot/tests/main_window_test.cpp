// The main window driven as a user would: the list, the description, adding,
// removing, and the messages when something is missing.

#include "window_test_support.h"

#include "windows/twnd_edit.h"

#include "translations/qt_czech.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

using namespace kartot;
using namespace kartot::test;

// Qt Test cases that drive the main window, TwndHlavni, through its widgets as a user would. Each
// test writes data.txt and opens the window through open(), then clicks, types or sends keys. It
// checks the list, the read-only description memoPopis, the file bytes, and the dialogs m_dialogs
// recorded, with answers and chosen file names queued in advance. The list shows file order on
// opening and sorted order after an addition. The last test builds the window itself and catches
// the real message boxes with a timer.
class MainWindowTest : public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // A new empty folder for every test function, so a test that writes nothing starts without
        // data.txt.
        QVERIFY(freshFolder());
    }

    void startShowsTheFileWithNothingSelected()
    {
        QVERIFY(writeAll(dataFile(), record({"Zedník Karel"}) + record({"Adámek Jan"})));
        const auto w = open();
        QCOMPARE(w->windowTitle(), QStringLiteral("Kartot"));
        QCOMPARE(w->size(), QSize(609, 376));
        // Equal minimum and maximum sizes fix the window's size, matching the missing maximize
        // button.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        // Names in file order, Zedník first: opening does not sort.
        QCOMPARE(listed(w.get()), (QStringList{"Zedník Karel", "Adámek Jan"}));
        QVERIFY(selectedRows(w.get()).isEmpty());
        QVERIFY(child<QPlainTextEdit>(w.get(), "memoPopis")->toPlainText().isEmpty());
        QVERIFY(child<QPlainTextEdit>(w.get(), "memoPopis")->isReadOnly());
        QVERIFY(m_dialogs.shown.isEmpty());
    }

    void selectingShowsTheDescription()
    {
        QVERIFY(writeAll(dataFile(), record({"Novák", "x"}) + record({"Černý Petr", "Dlouhá 5, Praha", "222 333 444", "",
                                                                       "602 111 222", "a@b.cz , c@d.cz", "Volat večer"})));
        const auto w = open();
        QAbstractItemView* list = nameList(w.get());
        // The click goes to the viewport at the centre of row 1's rectangle, where a real mouse
        // click lands.
        const QRect rect = list->visualRect(list->model()->index(1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        // One "Label: value" line per field after the name. An empty value keeps its label and a
        // trailing space, and no newline ends the text.
        QCOMPARE(child<QPlainTextEdit>(w.get(), "memoPopis")->toPlainText(),
                 QStringLiteral("Adresa: Dlouhá 5, Praha\nTelefon domů: 222 333 444\nTelefon do práce: \n"
                                "Mobil: 602 111 222\nE-mail: a@b.cz , c@d.cz\nPoznámky: Volat večer"));
        list->setFocus();
        // Up from row 1 selects row 0; only the first line is compared.
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(child<QPlainTextEdit>(w.get(), "memoPopis")->toPlainText().section(u'\n', 0, 0),
                 QStringLiteral("Adresa: x"));
    }

    void addWithoutNameWarnsAndKeepsInputs()
    {
        const QByteArray before = record({"Novák"});
        QVERIFY(writeAll(dataFile(), before));
        const auto w = open();
        child<QLineEdit>(w.get(), "editAdresa")->setText("Dlouhá 5");
        child<QPlainTextEdit>(w.get(), "memoEmail")->setPlainText("a@b.cz");
        // Without a name: one warning, and neither inputs, file nor list change.
        child<QPushButton>(w.get(), "btnPridat")->click();
        QCOMPARE(m_dialogs.shown.size(), 1);
        QCOMPARE(m_dialogs.shown[0].kind, QStringLiteral("warning"));
        QCOMPARE(m_dialogs.shown[0].title, QStringLiteral("Varování"));
        QCOMPARE(m_dialogs.shown[0].text, QStringLiteral("Musíte vyplnit jméno !"));
        QCOMPARE(child<QLineEdit>(w.get(), "editAdresa")->text(), QStringLiteral("Dlouhá 5"));
        QCOMPARE(child<QPlainTextEdit>(w.get(), "memoEmail")->toPlainText(), QStringLiteral("a@b.cz"));
        QCOMPARE(readAll(dataFile()), before);
        QCOMPARE(listed(w.get()), QStringList{"Novák"});
    }

    // Typed as a user would, with Enter between e-mails and an empty line
    // that ends what the notes keep.
    void addClearsInputsAndLeavesTheListOrdered()
    {
        QVERIFY(writeAll(dataFile(), record({"Nováková Eva"}) + record({"Adámek Jan"})));
        const auto w = open();
        // The focus check after adding needs the window active.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // A selection beforehand, to show that adding clears it.
        selectRow(w.get(), 1);
        type(child<QLineEdit>(w.get(), "editJmeno"), "Černý Petr");
        type(child<QLineEdit>(w.get(), "editAdresa"), "Údolní 7");
        type(child<QLineEdit>(w.get(), "editTelefonDomu"), "541");
        type(child<QLineEdit>(w.get(), "editTelefonPrace"), "542");
        type(child<QLineEdit>(w.get(), "editMobil"), "602");
        // The typed newline is Enter in the box, giving two lines, which the file stores joined by
        // " , ".
        type(child<QPlainTextEdit>(w.get(), "memoEmail"), "petr@cerny.cz\np.cerny@prace.cz");
        // Notes keep the lines up to the first empty one and run them together: "Žije v Brně." + "
        // Kolega." gives "Žije v Brně. Kolega.", and "zahozeno" is dropped.
        type(child<QPlainTextEdit>(w.get(), "memoPoznamky"), "Žije v Brně.\n Kolega.\n\nzahozeno");
        child<QPushButton>(w.get(), "btnPridat")->click();

        QVERIFY(m_dialogs.shown.isEmpty());
        for (const char* name : {"editJmeno", "editAdresa", "editTelefonDomu", "editTelefonPrace", "editMobil"})
            QVERIFY2(child<QLineEdit>(w.get(), name)->text().isEmpty(), name);
        QVERIFY(child<QPlainTextEdit>(w.get(), "memoEmail")->toPlainText().isEmpty());
        QVERIFY(child<QPlainTextEdit>(w.get(), "memoPoznamky")->toPlainText().isEmpty());
        // Focus may return to the name box only after the click returns, so QTRY waits for it.
        QTRY_VERIFY(child<QLineEdit>(w.get(), "editJmeno")->hasFocus());

        // List and file are now sorted in Czech order, Č after A and before N.
        QCOMPARE(listed(w.get()), (QStringList{"Adámek Jan", "Černý Petr", "Nováková Eva"}));
        QVERIFY(selectedRows(w.get()).isEmpty());
        QVERIFY(child<QPlainTextEdit>(w.get(), "memoPopis")->toPlainText().isEmpty());
        QCOMPARE(readAll(dataFile()),
                 record({"Adámek Jan"})
                     + record({"Černý Petr", "Údolní 7", "541", "542", "602", "petr@cerny.cz , p.cerny@prace.cz",
                               "Žije v Brně. Kolega."})
                     + record({"Nováková Eva"}));
    }

    void addRefusesTextTheFileCannotCarry()
    {
        // No data file exists here, since init left the folder empty.
        const auto w = open();
        child<QLineEdit>(w.get(), "editJmeno")->setText("Иванов Иван");
        child<QPlainTextEdit>(w.get(), "memoPoznamky")->setPlainText("poznámka");
        child<QPushButton>(w.get(), "btnPridat")->click();
        QCOMPARE(m_dialogs.shown.size(), 1);
        QCOMPARE(m_dialogs.shown[0].title, QStringLiteral("Varování"));
        QVERIFY2(m_dialogs.shown[0].text.contains("„И“"), qPrintable(m_dialogs.shown[0].text));
        QCOMPARE(child<QLineEdit>(w.get(), "editJmeno")->text(), QStringLiteral("Иванов Иван"));
        QCOMPARE(child<QPlainTextEdit>(w.get(), "memoPoznamky")->toPlainText(), QStringLiteral("poznámka"));
        // A refused addition does not create the file.
        QVERIFY(!QFile::exists(dataFile()));
    }

    void removeAndEditNeedASelection_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("afterAddition");
        QTest::newRow("remove at start") << "btnOdstranit" << false;
        QTest::newRow("edit at start") << "btnEdit" << false;
        QTest::newRow("remove after addition") << "btnOdstranit" << true;
        QTest::newRow("edit after addition") << "btnEdit" << true;
    }

    void removeAndEditNeedASelection()
    {
        QFETCH(QString, button);
        QFETCH(bool, afterAddition);
        QVERIFY(writeAll(dataFile(), record({"Novák"})));
        const auto w = open();
        // Adding clears the selection, so afterwards the buttons need a new one just as at start.
        if (afterAddition) {
            selectRow(w.get(), 0);
            child<QLineEdit>(w.get(), "editJmeno")->setText("Adámek");
            child<QPushButton>(w.get(), "btnPridat")->click();
        }
        const QByteArray before = readAll(dataFile());
        child<QPushButton>(w.get(), qPrintable(button))->click();
        QCOMPARE(m_dialogs.shown.size(), 1);
        QCOMPARE(m_dialogs.shown[0].kind, QStringLiteral("notice"));
        QCOMPARE(m_dialogs.shown[0].title, QStringLiteral("Kartot"));
        QCOMPARE(m_dialogs.shown[0].text, QStringLiteral("Musíte nejdřív vybrat nějaký kontakt !!"));
        QCOMPARE(readAll(dataFile()), before);
        // Editovat without a selection opens no editor.
        QVERIFY(w->findChildren<TwndEdit*>().isEmpty());
    }

    void removeTakesTheSelectedContactAtOnce()
    {
        QVERIFY(writeAll(dataFile(), record({"Adámek", "1"}) + record({"Bílý", "2"}) + record({"Cína", "3"})));
        const auto w = open();
        selectRow(w.get(), 1);
        child<QPushButton>(w.get(), "btnOdstranit")->click();
        QVERIFY(m_dialogs.shown.isEmpty());
        QCOMPARE(listed(w.get()), (QStringList{"Adámek", "Cína"}));
        QVERIFY(selectedRows(w.get()).isEmpty());
        QVERIFY(child<QPlainTextEdit>(w.get(), "memoPopis")->toPlainText().isEmpty());
        QCOMPARE(readAll(dataFile()), record({"Adámek", "1"}) + record({"Cína", "3"}));
    }

    void unreadableFileIsReported()
    {
        // A folder named data.txt cannot be read as a file; the window still opens, empty, with an
        // error naming it.
        QVERIFY(QDir(m_dir->path()).mkdir("data.txt"));
        const auto w = open();
        QCOMPARE(m_dialogs.shown.size(), 1);
        QCOMPARE(m_dialogs.shown[0].kind, QStringLiteral("error"));
        QVERIFY2(m_dialogs.shown[0].text.contains("data.txt"), qPrintable(m_dialogs.shown[0].text));
        QVERIFY(listed(w.get()).isEmpty());
    }

    // With nothing selected, the first Down selects the first contact, and no
    // row looks selected before it.
    void firstArrowSelectsTheFirstContact_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("down") << int(Qt::Key_Down);
        QTest::newRow("up") << int(Qt::Key_Up);
    }

    void firstArrowSelectsTheFirstContact()
    {
        QFETCH(int, key);
        QVERIFY(writeAll(dataFile(), record({"Adámek"}) + record({"Bílý"}) + record({"Cína"})));
        const auto w = open();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QAbstractItemView* list = nameList(w.get());
        QWidget* name = child<QLineEdit>(w.get(), "editJmeno");
        name->setFocus();
        // Shift+Tab from the name box walks back to the list as a user would.
        while (!list->hasFocus() && w->focusWidget()) {
            QTest::keyClick(w->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            if (w->focusWidget() == name)
                break;
        }
        QVERIFY(list->hasFocus());
        QVERIFY2(!list->currentIndex().isValid(), "an unselected current row looks half-selected");
        // Down and Up alike select row 0 first.
        QTest::keyClick(list, Qt::Key(key));
        QCOMPARE(selectedRows(w.get()), QList<int>{0});
        QVERIFY(child<QPlainTextEdit>(w.get(), "memoPopis")->toPlainText().startsWith("Adresa: "));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(selectedRows(w.get()), QList<int>{1});
    }

    // Megabytes of notes are shown cut short, so selecting them does not
    // freeze the window; the editor still holds all of them.
    void hugeFieldsAreShownCutShort()
    {
        const QString notes = QString(200000, u'ž');
        QVERIFY(writeAll(dataFile(), record({"Adámek", "Dlouhá 5", "", "", "", "", notes})));
        const auto w = open();
        selectRow(w.get(), 0);
        const QString description = child<QPlainTextEdit>(w.get(), "memoPopis")->toPlainText();
        QVERIFY(description.startsWith("Adresa: Dlouhá 5\n"));
        // 200000 characters of notes shown in under 11000, ending with a note of the full length.
        QVERIFY2(description.size() < 11000, qPrintable(QString::number(description.size())));
        QVERIFY2(description.endsWith("(zkráceno, celkem 200000 znaků; celý text ukáže Editovat)"),
                 qPrintable(description.right(80)));
    }

    // Typing narrows the list over every field, without diacritics or case;
    // clearing the box brings the whole list and the selection back.
    void searchNarrowsTheListAndClearingRestoresIt()
    {
        QVERIFY(writeAll(dataFile(), record({"Adámek Jan", "Praha"}) + record({"Čermák Petr", "Brno"})
                                         + record({"Nováková Eva", "Plzeň", "", "", "", "eva@cermak.cz"})));
        const auto w = open();
        selectRow(w.get(), 2);
        auto* search = child<QLineEdit>(w.get(), "editHledat");
        // "cermak" matches Čermák without diacritics and also Nováková's e-mail, so fields beyond
        // the name are searched.
        type(search, "cermak");
        QCOMPARE(listed(w.get()), (QStringList{"Čermák Petr", "Nováková Eva"}));
        // The selected contact stays selected while it matches.
        QCOMPARE(selectedRows(w.get()), QList<int>{1});
        search->clear();
        type(search, "brno");
        QCOMPARE(listed(w.get()), QStringList{"Čermák Petr"});
        // Nováková no longer matches, and the selection is not moved onto the remaining Čermák.
        QVERIFY2(selectedRows(w.get()).isEmpty(), "nothing is selected that the user did not choose");
        QVERIFY(child<QPlainTextEdit>(w.get(), "memoPopis")->toPlainText().isEmpty());
        search->clear();
        // Clearing the box brings back Nováková's selection, though it was hidden in between.
        QCOMPARE(selectedRows(w.get()), QList<int>{2});
        // Upper case and Ň still match "Plzeň".
        type(search, "PLZEŇ");
        QCOMPARE(listed(w.get()), QStringList{"Nováková Eva"});
        // Appended to the box, giving "PLZEŇ xyz", which matches nothing and empties the
        // description.
        type(search, " xyz");
        QVERIFY(listed(w.get()).isEmpty());
        QVERIFY(child<QPlainTextEdit>(w.get(), "memoPopis")->toPlainText().isEmpty());
        // Escape clears the box and restores list, selection and description.
        QTest::keyClick(search, Qt::Key_Escape);
        QVERIFY(search->text().isEmpty());
        QCOMPARE(listed(w.get()), (QStringList{"Adámek Jan", "Čermák Petr", "Nováková Eva"}));
        QCOMPARE(selectedRows(w.get()), QList<int>{2});
        QVERIFY(child<QPlainTextEdit>(w.get(), "memoPopis")->toPlainText().startsWith("Adresa: Plzeň"));
    }

    // Removing and editing act on the contact selected in a narrowed list.
    void narrowedListActsOnTheContactShown()
    {
        QVERIFY(writeAll(dataFile(), record({"Adámek"}) + record({"Bílý"}) + record({"Cína"})));
        const auto w = open();
        type(child<QLineEdit>(w.get(), "editHledat"), "cina");
        // Row 0 of the narrowed list is Cína, not Adámek, the first of the whole list.
        selectRow(w.get(), 0);
        child<QPushButton>(w.get(), "btnOdstranit")->click();
        QCOMPARE(readAll(dataFile()), record({"Adámek"}) + record({"Bílý"}));
    }

    // Delete removes, Enter opens the editor, Enter in the name box adds,
    // Ctrl+Z brings the removed contact back, Alt+letters press the buttons.
    void keyboardDoesWhatTheButtonsDo()
    {
        QVERIFY(writeAll(dataFile(), record({"Adámek", "1"}) + record({"Bílý", "2"}) + record({"Cína", "3"})));
        const auto w = open();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QAbstractItemView* list = nameList(w.get());
        list->setFocus();
        selectRow(w.get(), 1);
        // Delete in the list removes Bílý at once and enables btnVratit.
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(listed(w.get()), (QStringList{"Adámek", "Cína"}));
        QVERIFY(child<QPushButton>(w.get(), "btnVratit")->isEnabled());

        // Ctrl+Z writes Bílý back with "2" in its old place and selects it; with nothing more to
        // undo, btnVratit turns disabled.
        QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(listed(w.get()), (QStringList{"Adámek", "Bílý", "Cína"}));
        QCOMPARE(readAll(dataFile()), record({"Adámek", "1"}) + record({"Bílý", "2"}) + record({"Cína", "3"}));
        // The contact brought back is selected.
        QCOMPARE(selectedRows(w.get()), QList<int>{1});
        QVERIFY(!child<QPushButton>(w.get(), "btnVratit")->isEnabled());

        // Enter in the list opens an editor on the selected Bílý.
        QTest::keyClick(list, Qt::Key_Return);
        const auto editors = w->findChildren<TwndEdit*>();
        QCOMPARE(editors.size(), 1);
        QCOMPARE(child<QLineEdit>(editors[0], "Edit1")->text(), QStringLiteral("Bílý"));
        QTest::keyClick(editors[0], Qt::Key_Escape);
        QTRY_VERIFY(w->findChildren<TwndEdit*>().isEmpty());

        auto* name = child<QLineEdit>(w.get(), "editJmeno");
        name->setFocus();
        type(name, "Dušek");
        // Enter in the name box adds, and Dušek sorts last.
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(listed(w.get()), (QStringList{"Adámek", "Bílý", "Cína", "Dušek"}));
        QVERIFY(name->text().isEmpty());

        selectRow(w.get(), 0);
        // Alt mnemonics reach the buttons only while the window is active.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(QApplication::focusWidget());
        // A mnemonic presses its button as a short animated click.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        // Alt+O removed row 0, Adámek, and Alt+V below brings it back; the animated click ends
        // after keyClick returns, hence QTRY.
        QTRY_COMPARE(listed(w.get()), (QStringList{"Bílý", "Cína", "Dušek"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
        QTRY_COMPARE(listed(w.get()), (QStringList{"Adámek", "Bílý", "Cína", "Dušek"}));
        // Each button text carries a "&", giving it an Alt mnemonic.
        for (const char* button : {"btnPridat", "btnOdstranit", "btnEdit", "btnVratit", "btnVCard"})
            QVERIFY2(child<QPushButton>(w.get(), button)->text().contains(u'&'), button);
    }

    // Export of the whole book, then import into an empty one: the same
    // contacts; importing the same file again adds nothing twice.
    void vCardExportAndImportGiveTheSameBook()
    {
        // Notes with ";" and ",", which vCard text values escape, so export and import must undo
        // each other exactly.
        const QByteArray book = record({"Adámek Jan", "Dlouhá 5, Praha", "222", "333", "602", "a@b.cz , c@d.cz",
                                        "Poznámka; s čárkou, a středníkem"})
                                + record({"Černý Petr"});
        QVERIFY(writeAll(dataFile(), book));
        const QString vcf = m_dir->filePath("kontakty.vcf");
        {
            const auto w = open();
            // Queued answer to the save dialog; given without an extension, the file is expected
            // as kontakty.vcf.
            m_dialogs.files = {m_dir->filePath("kontakty")};
            w->findChild<QAction*>("actionExportAll")->trigger();
            QCOMPARE(m_dialogs.shown.last().kind, QStringLiteral("notice"));
            QVERIFY2(m_dialogs.shown.last().text.contains("2 kontakty"), qPrintable(m_dialogs.shown.last().text));
            QVERIFY(QFile::exists(vcf));
        }
        QVERIFY(writeAll(dataFile(), ""));
        const auto w = open();
        m_dialogs.shown.clear();
        // One file pick for each of the two imports below.
        m_dialogs.files = {vcf, vcf};
        w->findChild<QAction*>("actionImportVCard")->trigger();
        // Importing into an empty book gives back the original bytes exactly.
        QCOMPARE(readAll(dataFile()), book);
        QCOMPARE(listed(w.get()), (QStringList{"Adámek Jan", "Černý Petr"}));
        w->findChild<QAction*>("actionImportVCard")->trigger();
        QCOMPARE(readAll(dataFile()), book);
        // The second import finds both contacts present and adds nothing.
        QVERIFY2(m_dialogs.shown.last().text.contains("Už v adresáři bylo: 2 kontakty"),
                 qPrintable(m_dialogs.shown.last().text));

        m_dialogs.files = {m_dir->filePath("jeden.vcf")};
        w->findChild<QAction*>("actionExportSelected")->trigger();
        QCOMPARE(m_dialogs.shown.last().text, QStringLiteral("Musíte nejdřív vybrat nějaký kontakt !!"));
        selectRow(w.get(), 1);
        w->findChild<QAction*>("actionExportSelected")->trigger();
        // The file name suggested is the contact's.
        QCOMPARE(m_dialogs.shown[m_dialogs.shown.size() - 2].text, QStringLiteral("Černý Petr.vcf"));
        QVERIFY(readAll(m_dir->filePath("jeden.vcf")).contains("FN:Černý Petr\r\n"));
    }

    // Qt's own texts (the context menu of every text box) speak Czech.
    void standardTextsAreCzech()
    {
        // Fails if Qt's Czech translations cannot be installed into the application.
        QVERIFY2(tarak::installQtCzechTranslations(*qApp), "Qt's Czech translations are not installed");
        const auto w = open();
        // The caller owns the menu createStandardContextMenu returns, hence the unique_ptr.
        std::unique_ptr<QMenu> menu(child<QLineEdit>(w.get(), "editJmeno")->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << action->text();
        // Czech "Vložit" present and English "Paste" absent.
        QVERIFY2(texts.join(u' ').contains("Vložit"), qPrintable(texts.join(u'|')));
        QVERIFY2(!texts.join(u' ').contains("Paste"), qPrintable(texts.join(u'|')));
    }

    // The real boxes: caption, icon and text as the user sees them.
    void messageBoxesLookAsTheyShould_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text");
        QTest::newRow("add without name") << "btnPridat" << "Varování" << int(QMessageBox::Warning)
                                          << "Musíte vyplnit jméno !";
        QTest::newRow("remove without selection") << "btnOdstranit" << "Kartot" << int(QMessageBox::NoIcon)
                                                  << "Musíte nejdřív vybrat nějaký kontakt !!";
        QTest::newRow("edit without selection") << "btnEdit" << "Kartot" << int(QMessageBox::NoIcon)
                                                << "Musíte nejdřív vybrat nějaký kontakt !!";
        // An empty button means no click: the error comes from the unreadable data.txt as the
        // window opens.
        QTest::newRow("unreadable file") << "" << "Kartot" << int(QMessageBox::Critical) << "data.txt";
    }

    void messageBoxesLookAsTheyShould()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QString, text);
        if (button.isEmpty())
            QVERIFY(QDir(m_dir->path()).mkdir("data.txt"));

        QString seenTitle;
        QString seenText;
        int seenIcon = -1;
        // A real QMessageBox runs its own event loop, so this timer fires inside it every 10 ms,
        // records title, text and icon, and accepts the box so the call returns.
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seenTitle = box->windowTitle();
            seenText = box->text();
            seenIcon = int(box->icon());
            box->accept();
        });
        // Started before the window is built, since the unreadable-file error comes up while it
        // opens.
        poll.start();
        TwndHlavni w(dataFile(), QLocale("cs_CZ"));
        w.show();
        if (!button.isEmpty())
            child<QPushButton>(&w, qPrintable(button))->click();
        // Stopped while the captured locals still live; seenIcon stays -1 if no box appeared,
        // failing the comparison.
        poll.stop();
        QCOMPARE(seenTitle, title);
        QCOMPARE(seenIcon, icon);
        QVERIFY2(seenText.contains(text), qPrintable(seenText));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
