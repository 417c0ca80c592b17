// The three tabs of TwndNastaveni: their controls, captions and layout.

#include "profiles/settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarak::ui {

namespace {

template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text)
{
    return named(new QCheckBox(text, parent), name);
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    return named(new QLabel(text, parent), name);
}

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = named(new QPushButton(text, parent), name);
    b->setAutoDefault(false);
    return b;
}

QComboBox* numberList(QWidget* parent, const char* name, int count, const QString& initialText)
{
    auto* combo = named(new QComboBox(parent), name);
    for (int i = 1; i <= count; ++i)
        combo->addItem(QString::number(i));
    // Only an item chosen from the list counts: no typing, and the initial
    // text stands while nothing is chosen.
    combo->setEditable(false);
    combo->setPlaceholderText(initialText);
    combo->setCurrentIndex(-1);
    combo->setMaxVisibleItems(12);
    combo->setMinimumWidth(72);
    return combo;
}

}  // namespace

QWidget* TwndNastaveni::buildFunkce()
{
    auto* page = named(new QWidget, "tabFunkce");
    m_checkPsaniVtipu = checkBox(page, "checkPsaniVtipu", QStringLiteral("Psaní vtipu při startu"));
    m_checkInfo = checkBox(page, "checkInfo", QStringLiteral("Při ukončení programu informovat o délce rozhovoru"));
    m_checkProbouzet = checkBox(page, "checkProbouzet", QStringLiteral("\"Probouzet\" uživatele každých"));
    m_editProbouzeni = named(new QLineEdit(page), "editProbouzeni");
    m_editProbouzeni->setFixedWidth(48);
    auto* seconds = label(page, "lblNapisSekund", QStringLiteral("sekund"));
    m_checkSetric = checkBox(page, "checkSetric", QStringLiteral("Deaktivovat šetřič při spuštění programu"));
    m_checkZvukAno = checkBox(page, "checkZvukAno", QStringLiteral("Pípnout každou hodinu"));
    m_checkPrehrat = checkBox(page, "checkPrehrat", QStringLiteral("Po spuštění přehrát soubor"));
    m_editHudba = named(new QLineEdit(page), "editHudba");
    m_editHudba->setMinimumWidth(300);
    auto* changeFile = button(page, "btnZmenitSoubor", QStringLiteral("Změnit"));
    m_checkNezobrazujText = checkBox(page, "checkNezobrazujText",
        QStringLiteral("Nezobrazovat text \"Tady pište své věty\" v kolonce pro zadávání vět"));
    m_checkStylXP = checkBox(page, "checkStylXP", QStringLiteral("Zobrazovat tlačítka a menu stylem jako v Office XP"));
    m_checkZastupce = checkBox(page, "checkZastupce", QStringLiteral("Zástupce na ploše"));
    m_checkAuticko = checkBox(page, "checkAuticko", QStringLiteral("Zobrazovat autíčko při vypisování odpovědi"));
    m_checkPouzivatZvuky = checkBox(page, "checkPouzivatZvuky", QStringLiteral("Používat zvuky"));

    auto* wakeUp = new QHBoxLayout;
    wakeUp->addWidget(m_checkProbouzet);
    wakeUp->addWidget(m_editProbouzeni);
    wakeUp->addWidget(seconds);
    wakeUp->addStretch();
    auto* music = new QHBoxLayout;
    music->setContentsMargins(20, 0, 0, 0);
    music->addWidget(m_editHudba, 1);
    music->addWidget(changeFile);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_checkPsaniVtipu);
    layout->addWidget(m_checkInfo);
    layout->addLayout(wakeUp);
    layout->addWidget(m_checkSetric);
    layout->addWidget(m_checkZvukAno);
    layout->addWidget(m_checkPrehrat);
    layout->addLayout(music);
    layout->addWidget(m_checkNezobrazujText);
    layout->addWidget(m_checkStylXP);
    layout->addWidget(m_checkZastupce);
    layout->addWidget(m_checkAuticko);
    layout->addWidget(m_checkPouzivatZvuky);
    layout->addStretch();

    QObject::connect(changeFile, &QPushButton::clicked, this, [this] { btnZmenitSouborClick(); });
    return page;
}

