// The settings window over a signed-in session, driven as a user would, on the
// offscreen platform.

#include "app/colours.h"
#include "app/integrity.h"
#include "app/login.h"
#include "app/session.h"
#include "engine/dictionary_file.h"
#include "platform/desktop_shortcut.h"
#include "profiles/settings_dialog.h"
#include "text/cp1250.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <fstream>

using namespace tarak;
using namespace tarak::ui;
using profiles::ColourValue;
using profiles::plainColour;
using profiles::ProfileSettings;

namespace {

std::string cp(const char* utf8) { return text::w1250(utf8); }

struct Shown {
    app::MessageKind kind;
    QString caption;
    QString text;
};

class RecordingPresenter final : public MessagePresenter {
public:
    void show(QWidget*, app::MessageKind kind, const QString& caption, const QString& text) override
    {
        shown.push_back({kind, caption, text});
    }
    std::vector<Shown> shown;
};

class QuietHost final : public app::SessionHost {
public:
    void showMessage(app::MessageKind, std::string_view, std::string_view) override {}
    void showFileError(std::string_view, std::string_view) override {}
};

class NoActions final : public engine::SystemActions {
public:
    void showShutdownDialog() override {}
    void setLockKey(engine::LockKey, bool) override {}
    void openTray() override {}
    void closeTray() override {}
    void wait(int) override {}
};

/// Answers the colour and file dialogs with what the test put in; records
/// what they were opened with.
class ScriptedPickers final : public SettingsDialogPickers {
public:
    std::optional<QColor> pickColour(QWidget*, const QColor& initial) override
    {
        initialColours.push_back(initial);
        if (colours.empty()) {
            unexpected = true;
            return std::nullopt;
        }
        auto answer = colours.front();
        colours.pop_front();
        return answer;
    }
    std::optional<QString> pickFile(QWidget*, const QString& filter) override
    {
        filters.push_back(filter);
        if (files.empty()) {
            unexpected = true;
            return std::nullopt;
        }
        const QString answer = files.front();
        files.pop_front();
        if (answer.isNull())
            return std::nullopt;
        return answer;
    }

    std::deque<std::optional<QColor>> colours;
    std::deque<QString> files;  ///< a null text cancels
    std::vector<QColor> initialColours;
    QStringList filters;
    bool unexpected = false;
};

void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

class SettingsDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    FixedClock m_clock{QDateTime(QDate(2004, 1, 24), QTime(8, 5, 9))};
    SeededRandom m_random{3};
    QuietHost m_host;
    NoActions m_actions;
    RecordingPresenter m_messages;
    std::shared_ptr<ScriptedPickers> m_pickers;
    std::unique_ptr<app::Session> m_session;
    std::vector<ProfileSettings> m_saved;
    int m_closed = 0;

    std::filesystem::path root() const { return m_dir->path().toStdString(); }
    std::filesystem::path program() const { return root() / "program"; }
    std::filesystem::path data() const { return root() / "data"; }
    std::filesystem::path desktop() const { return root() / "Plocha"; }
    std::filesystem::path executable() const { return program() / "tarak"; }
    std::filesystem::path iniFile() const { return data() / "Petr" / "tarak.ini"; }
    ProfileSettings& settings() { return m_session->state().settings; }

    TwndNastaveni* open()
    {
        SettingsDialogEnvironment env{executable(), desktop(), m_pickers,
            [this](const ProfileSettings& s) { m_saved.push_back(s); }, [this] { ++m_closed; }};
        auto* dialog = new TwndNastaveni(*m_session, m_messages, std::move(env), nullptr);
        dialog->show();
        return dialog;
    }

    template <typename T>
    static T* find(QWidget* dialog, const char* name)
    {
        auto* w = dialog->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qWarning("no %s", name);
        return w;
    }
    static QCheckBox* check(QWidget* d, const char* name) { return find<QCheckBox>(d, name); }
    static QLineEdit* edit(QWidget* d, const char* name) { return find<QLineEdit>(d, name); }
    static QComboBox* combo(QWidget* d, const char* name) { return find<QComboBox>(d, name); }
    static void click(QWidget* d, const char* name) { QTest::mouseClick(find<QPushButton>(d, name), Qt::LeftButton); }
    static void showTab(QWidget* d, int index) { find<QTabWidget>(d, "PageControl1")->setCurrentIndex(index); }
    static QColor swatch(QWidget* d, const char* name)
    {
        return find<QLabel>(d, name)->palette().color(QPalette::Window);
    }

