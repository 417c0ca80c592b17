// The settings window's inputs: the vocative proposal, the birth date and
// number checks, the colour and file dialogs, the desktop shortcut.

#include "settings_fixture.h"
#include "widgets/music_strip.h"

class SettingsInputTest : public SettingsFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { setUpSession(); }
    void cleanup() { tearDownSession(); }

    // Entering the vocative field proposes the vocative of the nominative.
    void enteringTheVocativeFieldProposesIt()
    {
        QPointer<TwndNastaveni> dialog = open();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        showTab(dialog, 1);
        auto* nominative = edit(dialog, "editJmeno");
        auto* vocative = edit(dialog, "editJmeno5");

        // An empty nominative leaves the vocative field alone.
        vocative->setText(QStringLiteral("Ruční"));
        nominative->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(nominative, Qt::Key_Tab);
        QTRY_VERIFY(vocative->hasFocus());
        QCOMPARE(vocative->text(), QStringLiteral("Ruční"));

        // By keyboard.
        nominative->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(nominative, QStringLiteral("jana"));
        QTest::keyClick(nominative, Qt::Key_Tab);
        QTRY_VERIFY(vocative->hasFocus());
        QCOMPARE(nominative->text(), QStringLiteral("Jana"));
        QCOMPARE(vocative->text(), QStringLiteral("Jano"));

        // A hand-made vocative is replaced when the field is entered again,
        // here by mouse.
        vocative->setText(QStringLiteral("Janičko"));
        nominative->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(vocative, Qt::LeftButton);
        QTRY_VERIFY(vocative->hasFocus());
        QCOMPARE(vocative->text(), QStringLiteral("Jano"));

        // Czech letters, and the gender has no say.
        find<QRadioButton>(dialog, "checkZena")->click();
        nominative->setText(QStringLiteral("zbyněk"));
        nominative->setFocus(Qt::MouseFocusReason);
        vocative->setFocus(Qt::TabFocusReason);
        QCOMPARE(nominative->text(), QStringLiteral("Zbyněk"));
        QCOMPARE(vocative->text(), QStringLiteral("Zbyňku"));
        for (const char* gender : {"checkMuz", "checkZena"}) {
            find<QRadioButton>(dialog, gender)->click();
            nominative->setText(QStringLiteral("Nikola"));
            nominative->setFocus(Qt::MouseFocusReason);
            vocative->setFocus(Qt::TabFocusReason);
            QCOMPARE(vocative->text(), QStringLiteral("Nikolo"));
        }
        nominative->setText(QStringLiteral("a"));
        nominative->setFocus(Qt::MouseFocusReason);
        vocative->setFocus(Qt::BacktabFocusReason);
        QCOMPARE(nominative->text(), QStringLiteral("A"));
        QCOMPARE(vocative->text(), QStringLiteral("Ae"));

        // The window coming back to the front is no entering of the field.
        vocative->setText(QStringLiteral("Aničko"));
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QVERIFY(vocative->hasFocus());
        QCOMPARE(vocative->text(), QStringLiteral("Aničko"));

        save(dialog);
        QCOMPARE(settings().JmenoUzivatele, "A");
        QCOMPARE(settings().JmenoUzivatele5, cp("Aničko"));
    }

    // The year "rok" and the lists without a selection keep the stored values.
    void anUnsetOrOddBirthDateIsKept()
    {
        settings().DenNarozeni = 40;
        settings().MesicNarozeni = 0;
        settings().RokNarozeni = -1;
        QPointer<TwndNastaveni> dialog = open();
        QCOMPARE(combo(dialog, "comboDenNarozeni")->currentIndex(), -1);
        QCOMPARE(combo(dialog, "comboMesicNarozeni")->currentIndex(), -1);
        QCOMPARE(edit(dialog, "editRokNarozeni")->text(), QStringLiteral("rok"));
        save(dialog);
        QCOMPARE(settings().DenNarozeni, 40);
        QCOMPARE(settings().MesicNarozeni, 0);
        QCOMPARE(settings().RokNarozeni, -1);

        // Any year text other than "rok" is converted, hexadecimal too.
        settings().RokNarozeni = 1990;
        dialog = open();
        QCOMPARE(edit(dialog, "editRokNarozeni")->text(), QStringLiteral("1990"));
        edit(dialog, "editRokNarozeni")->setText(QStringLiteral("$7C6"));
        save(dialog);
        QCOMPARE(settings().RokNarozeni, 1990);
        dialog = open();
        edit(dialog, "editRokNarozeni")->setText(QStringLiteral("-1"));
        save(dialog);
        QCOMPARE(settings().RokNarozeni, -1);
    }

    // An empty year stops "Uložit" after step 9: the gender and the earlier
    // fields are taken over, the window stays open and nothing is applied.
    void anEmptyYearStopsSavingWithTheConversionError()
    {
        const ProfileSettings before = settings();
        QPointer<TwndNastaveni> dialog = open();
        find<QRadioButton>(dialog, "checkZena")->click();
        edit(dialog, "editJmeno")->setText(QStringLiteral("Eva"));
        combo(dialog, "comboDenNarozeni")->setCurrentIndex(4);
        edit(dialog, "editRokNarozeni")->clear();
        check(dialog, "checkAuticko")->click();
        check(dialog, "checkPouzivatZvuky")->click();
        click(dialog, "btnUloz");

        QCOMPARE(int(m_messages.shown.size()), 1);
        QCOMPARE(m_messages.shown[0].kind, app::MessageKind::Error);
        QCOMPARE(m_messages.shown[0].caption, QStringLiteral("Tarak"));
        QCOMPARE(m_messages.shown[0].text, QStringLiteral("„“ není platné celé číslo."));
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(m_saved.empty());
        QCOMPARE(m_closed, 0);
        QCOMPARE(settings().PohlaviUzivatele, "zena");
        QCOMPARE(settings().JmenoUzivatele, "Eva");
        QCOMPARE(settings().DenNarozeni, 5);
        QCOMPARE(settings().RokNarozeni, before.RokNarozeni);
        QCOMPARE(settings().Auticko, before.Auticko);
        QCOMPARE(settings().PouzivatZvuky, before.PouzivatZvuky);

        // Corrected, the same window saves.
        edit(dialog, "editRokNarozeni")->setText(QStringLiteral("1970"));
        save(dialog);
        QCOMPARE(settings().RokNarozeni, 1970);
        QCOMPARE(settings().Auticko, !before.Auticko);
        QCOMPARE(int(m_saved.size()), 1);
    }

    // A wake-up interval that is no integer stops "Uložit" at step 3.
    void aWrongWakeUpIntervalStopsSavingAtItsStep()
    {
        const ProfileSettings before = settings();
        QPointer<TwndNastaveni> dialog = open();
        find<QRadioButton>(dialog, "checkZena")->click();
        check(dialog, "checkInfo")->click();
        check(dialog, "checkSetric")->click();
        edit(dialog, "editProbouzeni")->setText(QStringLiteral("dvacet"));
        click(dialog, "btnUloz");
        QCOMPARE(int(m_messages.shown.size()), 1);
        QCOMPARE(m_messages.shown[0].text, QStringLiteral("„dvacet“ není platné celé číslo."));
        QVERIFY(dialog);
        QCOMPARE(settings().PohlaviUzivatele, "zena");
        QCOMPARE(settings().InfoODelceRozhovoru, !before.InfoODelceRozhovoru);
        QCOMPARE(settings().PocetSekundDoProbouzeni, before.PocetSekundDoProbouzeni);
        QCOMPARE(settings().DeaktivaceSetrice, before.DeaktivaceSetrice);

        // No range check: a negative number, or one with leading blanks and
        // the hexadecimal prefix, is taken.
        edit(dialog, "editProbouzeni")->setText(QStringLiteral(" 0x10"));
        save(dialog);
        QCOMPARE(settings().PocetSekundDoProbouzeni, 16);
        dialog = open();
        edit(dialog, "editProbouzeni")->setText(QStringLiteral("20 "));
        click(dialog, "btnUloz");
        QCOMPARE(m_messages.shown.back().text, QStringLiteral("„20 “ není platné celé číslo."));
        edit(dialog, "editProbouzeni")->setText(QStringLiteral("-5"));
        save(dialog);
        QCOMPARE(settings().PocetSekundDoProbouzeni, -5);
    }

    // The colour dialog opens with the swatch's colour; a confirmed colour
    // goes into the swatch, a cancel changes nothing.
    void coloursComeFromTheColourDialog()
    {
        settings().BarvaTextuUzivatele = 0xFF000000u + 5;  // clWindow: a desktop colour
        QPointer<TwndNastaveni> dialog = open();
        showTab(dialog, 2);
        m_pickers->colours = {std::nullopt, QColor(12, 34, 56)};
        click(dialog, "btnZmenitBarvuBoxu");
        QCOMPARE(m_pickers->initialColours.back(), QColor(199, 219, 243));
        QCOMPARE(swatch(dialog, "lblBarvaBoxu"), QColor(199, 219, 243));
        QCOMPARE(dialog->swatchColour(TwndNastaveni::Box), plainColour(199, 219, 243));
        click(dialog, "btnZmenitBarvuBoxu");
        QCOMPARE(swatch(dialog, "lblBarvaBoxu"), QColor(12, 34, 56));
        QCOMPARE(dialog->swatchColour(TwndNastaveni::Box), plainColour(12, 34, 56));

        // The colour dialog starts from what the swatch holds now.
        m_pickers->colours = {std::nullopt};
        click(dialog, "btnZmenitBarvuBoxu");
        QCOMPARE(m_pickers->initialColours.back(), QColor(12, 34, 56));

        // An untouched desktop colour stays a desktop colour.
        QCOMPARE(swatch(dialog, "lblBarvaTextuUzivatele"), toQColor(0xFF000005u));
        m_pickers->colours = {QColor(0, 128, 0)};
        click(dialog, "btnZmenitBarvuTextuOstatni");
        QVERIFY(m_pickers->colours.empty());
        save(dialog);
        QCOMPARE(settings().BarvaBoxu, plainColour(12, 34, 56));
        QCOMPARE(settings().BarvaTextuUzivatele, 0xFF000005u);
        QCOMPARE(profiles::ColourText::format(settings().BarvaTextuOstatni), std::string("clGreen"));
        QCOMPARE(m_saved.back().BarvaBoxu, plainColour(12, 34, 56));
    }

    // "Změnit" next to the music file takes a file that exists.
    void theMusicFileComesFromTheOpenDialog()
    {
        const auto song = root() / "Hudba" / "píseň.mp3";
        std::filesystem::create_directories(song.parent_path());
        writeBytes(song, "ID3");
        QPointer<TwndNastaveni> dialog = open();
        auto* file = edit(dialog, "editHudba");
        file->setText(QStringLiteral("/stara.mp3"));

        m_pickers->files = {QString(), QString::fromStdString((root() / "zadna.mp3").string()),
            QString::fromStdString(song.string())};
        click(dialog, "btnZmenitSoubor");
        QCOMPARE(file->text(), QStringLiteral("/stara.mp3"));
        click(dialog, "btnZmenitSoubor");
        QCOMPARE(file->text(), QStringLiteral("/stara.mp3"));
        click(dialog, "btnZmenitSoubor");
        QCOMPARE(file->text(), QString::fromStdString(song.string()));
        QCOMPARE(m_pickers->filters.size(), 3);

        const QStringList filters = m_pickers->filters.front().split(QStringLiteral(";;"));
        QCOMPARE(filters.size(), 10);
        // The player's list: the same descriptions, patterns in both cases.
        QCOMPARE(filters, musicDialogFilters());
        QCOMPARE(filters[2], QStringLiteral("MP2/MP3 (*.MP3 *.MP2) (*.MP2 *.mp2 *.MP3 *.mp3)"));

        save(dialog);
        QCOMPARE(settings().PrehratSoubor, cp(song.string().c_str()));
    }

    // The desktop shortcut follows the box at "Uložit", and only when the box
    // differs from the desktop then.
    void theDesktopShortcutFollowsTheBox()
    {
        QPointer<TwndNastaveni> dialog = open();
        QVERIFY(!check(dialog, "checkZastupce")->isChecked());
        save(dialog);
        QVERIFY(!std::filesystem::exists(desktop() / "Tarak.desktop"));

        dialog = open();
        check(dialog, "checkZastupce")->click();
        click(dialog, "btnStorno");
        QTRY_VERIFY(!dialog);
        QVERIFY(!platform::DesktopShortcutExists(desktop()));

        dialog = open();
        check(dialog, "checkZastupce")->click();
        save(dialog);
        QVERIFY(platform::DesktopShortcutExists(desktop()));
        const std::string entry = readBytes(desktop() / "Tarak.desktop");
        QVERIFY(entry.find("Exec=\"" + executable().string() + "\"") != std::string::npos);

        // Left as shown, the shortcut is not touched: not written again.
        writeBytes(desktop() / "Tarak.desktop", "[Desktop Entry]\nName=Moje\n");
        dialog = open();
        QVERIFY(check(dialog, "checkZastupce")->isChecked());
        save(dialog);
        QCOMPARE(readBytes(desktop() / "Tarak.desktop"), std::string("[Desktop Entry]\nName=Moje\n"));

        dialog = open();
        check(dialog, "checkZastupce")->click();
        save(dialog);
        QVERIFY(!platform::DesktopShortcutExists(desktop()));

        // The comparison is with the desktop at "Uložit", not at opening.
        dialog = open();
        QVERIFY(!check(dialog, "checkZastupce")->isChecked());
        platform::CreateDesktopShortcut(executable(), desktop());
        save(dialog);
        QVERIFY(!platform::DesktopShortcutExists(desktop()));
    }
};

QTEST_MAIN(SettingsInputTest)
#include "settings_input_test.moc"
