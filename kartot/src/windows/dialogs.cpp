/*
 * Implements the Dialogs interface with real Qt message boxes and file dialogs. Each call opens a
 * modal window over the given parent and returns only after the user closes it. The warning,
 * notice and error boxes share one helper and differ only in icon and caption. The file dialogs
 * start in the user's home folder.
 */
#include "windows/dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace kartot {
namespace {

// Draws every informational box with a single OK button. An empty `details` leaves the box without
// a part to unfold.
void show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
          const QString& details = {})
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setDetailedText(details);
    box.exec();
}

}  // namespace

void MessageBoxDialogs::warning(QWidget* parent, const QString& title, const QString& text)
{
    show(parent, QMessageBox::Warning, title, text);
}

void MessageBoxDialogs::notice(QWidget* parent, const QString& text, const QString& details)
{
    show(parent, QMessageBox::NoIcon, kApplicationTitle, text, details);
}

void MessageBoxDialogs::error(QWidget* parent, const QString& text)
{
    show(parent, QMessageBox::Critical, kApplicationTitle, text);
}

bool MessageBoxDialogs::question(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    // No is the default so that a stray Enter does not confirm an overwrite. Escape or closing the
    // box also returns false.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString MessageBoxDialogs::openFileName(QWidget* parent, const QString& caption, const QString& filter)
{
    // An empty string means the dialog was cancelled.
    return QFileDialog::getOpenFileName(parent, caption, QDir::homePath(), filter);
}

QString MessageBoxDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                        const QString& filter)
{
    // The suggested file name is placed in the home folder, e.g. "kontakty.vcf" becomes the path
    // of that file in the home folder.
    return QFileDialog::getSaveFileName(parent, caption, QDir::home().filePath(suggested), filter);
}

}  // namespace kartot
