/*
 * Edits the signed-in user's settings on three tabs and writes them into the session only when
 * "Uložit" is pressed. The constructor builds the tabs, then fillControls copies session values
 * into the controls; "Standardní hodnoty" refills them from profiles::standardValues without
 * touching the session. Colour rows keep their value in m_colours next to the swatch that shows
 * it. Colour and file choice go through a SettingsDialogPickers, which is DialogPickers unless the
 * environment supplies one. btnUlozClick writes field by field and stops at the first text that is
 * not an integer; otherwise it calls onSaved, brings the desktop shortcut in line with its
 * checkbox and accepts. Every close then reaches onClosed through the finished signal.
 */
#include "profiles/settings_dialog.h"

#include "app/colours.h"
#include "app/file_dialog.h"
#include "app/session.h"
#include "app/window_frames.h"
#include "platform/desktop_shortcut.h"
#include "profiles/ini_file.h"
#include "profiles/vocative.h"
#include "text/cp1250.h"
#include "widgets/music_strip.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarak::ui {

namespace {

// These are the stored values of PohlaviUzivatele written by "Uložit".
constexpr const char* kMale = "muz";
constexpr const char* kFemale = "zena";
// Placeholder text shown when no birth year is stored (RokNarozeni == -1); leaving it unchanged at
// save keeps the stored year.
const QString kNoYear = QStringLiteral("rok");

/// The selection of a day or month list for a stored value; out of range
/// leaves the list without one.
int itemIndexOf(int value, int count) { return value >= 1 && value <= count ? value - 1 : -1; }

}  // namespace

