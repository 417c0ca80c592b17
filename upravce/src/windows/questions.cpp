/*
 * Asks the editor's two questions about losing work through modal message boxes. The helper ask
 * gives each box the same caption, icon and text. Each method then adds its own buttons, runs the
 * box and turns the clicked button back into an answer. Any outcome other than an explicit click
 * on the accepting button ends as Cancel or false.
 */
#include "windows/questions.h"

#include <QMessageBox>
#include <QPushButton>

namespace upravce {

namespace {

void ask(QMessageBox& box, QMessageBox::Icon icon, const QString& text)
{
    box.setWindowTitle(QStringLiteral("Editor slovníku"));
    box.setIcon(icon);
    box.setText(text);
}

}  // namespace

Questions::Unsaved BoxQuestions::unsavedChanges(QWidget* parent, const QString& title)
{
    QMessageBox box(parent);
    ask(box, QMessageBox::Question, QStringLiteral("V souboru „%1“ jsou neuložené změny. Chcete je uložit?").arg(title));
    QPushButton* save = box.addButton(QStringLiteral("Uložit"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("Neukládat"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Zrušit"), QMessageBox::RejectRole);
    // Enter saves. Escape, and closing the box, land on the cancel button.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return Unsaved::Save;
    if (box.clickedButton() == discard)
        return Unsaved::Discard;
    // Reached for the cancel button and for anything that is neither save nor discard.
    return Unsaved::Cancel;
}

bool BoxQuestions::overwriteChangedFile(QWidget* parent, const QString& file)
{
    QMessageBox box(parent);
    ask(box, QMessageBox::Warning,
        QStringLiteral("Soubor %1 mezitím změnil jiný program. Chcete ho přepsat svou verzí?").arg(file));
    QPushButton* overwrite = box.addButton(QStringLiteral("Přepsat"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Zrušit"), QMessageBox::RejectRole);
    // Here Enter cancels, so overwriting someone else's changes always takes a deliberate click.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // Only a click on the overwrite button answers true.
    return box.clickedButton() == overwrite;
}

}  // namespace upravce
