// The dictionary editor's window driven as a user drives it: a profile's
// dictionary opened with its password, lines written, the check listing
// findings that lead to their lines, sentences tried, the text saved (and
// refused when a line cannot be stored), and unsaved work asked about.

#include "ui_test_support.h"

#include "app/integrity.h"
#include "app/login.h"
#include "engine/dictionary_file.h"
#include "engine/dictionary_loader.h"
#include "io/files.h"
#include "profiles/profile_settings.h"
#include "profiles/profile_store.h"
#include "windows/code_editor.h"
#include "windows/find_bar.h"
#include "windows/open_dialogs.h"
#include "windows/questions.h"
#include "windows/try_pane.h"
#include "windows/twnd_upravce.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <deque>
#include <sys/stat.h>

using namespace upravce;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

/// Answers the editor's questions as a test says, and counts them.
class ScriptedQuestions final : public Questions {
public:
    // Records the title, then hands out the next scripted answer in order; once the queue is empty
    // it answers Cancel, so a question no test planned for keeps the window open.
    Unsaved unsavedChanges(QWidget*, const QString& title) override
    {
        asked << title;
        if (unsaved.empty())
            return Unsaved::Cancel;
        const Unsaved answer = unsaved.front();
        unsaved.pop_front();
        return answer;
    }
    // Records the file name in the same list as the unsaved-changes titles, so `asked` counts
    // questions of both kinds; answers with `overwrite`, false unless a test sets it.
    bool overwriteChangedFile(QWidget*, const QString& file) override
    {
        asked << file;
        return overwrite;
    }

    // Consumed front first, one answer per question.
    std::deque<Unsaved> unsaved;
    bool overwrite = false;
    QStringList asked;
};

// Converts a UTF-8 literal with tarak::text::w1250 so expectations with diacritics compare equal
// to the lines read back from a dictionary file.
std::string cp(const char* utf8) { return tarak::text::w1250(utf8); }

const Lines kMain = {"ahoj=cau,nazdar", "#o.ahoj", "Ahoj!", "#o.pes", "Haf."};

// Permission bits only (mask 07777), or 0 when stat fails, so a missing file can never match the
// expected 0600.
unsigned modeOf(const fs::path& p)
{
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0;
}

}  // namespace

class EditorWindowTest : public QObject {
    Q_OBJECT

private:
    fs::path program() const { return fs::path(m_dir->path().toStdString()) / "program"; }
    fs::path data() const { return fs::path(m_dir->path().toStdString()) / "data" / "Tarak"; }
    // Defaults to Petr, the profile in chooser row 0.
    fs::path userFile(const char* profile = "Petr") const { return data() / profile / "slovnik.uzv"; }

    // Each test starts a fresh window wired to the fixture's presenter and scripted questions; it
    // waits until the window is active so key clicks sent to it arrive.
    void startWindow()
    {
        EditorEnvironment environment;
        environment.programFolder = program();
        environment.dataRoot = data();
        environment.messages = &m_messages;
        environment.questions = &m_questions;
        // Reads m_chosenFile when the window asks, not when the window is built, so a test may set
        // it later.
        environment.chooseFile = [this](QWidget*) { return m_chosenFile; };
        m_window = std::make_unique<TwndUpravce>(std::move(environment));
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    /// "Otevřít slovník", the profile of `row`, its password and OK.
    void openProfile(int row, const QString& password)
    {
        // The chooser exists only while it is shown: after a successful open chooser() returns
        // null.
        m_window->showChooser();
        TwndOtevrit* chooser = m_window->chooser();
        QVERIFY(chooser);
        // Rows follow the order init adds profiles: 0 is Petr ("heslo"), 1 is Jana ("tajne").
        chooser->list()->setCurrentRow(row);
        QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("btnProfil")), Qt::LeftButton);
        // (The windows have no meta-objects of their own: they are told apart by name.)
        auto* prompt = static_cast<TwndHeslo*>(chooser->findChild<QDialog*>(QStringLiteral("TwndHeslo")));
        QVERIFY(prompt);
        prompt->password()->setText(password);
        // "Button1" is the prompt's confirming button.
        QTest::mouseClick(prompt->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    }

