/*
 * Carries out the engine's system commands on the desktop: a modal shut-down question whose answer
 * goes to the platform layer, lock keys and CD tray passed straight through, and waits that keep
 * processing events. The window given at construction parents the dialog and the error box.
 */
#include "app/gui_actions.h"

#include "platform/cd_tray.h"
#include "platform/lock_keys.h"
#include "platform/logind.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tarak::ui {

void GuiActions::showShutdownDialog()
{
    QDialog dialog(m_window);
    dialog.setObjectName(QStringLiteral("dlgVypnuti"));
    dialog.setWindowTitle(QStringLiteral("Ukončení práce"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Co chcete udělat?"), &dialog));
    auto* buttons = new QDialogButtonBox(&dialog);
    platform::ShutdownChoice choice = platform::ShutdownChoice::Cancel;
    // Each action button records its choice in the local and accepts; the lambdas hold references
    // to dialog and choice, which stay valid because exec blocks until the dialog ends.
    auto add = [&](const QString& text, platform::ShutdownChoice c) {
        QPushButton* b = buttons->addButton(text, QDialogButtonBox::ActionRole);
        QObject::connect(b, &QPushButton::clicked, &dialog, [&dialog, &choice, c] {
            choice = c;
            dialog.accept();
        });
    };
    add(QStringLiteral("&Vypnout"), platform::ShutdownChoice::PowerOff);
    add(QStringLiteral("&Restartovat"), platform::ShutdownChoice::Reboot);
    add(QStringLiteral("&Odhlásit"), platform::ShutdownChoice::LogOut);
    // Storno, Escape or closing the dialog rejects it and leaves the choice at Cancel.
    buttons->addButton(QStringLiteral("&Storno"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
    // Called for every outcome, Cancel included; an error text from the platform layer is shown in
    // a critical box.
    if (const auto error = platform::carryOutShutdown(choice))
        QMessageBox::critical(m_window, QStringLiteral("Chyba"), QString::fromStdString(*error));
}

void GuiActions::setLockKey(engine::LockKey key, bool on) { platform::setLockKey(key, on); }

void GuiActions::openTray() { platform::ejectTray(); }

void GuiActions::closeTray() { platform::closeTray(); }

void GuiActions::wait(int milliseconds)
{
    // A local event loop keeps painting and input going during the wait; the timer, tied to the
    // loop, quits it after the given milliseconds.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace tarak::ui
