// The settings window over a signed-in session: its controls, saving,
// closing without saving and the standard values, on the offscreen platform.

#include "settings_fixture.h"

// Qt Test runs each private slot as one test and calls init before and cleanup after each one.
// Every test therefore starts with a fresh signed-in session, fresh temporary folders, empty
// picker queues and zeroed counters.
class SettingsDialogTest : public SettingsFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { setUpSession(); }
    void cleanup() { tearDownSession(); }

    // The frame, the tabs and the buttons as the window is laid out.
    void theWindowHasItsTabsAndButtons()
    {
        // The QPointer turns null once the window is deleted, which later tests use to tell that
        // the window has closed.
        QPointer<TwndNastaveni> dialog = open();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Nastavení"));
        QVERIFY(!dialog->isModal());
        QVERIFY(!(dialog->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        auto* pages = find<QTabWidget>(dialog, "PageControl1");
        QCOMPARE(pages->count(), 3);
        QCOMPARE(pages->tabText(0), QStringLiteral("Funkce"));
        QCOMPARE(pages->tabText(1), QStringLiteral("Info o uživateli"));
        QCOMPARE(pages->tabText(2), QStringLiteral("Vzhled"));
        QCOMPARE(pages->currentIndex(), 0);

        auto* save = find<QPushButton>(dialog, "btnUloz");
        QCOMPARE(save->text(), QStringLiteral("Uložit"));
        QVERIFY(save->isDefault());
        QCOMPARE(find<QPushButton>(dialog, "btnStorno")->text(), QStringLiteral("Storno"));
        QCOMPARE(find<QPushButton>(dialog, "btnStandard")->text(), QStringLiteral("Standardní hodnoty"));

        const std::vector<std::pair<const char*, const char*>> captions{
            {"checkPsaniVtipu", "Psaní vtipu při startu"},
            {"checkInfo", "Při ukončení programu informovat o délce rozhovoru"},
            {"checkProbouzet", "\"Probouzet\" uživatele každých"},
            {"checkSetric", "Deaktivovat šetřič při spuštění programu"},
            {"checkZvukAno", "Pípnout každou hodinu"},
            {"checkPrehrat", "Po spuštění přehrát soubor"},
            {"checkNezobrazujText", "Nezobrazovat text \"Tady pište své věty\" v kolonce pro zadávání vět"},
            {"checkStylXP", "Zobrazovat tlačítka a menu stylem jako v Office XP"},
            {"checkZastupce", "Zástupce na ploše"},
            {"checkAuticko", "Zobrazovat autíčko při vypisování odpovědi"},
            {"checkPouzivatZvuky", "Používat zvuky"},
        };
        // Each check box is looked up by object name, and its caption is compared after decoding
        // the UTF-8 literal.
        for (const auto& [name, caption] : captions)
            QCOMPARE(check(dialog, name)->text(), QString::fromUtf8(caption));
        QCOMPARE(find<QLabel>(dialog, "lblNapisSekund")->text(), QStringLiteral("sekund"));
        QCOMPARE(find<QPushButton>(dialog, "btnZmenitSoubor")->text(), QStringLiteral("Změnit"));
        QCOMPARE(find<QLabel>(dialog, "lblNapisPohlavi")->text(), QStringLiteral("Pohlaví:"));
        QCOMPARE(find<QRadioButton>(dialog, "checkMuz")->text(), QStringLiteral("muž"));
        QCOMPARE(find<QRadioButton>(dialog, "checkZena")->text(), QStringLiteral("žena"));
        QCOMPARE(find<QLabel>(dialog, "lblNapisJmeno")->text(), QStringLiteral("Jméno v prvním pádě:"));
        QCOMPARE(find<QLabel>(dialog, "lblNapisJmeno5")->text(), QStringLiteral("v pátém pádě:"));
        QCOMPARE(find<QLabel>(dialog, "lblNapisNarozeni")->text(), QStringLiteral("Den narození:"));

        auto* day = combo(dialog, "comboDenNarozeni");
        // The day list holds "1" to "31", so an index is the day minus one: day 29 is index 28.
        QCOMPARE(day->count(), 31);
        QCOMPARE(day->itemText(0), QStringLiteral("1"));
        QCOMPARE(day->itemText(30), QStringLiteral("31"));
        QVERIFY(!day->isEditable());
        // A QComboBox shows its placeholder only while no item is selected (index -1), which is
        // how an unset birth day or month appears.
        QCOMPARE(day->placeholderText(), QStringLiteral("den"));
        auto* month = combo(dialog, "comboMesicNarozeni");
        QCOMPARE(month->count(), 12);
        QCOMPARE(month->itemText(11), QStringLiteral("12"));
        QCOMPARE(month->placeholderText(), QStringLiteral("měsíc"));

        const QStringList captionsVzhled{"Barva pozadí boxu, kde se zobrazuje text:", "Barva textu počítače:",
            "Barva textu uživatele:", "Barva ostatních informačních textů:",
            "Barva ostatních textů v záznamu rozhovorů:"};
        QStringList labels;
        // Labels with empty text are skipped, so only captions are compared, in the order
        // findChildren returns them.
        for (auto* l : pages->widget(2)->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                labels << l->text();
        QCOMPARE(labels, captionsVzhled);
        for (const char* name : {"btnZmenitBarvuBoxu", "btnZmenitBarvuTextuPocitace", "btnZmenitBarvuTextuUzivatele",
                 "btnZmenitBarvuTextuOstatni", "btnZmenitBarvuZaznamu"})
            QCOMPARE(find<QPushButton>(dialog, name)->text(), QStringLiteral("Změnit"));

        // Not modal: another settings window can open beside it.
        QPointer<TwndNastaveni> second = open();
        // Opening a second window leaves the first one visible beside it.
        QVERIFY(dialog->isVisible());
        QVERIFY(second->isVisible());
    }

    // FormCreate: every control shows the session's value.
    void theControlsShowTheSessionsSettings()
    {
        // The window reads the session's settings when it is built, so they must be set before
        // open().
        settings() = unusual();
        QPointer<TwndNastaveni> dialog = open();
        for (const auto& [name, field] : switches())
            QVERIFY2(check(dialog, name)->isChecked() == settings().*field, name);
        QCOMPARE(edit(dialog, "editProbouzeni")->text(), QStringLiteral("45"));
        // The stored path is windows-1250 bytes from cp(); the field shows it decoded, so the
        // UTF-8 literal compares equal.
        QCOMPARE(edit(dialog, "editHudba")->text(), QStringLiteral("/hudba/píseň.mp3"));
        QVERIFY(!find<QRadioButton>(dialog, "checkMuz")->isChecked());
        QVERIFY(find<QRadioButton>(dialog, "checkZena")->isChecked());
        QCOMPARE(edit(dialog, "editJmeno")->text(), QStringLiteral("Jiřina"));
        QCOMPARE(edit(dialog, "editJmeno5")->text(), QStringLiteral("Jiřino"));
        QCOMPARE(combo(dialog, "comboDenNarozeni")->currentIndex(), 28);
        QCOMPARE(combo(dialog, "comboDenNarozeni")->currentText(), QStringLiteral("29"));
        // Month 2 (February) is index 1, following the same index-plus-one rule as the day list.
        QCOMPARE(combo(dialog, "comboMesicNarozeni")->currentIndex(), 1);
        QCOMPARE(edit(dialog, "editRokNarozeni")->text(), QStringLiteral("1984"));
        // plainColour(1, 2, 3) from unusual() shows as the swatch's QColor(1, 2, 3).
        QCOMPARE(swatch(dialog, "lblBarvaBoxu"), QColor(1, 2, 3));
        QCOMPARE(swatch(dialog, "lblBarvaTextuPocitace"), QColor(10, 20, 30));
        QCOMPARE(swatch(dialog, "lblBarvaTextuUzivatele"), QColor(40, 50, 60));
        QCOMPARE(swatch(dialog, "lblBarvaTextuOstatni"), QColor(70, 80, 90));
        QCOMPARE(swatch(dialog, "lblBarvaZaznamu"), QColor(100, 110, 120));
        // The shortcut box is unchecked although unusual() sets everything else, because no
        // shortcut exists on the temporary desktop; the standard-values test creates one first and
        // the box starts checked there.
        QVERIFY(!check(dialog, "checkZastupce")->isChecked());

        // Any gender text but "muz" is a woman; "muz" a man.
        settings().PohlaviUzivatele = "jina";
        QPointer<TwndNastaveni> other = open();
        QVERIFY(find<QRadioButton>(other, "checkZena")->isChecked());
        settings().PohlaviUzivatele = "muz";
        QPointer<TwndNastaveni> man = open();
        QVERIFY(find<QRadioButton>(man, "checkMuz")->isChecked());
        QVERIFY(!find<QRadioButton>(man, "checkZena")->isChecked());
    }

    // A new profile: the defaults, "rok", lists without a selection.
    void aNewProfileShowsTheDefaults()
    {
        // The profile created in setUpSession has never been edited, so the window shows its
        // initial values.
        QPointer<TwndNastaveni> dialog = open();
        QCOMPARE(edit(dialog, "editProbouzeni")->text(), QStringLiteral("20"));
        QVERIFY(find<QRadioButton>(dialog, "checkMuz")->isChecked());
        QCOMPARE(combo(dialog, "comboDenNarozeni")->currentIndex(), -1);
        QCOMPARE(combo(dialog, "comboMesicNarozeni")->currentIndex(), -1);
        // An unset year (RokNarozeni -1) is shown as the word "rok" rather than a number.
        QCOMPARE(edit(dialog, "editRokNarozeni")->text(), QStringLiteral("rok"));
        QCOMPARE(swatch(dialog, "lblBarvaBoxu"), QColor(199, 219, 243));
        QCOMPARE(swatch(dialog, "lblBarvaTextuPocitace"), QColor(0, 128, 0));
        QVERIFY(!check(dialog, "checkAuticko")->isChecked());

        // Saving without touching anything keeps every value, the unset
        // birth date included.
        const ProfileSettings before = settings();
        // Saving unchanged controls must turn "rok" back into -1 and leave both lists unselected,
        // so the settings compare equal to before.
        save(dialog);
        QCOMPARE(settings(), before);
        QCOMPARE(settings().RokNarozeni, -1);
        // The save callback fires once with the saved settings, and the close callback fires once.
        QCOMPARE(int(m_saved.size()), 1);
        QCOMPARE(m_closed, 1);
    }

    // Changes on every tab reach the session at "Uložit", and only then.
    void savingTakesEveryTabOver()
    {
        const ProfileSettings before = settings();
        // The file's bytes are kept so the test can show that saving does not write the ini file.
        const std::string fileBefore = readBytes(iniFile());
        QPointer<TwndNastaveni> dialog = open();

        for (const auto& [name, field] : switches())
            check(dialog, name)->click();
        edit(dialog, "editProbouzeni")->setText(QStringLiteral("35"));
        edit(dialog, "editHudba")->setText(QStringLiteral("/hudba/song.ogg"));

        showTab(dialog, 1);
        find<QRadioButton>(dialog, "checkZena")->click();
        edit(dialog, "editJmeno")->setText(QStringLiteral("Dagmar"));
        edit(dialog, "editJmeno5")->setText(QStringLiteral("Dášo"));
        // Index 23 is day 24 and index 0 is month 1, as the expected values below confirm.
        combo(dialog, "comboDenNarozeni")->setCurrentIndex(23);
        combo(dialog, "comboMesicNarozeni")->setCurrentIndex(0);
        edit(dialog, "editRokNarozeni")->setText(QStringLiteral("1987"));

        showTab(dialog, 2);
        // The five colours are consumed front first, one per click below, in this order.
        m_pickers->colours = {QColor(1, 1, 1), QColor(2, 2, 2), QColor(3, 3, 3), QColor(4, 4, 4), QColor(5, 5, 5)};
        click(dialog, "btnZmenitBarvuBoxu");
        click(dialog, "btnZmenitBarvuTextuPocitace");
        click(dialog, "btnZmenitBarvuTextuUzivatele");
        click(dialog, "btnZmenitBarvuTextuOstatni");
        click(dialog, "btnZmenitBarvuZaznamu");

        // Before "Uložit" nothing has reached the session and no save callback has fired.
        QCOMPARE(settings(), before);
        QVERIFY(m_saved.empty());
        save(dialog);

        ProfileSettings expected = before;
        for (const auto& [name, field] : switches())
            expected.*field = !(before.*field);
        expected.PocetSekundDoProbouzeni = 35;
        expected.PrehratSoubor = "/hudba/song.ogg";
        expected.PohlaviUzivatele = "zena";
        expected.JmenoUzivatele = "Dagmar";
        // Names are held as windows-1250 bytes, so the expected value goes through cp(); "Dagmar"
        // is plain ASCII and needs no conversion.
        expected.JmenoUzivatele5 = cp("Dášo");
        expected.DenNarozeni = 24;
        expected.MesicNarozeni = 1;
        expected.RokNarozeni = 1987;
        expected.BarvaBoxu = plainColour(1, 1, 1);
        expected.BarvaTextuPocitace = plainColour(2, 2, 2);
        expected.BarvaTextuUzivatele = plainColour(3, 3, 3);
        expected.BarvaTextuOstatni = plainColour(4, 4, 4);
        expected.BarvaZaznamu = plainColour(5, 5, 5);
        QCOMPARE(settings(), expected);
        QCOMPARE(int(m_saved.size()), 1);
        QCOMPARE(m_saved.front(), expected);
        QCOMPARE(m_closed, 1);

        // The file keeps its old values until the switch of user.
        QCOMPARE(readBytes(iniFile()), fileBefore);
        // Switching user writes the settings to tarak.ini, and loadSettings reads them back to
        // show the saved values arrived there.
        m_session->switchUser();
        const auto stored = profiles::loadSettings(iniFile());
        QVERIFY(stored.fileFound);
        QCOMPARE(stored.values.JmenoUzivatele5, cp("Dášo"));
        QCOMPARE(stored.values.BarvaZaznamu, plainColour(5, 5, 5));
        QCOMPARE(stored.values.PocetSekundDoProbouzeni, 35);
    }

    // Storno, Escape and the frame's close button take nothing over.
    void closingWithoutSavingTakesNothing()
    {
        const ProfileSettings before = settings();
        // Way 0 clicks Storno, way 1 presses Escape in a line edit, and way 2 closes the window
        // through close().
        for (int way = 0; way < 3; ++way) {
            QPointer<TwndNastaveni> dialog = open();
            check(dialog, "checkPsaniVtipu")->click();
            edit(dialog, "editJmeno")->setText(QStringLiteral("Jana"));
            m_pickers->colours = {QColor(9, 9, 9)};
            click(dialog, "btnZmenitBarvuBoxu");
            // The picked colour shows in the swatch at once, so the window holds the pending
            // change that closing must discard.
            QCOMPARE(swatch(dialog, "lblBarvaBoxu"), QColor(9, 9, 9));
            if (way == 0)
                click(dialog, "btnStorno");
            else if (way == 1)
                QTest::keyClick(edit(dialog, "editProbouzeni"), Qt::Key_Escape);
            else
                dialog->close();
            // Deletion on close is deferred to the event loop, so the check polls until the
            // QPointer turns null.
            QTRY_VERIFY(!dialog);
            QCOMPARE(m_closed, way + 1);
        }
        QCOMPARE(settings(), before);
        QVERIFY(m_saved.empty());
        // No message box may appear when discarding changes.
        QVERIFY(m_messages.shown.empty());
    }

    // Enter in a field is "Uložit".
    void enterSaves()
    {
        QPointer<TwndNastaveni> dialog = open();
        edit(dialog, "editProbouzeni")->setText(QStringLiteral("7"));
        // Return in a line edit activates the default button, which is "Uložit".
        QTest::keyClick(edit(dialog, "editProbouzeni"), Qt::Key_Return);
        QTRY_VERIFY(!dialog);
        QCOMPARE(settings().PocetSekundDoProbouzeni, 7);
    }

    // "Standardní hodnoty" fills the controls only; "Uložit" then takes them,
    // but keeps the stored birth date.
    void standardValuesGoIntoTheControls()
    {
        settings() = unusual();
        // A shortcut is created on the temporary desktop so the shortcut box starts checked.
        platform::CreateDesktopShortcut(executable(), desktop());
        const ProfileSettings before = settings();
        QPointer<TwndNastaveni> dialog = open();
        QVERIFY(check(dialog, "checkZastupce")->isChecked());
        // The box is unchecked before "Standardní hodnoty" to show that the standard values leave
        // this box as it is.
        check(dialog, "checkZastupce")->click();
        click(dialog, "btnStandard");

        // "Standardní hodnoty" changes only the controls; the session keeps its values until
        // saving.
        QCOMPARE(settings(), before);
        for (const char* on : {"checkZvukAno", "checkProbouzet", "checkPsaniVtipu", "checkInfo", "checkStylXP",
                 "checkAuticko", "checkPouzivatZvuky"})
            QVERIFY2(check(dialog, on)->isChecked(), on);
        for (const char* off : {"checkPrehrat", "checkSetric", "checkNezobrazujText"})
            QVERIFY2(!check(dialog, off)->isChecked(), off);
        QVERIFY2(!check(dialog, "checkZastupce")->isChecked(), "the shortcut box keeps its state");
        QCOMPARE(edit(dialog, "editHudba")->text(), QString());
        QCOMPARE(edit(dialog, "editJmeno")->text(), QString());
        QCOMPARE(edit(dialog, "editJmeno5")->text(), QString());
        QCOMPARE(edit(dialog, "editProbouzeni")->text(), QStringLiteral("20"));
        QVERIFY(find<QRadioButton>(dialog, "checkMuz")->isChecked());
        QVERIFY(!find<QRadioButton>(dialog, "checkZena")->isChecked());
        QCOMPARE(combo(dialog, "comboDenNarozeni")->currentIndex(), -1);
        QCOMPARE(combo(dialog, "comboMesicNarozeni")->currentIndex(), -1);
        QCOMPARE(edit(dialog, "editRokNarozeni")->text(), QStringLiteral("rok"));
        QCOMPARE(swatch(dialog, "lblBarvaTextuPocitace"), QColor(0, 128, 0));
        QCOMPARE(swatch(dialog, "lblBarvaTextuUzivatele"), QColor(0, 0, 128));
        QCOMPARE(swatch(dialog, "lblBarvaTextuOstatni"), QColor(255, 0, 128));
        QCOMPARE(swatch(dialog, "lblBarvaZaznamu"), QColor(128, 0, 0));
        QCOMPARE(swatch(dialog, "lblBarvaBoxu"), QColor(199, 219, 243));

        save(dialog);
        // The expected result is the standard values with the birth date of 29 February 1984 from
        // unusual() put back, because saving keeps the stored date.
        ProfileSettings expected = profiles::standardValues(before);
        expected.DenNarozeni = 29;
        expected.MesicNarozeni = 2;
        expected.RokNarozeni = 1984;
        QCOMPARE(settings(), expected);
        QVERIFY(settings().Auticko);
        QVERIFY(settings().JmenoUzivatele.empty());
        // The shortcut box was left unchecked, so saving removes the shortcut from the desktop.
        QVERIFY(!platform::DesktopShortcutExists(desktop()));
    }
};

// The moc output is included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
