/*
 * Builds the download-time window and keeps its result current: every input change ends in
 * recalculate, which passes the raw field texts, the unit combo indices and the chosen multiple to
 * calculate and copies its four strings into the labels. The preset combo and the speed fields
 * follow each other both ways: choosing a preset writes its amount and unit, and typing a speed or
 * changing its unit selects the matching preset or the custom entry. m_choosingPreset is set
 * around each such programmatic change so the other side's handler does not react to it.
 * buildLayout must run before the defaults are set, because the connections it makes react to
 * those defaults.
 */
#include "windows/twnd_stahomer.h"

#include "calc/download_time.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace stahomer {
TwndStahomer::TwndStahomer(QWidget* parent)
    : PluginWindow(nullptr, parent)
{
    setObjectName(QStringLiteral("TwndStahomer"));
    setWindowTitle(QStringLiteral("Výpočet doby stahování"));
    buildLayout();
    // Each of these defaults fires the signals connected in buildLayout; index 6 of the preset
    // combo is speedPresets()[5], since entry 0 is the custom speed.
    m_editVelikost->setText(QStringLiteral("700"));
    m_comboJednotkaVelikosti->setCurrentIndex(int(SizeUnit::MegaByte));
    m_comboPredvolba->setCurrentIndex(6);  // ADSL 8 Mbit/s
    // Makes the first result independent of which defaults happen to fire a change signal.
    recalculate();
}

