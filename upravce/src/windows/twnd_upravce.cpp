/*
 * The dictionary editor's main window: a code editor and find bar on the left, and a vertical
 * splitter on the right holding the check findings and the trial pane. Documents are opened
 * through showChooser, openProfile, openMainDictionary or openFile. Each path first passes
 * confirmDiscard and then hands its OpenResult to adopt, which installs the document, loads its
 * lines and starts a check. Edits restart a single-shot timer, and runCheck runs the document's
 * checker on another thread. m_checkRunning, m_checkAgain and the generation counters keep
 * runCheck to one check at a time and drop findings that belong to a replaced document. Saving,
 * replacing and closing ask through the injected Questions.
 */
#include "windows/twnd_upravce.h"

#include "app/login.h"
#include "app/message_presenter.h"
#include "app/xp_style.h"
#include "profiles/profile_settings.h"
#include "windows/code_editor.h"
#include "windows/dictionary_highlighter.h"
#include "windows/find_bar.h"
#include "windows/open_dialogs.h"
#include "windows/questions.h"
#include "windows/try_pane.h"

#include <QAction>
#include <QtConcurrent/QtConcurrentRun>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBlock>
#include <QVBoxLayout>

namespace upravce {

using tarak::ui::fromCore;
using tarak::ui::toCore;

namespace {

// The same role TryPane uses: each findings item keeps the line it names, with 0 for the whole
// dictionary.
constexpr int kLineRole = Qt::UserRole;

QFont editorFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(13);
    return font;
}

// Names the line's role for the status bar. Answer, and any state outside the listed roles, fall
// through to the answer label.
QString roleName(LineRole role)
{
    switch (role) {
    case LineRole::Synonym:
        return QStringLiteral("synonyma");
    case LineRole::Phrase:
        return QStringLiteral("fráze");
    case LineRole::Answer:
        break;
    }
    return QStringLiteral("odpověď");
}

}  // namespace

