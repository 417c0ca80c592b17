/*
 * A find and replace bar for a given QPlainTextEdit. One widget serves both uses: showReplace
 * shows the replace row that showFind hides. Searches go through QTextDocument::find from the
 * editor's cursor, with the check box deciding case sensitivity. A search that finds nothing wraps
 * once to the other end, and a match is left selected in the editor. replaceOne depends on that
 * selection. Each search first clears the status label, which then reports misses and replacement
 * counts.
 */
#include "windows/find_bar.h"

#include "windows/buttons.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

namespace upravce {

FindBar::FindBar(QPlainTextEdit* editor, QWidget* parent) : QWidget(parent), m_editor(editor)
{
    setObjectName(QStringLiteral("pnlHledani"));
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("editHledat"));
    m_replace = new QLineEdit(this);
    m_replace->setObjectName(QStringLiteral("editNahradit"));
    m_case = new QCheckBox(QStringLiteral("&Rozlišovat velikost písmen"), this);
    m_case->setObjectName(QStringLiteral("checkVelikost"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblHledani"));
    auto* next = namedButton(this, QStringLiteral("&Další"), QStringLiteral("btnDalsi"));
    auto* previous = namedButton(this, QStringLiteral("&Předchozí"), QStringLiteral("btnPredchozi"));
    auto* replace = namedButton(this, QStringLiteral("Nahra&dit"), QStringLiteral("btnNahradit"));
    auto* replaceAll = namedButton(this, QStringLiteral("Nahradit &vše"), QStringLiteral("btnNahraditVse"));
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("btnZavritHledani"));
    close->setText(QStringLiteral("×"));
    close->setToolTip(QStringLiteral("Zavřít (Esc)"));

    // Column 5 is an empty stretching column that pushes the close button to the right; row 1
    // holds the replace widgets and the status label.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Hledat:"), this), 0, 0);
    layout->addWidget(m_find, 0, 1);
    layout->addWidget(next, 0, 2);
    layout->addWidget(previous, 0, 3);
    layout->addWidget(m_case, 0, 4);
    layout->addWidget(close, 0, 6);
    m_replaceRow = new QWidget(this);
    auto* row = new QHBoxLayout(m_replaceRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(replace);
    row->addWidget(replaceAll);
    m_replaceLabel = new QLabel(QStringLiteral("Nahradit:"), this);
    layout->addWidget(m_replaceLabel, 1, 0);
    layout->addWidget(m_replace, 1, 1);
    layout->addWidget(m_replaceRow, 1, 2, 1, 2);
    layout->addWidget(m_status, 1, 4, 1, 3);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(5, 1);

    // Enter in the find box finds the next match and Enter in the replace box replaces one; the
    // buttons are not auto-default, so Enter does not press them as well.
    QObject::connect(m_find, &QLineEdit::returnPressed, this, [this] { findNext(); });
    QObject::connect(m_replace, &QLineEdit::returnPressed, this, [this] { replaceOne(); });
    QObject::connect(next, &QPushButton::clicked, this, [this] { findNext(); });
    QObject::connect(previous, &QPushButton::clicked, this, [this] { findNext(true); });
    QObject::connect(replace, &QPushButton::clicked, this, [this] { replaceOne(); });
    QObject::connect(replaceAll, &QPushButton::clicked, this, [this] { this->replaceAll(); });
    QObject::connect(close, &QToolButton::clicked, this, [this] {
        hide();
        m_editor->setFocus();
    });
    // The bar starts hidden; showFind or showReplace opens it.
    hide();
}

void FindBar::showFind()
{
    show();
    // The replace widgets are hidden on every call, so showFind after showReplace goes back to
    // find only.
    for (QWidget* w : {static_cast<QWidget*>(m_replace), m_replaceRow, static_cast<QWidget*>(m_replaceLabel)})
        w->hide();
    // The selected text is what one usually looks for.
    const QString selected = m_editor->textCursor().selectedText();
    // A selection across lines contains the paragraph separator and is not put into the
    // single-line find box.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        m_find->setText(selected);
    m_find->selectAll();
    m_find->setFocus();
}

void FindBar::showReplace()
{
    showFind();
    for (QWidget* w : {static_cast<QWidget*>(m_replace), m_replaceRow, static_cast<QWidget*>(m_replaceLabel)})
        w->show();
    // Focus moves to the replace box only when there is already something to find; otherwise it
    // stays in the find box where showFind put it.
    if (!m_find->text().isEmpty())
        m_replace->setFocus();
}

bool FindBar::findNext(bool backward)
{
    m_status->clear();
    const QString what = m_find->text();
    if (what.isEmpty())
        return false;
    QTextDocument::FindFlags flags;
    if (backward)
        flags |= QTextDocument::FindBackward;
    if (m_case->isChecked())
        flags |= QTextDocument::FindCaseSensitively;
    QTextDocument* document = m_editor->document();
    // A forward search begins after the current selection, so pressing Next again steps past the
    // match just selected.
    QTextCursor found = document->find(what, m_editor->textCursor(), flags);
    // Wraps once: searches again from the start, or from the end when going backward. A single
    // occurrence is therefore found again and reselected.
    if (found.isNull()) {
        QTextCursor from(document);
        if (backward)
            from.movePosition(QTextCursor::End);
        found = document->find(what, from, flags);
    }
    if (found.isNull()) {
        m_status->setText(QStringLiteral("„%1“ nenalezeno").arg(what));
        return false;
    }
    m_editor->setTextCursor(found);
    m_editor->ensureCursorVisible();
    return true;
}

bool FindBar::selectionIsMatch() const
{
    const QString selected = m_editor->textCursor().selectedText();
    const auto sensitivity = m_case->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The whole selection must equal the find text under the same case setting, so a replacement
    // only happens on a selection such as findNext leaves.
    return !selected.isEmpty() && selected.compare(m_find->text(), sensitivity) == 0;
}

void FindBar::replaceOne()
{
    // The replacement goes through a cursor on the editor's document; then findNext moves on to
    // the next occurrence or reports that there is none.
    if (selectionIsMatch())
        m_editor->textCursor().insertText(m_replace->text());
    findNext();
}

int FindBar::replaceAll()
{
    m_status->clear();
    const QString what = m_find->text();
    if (what.isEmpty())
        return 0;
    QTextDocument::FindFlags flags;
    if (m_case->isChecked())
        flags |= QTextDocument::FindCaseSensitively;
    QTextDocument* document = m_editor->document();
    QTextCursor edit(document);
    // The separate cursor's edit block groups every insertion below into one undo step.
    edit.beginEditBlock();
    int count = 0;
    // Starts at position 0 whatever the cursor is. Each later search starts from the found cursor,
    // which sits after the inserted text, so the replacement itself is never searched: replacing
    // "a" with "aa" in "aa" gives "aaaa" and a count of 2, not an endless loop.
    QTextCursor found = document->find(what, 0, flags);
    while (!found.isNull()) {
        found.insertText(m_replace->text());
        ++count;
        found = document->find(what, found, flags);
    }
    edit.endEditBlock();
    // The count is shown even when it is 0.
    m_status->setText(QStringLiteral("Nahrazeno výskytů: %1").arg(count));
    return count;
}

void FindBar::keyPressEvent(QKeyEvent* event)
{
    // Escape hides the bar and gives the editor back the focus; every other key goes to QWidget.
    if (event->key() == Qt::Key_Escape) {
        hide();
        m_editor->setFocus();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace upravce
