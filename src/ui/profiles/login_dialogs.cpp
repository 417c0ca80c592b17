/*
 * Lists the stored profiles and lets the user sign in with one, delete one, or create a new one.
 * TwndPrihlaseni asks its app::LoginFlow for the profiles and for every decision, and shows any
 * refusal the flow returns through the MessagePresenter. Signing in or deleting opens a TwndHeslo
 * prompt, which hides itself and hands the typed password back to SignIn or DeleteProfile
 * depending on its mode. TwndNovyProfil creates a profile through its own LoginFlow over the same
 * session, then has the login dialog rebuild its list. m_loginPending starts true and is cleared
 * only by the callback that the flow's signIn receives; done() reads it to tell a sign-in from an
 * abandoned dialog.
 */
#include "profiles/login_dialogs.h"

#include "app/session.h"
#include "app/window_frames.h"
#include "app/xp_style.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tarak::ui {

namespace {

// Every dialog in this file passes through here, so each one is deleted once it closes; a pointer
// kept to it is dangling after close().
void fixedDialog(QDialog* dialog)
{
    dialog->setWindowFlags(kFixedDialogFrame);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
}

}  // namespace

TwndPrihlaseni::TwndPrihlaseni(app::Session& session, MessagePresenter& messages, QWidget* owner)
    : QDialog(owner), m_session(session), m_messages(messages), m_flow(session)
{
    setObjectName(QStringLiteral("TwndPrihlaseni"));
    setWindowTitle(QStringLiteral("Přihlášení uživatele"));
    fixedDialog(this);
    setModal(false);

    auto* label = new QLabel(QStringLiteral("Seznam uživatelů:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listUzivatele"));
    auto* signIn = new QPushButton(QStringLiteral("Přihlásit se"), this);
    signIn->setObjectName(QStringLiteral("btnPrihlasit"));
    signIn->setDefault(true);
    signIn->setAutoDefault(true);
    auto* create = new QPushButton(QStringLiteral("Vytvořit nový profil"), this);
    create->setObjectName(QStringLiteral("btnNovy"));
    create->setAutoDefault(false);
    auto* remove = new QPushButton(QStringLiteral("Smazat profil"), this);
    remove->setObjectName(QStringLiteral("btnSmazat"));
    remove->setAutoDefault(false);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(signIn);
    buttons->addWidget(create);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_list, 1, 0);
    layout->addLayout(buttons, 1, 1);
    setFixedSize(380, 230);

    QObject::connect(signIn, &QPushButton::clicked, this, [this] { openPrompt(QStringLiteral("prihlaseni")); });
    QObject::connect(remove, &QPushButton::clicked, this, [this] { openPrompt(QStringLiteral("over")); });
    QObject::connect(create, &QPushButton::clicked, this, [this] {
        auto* dialog = new TwndNovyProfil(*this, m_session, m_messages);
        dialog->show();
    });
    // A double click signs in like the button. Enter is the default button's
    // alone: the list's own activation on Enter would open a second prompt.
    QObject::connect(m_list, &QListWidget::itemDoubleClicked, this,
        [this] { openPrompt(QStringLiteral("prihlaseni")); });

    // A load error is reported, but construction goes on and the list is filled from whatever
    // profiles() then returns.
    if (const auto error = m_flow.load())
        showMessage(error->kind, error->caption, error->text);
    // Selects the first profile when there is one; with no profiles, 0 < 0 fails and no row is
    // current.
    refreshList(0);
    // Deferred through the event loop so that it runs after the constructor has returned, by which
    // time the caller can have shown the dialog.
    QTimer::singleShot(10, this, [this] {
        raise();
        activateWindow();
    });
}

void TwndPrihlaseni::showMessage(app::MessageKind kind, const std::string& caption, const std::string& text, QWidget* parent)
{
    // Without a parent the box belongs to this dialog; the new-profile dialog passes its own
    // parent instead.
    m_messages.show(parent ? parent : this, kind, fromCore(caption), fromCore(text));
}

void TwndPrihlaseni::refreshList(std::optional<int> select)
{
    m_list->clear();
    for (const auto& entry : m_flow.profiles())
        m_list->addItem(fromCore(entry.name));
    // A row index past the end, or no index at all, leaves the list without a current row. For
    // example, refreshList(0) over three profiles selects the first one.
    if (select && *select < m_list->count())
        m_list->setCurrentRow(*select);
    else
        m_list->setCurrentRow(-1);
}

std::optional<std::size_t> TwndPrihlaseni::selected() const
{
    const int row = m_list->currentRow();
    // A current row whose item has been deselected counts as no choice, so the flow gets nullopt
    // rather than a stale row.
    if (row < 0 || !m_list->currentItem() || !m_list->currentItem()->isSelected())
        return std::nullopt;
    return std::size_t(row);
}

void TwndPrihlaseni::openPrompt(const QString& mode)
{
    const auto index = selected();
    if (!index) {
        const auto message = app::LoginFlow::nothingSelected();
        showMessage(message.kind, message.caption, message.text);
        return;
    }
    // The prompt is a child of this dialog and shows the chosen row's text as the profile name.
    auto* prompt = new TwndHeslo(*this, mode, m_list->item(int(*index))->text());
    prompt->show();
}