std::optional<QColor> DialogPickers::pickColour(QWidget* parent, const QColor& initial)
{
    // Qt's own dialog, in Czech; a desktop's would speak the desktop's language.
    const QColor chosen = QColorDialog::getColor(initial, parent, QString(), QColorDialog::DontUseNativeDialog);
    // QColorDialog returns an invalid colour when the user cancels, and that becomes nothing here.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<QString> DialogPickers::pickFile(QWidget* parent, const QString& filter)
{
    // The ";;"-joined filter is split back into its entries; an empty path means the user
    // cancelled.
    const QString file = chooseExistingFile(parent, QString(), filter.split(QStringLiteral(";;")));
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

// Joined with ";;" so that pickFile can split it again without loss.
QString musicFileFilter() { return musicDialogFilters().join(QStringLiteral(";;")); }

TwndNastaveni::TwndNastaveni(app::Session& session, MessagePresenter& messages, SettingsDialogEnvironment env,
    QWidget* owner)
    : QDialog(owner), m_session(session), m_messages(messages), m_env(std::move(env))
{
    // An environment without pickers gets the real Qt dialogs.
    if (!m_env.pickers)
        m_env.pickers = std::make_shared<DialogPickers>();
    setObjectName(QStringLiteral("TwndNastaveni"));
    setWindowTitle(QStringLiteral("Nastavení"));
    setWindowFlags(kFixedDialogFrame);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    // The order of addTab fixes the tab indices: 0 Funkce, 1 Info o uživateli, 2 Vzhled.
    m_pages->addTab(buildFunkce(), QStringLiteral("Funkce"));
    m_pages->addTab(buildInfo(), QStringLiteral("Info o uživateli"));
    m_pages->addTab(buildVzhled(), QStringLiteral("Vzhled"));

    auto* save = new QPushButton(QStringLiteral("Uložit"), this);
    save->setObjectName(QStringLiteral("btnUloz"));
    save->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Storno"), this);
    cancel->setObjectName(QStringLiteral("btnStorno"));
    cancel->setAutoDefault(false);
    auto* standard = new QPushButton(QStringLiteral("Standardní hodnoty"), this);
    standard->setObjectName(QStringLiteral("btnStandard"));
    standard->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(standard);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);
    // The size is frozen from the layout's hint, so it must come after all three tabs are built.
    setFixedSize(sizeHint());

    QObject::connect(save, &QPushButton::clicked, this, [this] { btnUlozClick(); });
    // Storno only rejects; the session settings stay untouched.
    QObject::connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    QObject::connect(standard, &QPushButton::clicked, this, [this] { btnStandardClick(); });
    // Every way of closing passes here: Uložit, Storno, Escape, the frame.
    QObject::connect(this, &QDialog::finished, this, [this] {
        if (m_env.onClosed)
            m_env.onClosed();
    });

    // Must come last, because the build functions create the controls that it fills.
    FormCreate();
}

TwndNastaveni::~TwndNastaveni() = default;

void TwndNastaveni::FormCreate()
{
    fillControls(m_session.state().settings);
    // The shortcut checkbox reflects what exists on the desktop, not a stored setting.
    m_checkZastupce->setChecked(platform::DesktopShortcutExists(m_env.desktop));
    m_pages->setCurrentIndex(0);
}

void TwndNastaveni::fillControls(const profiles::ProfileSettings& s)
{
    m_checkPsaniVtipu->setChecked(s.PsaniVtipuPriStartu);
    m_checkInfo->setChecked(s.InfoODelceRozhovoru);
    m_checkProbouzet->setChecked(s.ZapnoutProbouzeni);
    m_editProbouzeni->setText(QString::number(s.PocetSekundDoProbouzeni));
    m_checkSetric->setChecked(s.DeaktivaceSetrice);
    m_checkZvukAno->setChecked(s.Pipnuti);
    m_checkPrehrat->setChecked(s.PrehratPoSpusteni);
    m_editHudba->setText(fromCore(s.PrehratSoubor));
    m_checkNezobrazujText->setChecked(s.NezobrazujText);
    m_checkStylXP->setChecked(s.StylXP);
    m_checkAuticko->setChecked(s.Auticko);
    m_checkPouzivatZvuky->setChecked(s.PouzivatZvuky);

    // Any value that isMale rejects checks the female button, so saving will then store kFemale.
    if (profiles::isMale(s))
        m_checkMuz->setChecked(true);
    else
        m_checkZena->setChecked(true);
    m_editJmeno->setText(fromCore(s.JmenoUzivatele));
    m_editJmeno5->setText(fromCore(s.JmenoUzivatele5));
    // A day of 15 in a 31-item list selects index 14. A stored 0 selects nothing, and saving then
    // keeps the 0.
    m_comboDenNarozeni->setCurrentIndex(itemIndexOf(s.DenNarozeni, m_comboDenNarozeni->count()));
    m_comboMesicNarozeni->setCurrentIndex(itemIndexOf(s.MesicNarozeni, m_comboMesicNarozeni->count()));
    m_editRokNarozeni->setText(s.RokNarozeni == -1 ? kNoYear : QString::number(s.RokNarozeni));

    setSwatch(Box, s.BarvaBoxu);
    setSwatch(ComputerText, s.BarvaTextuPocitace);
    setSwatch(UserText, s.BarvaTextuUzivatele);
    setSwatch(OtherText, s.BarvaTextuOstatni);
    setSwatch(RecordText, s.BarvaZaznamu);
}

void TwndNastaveni::setSwatch(ColourRow row, profiles::ColourValue value)
{
    // The value is kept next to the swatch and is what "Uložit" reads, so the swatch colour itself
    // is never read back.
    auto& controls = m_colours[row];
    controls.value = value;
    QPalette p = controls.swatch->palette();
    p.setColor(QPalette::Window, toQColor(value));
    controls.swatch->setPalette(p);
}

void TwndNastaveni::changeColour(ColourRow row)
{
    const auto chosen = m_env.pickers->pickColour(this, toQColor(m_colours[row].value));
    // Only red, green and blue pass to plainColour, so any alpha is dropped. Cancelling leaves the
    // row unchanged.
    if (chosen && chosen->isValid())
        setSwatch(row, profiles::plainColour(chosen->red(), chosen->green(), chosen->blue()));
}

void TwndNastaveni::btnZmenitSouborClick()
{
    const auto chosen = m_env.pickers->pickFile(this, musicFileFilter());
    if (!chosen || chosen->isEmpty())
        return;
    std::error_code ec;
    const std::filesystem::path file(chosen->toStdString());
    // Errors go into ec, so a path that cannot be checked counts as not a regular file, and the
    // field is left unchanged.
    if (!std::filesystem::is_regular_file(file, ec))
        return;
    // The field shows the absolute, lexically normalised path, whatever form the picker returned.
    m_editHudba->setText(QString::fromStdString(std::filesystem::absolute(file, ec).lexically_normal().string()));
}

void TwndNastaveni::btnStandardClick()
{
    // checkZastupce is no setting and keeps its state.
    fillControls(profiles::standardValues(m_session.state().settings));
}

void TwndNastaveni::editJmeno5Enter()
{
    // Without a proposal both name fields stay as typed. With one, both are replaced, so the
    // nominative may also change.
    const auto proposal = profiles::proposeVocative(toCore(m_editJmeno->text()));
    if (!proposal)
        return;
    m_editJmeno->setText(fromCore(proposal->nominative));
    m_editJmeno5->setText(fromCore(proposal->vocative));
}

bool TwndNastaveni::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editJmeno5 && event->type() == QEvent::FocusIn) {
        // Entering the field, not the window coming back to the front or a
        // menu closing over it.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus gained when the window is reactivated or a popup closes does not re-run the
        // proposal and overwrite an edited vocative.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            editJmeno5Enter();
    }
    // The event is always passed on, never consumed.
    return QDialog::eventFilter(watched, event);
}