    /// Clicks "Uložit" and waits for the window to go when it closes.
    void save(QPointer<TwndNastaveni>& dialog)
    {
        click(dialog, "btnUloz");
        QTRY_VERIFY(!dialog);
    }

    /// The check boxes of "Funkce" with their settings.
    static std::vector<std::pair<const char*, bool ProfileSettings::*>> switches()
    {
        return {{"checkPsaniVtipu", &ProfileSettings::PsaniVtipuPriStartu},
            {"checkInfo", &ProfileSettings::InfoODelceRozhovoru}, {"checkProbouzet", &ProfileSettings::ZapnoutProbouzeni},
            {"checkSetric", &ProfileSettings::DeaktivaceSetrice}, {"checkZvukAno", &ProfileSettings::Pipnuti},
            {"checkPrehrat", &ProfileSettings::PrehratPoSpusteni},
            {"checkNezobrazujText", &ProfileSettings::NezobrazujText}, {"checkStylXP", &ProfileSettings::StylXP},
            {"checkAuticko", &ProfileSettings::Auticko}, {"checkPouzivatZvuky", &ProfileSettings::PouzivatZvuky}};
    }

    /// Settings unlike the defaults in every field the window shows.
    static ProfileSettings unusual()
    {
        ProfileSettings s;
        s.PohlaviUzivatele = "zena";
        s.Pipnuti = false;
        s.PsaniVtipuPriStartu = false;
        s.InfoODelceRozhovoru = false;
        s.ZapnoutProbouzeni = false;
        s.PocetSekundDoProbouzeni = 45;
        s.DeaktivaceSetrice = true;
        s.PrehratPoSpusteni = true;
        s.PrehratSoubor = cp("/hudba/píseň.mp3");
        s.BarvaBoxu = plainColour(1, 2, 3);
        s.BarvaTextuPocitace = plainColour(10, 20, 30);
        s.BarvaTextuUzivatele = plainColour(40, 50, 60);
        s.BarvaTextuOstatni = plainColour(70, 80, 90);
        s.BarvaZaznamu = plainColour(100, 110, 120);
        s.NezobrazujText = true;
        s.StylXP = false;
        s.JmenoUzivatele = cp("Jiřina");
        s.JmenoUzivatele5 = cp("Jiřino");
        s.DenNarozeni = 29;
        s.MesicNarozeni = 2;
        s.RokNarozeni = 1984;
        s.Auticko = true;
        s.PouzivatZvuky = false;
        return s;
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        std::filesystem::create_directories(program());
        writeBytes(program() / "slovnik.trx", engine::writeDictionaryBytes("h", {"ahoj=cau", "#o.ahoj", "Nazdar!"}));
        QVERIFY(app::writeChecksumFile(program() / "tarak.crc",
            {"1", "0", std::to_string(app::FileCrc32(program() / "slovnik.trx")), "0", "0", "0", "0"}));
        writeBytes(program() / "vtipy.txt", "#1\r\nVtip.\r\n");
        writeBytes(executable(), "");

        m_session = std::make_unique<app::Session>(
            app::Session::Paths{program(), data()}, m_clock, m_random, m_host, m_actions);
        m_session->prepare();
        app::LoginFlow login(*m_session);
        QVERIFY(!login.load().has_value());
        QVERIFY(!login.createProfile("Petr", "heslo").refusal.has_value());
        QVERIFY(!login.signIn(login.find("Petr"), "heslo").has_value());
        QVERIFY(m_session->inSession());

        m_pickers = std::make_shared<ScriptedPickers>();
        m_messages.shown.clear();
        m_saved.clear();
        m_closed = 0;
    }

    void cleanup()
    {
        QVERIFY2(!m_pickers->unexpected, "a picker was opened without a scripted answer");
        for (auto* w : QApplication::topLevelWidgets())
            delete qobject_cast<TwndNastaveni*>(w);
        m_session.reset();
        m_dir.reset();
    }