TwndUpravce::TwndUpravce(EditorEnvironment environment)
    : m_env(std::move(environment)), m_profiles(m_env.dataRoot), m_editor(new CodeEditor(this)),
      m_find(new FindBar(m_editor, this)), m_findings(new QListWidget(this)), m_findingsSummary(new QLabel(this)),
      m_try(new TryPane(this)), m_position(new QLabel(this))
{
    setObjectName(QStringLiteral("TwndUpravce"));
    setStyleSheet(tarak::ui::xpMenuStyle() + tarak::ui::xpButtonStyle());
    // Roomy where the screen allows, never larger than what the screen has room for.
    QSize size(1120, 720);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);

    m_editor->setObjectName(QStringLiteral("memoSlovnik"));
    m_editor->setFont(editorFont());
    QPalette palette = m_editor->palette();
    palette.setColor(QPalette::Base, QColor(199, 219, 243));
    palette.setColor(QPalette::Text, Qt::black);
    m_editor->setPalette(palette);
    // The highlighter is parented to the editor's document, which owns it.
    new DictionaryHighlighter(m_editor->document());

    m_findings->setObjectName(QStringLiteral("lstKontrola"));
    m_findings->setWordWrap(true);
    m_findingsSummary->setObjectName(QStringLiteral("lblKontrola"));
    m_position->setObjectName(QStringLiteral("lblPozice"));

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(m_editor, 1);
    leftLayout->addWidget(m_find);
    auto* checkBox = new QGroupBox(QStringLiteral("Kontrola"), this);
    auto* checkLayout = new QVBoxLayout(checkBox);
    checkLayout->addWidget(m_findingsSummary);
    checkLayout->addWidget(m_findings, 1);
    auto* tryBox = new QGroupBox(QStringLiteral("Vyzkoušet"), this);
    auto* tryLayout = new QVBoxLayout(tryBox);
    tryLayout->addWidget(m_try);
    auto* right = new QSplitter(Qt::Vertical, this);
    right->addWidget(checkBox);
    right->addWidget(tryBox);
    right->setSizes({260, 440});
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({640, 460});
    setCentralWidget(splitter);
    statusBar()->addPermanentWidget(m_position);

    // Every edit restarts this timer, so the check runs kCheckDelayMs after the last keystroke,
    // not after each one.
    m_checkTimer.setSingleShot(true);
    m_checkTimer.setInterval(kCheckDelayMs);
    QObject::connect(&m_checkTimer, &QTimer::timeout, this, [this] { runCheck(); });
    QObject::connect(&m_checkWatcher, &QFutureWatcher<std::vector<Finding>>::finished, this, [this] {
        // A check of a document closed meanwhile shows nothing; a text
        // changed meanwhile is checked again.
        m_checkRunning = false;
        // adopt bumps m_generation, so findings for a document replaced during the check are
        // dropped.
        if (m_checkedGeneration == m_generation)
            showFindings(m_checkWatcher.result());
        if (m_checkAgain)
            runCheck();
    });
    QObject::connect(m_editor->document(), &QTextDocument::contentsChanged, this, [this] {
        // adopt sets m_document before setPlainText, so loading also starts the timer; adopt's own
        // runCheck then stops it.
        if (m_document)
            m_checkTimer.start();
    });
    QObject::connect(m_editor->document(), &QTextDocument::modificationChanged, this, [this](bool changed) {
        if (m_document)
            setWindowModified(changed);
    });
    QObject::connect(m_editor, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        const QTextBlock block = m_editor->textCursor().block();
        const int state = block.userState();
        // Block numbers start at 0 and the shown line at 1. Example: cursor in the third block,
        // state Phrase → "Řádek 3 – fráze". A negative state or an empty line shows only the
        // number.
        m_position->setText(QStringLiteral("Řádek %1%2").arg(block.blockNumber() + 1)
                                .arg(state < 0 || block.text().isEmpty()
                                        ? QString()
                                        : QStringLiteral(" – ") + roleName(LineRole(state))));
    });
    // Items for the whole dictionary carry 0 and move nothing.
    const auto goToFinding = [this](QListWidgetItem* item) {
        const int line = item ? item->data(kLineRole).toInt() : 0;
        if (line > 0)
            m_editor->goToLine(line);
    };
    QObject::connect(m_findings, &QListWidget::itemClicked, this, goToFinding);
    QObject::connect(m_findings, &QListWidget::itemActivated, this, goToFinding);
    // Trials run on the editor's current lines, saved or not.
    m_try->onTry([this](const QString& sentence, const QString& gender) { tryOut(sentence, gender); });
    m_try->onGoToLine([this](int line) { m_editor->goToLine(line); });

    buildMenus();
    updateTitle();
    updateActions();
}

TwndUpravce::~TwndUpravce() = default;