QWidget* TwndNastaveni::buildInfo()
{
    auto* page = named(new QWidget, "tabInfo");
    auto* genderLabel = label(page, "lblNapisPohlavi", QStringLiteral("Pohlaví:"));
    m_checkMuz = named(new QRadioButton(QStringLiteral("muž"), page), "checkMuz");
    m_checkZena = named(new QRadioButton(QStringLiteral("žena"), page), "checkZena");
    auto* nameLabel = label(page, "lblNapisJmeno", QStringLiteral("Jméno v prvním pádě:"));
    m_editJmeno = named(new QLineEdit(page), "editJmeno");
    auto* vocativeLabel = label(page, "lblNapisJmeno5", QStringLiteral("v pátém pádě:"));
    m_editJmeno5 = named(new QLineEdit(page), "editJmeno5");
    auto* birthLabel = label(page, "lblNapisNarozeni", QStringLiteral("Den narození:"));
    m_comboDenNarozeni = numberList(page, "comboDenNarozeni", 31, QStringLiteral("den"));
    m_comboMesicNarozeni = numberList(page, "comboMesicNarozeni", 12, QStringLiteral("měsíc"));
    m_editRokNarozeni = named(new QLineEdit(page), "editRokNarozeni");
    m_editRokNarozeni->setFixedWidth(64);

    auto* gender = new QHBoxLayout;
    gender->addWidget(m_checkMuz);
    gender->addWidget(m_checkZena);
    gender->addStretch();
    auto* birth = new QHBoxLayout;
    birth->addWidget(m_comboDenNarozeni);
    birth->addWidget(m_comboMesicNarozeni);
    birth->addWidget(m_editRokNarozeni);
    birth->addStretch();

    auto* layout = new QGridLayout(page);
    layout->addWidget(genderLabel, 0, 0);
    layout->addLayout(gender, 0, 1);
    layout->addWidget(nameLabel, 1, 0);
    layout->addWidget(m_editJmeno, 1, 1);
    layout->addWidget(vocativeLabel, 2, 0);
    layout->addWidget(m_editJmeno5, 2, 1);
    layout->addWidget(birthLabel, 3, 0);
    layout->addLayout(birth, 3, 1);
    layout->setRowStretch(4, 1);
    layout->setColumnStretch(1, 1);

    // The proposal runs whenever the field takes the focus, by mouse or key.
    m_editJmeno5->installEventFilter(this);
    return page;
}

QWidget* TwndNastaveni::buildVzhled()
{
    struct Row {
        const char* caption;
        const char* swatch;
        const char* button;
    };
    static constexpr std::array<Row, ColourRowCount> rows{{
        {"Barva pozadí boxu, kde se zobrazuje text:", "lblBarvaBoxu", "btnZmenitBarvuBoxu"},
        {"Barva textu počítače:", "lblBarvaTextuPocitace", "btnZmenitBarvuTextuPocitace"},
        {"Barva textu uživatele:", "lblBarvaTextuUzivatele", "btnZmenitBarvuTextuUzivatele"},
        {"Barva ostatních informačních textů:", "lblBarvaTextuOstatni", "btnZmenitBarvuTextuOstatni"},
        {"Barva ostatních textů v záznamu rozhovorů:", "lblBarvaZaznamu", "btnZmenitBarvuZaznamu"},
    }};

    auto* page = named(new QWidget, "tabVzhled");
    auto* layout = new QGridLayout(page);
    for (int i = 0; i < ColourRowCount; ++i) {
        auto& controls = m_colours[i];
        layout->addWidget(new QLabel(QString::fromUtf8(rows[i].caption), page), i, 0);
        controls.swatch = label(page, rows[i].swatch, QString());
        controls.swatch->setFixedSize(64, 21);
        controls.swatch->setAutoFillBackground(true);
        controls.swatch->setFrameShape(QFrame::Box);
        layout->addWidget(controls.swatch, i, 1);
        controls.button = button(page, rows[i].button, QStringLiteral("Změnit"));
        layout->addWidget(controls.button, i, 2);
        const auto row = static_cast<ColourRow>(i);
        QObject::connect(controls.button, &QPushButton::clicked, this, [this, row] { changeColour(row); });
    }
    layout->setRowStretch(ColourRowCount, 1);
    layout->setColumnStretch(0, 1);
    return page;
}

}  // namespace tarak::ui
