/*
 * Two dialogs for opening a dictionary. Both report what was chosen only through handlers that
 * their owner sets. TwndOtevrit lists profiles and calls the profile, main or file handler,
 * leaving opening and closing to that handler; it deletes itself once closed. TwndHeslo reads a
 * password and passes it to its confirm handler at most once, then closes.
 */
#include "windows/open_dialogs.h"

#include "app/window_frames.h"
#include "app/xp_style.h"
#include "profiles/login_dialogs.h"
#include "windows/buttons.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace upravce {

TwndOtevrit::TwndOtevrit(const QStringList& profiles, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("TwndOtevrit"));
    setWindowTitle(QStringLiteral("Otevřít slovník"));
    setWindowFlags(tarak::ui::kFixedDialogFrame);
    // The dialog is deleted when closed, so the owner must not keep using it after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(tarak::ui::xpButtonStyle());

    auto* label = new QLabel(QStringLiteral("Slovník profilu:"), this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listUzivatele"));
    m_list->addItems(profiles);
    // The first profile starts selected, so the default button has a row to report.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    auto* profile = namedButton(this, QStringLiteral("Otevřít slovník profilu"), QStringLiteral("btnProfil"));
    // As the default button, it is also pressed by Enter in the list.
    profile->setDefault(true);
    auto* main = namedButton(this, QStringLiteral("Hlavní slovník programu"), QStringLiteral("btnHlavni"));
    auto* file = namedButton(this, QStringLiteral("Jiný soubor…"), QStringLiteral("btnSoubor"));
    auto* close = namedButton(this, QStringLiteral("Zavřít"), QStringLiteral("btnZavrit"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(profile);
    buttons->addSpacing(12);
    buttons->addWidget(main);
    buttons->addWidget(file);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_list, 1, 0);
    layout->addLayout(buttons, 1, 1);
    setFixedSize(440, 240);

    // Each handler is optional: a button whose handler is unset does nothing. A double click on a
    // row does the same as this button.
    QObject::connect(profile, &QPushButton::clicked, this, [this] {
        if (m_profile)
            m_profile(selected());
    });
    QObject::connect(m_list, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_profile)
            m_profile(selected());
    });
    QObject::connect(main, &QPushButton::clicked, this, [this] {
        if (m_main)
            m_main();
    });
    QObject::connect(file, &QPushButton::clicked, this, [this] {
        if (m_file)
            m_file();
    });
    QObject::connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<int> TwndOtevrit::selected() const
{
    const int row = m_list->currentRow();
    // A current row alone is not enough; the item must also be selected, so after the user
    // deselects it, nullopt is reported.
    if (row < 0 || !m_list->currentItem() || !m_list->currentItem()->isSelected())
        return std::nullopt;
    return row;
}

TwndHeslo::TwndHeslo(const QString& profileName, QWidget* owner) : QDialog(owner)
{
    // The password field and OK button come from the shared sign-in prompt layout, which builds
    // them in this dialog.
    const auto prompt = tarak::ui::layOutPasswordPrompt(*this, profileName);
    m_password = prompt.password;
    QPushButton* ok = prompt.ok;
    setStyleSheet(tarak::ui::xpButtonStyle());

    QObject::connect(ok, &QPushButton::clicked, this, [this] {
        // The text is read before hiding. std::exchange empties the handler, so a second OK press
        // cannot call it again. The wait cursor covers the handler's work, and the dialog closes
        // whatever the handler did.
        const QString typed = m_password->text();
        hide();
        if (auto confirm = std::exchange(m_confirm, nullptr)) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            confirm(typed);
            QApplication::restoreOverrideCursor();
        }
        close();
    });
}

}  // namespace upravce
