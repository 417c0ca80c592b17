/*
 * Shows plugin messages as real Qt message boxes, modal over the given parent. Each MessageBoxes
 * method picks its icon and hands off to one shared helper, which blocks until the single OK
 * button is pressed.
 */
#include "messages.h"

#include <QMessageBox>

namespace tarak::plugins {
namespace {

void show(
    QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text, const QString& details = {})
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    // With empty details, the default for information and warning, QMessageBox shows no details
    // button.
    box.setDetailedText(details);
    box.exec();
}

}  // namespace

void MessageBoxes::information(QWidget* parent, const QString& title, const QString& text)
{
    show(parent, QMessageBox::Information, title, text);
}

void MessageBoxes::warning(QWidget* parent, const QString& title, const QString& text)
{
    show(parent, QMessageBox::Warning, title, text);
}

void MessageBoxes::error(QWidget* parent, const QString& title, const QString& text, const QString& details)
{
    show(parent, QMessageBox::Critical, title, text, details);
}

}  // namespace tarak::plugins