std::optional<int> TwndNastaveni::integerOf(const QString& typed)
{
    const std::string text = toCore(typed);
    std::string_view digits = text;
    // Only leading spaces are skipped; everything after them goes to parseIniInteger as it stands,
    // so "  30" gives 30.
    while (!digits.empty() && digits.front() == ' ')
        digits.remove_prefix(1);
    if (const auto value = profiles::parseIniInteger(digits))
        return *value;
    // The general error box of a failed conversion; the step stops here.
    m_messages.show(this, app::MessageKind::Error, QStringLiteral("Tarak"),
        fromCore(text::w1250("„") + text + text::w1250("“ není platné celé číslo.")));
    return std::nullopt;
}

void TwndNastaveni::btnUlozClick()
{
    auto& s = m_session.state().settings;
    // Fields written before a failed conversion stay written in the session, even though the
    // dialog stays open.
    s.PohlaviUzivatele = m_checkMuz->isChecked() ? kMale : kFemale;
    s.PsaniVtipuPriStartu = m_checkPsaniVtipu->isChecked();
    s.InfoODelceRozhovoru = m_checkInfo->isChecked();
    // A seconds text such as "abc" shows the error and leaves the dialog open; nothing after this
    // line is written.
    const auto seconds = integerOf(m_editProbouzeni->text());
    if (!seconds)
        return;
    s.PocetSekundDoProbouzeni = *seconds;
    s.DeaktivaceSetrice = m_checkSetric->isChecked();
    s.Pipnuti = m_checkZvukAno->isChecked();
    s.PrehratPoSpusteni = m_checkPrehrat->isChecked();
    s.PrehratSoubor = toCore(m_editHudba->text());
    s.BarvaBoxu = m_colours[Box].value;
    s.ZapnoutProbouzeni = m_checkProbouzet->isChecked();
    s.BarvaTextuPocitace = m_colours[ComputerText].value;
    s.BarvaTextuUzivatele = m_colours[UserText].value;
    s.BarvaTextuOstatni = m_colours[OtherText].value;
    s.BarvaZaznamu = m_colours[RecordText].value;
    s.NezobrazujText = m_checkNezobrazujText->isChecked();
    s.StylXP = m_checkStylXP->isChecked();
    s.JmenoUzivatele = toCore(m_editJmeno->text());
    s.JmenoUzivatele5 = toCore(m_editJmeno5->text());
    // A day or month list without a selection keeps the stored value; index 0 is stored as 1.
    if (m_comboDenNarozeni->currentIndex() >= 0)
        s.DenNarozeni = m_comboDenNarozeni->currentIndex() + 1;
    if (m_comboMesicNarozeni->currentIndex() >= 0)
        s.MesicNarozeni = m_comboMesicNarozeni->currentIndex() + 1;
    // Any year text other than the placeholder must parse, or the save stops here.
    if (m_editRokNarozeni->text() != kNoYear) {
        const auto year = integerOf(m_editRokNarozeni->text());
        if (!year)
            return;
        s.RokNarozeni = *year;
    }
    s.Auticko = m_checkAuticko->isChecked();
    s.PouzivatZvuky = m_checkPouzivatZvuky->isChecked();

    // The opener sees the complete new values before the shortcut changes and before the dialog
    // closes.
    if (m_env.onSaved)
        m_env.onSaved(s);
    const bool wanted = m_checkZastupce->isChecked();
    // The shortcut is created or deleted only when the checkbox differs from what exists on the
    // desktop.
    if (wanted != platform::DesktopShortcutExists(m_env.desktop)) {
        if (wanted)
            platform::CreateDesktopShortcut(m_env.executable, m_env.desktop);
        else
            platform::DeleteDesktopShortcut(m_env.desktop);
    }
    // accept() emits finished, which runs onClosed, and the dialog then deletes itself.
    accept();
}

}  // namespace tarak::ui