void TwndPrihlaseni::SignIn(const QString& typed)
{
    std::optional<app::LoginMessage> refusal;
    // refusal is captured by reference and read as soon as m_start returns. If m_start never calls
    // run, refusal stays empty and m_loginPending stays true, so the dialog neither reports
    // anything nor closes.
    auto run = [&] {
        // This callback is the only place that clears m_loginPending, and the flow uses it to
        // signal that the sign-in went through.
        refusal = m_flow.signIn(selected(), toCore(typed), [this] { m_loginPending = false; });
    };
    if (m_start)
        m_start(run);
    else
        run();
    if (refusal) {
        showMessage(refusal->kind, refusal->caption, refusal->text);
        return;
    }
    // The dialog closes only once the flow has confirmed the sign-in. A start that failed without
    // a refusal leaves the dialog open.
    if (!m_loginPending)
        close();
}

void TwndPrihlaseni::DeleteProfile(const QString& typed)
{
    const auto refusal = m_flow.deleteProfile(selected(), toCore(typed));
    if (refusal) {
        showMessage(refusal->kind, refusal->caption, refusal->text);
        return;
    }
    // After a deletion the row indices have shifted, so the list is rebuilt with no selection.
    refreshList(std::nullopt);
}

void TwndPrihlaseni::done(int result)
{
    // The base call runs first. std::exchange empties m_abandoned, so a second done() cannot call
    // the handler again.
    QDialog::done(result);
    if (m_loginPending)
        if (auto abandoned = std::exchange(m_abandoned, nullptr))
            abandoned();
}

// Only lays out the prompt and returns the password box and OK button; the caller connects them.
// fixedDialog also makes the dialog delete itself on close.
PasswordPrompt layOutPasswordPrompt(QDialog& dialog, const QString& profileName)
{
    dialog.setObjectName(QStringLiteral("TwndHeslo"));
    dialog.setWindowTitle(QStringLiteral("Zadejte heslo"));
    fixedDialog(&dialog);
    auto* layout = new QGridLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Jméno profilu:"), &dialog), 0, 0);
    auto* name = new QLabel(profileName, &dialog);
    name->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(name, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Heslo:"), &dialog), 1, 0);
    auto* password = new QLineEdit(&dialog);
    password->setObjectName(QStringLiteral("Edit1"));
    password->setEchoMode(QLineEdit::Password);
    layout->addWidget(password, 1, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    layout->addWidget(ok, 2, 1, Qt::AlignRight);
    dialog.setFixedSize(300, 120);
    return {password, ok};
}

TwndHeslo::TwndHeslo(TwndPrihlaseni& login, const QString& mode, const QString& profileName)
    : QDialog(&login), m_login(login)
{
    const PasswordPrompt prompt = layOutPasswordPrompt(*this, profileName);
    m_password = prompt.password;
    QPushButton* ok = prompt.ok;
    // The mode is kept in a hidden label and read back through mode() when OK is pressed.
    m_mode = new QLabel(mode, this);
    m_mode->setObjectName(QStringLiteral("lblHeslo"));
    m_mode->hide();
    if (login.xpStyle())
        setStyleSheet(xpButtonStyle());

    QObject::connect(ok, &QPushButton::clicked, this, [this] {
        // The wait cursor covers the whole SignIn or DeleteProfile call, including any message box
        // it opens, and is restored before the prompt closes.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const QString typed = m_password->text();
        const QString which = this->mode();
        // The prompt closes whatever the outcome; the result is the login dialog's.
        hide();
        // Any other mode string does nothing except close the prompt.
        if (which == QStringLiteral("prihlaseni"))
            m_login.SignIn(typed);
        else if (which == QStringLiteral("over"))
            m_login.DeleteProfile(typed);
        QApplication::restoreOverrideCursor();
        close();
    });
}

QString TwndHeslo::mode() const { return m_mode->text(); }

TwndNovyProfil::TwndNovyProfil(TwndPrihlaseni& login, app::Session& session, MessagePresenter& messages)
    : QDialog(&login), m_login(login), m_session(session), m_messages(messages)
{
    setObjectName(QStringLiteral("TwndNovyProfil"));
    setWindowTitle(QStringLiteral("Nový uživatel"));
    fixedDialog(this);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Zadejte Vaše jméno:"), this), 0, 0);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("editJmeno"));
    layout->addWidget(m_name, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Zadejte Vaše heslo:"), this), 1, 0);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("editHeslo"));
    m_password->setEchoMode(QLineEdit::Password);
    layout->addWidget(m_password, 1, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    layout->addWidget(ok, 2, 1, Qt::AlignRight);
    if (login.xpStyle())
        setStyleSheet(xpButtonStyle());
    setFixedSize(340, 120);
    QObject::connect(ok, &QPushButton::clicked, this, [this] { btnOKClick(); });
    // The login dialog stays disabled until done() enables it again, so its list cannot change
    // while the new profile is being entered.
    m_login.setEnabled(false);
    setEnabled(true);
}

void TwndNovyProfil::btnOKClick()
{
    // This is a separate flow over the same session; the login dialog rebuilds its list from its
    // own m_flow afterwards.
    app::LoginFlow flow(m_session);
    const auto created = flow.createProfile(toCore(m_name->text()), toCore(m_password->text()));
    // On a refusal the dialog stays open. The flow decides whether the name is cleared and which
    // field gets focus.
    if (created.refusal) {
        m_messages.show(this, created.refusal->kind, fromCore(created.refusal->caption), fromCore(created.refusal->text));
        if (created.clearName)
            m_name->clear();
        (created.focusPassword ? m_password : m_name)->setFocus();
        return;
    }
    // Selects the first row of the rebuilt list, not necessarily the new profile.
    m_login.refreshList(0);
    close();
}

void TwndNovyProfil::done(int result)
{
    // Runs on every close (OK, Escape or the frame), and before the base call that ends the
    // dialog.
    m_login.setEnabled(true);
    QDialog::done(result);
}

}  // namespace tarak::ui