    /// Replaces the text as typing would: one step of undo, the document modified.
    void write(const QStringList& lines)
    {
        // Selecting the whole document and inserting once replaces everything as a single edit,
        // which sets the modified flag and starts the check's wait for a pause.
        QTextCursor cursor(m_window->editor()->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(lines.join(QLatin1Char('\n')));
    }

    QStringList findingTexts() const
    {
        QStringList texts;
        for (int i = 0; i < m_window->findings()->count(); ++i)
            texts << m_window->findings()->item(i)->text();
        return texts;
    }

    // First item whose text matches exactly, or null; callers verify it before clicking.
    QListWidgetItem* item(QListWidget* list, const QString& text) const
    {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == text)
                return list->item(i);
        return nullptr;
    }

    // Made anew in init, so every test, and every data row, starts from freshly written files.
    std::unique_ptr<QTemporaryDir> m_dir;
    tarak::test::RecordingPresenter m_messages;
    ScriptedQuestions m_questions;
    QString m_chosenFile;
    std::unique_ptr<TwndUpravce> m_window;

private Q_SLOTS:
    // Runs before each test function and each data row: writes the main dictionary with a matching
    // checksum file, then the two profiles.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_messages.shown.clear();
        m_questions = ScriptedQuestions();
        fs::create_directories(program());
        tarak::test::writeBytes(program() / "slovnik.trx", tarak::engine::writeDictionaryBytes("Slovnik", kMain));
        // The one computed field is the CRC32 of the slovnik.trx just written, so the start-up
        // integrity check sees a matching file; the other fields are fixed strings.
        QVERIFY(tarak::app::writeChecksumFile(program() / "tarak.crc",
            {"1", "0", std::to_string(tarak::app::FileCrc32(program() / "slovnik.trx")), "0", "0", "0", "0"}));
        tarak::profiles::ProfileStore store(data());
        QVERIFY(store.load().ok);
        QVERIFY(store.addProfile("Petr", "heslo").added());
        QVERIFY(store.addProfile("Jana", "tajne").added());
        // Jana's gender is changed so that a test can tell the profile's own setting from a
        // default.
        auto jana = tarak::profiles::loadSettings(data() / "Jana" / "tarak.ini").values;
        jana.PohlaviUzivatele = "zena";
        QVERIFY(tarak::profiles::saveSettings(data() / "Jana" / "tarak.ini", jana).ok);
    }

    // The modified flag is cleared before the window is destroyed, so tearing it down does not
    // meet unsaved work.
    void cleanup()
    {
        if (m_window)
            m_window->editor()->document()->setModified(false);
        m_window.reset();
    }

    // The password is asked exactly as signing in to tarak asks it.
    void aProfilesDictionaryOpensOnlyWithItsPassword_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("the right password") << 0 << QStringLiteral("heslo") << QString();
        // Differs from Petr's password only in case: the comparison must be case-sensitive.
        QTest::newRow("a wrong one") << 0 << QStringLiteral("Heslo") << QStringLiteral("Heslo: Špatné heslo !!!");
        // Petr's password against Jana's profile: each password belongs to one profile.
        QTest::newRow("another profile's password") << 1 << QStringLiteral("heslo")
                                                     << QStringLiteral("Heslo: Špatné heslo !!!");
        QTest::newRow("nothing selected") << -1 << QString()
                                          << QStringLiteral("Tarak: Musíte nejdřív vybrat nějakého uživatele !!");
    }

    void aProfilesDictionaryOpensOnlyWithItsPassword()
    {
        QFETCH(int, row);
        QFETCH(QString, password);
        QFETCH(QString, message);
        startWindow();
        // With no row selected openProfile would find no prompt, so this row clicks the button
        // itself and checks that no password prompt appeared.
        if (row < 0) {
            m_window->showChooser();
            m_window->chooser()->list()->setCurrentRow(-1);
            QTest::mouseClick(m_window->chooser()->findChild<QPushButton*>(QStringLiteral("btnProfil")),
                Qt::LeftButton);
            QVERIFY(!m_window->chooser()->findChild<QDialog*>(QStringLiteral("TwndHeslo")));
        } else {
            openProfile(row, password);
        }
        // With no message shown, last() must equal a null QString, as in the first row.
        QCOMPARE(m_messages.last(), message);
        // A document is open exactly when nothing was reported.
        QCOMPARE(m_window->document() != nullptr, message.isEmpty());
        if (message.isEmpty()) {
            // "[*]" is Qt's placeholder for the modified mark in the title.
            QCOMPARE(m_window->windowTitle(), QStringLiteral("slovník profilu Petr[*]"));
            QVERIFY(!m_window->chooser());
            // init never wrote a slovnik.uzv for Petr, so the status bar says saving will create
            // one.
            QCOMPARE(m_window->statusBar()->currentMessage(),
                QStringLiteral("Profil zatím nemá uživatelský slovník: uložením se vytvoří."));
        } else {
            QVERIFY(m_window->chooser());
        }
    }

    // A hand-edited profily.txt may name a profile that is no folder of the
    // data root: its files are never looked for.
    void aHandEditedProfileNameIsRefusedAsSigningInRefusesIt()
    {
        // Replaces the profile list written by init; the refusal expected below is built for the
        // name "..".
        tarak::test::writeBytes(data() / "profily.txt", "..**x\r\n");
        startWindow();
        openProfile(0, QStringLiteral("x"));
        QVERIFY(!m_window->document());
        // The expected message comes from the same function that signing in uses, so the test does
        // not restate its wording.
        const auto refusal = tarak::app::invalidProfileName("..");
        QCOMPARE(m_messages.shown.back().kind, refusal.kind);
        QCOMPARE(m_messages.last(), tarak::ui::fromCore(refusal.caption) + ": " + tarak::ui::fromCore(refusal.text));
    }

    void anExistingDictionaryOpensToItsLinesWithTheProfilesGender()
    {
        tarak::test::writeBytes(userFile("Jana"),
            tarak::engine::writeDictionaryBytes("Moje", {"kocka=micka", "#z.jsem unavena", cp("Odpočiň si.")}));
        startWindow();
        openProfile(1, QStringLiteral("tajne"));
        QVERIFY(m_window->document());
        // The editor shows text, converted back from the bytes stored by cp.
        QCOMPARE(m_window->editor()->lines(),
            (QStringList{"kocka=micka", "#z.jsem unavena", QStringLiteral("Odpočiň si.")}));
        QCOMPARE(m_window->tryPane()->gender()->currentData().toString(), QStringLiteral("zena"));
        // Loading a file is not a modification.
        QVERIFY(!m_window->isWindowModified());
    }

    // The check waits for a pause in typing, lists what it finds by the
    // editor's own line numbers (blank lines count) and a click goes there.
    void theCheckListsFindingsAndAClickGoesToTheLine()
    {
        startWindow();
        openProfile(0, QStringLiteral("heslo"));
        // The check also runs once on the newly opened empty document; wait for it before
        // expecting an empty list.
        QTRY_VERIFY(!m_window->checkBusy());
        QCOMPARE(findingTexts(), QStringList());
        write({"#o.mam psa", "Pes je fajn.", "", "pes=psik", "#o.kocka"});
        QVERIFY(m_window->isWindowModified());
        // Right after the edit the check is pending and the old, empty findings still stand.
        QVERIFY2(m_window->checkBusy(), "the check waits for a pause in typing");
        QCOMPARE(findingTexts(), QStringList());
        QTRY_VERIFY(!m_window->checkBusy());
        const QStringList findings = findingTexts();
        QCOMPARE(findings.size(), 2);
        QVERIFY2(findings[0].startsWith(QStringLiteral("řádek 4: řádek vypadá jako synonymum")), qPrintable(findings[0]));
        QCOMPARE(findings[1], QStringLiteral("řádek 5: fráze nemá žádnou odpověď"));
        QCOMPARE(m_window->editor()->markedLines(), (std::set<int>{4, 5}));

        m_window->editor()->goToLine(1);
        QListWidget* list = m_window->findings();
        // Item rectangles are in viewport coordinates, so the click goes to the viewport at the
        // item's centre.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(m_window->editor()->currentLine(), 5);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(m_window->editor()->currentLine(), 4);
    }

    // A synonym of the user's that takes a word the main dictionary's phrases
    // need shows up although the finding is on a main line.
    void theCheckSeesWhatTheUserLinesDoToTheMainDictionary()
    {
        startWindow();
        openProfile(0, QStringLiteral("heslo"));
        write({"zvire=pes"});
        QTRY_VERIFY(!m_window->checkBusy());
        QCOMPARE(findingTexts(), (QStringList{QStringLiteral(
            "celý slovník: řádek 4 hlavního slovníku: slovo fráze \"pes\" se nikdy neshoduje: synonyma z něj udělají "
            "\"zvire\"")}));
    }

    // "Vyzkoušet" answers from the user dictionary merged into the main one
    // and explains how; the lines it names lead into the text.
    void tryingASentenceExplainsTheAnswerAndLeadsToTheLines()
    {
        startWindow();
        openProfile(0, QStringLiteral("heslo"));
        // User lines: 1 synonym, 2 blank, 3 a phrase with two alternatives (o. "mam kocku", z.
        // "jsem unavena"), 4 its answer.
        write({"kocku=micku,kocicku", "", "#o.mam kocku&z.jsem unavena", QStringLiteral("Mňau!")});
        TryPane* pane = m_window->tryPane();
        pane->sentence()->setText(QStringLiteral("Mám mičku"));
        QTest::keyClick(pane->sentence(), Qt::Key_Return);
        QCOMPARE(pane->reply()->text(), QStringLiteral("Tarak: Mňau!"));
        QListWidget* explanation = pane->explanation();
        const QString synonym = QStringLiteral(
            "Synonymum (řádek 1 uživatelského slovníku): 2. slovo „micku“ se mění na „kocku“.");
        const QString chosen = QStringLiteral(
            "Vybrána fráze (řádek 3 uživatelského slovníku: „mam kocku“ – oznámení, váha 2).");
        const QString answer = QStringLiteral("Odpověď (řádek 4 uživatelského slovníku): „Mňau!“");
        for (const auto& [text, line] : {std::pair{synonym, 1}, std::pair{chosen, 3}, std::pair{answer, 4}}) {
            QListWidgetItem* it = item(explanation, text);
            QVERIFY2(it, qPrintable(text));
            m_window->editor()->goToLine(2);
            QTest::mouseClick(explanation->viewport(), Qt::LeftButton, {}, explanation->visualItemRect(it).center());
            QCOMPARE(m_window->editor()->currentLine(), line);
        }

        // The gender decides which alternatives apply.
        pane->sentence()->setText(QStringLiteral("jsem unavena"));
        QTest::mouseClick(pane->tryButton(), Qt::LeftButton);
        QVERIFY(!item(explanation, QStringLiteral("Odpověď (řádek 4 uživatelského slovníku): „Mňau!“")));
        // Index 1 is the gender under which the z. alternative matches "jsem unavena".
        pane->gender()->setCurrentIndex(1);
        QTest::mouseClick(pane->tryButton(), Qt::LeftButton);
        QVERIFY(item(explanation, QStringLiteral("Odpověď (řádek 4 uživatelského slovníku): „Mňau!“")));

        // A phrase of the main dictionary is named there and leads nowhere.
        pane->sentence()->setText(QStringLiteral("čau"));
        QTest::mouseClick(pane->tryButton(), Qt::LeftButton);
        QCOMPARE(pane->reply()->text(), QStringLiteral("Tarak: Ahoj!"));
        QListWidgetItem* main = item(explanation,
            QStringLiteral("Vybrána fráze (řádek 2 hlavního slovníku: „ahoj“ – oznámení, váha 1)."));
        QVERIFY(main);
        m_window->editor()->goToLine(2);
        QTest::mouseClick(explanation->viewport(), Qt::LeftButton, {}, explanation->visualItemRect(main).center());
        QCOMPARE(m_window->editor()->currentLine(), 2);
    }

    // What is saved loads in the engine to the lines written (blank lines
    // left out), merged into the main dictionary as tarak merges it.
    void aSavedUserDictionaryLoadsAsWritten()
    {
        startWindow();
        openProfile(0, QStringLiteral("heslo"));
        write({"kocka=micka", "", "#o.mam kocku&z.mam kocicku", QStringLiteral("Mňau, to je kočka."),
            QStringLiteral("Taky mám kočku!\"%napis_vtip\"")});
        // Typing counts as well as pasting, diacritics included.
        m_window->editor()->moveCursor(QTextCursor::End);
        QTest::keyClick(m_window->editor(), Qt::Key_Return);
        QTest::keyClicks(m_window->editor(), "Kocky ");
        // keyClicks cannot produce these characters from key codes, so each is sent with its text.
        QTest::sendKeyEvent(QTest::Click, m_window->editor(), Qt::Key_unknown, QStringLiteral("č"), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Click, m_window->editor(), Qt::Key_unknown, QStringLiteral("í"), Qt::NoModifier);
        QTest::keyClicks(m_window->editor(), "haji.");
        // Ctrl+S goes to the window, where the save shortcut is.
        QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);

        // Expected stored lines: the blank line is dropped and the text is in the stored encoding.
        const Lines written = {"kocka=micka", "#o.mam kocku&z.mam kocicku", cp("Mňau, to je kočka."),
            cp("Taky mám kočku!\"%napis_vtip\""), cp("Kocky číhaji.")};
        QCOMPARE(tarak::engine::readDictionaryFile(userFile()), std::optional(written));
        // The saved user dictionary may be read and written by its owner only.
        QCOMPARE(modeOf(userFile()), 0600u);
        QVERIFY(tarak::io::readFile(userFile())->starts_with("Slovnik programu Tarak\r\n"));
        const auto loaded = tarak::engine::loadDictionary({program() / "slovnik.trx", userFile()});
        QVERIFY(loaded);
        // The window's file must load to the same lines the engine's own merge gives for kMain
        // plus these lines, with a predicate that returns true on every call.
        QCOMPARE(loaded->lines(), tarak::engine::mergeDictionaries(kMain, written, [] { return true; }));
        QVERIFY(!m_window->isWindowModified());
        QCOMPARE(m_window->statusBar()->currentMessage(),
            QStringLiteral("Slovník je uložen. Tarak změnu načte po stisku F8 nebo při příštím přihlášení."));
        // A successful save reports only in the status bar; no message box.
        QVERIFY(m_messages.shown.empty());
    }

    // The main dictionary goes with its checksum: tarak's next start accepts it.
    void aSavedMainDictionaryPassesTheStartUpCheck()
    {
        startWindow();
        m_window->showChooser();
        // The main dictionary opens without a password prompt.
        QTest::mouseClick(m_window->chooser()->findChild<QPushButton*>(QStringLiteral("btnHlavni")), Qt::LeftButton);
        QVERIFY(m_window->document());
        QCOMPARE(m_window->editor()->lines().size(), qsizetype(kMain.size()));
        m_window->editor()->moveCursor(QTextCursor::End);
        m_window->editor()->insertPlainText(QStringLiteral("\n#o.kocka\nMňau."));
        QVERIFY(m_window->save());
        Lines expected = kMain;
        expected.insert(expected.end(), {"#o.kocka", cp("Mňau.")});
        QCOMPARE(tarak::engine::readDictionaryFile(program() / "slovnik.trx"), std::optional(expected));
        // Passing the start-up check shows that tarak.crc was rewritten together with slovnik.trx.
        QVERIFY(tarak::app::CheckDictionaryIntegrity(program(), ',').passed());
        QVERIFY(m_window->statusBar()->currentMessage().contains(QStringLiteral("tarak.crc")));

        fs::remove(program() / "slovnik.trx");
        // With the file gone, opening the main dictionary reports an error message naming the
        // missing file.
        m_window->openMainDictionary();
        QVERIFY(m_messages.last().startsWith(QStringLiteral("Chyba: Hlavní slovník ")));
        QVERIFY(m_messages.last().endsWith(QStringLiteral("slovnik.trx nebyl nalezen.")));
    }

    // A line the file cannot hold stops the save: nothing is written, the
    // cursor goes to the line and the message names it.
    void aLineTheFormatCannotStoreIsRefused_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a character Windows-1250 lacks")
            << QStringLiteral("Ahoj 😀") << QStringLiteral("znak „😀“ (U+1F600), který kódování Windows-1250 nemá");
        // \x1a is Ctrl+Z; the reason says it would end reading the dictionary.
        QTest::newRow("Ctrl+Z") << QStringLiteral("Konec\x1a") << QStringLiteral("řídicí znak, který by ukončil čtení slovníku");
    }

    void aLineTheFormatCannotStoreIsRefused()
    {
        QFETCH(QString, line);
        QFETCH(QString, reason);
        // Writes an existing file first, so the test can show that a refused save leaves every
        // byte of it unchanged.
        tarak::test::writeBytes(userFile(), tarak::engine::writeDictionaryBytes("h", {"#o.ahoj", "Nazdar."}));
        const std::string before = *tarak::io::readFile(userFile());
        startWindow();
        openProfile(0, QStringLiteral("heslo"));
        write({"#o.ahoj", "", line, "Nazdar."});
        QVERIFY(!m_window->save());
        QCOMPARE(m_messages.last(), QStringLiteral("Slovník nebyl uložen: Řádek 3 nelze uložit: %1. Nic nebylo uloženo.")
                                        .arg(reason));
        QCOMPARE(m_messages.shown.back().kind, tarak::app::MessageKind::Error);
        QCOMPARE(*tarak::io::readFile(userFile()), before);
        QCOMPARE(m_window->editor()->currentLine(), 3);
        // The failed save keeps the document modified, so the work is not taken for saved.
        QVERIFY(m_window->isWindowModified());
        QTRY_VERIFY(!m_window->checkBusy());
        // The check reports the same reason for the line, without a save being tried.
        QCOMPARE(findingTexts(), (QStringList{QStringLiteral("řádek 3: nelze uložit: ") + reason}));
    }

    // Unsaved changes are asked about on close: saved, dropped or kept open.
    void closingWithUnsavedChangesAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        // Save closes and creates Petr's file; Discard closes and leaves no file (init wrote
        // none); Cancel keeps the window open.
        QTest::newRow("Uložit") << int(Questions::Unsaved::Save) << true << true;
        QTest::newRow("Neukládat") << int(Questions::Unsaved::Discard) << true << false;
        QTest::newRow("Zrušit") << int(Questions::Unsaved::Cancel) << false << false;
    }

    void closingWithUnsavedChangesAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        startWindow();
        openProfile(0, QStringLiteral("heslo"));
        write({"#o.ahoj", "Nazdar."});
        m_questions.unsaved = {Questions::Unsaved(answer)};
        m_window->close();
        // Exactly one question, titled without the "[*]" mark.
        QCOMPARE(m_questions.asked, QStringList{QStringLiteral("slovník profilu Petr")});
        QCOMPARE(!m_window->isVisible(), closed);
        QCOMPARE(fs::exists(userFile()), written);
    }

    void closingWithNothingChangedAsksNothing()
    {
        startWindow();
        openProfile(0, QStringLiteral("heslo"));
        write({"#o.ahoj", "Nazdar."});
        // A successful save clears the modified flag, so close has nothing to ask.
        QVERIFY(m_window->save());
        m_window->close();
        QVERIFY(m_questions.asked.isEmpty());
        QVERIFY(!m_window->isVisible());
    }

    // Another program changed the file since it was opened: it is not
    // overwritten without asking.
    void aFileChangedMeanwhileIsOverwrittenOnlyWhenTheUserSaysSo()
    {
        tarak::test::writeBytes(userFile(), tarak::engine::writeDictionaryBytes("h", {"#o.ahoj", "Nazdar."}));
        startWindow();
        openProfile(0, QStringLiteral("heslo"));
        write({"#o.ahoj", "Moje."});
        const std::string other = tarak::engine::writeDictionaryBytes("h", {"#o.ahoj", "Cizi."});
        // Rewrites the file after it was opened, so the save sees another program's change.
        tarak::test::writeBytes(userFile(), other);
        // The default answer refuses: one question was asked and the other program's bytes stay.
        QVERIFY(!m_window->save());
        QCOMPARE(m_questions.asked.size(), 1);
        QCOMPARE(*tarak::io::readFile(userFile()), other);
        m_questions.overwrite = true;
        // With the answer yes the same save goes through and writes the editor's lines.
        QVERIFY(m_window->save());
        QCOMPARE(tarak::engine::readDictionaryFile(userFile()), std::optional(Lines{"#o.ahoj", "Moje."}));
    }

    // Ctrl+H replaces all at once, and one undo brings the text back.
    void replacingAllIsOneStepOfUndo()
    {
        startWindow();
        openProfile(0, QStringLiteral("heslo"));
        write({"#o.ahoj", "Ahoj a ahoj.", "AHOJ"});
        // Clearing the undo stack leaves the replace-all as the only step a single Ctrl+Z can
        // undo.
        m_window->editor()->document()->clearUndoRedoStacks();
        QTest::keyClick(m_window.get(), Qt::Key_H, Qt::ControlModifier);
        FindBar* bar = m_window->findBar();
        QVERIFY(bar->isVisible());
        QVERIFY(bar->replaceText()->isVisible());
        bar->findText()->setText(QStringLiteral("ahoj"));
        bar->replaceText()->setText(QStringLiteral("cau"));
        QTest::mouseClick(bar->findChild<QPushButton*>(QStringLiteral("btnNahraditVse")), Qt::LeftButton);
        QCOMPARE(m_window->editor()->lines(), (QStringList{"#o.cau", "cau a cau.", "cau"}));
        QCOMPARE(bar->status()->text(), QStringLiteral("Nahrazeno výskytů: 4"));
        QTest::keyClick(m_window->editor(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_window->editor()->lines(), (QStringList{"#o.ahoj", "Ahoj a ahoj.", "AHOJ"}));

        // Ctrl+F finds, going round the end of the text.
        QTest::keyClick(m_window.get(), Qt::Key_F, Qt::ControlModifier);
        // Ctrl+F shows the same bar without its replace field.
        QVERIFY(!bar->replaceText()->isVisible());
        bar->findText()->setText(QStringLiteral("AHOJ"));
        bar->findChild<QCheckBox*>(QStringLiteral("checkVelikost"))->setChecked(true);
        m_window->editor()->moveCursor(QTextCursor::End);
        QVERIFY(bar->findNext());
        QCOMPARE(m_window->editor()->currentLine(), 3);
        bar->findChild<QCheckBox*>(QStringLiteral("checkVelikost"))->setChecked(false);
        QVERIFY(bar->findNext());
        QCOMPARE(m_window->editor()->currentLine(), 1);
        QVERIFY(bar->findNext());
        QCOMPARE(m_window->editor()->currentLine(), 2);
        bar->findText()->setText(QStringLiteral("xyz"));
        // No match returns false and the status names the searched text.
        QVERIFY(!bar->findNext());
        QCOMPARE(bar->status()->text(), QStringLiteral("„xyz“ nenalezeno"));
    }
};

// The moc include supplies this file's Q_OBJECT class.
QTEST_MAIN(EditorWindowTest)
#include "editor_window_test.moc"