    // The frame, the tabs and the buttons as the window is laid out.
    void theWindowHasItsTabsAndButtons()
    {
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
        QCOMPARE(day->count(), 31);
        QCOMPARE(day->itemText(0), QStringLiteral("1"));
        QCOMPARE(day->itemText(30), QStringLiteral("31"));
        QVERIFY(!day->isEditable());
        QCOMPARE(day->placeholderText(), QStringLiteral("den"));
        auto* month = combo(dialog, "comboMesicNarozeni");
        QCOMPARE(month->count(), 12);
        QCOMPARE(month->itemText(11), QStringLiteral("12"));
        QCOMPARE(month->placeholderText(), QStringLiteral("měsíc"));

        const QStringList captionsVzhled{"Barva pozadí boxu, kde se zobrazuje text:", "Barva textu počítače:",
            "Barva textu uživatele:", "Barva ostatních informačních textů:",
            "Barva ostatních textů v záznamu rozhovorů:"};
        QStringList labels;
        for (auto* l : pages->widget(2)->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                labels << l->text();
        QCOMPARE(labels, captionsVzhled);
        for (const char* name : {"btnZmenitBarvuBoxu", "btnZmenitBarvuTextuPocitace", "btnZmenitBarvuTextuUzivatele",
                 "btnZmenitBarvuTextuOstatni", "btnZmenitBarvuZaznamu"})
            QCOMPARE(find<QPushButton>(dialog, name)->text(), QStringLiteral("Změnit"));

        // Not modal: another settings window can open beside it.
        QPointer<TwndNastaveni> second = open();
        QVERIFY(dialog->isVisible());
        QVERIFY(second->isVisible());
    }

    // FormCreate: every control shows the session's value.
    void theControlsShowTheSessionsSettings()
    {
        settings() = unusual();
        QPointer<TwndNastaveni> dialog = open();
        for (const auto& [name, field] : switches())
            QVERIFY2(check(dialog, name)->isChecked() == settings().*field, name);
        QCOMPARE(edit(dialog, "editProbouzeni")->text(), QStringLiteral("45"));
        QCOMPARE(edit(dialog, "editHudba")->text(), QStringLiteral("/hudba/píseň.mp3"));
        QVERIFY(!find<QRadioButton>(dialog, "checkMuz")->isChecked());
        QVERIFY(find<QRadioButton>(dialog, "checkZena")->isChecked());
        QCOMPARE(edit(dialog, "editJmeno")->text(), QStringLiteral("Jiřina"));
        QCOMPARE(edit(dialog, "editJmeno5")->text(), QStringLiteral("Jiřino"));
        QCOMPARE(combo(dialog, "comboDenNarozeni")->currentIndex(), 28);
        QCOMPARE(combo(dialog, "comboDenNarozeni")->currentText(), QStringLiteral("29"));
        QCOMPARE(combo(dialog, "comboMesicNarozeni")->currentIndex(), 1);
        QCOMPARE(edit(dialog, "editRokNarozeni")->text(), QStringLiteral("1984"));
        QCOMPARE(swatch(dialog, "lblBarvaBoxu"), QColor(1, 2, 3));
        QCOMPARE(swatch(dialog, "lblBarvaTextuPocitace"), QColor(10, 20, 30));
        QCOMPARE(swatch(dialog, "lblBarvaTextuUzivatele"), QColor(40, 50, 60));
        QCOMPARE(swatch(dialog, "lblBarvaTextuOstatni"), QColor(70, 80, 90));
        QCOMPARE(swatch(dialog, "lblBarvaZaznamu"), QColor(100, 110, 120));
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
        QPointer<TwndNastaveni> dialog = open();
        QCOMPARE(edit(dialog, "editProbouzeni")->text(), QStringLiteral("20"));
        QVERIFY(find<QRadioButton>(dialog, "checkMuz")->isChecked());
        QCOMPARE(combo(dialog, "comboDenNarozeni")->currentIndex(), -1);
        QCOMPARE(combo(dialog, "comboMesicNarozeni")->currentIndex(), -1);
        QCOMPARE(edit(dialog, "editRokNarozeni")->text(), QStringLiteral("rok"));
        QCOMPARE(swatch(dialog, "lblBarvaBoxu"), QColor(199, 219, 243));
        QCOMPARE(swatch(dialog, "lblBarvaTextuPocitace"), QColor(0, 128, 0));
        QVERIFY(!check(dialog, "checkAuticko")->isChecked());

        // Saving without touching anything keeps every value, the unset
        // birth date included.
        const ProfileSettings before = settings();
        save(dialog);
        QCOMPARE(settings(), before);
        QCOMPARE(settings().RokNarozeni, -1);
        QCOMPARE(int(m_saved.size()), 1);
        QCOMPARE(m_closed, 1);
    }

    // Changes on every tab reach the session at "Uložit", and only then.
    void savingTakesEveryTabOver()
    {
        const ProfileSettings before = settings();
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
        combo(dialog, "comboDenNarozeni")->setCurrentIndex(23);
        combo(dialog, "comboMesicNarozeni")->setCurrentIndex(0);
        edit(dialog, "editRokNarozeni")->setText(QStringLiteral("1987"));

        showTab(dialog, 2);
        m_pickers->colours = {QColor(1, 1, 1), QColor(2, 2, 2), QColor(3, 3, 3), QColor(4, 4, 4), QColor(5, 5, 5)};
        click(dialog, "btnZmenitBarvuBoxu");
        click(dialog, "btnZmenitBarvuTextuPocitace");
        click(dialog, "btnZmenitBarvuTextuUzivatele");
        click(dialog, "btnZmenitBarvuTextuOstatni");
        click(dialog, "btnZmenitBarvuZaznamu");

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
        for (int way = 0; way < 3; ++way) {
            QPointer<TwndNastaveni> dialog = open();
            check(dialog, "checkPsaniVtipu")->click();
            edit(dialog, "editJmeno")->setText(QStringLiteral("Jana"));
            m_pickers->colours = {QColor(9, 9, 9)};
            click(dialog, "btnZmenitBarvuBoxu");
            QCOMPARE(swatch(dialog, "lblBarvaBoxu"), QColor(9, 9, 9));
            if (way == 0)
                click(dialog, "btnStorno");
            else if (way == 1)
                QTest::keyClick(edit(dialog, "editProbouzeni"), Qt::Key_Escape);
            else
                dialog->close();
            QTRY_VERIFY(!dialog);
            QCOMPARE(m_closed, way + 1);
        }
        QCOMPARE(settings(), before);
        QVERIFY(m_saved.empty());
        QVERIFY(m_messages.shown.empty());
    }

    // Enter in a field is "Uložit".
    void enterSaves()
    {
        QPointer<TwndNastaveni> dialog = open();
        edit(dialog, "editProbouzeni")->setText(QStringLiteral("7"));
        QTest::keyClick(edit(dialog, "editProbouzeni"), Qt::Key_Return);
        QTRY_VERIFY(!dialog);
        QCOMPARE(settings().PocetSekundDoProbouzeni, 7);
    }

    // "Standardní hodnoty" fills the controls only; "Uložit" then takes them,
    // but keeps the stored birth date.
    void standardValuesGoIntoTheControls()
    {
        settings() = unusual();
        platform::CreateDesktopShortcut(executable(), desktop());
        const ProfileSettings before = settings();
        QPointer<TwndNastaveni> dialog = open();
        QVERIFY(check(dialog, "checkZastupce")->isChecked());
        check(dialog, "checkZastupce")->click();
        click(dialog, "btnStandard");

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
        ProfileSettings expected = profiles::standardValues(before);
        expected.DenNarozeni = 29;
        expected.MesicNarozeni = 2;
        expected.RokNarozeni = 1984;
        QCOMPARE(settings(), expected);
        QVERIFY(settings().Auticko);
        QVERIFY(settings().JmenoUzivatele.empty());
        QVERIFY(!platform::DesktopShortcutExists(desktop()));
    }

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
        QCOMPARE(filters.front(), QStringLiteral("Všechny podporované hudební formáty "
                                                 "(*.MOD *.S3M *.XM *.IT *.MID *.RMI *.SGT *.WAV *.MP2 *.MP3 *.OGG "
                                                 "*.WMA *.ASF)"));
        QCOMPARE(filters[2], QStringLiteral("MP2/MP3 (*.MP3 *.MP2) (*.MP2 *.MP3)"));
        QCOMPARE(filters[5], QStringLiteral("MIDI/DirectMusic Files (*.MID,*.RMI,*.SGT) (*.MID *.RMI *.SGT)"));
        QCOMPARE(filters.back(), QStringLiteral("Protracker/FastTracker (*.MOD) (*.MOD)"));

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

QTEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