void TwndUpravce::buildMenus()
{
    // Creates a named menu action; the shortcut is set only when one is given. The handler is
    // moved into the connection.
    auto action = [this](QMenu* menu, const QString& text, const QString& name, const QKeySequence& key,
                      std::function<void()> handler) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        QObject::connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Soubor"));
    action(file, QStringLiteral("&Otevřít slovník…"), QStringLiteral("menuOtevrit"), QKeySequence::Open,
        [this] { showChooser(); });
    action(file, QStringLiteral("Otevřít &jiný soubor…"), QStringLiteral("menuSoubor"), {},
        [this] { chooseAndOpenFile(); });
    file->addSeparator();
    // Actions collected in m_documentActions are enabled only while a document is open
    // (updateActions).
    m_documentActions << action(file, QStringLiteral("&Uložit"), QStringLiteral("menuUlozit"), QKeySequence::Save,
        [this] { save(); });
    file->addSeparator();
    action(file, QStringLiteral("&Konec"), QStringLiteral("menuKonec"), QKeySequence(Qt::CTRL | Qt::Key_Q),
        [this] { close(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("Úpr&avy"));
    QAction* undo = action(edit, QStringLiteral("&Zpět"), QStringLiteral("menuZpet"), QKeySequence::Undo,
        [this] { m_editor->undo(); });
    QAction* redo = action(edit, QStringLiteral("Z&novu"), QStringLiteral("menuZnovu"),
        QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { m_editor->redo(); });
    // Undo and redo start disabled and then follow the editor's own availability signals instead
    // of m_documentActions.
    undo->setEnabled(false);
    redo->setEnabled(false);
    QObject::connect(m_editor, &QPlainTextEdit::undoAvailable, undo, &QAction::setEnabled);
    QObject::connect(m_editor, &QPlainTextEdit::redoAvailable, redo, &QAction::setEnabled);
    edit->addSeparator();
    m_documentActions << action(edit, QStringLiteral("&Najít…"), QStringLiteral("menuNajit"), QKeySequence::Find,
        [this] { m_find->showFind(); });
    m_documentActions << action(edit, QStringLiteral("Na&hradit…"), QStringLiteral("menuNahradit"),
        QKeySequence(Qt::CTRL | Qt::Key_H), [this] { m_find->showReplace(); });
    m_documentActions << action(edit, QStringLiteral("Najít &další"), QStringLiteral("menuNajitDalsi"),
        QKeySequence(Qt::Key_F3), [this] { m_find->findNext(); });
    m_documentActions << action(edit, QStringLiteral("Najít &předchozí"), QStringLiteral("menuNajitPredchozi"),
        QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { m_find->findNext(true); });

    QMenu* dictionary = menuBar()->addMenu(QStringLiteral("S&lovník"));
    m_documentActions << action(dictionary, QStringLiteral("&Vyzkoušet větu"), QStringLiteral("menuVyzkouset"),
        QKeySequence(Qt::CTRL | Qt::Key_T), [this] {
            m_try->sentence()->setFocus();
            m_try->sentence()->selectAll();
        });
    m_documentActions << action(dictionary, QStringLiteral("Další &nález kontroly"), QStringLiteral("menuDalsiNalez"),
        QKeySequence(Qt::Key_F4), [this] {
            // The first finding below the cursor, else the first one.
            const int here = m_editor->currentLine();
            int target = 0;
            for (int i = 0; i < m_findings->count() && target == 0; ++i) {
                const int line = m_findings->item(i)->data(kLineRole).toInt();
                if (line > here)
                    target = line;
            }
            if (target == 0 && m_findings->count() > 0)
                target = m_findings->item(0)->data(kLineRole).toInt();
            if (target > 0)
                m_editor->goToLine(target);
        });
}

void TwndUpravce::updateTitle()
{
    // The desktop adds the program's name ("— Editor slovníku") to the caption.
    setWindowTitle(m_document ? m_document->title() + QStringLiteral("[*]") : QStringLiteral("Editor slovníku"));
}

void TwndUpravce::updateActions()
{
    const bool open = m_document != nullptr;
    for (QAction* a : std::as_const(m_documentActions))
        a->setEnabled(open);
    m_editor->setReadOnly(!open);
    m_try->setEnabled(open);
    m_findings->setEnabled(open);
    // With a document open, adopt has already set the summary and basis, so only the closed state
    // resets them.
    if (!open) {
        m_findingsSummary->setText(QStringLiteral("Otevřete slovník (Soubor → Otevřít slovník…, Ctrl+O)."));
        m_try->setBasis(QString());
    }
}

void TwndUpravce::showError(const QString& caption, const QString& text, QWidget* parent)
{
    // Without an explicit parent, the message goes over the main window.
    m_env.messages->show(parent ? parent : this, tarak::app::MessageKind::Error, caption, text);
}

void TwndUpravce::showChooser()
{
    // While a chooser still exists, it is brought forward instead of opening a second one.
    if (m_chooser) {
        m_chooser->raise();
        m_chooser->activateWindow();
        return;
    }
    const auto loaded = m_profiles.load();
    // A failed load is reported, but the chooser still opens with whatever entries the store has.
    if (!loaded.ok)
        showError(QStringLiteral("Chyba"), fromCore(loaded.error));
    QStringList names;
    for (const auto& entry : m_profiles.entries())
        names << fromCore(entry.name);
    m_chooser = new TwndOtevrit(names, this);
    m_chooser->onProfile([this](std::optional<int> row) { openProfile(row); });
    m_chooser->onMain([this] { openMainDictionary(); });
    m_chooser->onFile([this] { chooseAndOpenFile(); });
    m_chooser->show();
}

void TwndUpravce::openProfile(std::optional<int> row)
{
    // Messages go over the chooser while it is shown, otherwise over the window.
    QWidget* owner = m_chooser ? static_cast<QWidget*>(m_chooser) : this;
    // No row, or a row past the last profile, gets the same message as selecting nothing when
    // signing in.
    if (!row || *row >= int(m_profiles.size())) {
        const auto message = tarak::app::LoginFlow::nothingSelected();
        m_env.messages->show(owner, message.kind, fromCore(message.caption), fromCore(message.text));
        return;
    }
    const std::size_t index = std::size_t(*row);
    auto* prompt = new TwndHeslo(fromCore(m_profiles.entries()[index].name), owner);
    // owner is held by QPointer, so a chooser closed before confirmation falls back to the main
    // window.
    prompt->onConfirm([this, index, owner = QPointer<QWidget>(owner)](const QString& typed) {
        std::string key;
        // The same check and the same messages as signing in to tarak.
        const auto refusal = tarak::app::checkSignIn(m_profiles, index, toCore(typed), key);
        // The key is overwritten with zeros right after the check; nothing later in this handler
        // uses it.
        key.assign(key.size(), '\0');
        if (refusal) {
            m_env.messages->show(owner ? owner.data() : this, refusal->kind, fromCore(refusal->caption),
                fromCore(refusal->text));
            return;
        }
        // The password is checked first. Cancelling the unsaved-changes question leaves the
        // current document as it was.
        if (!confirmDiscard())
            return;
        const std::string& name = m_profiles.entries()[index].name;
        const auto folder = m_profiles.profileFolder(name);
        if (!folder)
            return;
        // The profile's gender from its settings goes to adopt, so trials start as that user.
        const auto settings = tarak::profiles::loadSettings(*folder / "tarak.ini");
        adopt(DictionaryDocument::openUserDictionary(*folder, fromCore(name), m_env.programFolder),
            fromCore(settings.values.PohlaviUzivatele));
    });
    prompt->show();
}

void TwndUpravce::openMainDictionary()
{
    if (!confirmDiscard())
        return;
    adopt(DictionaryDocument::openMainDictionary(m_env.programFolder));
}

void TwndUpravce::chooseAndOpenFile()
{
    QWidget* owner = m_chooser ? static_cast<QWidget*>(m_chooser) : this;
    // An unset chooseFile, or an empty answer (cancelled), opens nothing.
    const QString file = m_env.chooseFile ? m_env.chooseFile(owner) : QString();
    if (!file.isEmpty())
        openFile(file);
}

void TwndUpravce::openFile(const QString& file)
{
    if (!confirmDiscard())
        return;
    adopt(DictionaryDocument::openFile(file.toStdString(), m_env.programFolder));
}

void TwndUpravce::adopt(OpenResult opened, const QString& pohlaviUzivatele)
{
    // A failed open keeps the current document. The error goes over the chooser if it is shown,
    // else over the window.
    if (!opened.document) {
        showError(QStringLiteral("Chyba"), opened.error, m_chooser ? static_cast<QWidget*>(m_chooser) : nullptr);
        return;
    }
    m_document = std::move(opened.document);
    // Invalidates any check still running for the previous document.
    ++m_generation;
    m_findings->clear();
    m_findingsSummary->setText(QStringLiteral("Kontroluje se…"));
    updateTitle();
    m_editor->setPlainText(m_document->initialLines().join(QLatin1Char('\n')));
    // Loading the text counts as a change to the text document, so the modified flag is reset. The
    // window mark is reset directly as well.
    m_editor->document()->setModified(false);
    setWindowModified(false);
    m_try->clear();
    m_try->setBasis(m_document->trialBasis());
    // Only profiles pass a gender; otherwise the combo keeps its current choice.
    if (!pohlaviUzivatele.isEmpty())
        m_try->setGender(pohlaviUzivatele);
    updateActions();
    runCheck();
    // An empty user dictionary means the profile has no file yet; saving creates it.
    statusBar()->showMessage(m_document->initialLines().isEmpty() && m_document->kind() == DocumentKind::UserDictionary
            ? QStringLiteral("Profil zatím nemá uživatelský slovník: uložením se vytvoří.")
            : QStringLiteral("Otevřeno: %1").arg(QString::fromStdString(m_document->file().string())));
    // The chooser is closed and forgotten only after a successful open.
    if (m_chooser) {
        m_chooser->close();
        m_chooser = nullptr;
    }
    m_editor->setFocus();
}

bool TwndUpravce::confirmDiscard()
{
    // With nothing open or nothing changed, there is nothing to lose.
    if (!m_document || !m_editor->document()->isModified())
        return true;
    switch (m_env.questions->unsavedChanges(this, m_document->title())) {
    case Questions::Unsaved::Save:
        // The step goes on only if the save succeeds, so a refused or failed save also cancels it.
        return save();
    case Questions::Unsaved::Discard:
        return true;
    case Questions::Unsaved::Cancel:
        break;
    }
    return false;
}

bool TwndUpravce::save()
{
    if (!m_document)
        return false;
    // If another program changed the file and the user declines, nothing is written.
    if (m_document->changedOnDisk()
        && !m_env.questions->overwriteChangedFile(this, QString::fromStdString(m_document->file().string())))
        return false;
    const SaveOutcome outcome = m_document->save(m_editor->lines());
    if (!outcome.ok) {
        // The cursor moves to the line that stopped the save, when the outcome names one.
        if (outcome.refusedLine > 0)
            m_editor->goToLine(outcome.refusedLine);
        showError(QStringLiteral("Slovník nebyl uložen"), outcome.message);
        return false;
    }
    // Cleared only after success. This fires modificationChanged, which removes the title's mark.
    m_editor->document()->setModified(false);
    statusBar()->showMessage(outcome.message);
    return true;
}

void TwndUpravce::runCheck()
{
    // Stopped first, so a pending timeout cannot start a second check of the same text.
    m_checkTimer.stop();
    if (!m_document)
        return;
    if (m_checkRunning) {
        // The finished handler sees this and runs again, so the newest text is always checked
        // last.
        m_checkAgain = true;
        return;
    }
    m_checkAgain = false;
    m_checkRunning = true;
    m_checkedGeneration = m_generation;
    // The lines are read here on the GUI thread; the worker never touches the editor.
    m_checkWatcher.setFuture(QtConcurrent::run(m_document->checker(), m_editor->lines()));
}

void TwndUpravce::showFindings(const std::vector<Finding>& findings)
{
    m_findings->clear();
    // The lines that have findings, without 0, are marked in the editor's margin.
    std::set<int> lines;
    for (const auto& finding : findings) {
        const QString where = finding.line > 0 ? QStringLiteral("řádek %1: ").arg(finding.line)
                                               : QStringLiteral("celý slovník: ");
        auto* item = new QListWidgetItem(where + finding.message, m_findings);
        item->setData(kLineRole, finding.line);
        if (finding.line > 0) {
            lines.insert(finding.line);
            item->setToolTip(QStringLiteral("Klepnutím přejdete na řádek %1").arg(finding.line));
        }
    }
    m_editor->markLines(std::move(lines));
    m_findingsSummary->setText(findings.empty() ? QStringLiteral("Kontrola nic nenašla.")
                                                : QStringLiteral("Nálezů: %1 (F4 přejde na další)").arg(findings.size()));
}

void TwndUpravce::tryOut(const QString& sentence, const QString& gender)
{
    if (!m_document)
        return;
    // The trial uses the editor's current lines, not the saved file.
    m_try->showResult(m_document->tryOut(m_editor->lines(), sentence, gender));
}

void TwndUpravce::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open when the user cancels or the save fails.
    if (!confirmDiscard()) {
        event->ignore();
        return;
    }
    // An open chooser goes with the window.
    if (m_chooser)
        m_chooser->close();
    event->accept();
}

}  // namespace upravce
