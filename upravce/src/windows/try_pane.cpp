/*
 * Builds the trial panel, laid out in a grid: a basis label, a sentence box, a gender combo, a run
 * button, a bold reply label and an explanation list. A click on the button and Enter in the
 * sentence box both go through run. run hands the sentence and the combo's stored code ("muz" or
 * "zena") to the handler given to onTry, and does nothing until one is set. showResult fills the
 * reply and the explanation. Each explanation item keeps its dictionary line under kLineRole, and
 * clicking or activating an item with a positive line calls the onGoToLine handler.
 */
#include "windows/try_pane.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace upravce {

namespace {

// Items keep their dictionary line under this role. A line of 0 or less means the item leads
// nowhere.
constexpr int kLineRole = Qt::UserRole;

}  // namespace

TryPane::TryPane(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlVyzkouset"));
    m_basis = new QLabel(this);
    m_basis->setObjectName(QStringLiteral("lblZaklad"));
    m_basis->setWordWrap(true);
    m_sentence = new QLineEdit(this);
    m_sentence->setObjectName(QStringLiteral("editVeta"));
    m_sentence->setPlaceholderText(QStringLiteral("Napište větu, jako byste ji psali Tarakovi"));
    m_gender = new QComboBox(this);
    m_gender->setObjectName(QStringLiteral("comboPohlavi"));
    // The item data, not the shown label, is what run passes on and what setGender compares with.
    m_gender->addItem(QStringLiteral("muž"), QStringLiteral("muz"));
    m_gender->addItem(QStringLiteral("žena"), QStringLiteral("zena"));
    m_button = new QPushButton(QStringLiteral("&Vyzkoušet"), this);
    m_button->setObjectName(QStringLiteral("btnVyzkouset"));
    // Enter in the sentence box already runs the trial through returnPressed below.
    m_button->setAutoDefault(false);
    m_reply = new QLabel(this);
    m_reply->setObjectName(QStringLiteral("lblOdpoved"));
    m_reply->setWordWrap(true);
    m_reply->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Plain text, so the dictionary's reply and command are shown exactly as written, never read
    // as markup.
    m_reply->setTextFormat(Qt::PlainText);
    QFont bold = m_reply->font();
    bold.setBold(true);
    m_reply->setFont(bold);
    m_explanation = new QListWidget(this);
    m_explanation->setObjectName(QStringLiteral("lstVysvetleni"));
    m_explanation->setWordWrap(true);
    m_explanation->setTextElideMode(Qt::ElideNone);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_basis, 0, 0, 1, 4);
    auto* label = new QLabel(QStringLiteral("&Věta:"), this);
    label->setBuddy(m_sentence);
    layout->addWidget(label, 1, 0);
    layout->addWidget(m_sentence, 1, 1);
    auto* genderLabel = new QLabel(QStringLiteral("&Pohlaví:"), this);
    genderLabel->setBuddy(m_gender);
    layout->addWidget(genderLabel, 2, 0);
    layout->addWidget(m_gender, 2, 1, Qt::AlignLeft);
    // The button spans rows 1 and 2, beside both the sentence and the gender.
    layout->addWidget(m_button, 1, 2, 2, 1);
    layout->addWidget(m_reply, 3, 0, 1, 4);
    layout->addWidget(m_explanation, 4, 0, 1, 4);
    // Extra width goes to the sentence column and extra height to the explanation list in row 4.
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(4, 1);

    QObject::connect(m_button, &QPushButton::clicked, this, [this] { run(); });
    QObject::connect(m_sentence, &QLineEdit::returnPressed, this, [this] { run(); });
    // A null item, a line of 0 or a missing handler does nothing. Clicking and activating (Enter
    // or double-click) share this so both behave the same.
    const auto follow = [this](QListWidgetItem* item) {
        const int line = item ? item->data(kLineRole).toInt() : 0;
        if (line > 0 && m_goToLine)
            m_goToLine(line);
    };
    QObject::connect(m_explanation, &QListWidget::itemClicked, this, follow);
    QObject::connect(m_explanation, &QListWidget::itemActivated, this, follow);
}

void TryPane::run()
{
    if (m_try)
        m_try(m_sentence->text(), m_gender->currentData().toString());
}

void TryPane::setBasis(const QString& text) { m_basis->setText(text); }

void TryPane::setGender(const QString& pohlaviUzivatele)
{
    // Anything other than "muz", including an empty text, selects the second item.
    m_gender->setCurrentIndex(pohlaviUzivatele == QStringLiteral("muz") ? 0 : 1);
}

void TryPane::showResult(const TrialResult& result)
{
    // The command goes on a second line, and only when the trial produced one.
    QString reply = QStringLiteral("Tarak: ") + result.reply;
    if (!result.command.isEmpty())
        reply += QStringLiteral("\nPříkaz: ") + result.command;
    m_reply->setText(reply);
    // Old explanation lines are removed before the new ones are added.
    m_explanation->clear();
    for (const auto& line : result.explanation) {
        auto* item = new QListWidgetItem(line.text, m_explanation);
        // The line is stored on every item, even 0, so follow can tell which items lead somewhere.
        item->setData(kLineRole, line.line);
        if (line.line > 0) {
            // Only items that lead to a line get the link colour and the hint.
            item->setForeground(QColor(0, 60, 170));
            item->setToolTip(QStringLiteral("Klepnutím přejdete na řádek %1").arg(line.line));
        }
    }
}

// Leaves the sentence, gender and basis as they are; only the previous outcome is removed.
void TryPane::clear()
{
    m_reply->clear();
    m_explanation->clear();
}

}  // namespace upravce
