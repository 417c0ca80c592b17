/*
 * Builds a stand-alone editor window for one contact from a copy of its fields, one line edit per
 * field. Saving collects the current texts into a fresh Contact and hands it to the Store
 * callback. The window closes only when that callback returns true. WA_DeleteOnClose makes every
 * close destroy the editor, whether it came from a save, from Escape or from the main window.
 */
#include "windows/twnd_edit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace kartot {

TwndEdit::TwndEdit(const Contact& contact, Store store, QWidget* parent)
    : QWidget(parent, Qt::Window), m_store(std::move(store))
{
    // Closing deletes the window. Each editor is freed when it closes, not when its parent is
    // freed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Editace kontaktu"));
    resize(422, 376);

    // Indexed like contact.fields, so the order must follow the field order and hold exactly
    // kFieldCount captions.
    static const char* const captions[kFieldCount] = {
        "Jméno", "Adresa:", "Telefon domů:", "Telefon do práce:", "Mobil:", "E-maily:", "Poznámky:",
    };
    auto* form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (int i = 0; i < kFieldCount; ++i) {
        auto* edit = new QLineEdit(contact.fields[std::size_t(i)]);
        // The edits are named Edit1 to Edit7 in field order.
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        // A line of data.txt may be longer than the default limit; cutting it would lose data on saving.
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setText(contact.fields[std::size_t(i)]);
        // Shows the start of a long value rather than its end.
        edit->setCursorPosition(0);
        auto* label = new QLabel(QString::fromUtf8(captions[i]));
        label->setBuddy(edit);
        form->addRow(label, edit);
        m_edits[std::size_t(i)] = edit;
    }
    m_btnUlozit = new QPushButton(QStringLiteral("&Uložit"));
    m_btnUlozit->setObjectName(QStringLiteral("btnUlozit"));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_btnUlozit);
    form->addRow(buttonRow);

    connect(m_btnUlozit, &QPushButton::clicked, this, &TwndEdit::btnUlozitClick);
    // Enter in any field saves, the same as the button.
    for (QLineEdit* edit : m_edits)
        connect(edit, &QLineEdit::returnPressed, this, &TwndEdit::btnUlozitClick);
}

void TwndEdit::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape closes. With a modifier, the key goes on to the normal handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TwndEdit::btnUlozitClick()
{
    // The contact is built only from what the edits hold now, not merged into the opened one.
    Contact edited;
    for (std::size_t i = 0; i < edited.fields.size(); ++i)
        edited.fields[i] = m_edits[i]->text();
    // On false the window stays open with the typed text, so the user can answer a question or
    // retry.
    if (m_store(edited))
        close();
}

}  // namespace kartot
