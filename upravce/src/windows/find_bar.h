#pragma once

// Find (Ctrl+F) and replace (Ctrl+H) under the text; Escape hides it.

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace upravce {

class FindBar : public QWidget {
public:
    FindBar(QPlainTextEdit* editor, QWidget* parent);

    void showFind();
    void showReplace();
    /// The next occurrence after the cursor (before it when `backward`),
    /// going round the end of the text; false when there is none.
    bool findNext(bool backward = false);
    /// Replaces the selected occurrence and finds the next one.
    void replaceOne();
    /// Replaces every occurrence as one step of undo; returns how many.
    int replaceAll();

    QLineEdit* findText() const { return m_find; }
    QLineEdit* replaceText() const { return m_replace; }
    QLabel* status() const { return m_status; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool selectionIsMatch() const;

    QPlainTextEdit* m_editor;
    QLineEdit* m_find;
    QLineEdit* m_replace;
    QCheckBox* m_case;
    QLabel* m_status;
    QWidget* m_replaceRow;
    QLabel* m_replaceLabel;
};

}  // namespace upravce
