#include "windows/twnd_hlavni.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace kartot {
namespace {

template <typename W, typename... Args>
W* named(const char* name, Args&&... args)
{
    auto* w = new W(std::forward<Args>(args)...);
    w->setObjectName(QLatin1String(name));
    return w;
}

QLineEdit* lineInput(const char* name)
{
    auto* edit = named<QLineEdit>(name);
    // The default limit would cut a long line of data.txt short without a word.
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

}  // namespace

void TwndHlavni::buildLayout()
{
    setWindowTitle(QStringLiteral("Kartot"));
    setFixedSize(609, 376);

    m_lstJmena = named<QListWidget>("lstJmena");
    m_lstJmena->setSelectionMode(QAbstractItemView::SingleSelection);
    m_memoPopis = named<QPlainTextEdit>("memoPopis");
    m_memoPopis->setReadOnly(true);
    m_memoPopis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_btnPridat = named<QPushButton>("btnPridat", QStringLiteral("Přidat"));
    m_btnOdstranit = named<QPushButton>("btnOdstranit", QStringLiteral("Odstranit"));
    m_btnEdit = named<QPushButton>("btnEdit", QStringLiteral("Editovat"));
    m_editJmeno = lineInput("editJmeno");
    m_editAdresa = lineInput("editAdresa");
    m_editTelefonDomu = lineInput("editTelefonDomu");
    m_editTelefonPrace = lineInput("editTelefonPrace");
    m_editMobil = lineInput("editMobil");
    m_memoEmail = named<QPlainTextEdit>("memoEmail");
    m_memoEmail->setTabChangesFocus(true);
    m_memoEmail->setFixedHeight(48);
    m_memoPoznamky = named<QPlainTextEdit>("memoPoznamky");
    m_memoPoznamky->setTabChangesFocus(true);
    m_memoPoznamky->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* left = new QVBoxLayout;
    left->addWidget(named<QLabel>("lblJmena", QStringLiteral("Seznam kontaktů:")));
    left->addWidget(m_lstJmena, 3);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(m_btnOdstranit);
    listButtons->addWidget(m_btnEdit);
    listButtons->addStretch();
    left->addLayout(listButtons);
    left->addWidget(named<QLabel>("lblPopis", QStringLiteral("Popis kontaktu:")));
    left->addWidget(m_memoPopis, 2);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    const auto addRow = [&](const char* labelName, const QString& caption, QWidget* field) {
        auto* label = named<QLabel>(labelName, caption);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    addRow("lblJmeno", QStringLiteral("Příjmení a křestní jméno:"), m_editJmeno);
    addRow("lblAdresa", QStringLiteral("Adresa:"), m_editAdresa);
    addRow("lblTelefonDomu", QStringLiteral("Telefon domů:"), m_editTelefonDomu);
    addRow("lblTelefonPrace", QStringLiteral("Telefon do práce:"), m_editTelefonPrace);
    addRow("lblMobil", QStringLiteral("Mobil:"), m_editMobil);
    addRow("lblEmail", QStringLiteral("E-maily:"), m_memoEmail);
    addRow("lblPoznamky", QStringLiteral("Poznámky:"), m_memoPoznamky);
    auto* addButton = new QHBoxLayout;
    addButton->addStretch();
    addButton->addWidget(m_btnPridat);
    form->addRow(addButton);

    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left, 4);
    columns->addLayout(form, 5);

    connect(m_lstJmena, &QListWidget::itemSelectionChanged, this, &TwndHlavni::lstJmenaClick);
    connect(m_btnPridat, &QPushButton::clicked, this, &TwndHlavni::btnPridatClick);
    connect(m_btnOdstranit, &QPushButton::clicked, this, &TwndHlavni::btnOdstranitClick);
    connect(m_btnEdit, &QPushButton::clicked, this, &TwndHlavni::btnEditClick);
}

}  // namespace kartot
