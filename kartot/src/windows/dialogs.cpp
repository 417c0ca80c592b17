#include "windows/dialogs.h"

#include <QMessageBox>

namespace kartot {
namespace {

void show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

void MessageBoxDialogs::warning(QWidget* parent, const QString& title, const QString& text)
{
    show(parent, QMessageBox::Warning, title, text);
}

void MessageBoxDialogs::notice(QWidget* parent, const QString& text)
{
    show(parent, QMessageBox::NoIcon, kApplicationTitle, text);
}

void MessageBoxDialogs::error(QWidget* parent, const QString& text)
{
    show(parent, QMessageBox::Critical, kApplicationTitle, text);
}

}  // namespace kartot
