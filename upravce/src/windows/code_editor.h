#pragma once

// The text of the dictionary: a plain text editor with line numbers in a
// margin and the lines that have findings marked.

#include <QPlainTextEdit>

#include <set>

namespace upravce {

class CodeEditor : public QPlainTextEdit {
public:
    explicit CodeEditor(QWidget* parent = nullptr);

    /// The text's lines, as the document takes them.
    QStringList lines() const;
    /// Puts the cursor at the start of `line` (1-based), shows it and takes the focus.
    void goToLine(int line);
    int currentLine() const { return textCursor().blockNumber() + 1; }
    /// Lines (1-based) with findings, tinted until the next check.
    void markLines(std::set<int> lines);
    const std::set<int>& markedLines() const { return m_marked; }

    int lineNumberWidth() const;
    void paintLineNumbers(QPaintEvent* event);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateMargin();
    void updateSelections();

    QWidget* m_numbers;
    std::set<int> m_marked;
};

}  // namespace upravce
