/*
 * A plain text editor with a line-number margin and tinted lines. A LineNumbers child sits over
 * the viewport's left margin and passes its painting back to the editor. The editor resizes that
 * margin whenever the line count changes and scrolls or repaints the numbers on each
 * updateRequest. The set of marked line numbers is shared by two places: paintLineNumbers draws
 * marked numbers in dark red, and updateSelections tints their backgrounds. Both markLines and
 * every cursor move rebuild the selections.
 */
#include "windows/code_editor.h"

#include <QPainter>
#include <QTextBlock>

namespace upravce {

namespace {

// A thin widget holding only the editor pointer; its width comes from the editor and all its
// drawing is done by paintLineNumbers.
class LineNumbers : public QWidget {
public:
    explicit LineNumbers(CodeEditor* editor) : QWidget(editor), m_editor(editor) {}
    QSize sizeHint() const override { return {m_editor->lineNumberWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { m_editor->paintLineNumbers(event); }

private:
    CodeEditor* m_editor;
};

const QColor kMarginColour(226, 233, 243);
const QColor kFindingColour(255, 214, 214);
const QColor kCurrentLineColour(221, 232, 250);

}  // namespace

CodeEditor::CodeEditor(QWidget* parent) : QPlainTextEdit(parent), m_numbers(new LineNumbers(this))
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Recomputed on each change in line count, so the margin widens when the count gains a digit,
    // e.g. from 999 to 1000 lines.
    QObject::connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { updateMargin(); });
    // When the text scrolls (dy is not zero), the numbers are shifted by the same amount;
    // otherwise only the strip the editor repainted is redrawn.
    QObject::connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy != 0)
            m_numbers->scroll(0, dy);
        else
            m_numbers->update(0, rect.y(), m_numbers->width(), rect.height());
    });
    QObject::connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { updateSelections(); });
    // Called once here so the margin and the current-line tint exist before the first edit or
    // cursor move.
    updateMargin();
    updateSelections();
}

QStringList CodeEditor::lines() const
{
    QStringList out;
    out.reserve(document()->blockCount());
    // One entry per text block: a document always has at least one block, so empty text gives one
    // empty line, and a trailing newline gives an empty last line.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        out << block.text();
    return out;
}

void CodeEditor::goToLine(int line)
{
    // Numbers below 1 go to the first line; a number past the last line finds no block and leaves
    // the cursor where it is.
    const QTextBlock block = document()->findBlockByNumber(std::max(line, 1) - 1);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    setTextCursor(cursor);
    centerCursor();
    setFocus(Qt::OtherFocusReason);
}

void CodeEditor::markLines(std::set<int> lines)
{
    m_marked = std::move(lines);
    updateSelections();
}

int CodeEditor::lineNumberWidth() const
{
    int digits = 1;
    // Counts the decimal digits of the line count. The width reserves at least three digits: 50
    // lines still get room for three, while 1234 lines get 10 pixels plus four digit widths.
    for (int n = std::max(1, blockCount()); n >= 10; n /= 10)
        ++digits;
    return 10 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(digits, 3);
}

void CodeEditor::updateMargin() { setViewportMargins(lineNumberWidth(), 0, 0, 0); }

// The margin widget is a child of the editor, not of its viewport, so its geometry has to be set
// again on each resize to cover the left edge of the contents area.
void CodeEditor::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    m_numbers->setGeometry(QRect(area.left(), area.top(), lineNumberWidth(), area.height()));
}

void CodeEditor::paintLineNumbers(QPaintEvent* event)
{
    QPainter painter(m_numbers);
    painter.fillRect(event->rect(), kMarginColour);
    QTextBlock block = firstVisibleBlock();
    // Starts from the first visible block, moved by the scroll offset, then steps down block by
    // block using each block's height, and stops once past the bottom of the area being repainted.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + qRound(blockBoundingRect(block).height());
    while (block.isValid() && top <= event->rect().bottom()) {
        // Only visible blocks that overlap the repainted area are drawn; the numbers are 1-based
        // and right-aligned 5 pixels from the margin's edge.
        if (block.isVisible() && bottom >= event->rect().top()) {
            const int number = block.blockNumber() + 1;
            painter.setPen(m_marked.count(number) ? QColor(170, 0, 0) : QColor(90, 100, 120));
            painter.drawText(0, top, m_numbers->width() - 5, fontMetrics().height(), Qt::AlignRight,
                QString::number(number));
        }
        block = block.next();
        top = bottom;
        bottom = top + qRound(blockBoundingRect(block).height());
    }
}

void CodeEditor::updateSelections()
{
    QList<QTextEdit::ExtraSelection> selections;
    for (const int line : m_marked) {
        const QTextBlock block = document()->findBlockByNumber(line - 1);
        // A marked number beyond the current last line (e.g. after lines were deleted) is skipped
        // rather than tinting some other line.
        if (!block.isValid())
            continue;
        QTextEdit::ExtraSelection marked;
        marked.format.setBackground(kFindingColour);
        marked.format.setProperty(QTextFormat::FullWidthSelection, true);
        marked.cursor = QTextCursor(block);
        selections << marked;
    }
    // Added after the marked lines so it is drawn over them; when the current line is itself
    // marked it gets a darker finding tint, so both facts stay visible.
    QTextEdit::ExtraSelection current;
    current.format.setBackground(m_marked.count(currentLine()) ? kFindingColour.darker(108) : kCurrentLineColour);
    current.format.setProperty(QTextFormat::FullWidthSelection, true);
    current.cursor = textCursor();
    // Without a selection, the full-width format tints the whole current line instead of only the
    // selected text.
    current.cursor.clearSelection();
    selections << current;
    setExtraSelections(selections);
}

}  // namespace upravce
