#pragma once

// "Vyzkoušet": a sentence and a gender, and what tarak does with them: the
// reply with its command and the explanation of how it was chosen, whose
// lines lead to the dictionary lines they name.

#include "document/dictionary_document.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace upravce {

class TryPane : public QWidget {
public:
    explicit TryPane(QWidget* parent);

    /// "Vyzkoušet" or Enter in the sentence box; the gender is "muz" or "zena".
    void onTry(std::function<void(const QString& sentence, const QString& gender)> handler)
    {
        m_try = std::move(handler);
    }
    void onGoToLine(std::function<void(int line)> handler) { m_goToLine = std::move(handler); }

    void setBasis(const QString& text);
    void setGender(const QString& pohlaviUzivatele);
    void showResult(const TrialResult& result);
    void clear();

    QLineEdit* sentence() const { return m_sentence; }
    QComboBox* gender() const { return m_gender; }
    QPushButton* tryButton() const { return m_button; }
    QLabel* reply() const { return m_reply; }
    QListWidget* explanation() const { return m_explanation; }

private:
    void run();

    QLabel* m_basis;
    QLineEdit* m_sentence;
    QComboBox* m_gender;
    QPushButton* m_button;
    QLabel* m_reply;
    QListWidget* m_explanation;
    std::function<void(const QString&, const QString&)> m_try;
    std::function<void(int)> m_goToLine;
};

}  // namespace upravce