void TwndStahomer::buildLayout()
{
    auto* inputs = new QGroupBox(QStringLiteral("Zadání"), this);
    m_editVelikost = new QLineEdit(inputs);
    m_editVelikost->setObjectName(QStringLiteral("editVelikost"));
    m_editVelikost->setPlaceholderText(QStringLiteral("např. 4,7"));
    auto* sizeLabel = new QLabel(QStringLiteral("&Velikost souboru:"), inputs);
    sizeLabel->setBuddy(m_editVelikost);
    m_comboJednotkaVelikosti = new QComboBox(inputs);
    m_comboJednotkaVelikosti->setObjectName(QStringLiteral("comboJednotkaVelikosti"));
    // Item order must match SizeUnit, since recalculate turns currentIndex straight into the enum
    // and the constructor selects MB through int(SizeUnit::MegaByte).
    m_comboJednotkaVelikosti->addItems(
        {QStringLiteral("B"), QStringLiteral("kB"), QStringLiteral("MB"), QStringLiteral("GB")});
    m_lblChybaVelikosti = tarak::plugins::fieldErrorLabel("lblChybaVelikosti", inputs);
    m_lblChybaVelikosti->setMinimumWidth(220);

    m_editRychlost = new QLineEdit(inputs);
    m_editRychlost->setObjectName(QStringLiteral("editRychlost"));
    auto* speedLabel = new QLabel(QStringLiteral("&Rychlost připojení:"), inputs);
    speedLabel->setBuddy(m_editRychlost);
    m_comboJednotkaRychlosti = new QComboBox(inputs);
    m_comboJednotkaRychlosti->setObjectName(QStringLiteral("comboJednotkaRychlosti"));
    // Same rule as the size units: the order must match SpeedUnit, which recalculate,
    // comboPredvolbaChanged and matchPreset all use as combo indices.
    m_comboJednotkaRychlosti->addItems(
        {QStringLiteral("kbit/s"), QStringLiteral("Mbit/s"), QStringLiteral("kB/s"), QStringLiteral("MB/s")});
    m_lblChybaRychlosti = tarak::plugins::fieldErrorLabel("lblChybaRychlosti", inputs);
    m_lblChybaRychlosti->setMinimumWidth(220);

    m_comboPredvolba = new QComboBox(inputs);
    m_comboPredvolba->setObjectName(QStringLiteral("comboPredvolba"));
    m_comboPredvolba->addItem(QStringLiteral("Vlastní rychlost"));
    // Entry 0 is the custom speed, so combo index i stands for speedPresets()[i - 1]; both preset
    // handlers depend on this offset.
    for (const SpeedPreset& preset : speedPresets())
        m_comboPredvolba->addItem(QString::fromUtf8(preset.name));
    auto* presetLabel = new QLabel(QStringLiteral("&Typ připojení:"), inputs);
    presetLabel->setBuddy(m_comboPredvolba);

    auto* inputLayout = new QGridLayout(inputs);
    inputLayout->addWidget(sizeLabel, 0, 0);
    inputLayout->addWidget(m_editVelikost, 0, 1);
    inputLayout->addWidget(m_comboJednotkaVelikosti, 0, 2);
    inputLayout->addWidget(m_lblChybaVelikosti, 0, 3);
    inputLayout->addWidget(presetLabel, 1, 0);
    // The preset combo spans the edit and unit columns, leaving column 3 to the error labels.
    inputLayout->addWidget(m_comboPredvolba, 1, 1, 1, 2);
    inputLayout->addWidget(speedLabel, 2, 0);
    inputLayout->addWidget(m_editRychlost, 2, 1);
    inputLayout->addWidget(m_comboJednotkaRychlosti, 2, 2);
    inputLayout->addWidget(m_lblChybaRychlosti, 2, 3);
    // Only column 3 stretches, so extra width goes to the error messages.
    inputLayout->setColumnStretch(3, 1);

    auto* multiples = new QGroupBox(QStringLiteral("Násobky jednotek kB, MB, GB"), this);
    m_radioDesitkove
        = new QRadioButton(QStringLiteral("&Desítkové: 1 kB = 1000 B (tak počítají sítě a výrobci disků)"), multiples);
    m_radioDesitkove->setObjectName(QStringLiteral("radioDesitkove"));
    m_radioDvojkove = new QRadioButton(
        QStringLiteral("D&vojkové: 1 kB = 1024 B (tak velikost souborů ukazují některé programy)"), multiples);
    m_radioDvojkove->setObjectName(QStringLiteral("radioDvojkove"));
    // Both radios share the group box as parent and QRadioButton is auto-exclusive by default, so
    // checking one unchecks the other.
    m_radioDesitkove->setChecked(true);
    auto* bitsNote = new QLabel(
        QStringLiteral("Rychlosti linek v kbit/s a Mbit/s jsou vždy desítkové: 1 Mbit/s = 1 000 000 bitů za sekundu."),
        multiples);
    bitsNote->setWordWrap(true);
    auto* multipleLayout = new QVBoxLayout(multiples);
    multipleLayout->addWidget(m_radioDesitkove);
    multipleLayout->addWidget(m_radioDvojkove);
    multipleLayout->addWidget(bitsNote);

    auto* result = new QGroupBox(QStringLiteral("Doba stahování"), this);
    m_lblDobaSlovy = new QLabel(result);
    m_lblDobaSlovy->setObjectName(QStringLiteral("lblDobaSlovy"));
    QFont big = m_lblDobaSlovy->font();
    // Both result labels get this font: 1.3 times the default point size and bold, e.g. 9 pt
    // becomes 11.7 pt.
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    m_lblDobaSlovy->setFont(big);
    m_lblDobaSlovy->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblDobaCas = new QLabel(result);
    m_lblDobaCas->setObjectName(QStringLiteral("lblDobaCas"));
    m_lblDobaCas->setFont(big);
    m_lblDobaCas->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* resultLayout = new QVBoxLayout(result);
    resultLayout->addWidget(m_lblDobaSlovy);
    resultLayout->addWidget(m_lblDobaCas);

    auto* close = new QPushButton(QStringLiteral("&Zavřít"), this);
    close->setObjectName(QStringLiteral("btnZavrit"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inputs);
    layout->addWidget(multiples);
    layout->addWidget(result);
    layout->addWidget(close, 0, Qt::AlignRight);

    auto recalc = [this] { recalculate(); };
    QObject::connect(m_editVelikost, &QLineEdit::textChanged, this, recalc);
    QObject::connect(m_comboJednotkaVelikosti, &QComboBox::currentIndexChanged, this, recalc);
    // Speed edits first move the preset combo to the matching entry, then recalculate; the combo
    // change this causes is ignored by comboPredvolbaChanged because matchPreset holds
    // m_choosingPreset.
    QObject::connect(m_editRychlost, &QLineEdit::textChanged, this, [this] {
        matchPreset();
        recalculate();
    });
    QObject::connect(m_comboJednotkaRychlosti, &QComboBox::currentIndexChanged, this, [this] {
        matchPreset();
        recalculate();
    });
    QObject::connect(
        m_comboPredvolba, &QComboBox::currentIndexChanged, this, [this](int index) { comboPredvolbaChanged(index); });
    // Only the decimal radio is connected: toggled also fires when it is unchecked, so a click on
    // the binary radio reaches recalculate through this one signal.
    QObject::connect(m_radioDesitkove, &QRadioButton::toggled, this, recalc);
    QObject::connect(close, &QPushButton::clicked, this, [this] { this->close(); });
}

void TwndStahomer::comboPredvolbaChanged(int index)
{
    // Index 0 is the custom speed and leaves the fields as typed; -1 means the combo has no
    // current item. A set m_choosingPreset means matchPreset is selecting this entry to follow
    // typed text, which must not be overwritten.
    if (index <= 0 || m_choosingPreset)
        return;
    const SpeedPreset& preset = speedPresets()[index - 1];
    // The flag stops matchPreset in between: after setText alone the old unit is still selected,
    // e.g. 1000 with kbit/s after the modem preset, which matches nothing and would reset the
    // combo to the custom entry before the unit arrives.
    m_choosingPreset = true;
    m_editRychlost->setText(QString::fromUtf8(preset.amount));
    m_comboJednotkaRychlosti->setCurrentIndex(int(preset.unit));
    m_choosingPreset = false;
    // The edit and unit handlers have already recalculated if anything changed; this call covers a
    // preset whose text and unit equal the current ones, where neither signal fires.
    recalculate();
}

void TwndStahomer::matchPreset()
{
    if (m_choosingPreset)
        return;
    // 0, the custom entry, stays when no preset matches.
    int match = 0;
    const auto presets = speedPresets();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        // Compares the trimmed text with the preset's amount string exactly, not numerically: 56
        // matches the modem preset but 56,0 does not. A later match overwrites an earlier one.
        if (m_editRychlost->text().trimmed() == QString::fromUtf8(presets[i].amount)
            && m_comboJednotkaRychlosti->currentIndex() == int(presets[i].unit))
            match = int(i) + 1;
    }
    // Guards the combo change so comboPredvolbaChanged does not write the preset's text back into
    // the edit the user is typing in.
    m_choosingPreset = true;
    m_comboPredvolba->setCurrentIndex(match);
    m_choosingPreset = false;
}

void TwndStahomer::recalculate()
{
    // The indices become enums directly, which holds only while the combo item order matches
    // SizeUnit and SpeedUnit.
    const Calculation c = calculate(m_editVelikost->text(), SizeUnit(m_comboJednotkaVelikosti->currentIndex()),
        m_editRychlost->text(), SpeedUnit(m_comboJednotkaRychlosti->currentIndex()),
        m_radioDvojkove->isChecked() ? Multiple::Binary : Multiple::Decimal);
    // calculate returns empty error strings for right inputs, so these calls also clear messages
    // left from an earlier wrong input.
    m_lblChybaVelikosti->setText(c.sizeError);
    m_lblChybaRychlosti->setText(c.speedError);
    m_lblDobaSlovy->setText(c.words);
    m_lblDobaCas->setText(c.clock);
}

}  // namespace stahomer
