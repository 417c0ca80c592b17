/*
 * Builds the main window's widgets and layouts, then connects them to the handlers in
 * twnd_hlavni.cpp. buildLayout creates the model, the filter over it, the list view over the
 * filter, the description, the list buttons and the input form. buildActions then connects the
 * view's selection model, the buttons, the search box and keyboard shortcuts. buildActions must
 * run second, because a view has its selection model only after setModel. Widgets get object
 * names, so they can be found with findChild.
 */
#include "windows/contact_list.h"
#include "windows/twnd_hlavni.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <limits>

namespace kartot {
namespace {

// Creates a W from the given constructor arguments and names it.
template <typename W, typename... Args>
W* named(const char* name, Args&&... args)
{
    auto* w = new W(std::forward<Args>(args)...);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Used for the single-line contact fields of the input form.
QLineEdit* lineInput(const char* name)
{
    auto* edit = named<QLineEdit>(name);
    // The default limit would cut a long line of data.txt short without a word.
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

/// Escape in the search box empties it before it does anything else.
class ClearOnEscape : public QObject {
public:
    using QObject::QObject;

protected:
    // Only a non-empty box takes the Escape; it is cleared and the key is consumed. With the box
    // already empty, Escape passes on to the usual handling.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
            && !edit->text().isEmpty()) {
            edit->clear();
            return true;
        }
        return false;
    }
};

}  // namespace

void TwndHlavni::buildLayout()
{
    setWindowTitle(QStringLiteral("Kartot"));
    // The window cannot be resized, which matches its missing maximize button.
    setFixedSize(609, 376);

    // Both keep a reference to m_book, which the constructor initialises before this body runs.
    // Both are children of the window.
    m_model = new ContactListModel(m_book, this);
    m_filter = new ContactFilter(m_book, this);
    // Data flows from the book to the model, then to the filter, then to the view. A view row
    // therefore has to be mapped through m_filter to reach a book row.
    m_filter->setSourceModel(m_model);

    m_editHledat = named<QLineEdit>("editHledat");
    m_editHledat->setPlaceholderText(QStringLiteral("Hledat…"));
    m_editHledat->setToolTip(QStringLiteral("Hledá ve všech údajích kontaktů, bez ohledu na diakritiku a velká "
                                            "písmena (Ctrl+F)"));
    m_editHledat->setClearButtonEnabled(true);
    // The filter is a child of the search box and is deleted with it.
    m_editHledat->installEventFilter(new ClearOnEscape(m_editHledat));

    m_lstJmena = named<ContactListView>("lstJmena");
    // setModel creates the selection model that selectedRow and buildActions use.
    m_lstJmena->setModel(m_filter);
    // With single selection, selectedRow can take the first selected index as the only one.
    m_lstJmena->setSelectionMode(QAbstractItemView::SingleSelection);
    // Equal row heights let the view skip measuring every name, which keeps large books quick.
    m_lstJmena->setUniformItemSizes(true);
    m_lstJmena->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_memoPopis = named<QPlainTextEdit>("memoPopis");
    m_memoPopis->setReadOnly(true);
    // A scroll bar that is always shown keeps the text width fixed as descriptions change.
    m_memoPopis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_btnPridat = named<QPushButton>("btnPridat", QStringLiteral("&Přidat"));
    m_btnOdstranit = named<QPushButton>("btnOdstranit", QStringLiteral("&Odstranit"));
    m_btnEdit = named<QPushButton>("btnEdit", QStringLiteral("&Editovat"));
    m_btnVratit = named<QPushButton>("btnVratit", QStringLiteral("&Vrátit"));
    m_btnVratit->setToolTip(QStringLiteral("Vrátí naposledy odstraněný kontakt (Ctrl+Z)"));
    m_btnVCard = named<QPushButton>("btnVCard", QStringLiteral("v&Card"));
    m_btnVCard->setToolTip(QStringLiteral("Načtení a uložení kontaktů ve formátu vCard (.vcf)"));
    m_editJmeno = lineInput("editJmeno");
    m_editAdresa = lineInput("editAdresa");
    m_editTelefonDomu = lineInput("editTelefonDomu");
    m_editTelefonPrace = lineInput("editTelefonPrace");
    m_editMobil = lineInput("editMobil");
    m_memoEmail = named<QPlainTextEdit>("memoEmail");
    // Tab leaves the memo instead of inserting a tab character, so the form can be walked with
    // Tab.
    m_memoEmail->setTabChangesFocus(true);
    m_memoEmail->setFixedHeight(48);
    m_memoPoznamky = named<QPlainTextEdit>("memoPoznamky");
    m_memoPoznamky->setTabChangesFocus(true);
    m_memoPoznamky->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* left = new QVBoxLayout;
    auto* listHeading = new QHBoxLayout;
    auto* lblJmena = named<QLabel>("lblJmena", QStringLiteral("&Seznam kontaktů:"));
    lblJmena->setBuddy(m_lstJmena);
    listHeading->addWidget(lblJmena);
    listHeading->addWidget(m_editHledat, 1);
    left->addLayout(listHeading);
    // The list takes 3 parts of the left column's spare height and the description 2.
    left->addWidget(m_lstJmena, 3);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(m_btnOdstranit);
    listButtons->addWidget(m_btnEdit);
    listButtons->addWidget(m_btnVratit);
    listButtons->addStretch();
    left->addLayout(listButtons);
    auto* lblPopis = named<QLabel>("lblPopis", QStringLiteral("Popis &kontaktu:"));
    lblPopis->setBuddy(m_memoPopis);
    left->addWidget(lblPopis);
    left->addWidget(m_memoPopis, 2);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    const auto addRow = [&](const char* labelName, const QString& caption, QWidget* field) {
        auto* label = named<QLabel>(labelName, caption);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    // The & in each caption marks the Alt letter. The buddy makes that letter focus the field.
    addRow("lblJmeno", QStringLiteral("Příjmení a křestní &jméno:"), m_editJmeno);
    addRow("lblAdresa", QStringLiteral("&Adresa:"), m_editAdresa);
    addRow("lblTelefonDomu", QStringLiteral("&Telefon domů:"), m_editTelefonDomu);
    addRow("lblTelefonPrace", QStringLiteral("Telefon do p&ráce:"), m_editTelefonPrace);
    addRow("lblMobil", QStringLiteral("&Mobil:"), m_editMobil);
    addRow("lblEmail", QStringLiteral("E-ma&ily:"), m_memoEmail);
    addRow("lblPoznamky", QStringLiteral("Po&známky:"), m_memoPoznamky);
    auto* addButton = new QHBoxLayout;
    addButton->addWidget(m_btnVCard);
    addButton->addStretch();
    addButton->addWidget(m_btnPridat);
    form->addRow(addButton);

    auto* columns = new QHBoxLayout(this);
    // The left column gets 4 parts of the width and the form 5.
    columns->addLayout(left, 4);
    columns->addLayout(form, 5);
}

void TwndHlavni::buildActions()
{
    // The signal also fires for selections made or cleared by code, so the description always
    // follows the selection.
    connect(m_lstJmena->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TwndHlavni::lstJmenaClick);
    connect(m_btnPridat, &QPushButton::clicked, this, &TwndHlavni::btnPridatClick);
    connect(m_btnOdstranit, &QPushButton::clicked, this, &TwndHlavni::btnOdstranitClick);
    connect(m_btnEdit, &QPushButton::clicked, this, &TwndHlavni::btnEditClick);
    connect(m_btnVratit, &QPushButton::clicked, this, &TwndHlavni::btnVratitClick);
    connect(m_editHledat, &QLineEdit::textChanged, this, &TwndHlavni::searchChanged);

    // Enter or a double-click on a name opens the editor, Delete removes it,
    // Enter in the name box adds the new contact.
    connect(m_lstJmena, &QAbstractItemView::activated, this, [this] { btnEditClick(); });
    // WidgetShortcut limits Delete to the focused list, so Delete in a text box still edits its
    // text.
    auto* remove = new QShortcut(QKeySequence::Delete, m_lstJmena, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, &TwndHlavni::btnOdstranitClick);
    connect(m_editJmeno, &QLineEdit::returnPressed, this, &TwndHlavni::btnPridatClick);

    // Ctrl+Z brings back the contact removed last; in a text box it undoes the typing there.
    auto* undo = new QAction(QStringLiteral("Vrátit"), this);
    undo->setObjectName(QStringLiteral("actionVratit"));
    undo->setShortcut(QKeySequence::Undo);
    connect(undo, &QAction::triggered, this, &TwndHlavni::btnVratitClick);
    // A window action's shortcut works only once the action is added to a widget.
    addAction(undo);
    auto* find = new QAction(QStringLiteral("Hledat"), this);
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, this, [this] {
        m_editHledat->setFocus(Qt::ShortcutFocusReason);
        // Selecting the old query lets new typing replace it.
        m_editHledat->selectAll();
    });
    addAction(find);

    // The menu is a child of the button; setMenu makes a click on the button open it.
    auto* menu = new QMenu(m_btnVCard);
    QAction* importAction = menu->addAction(QStringLiteral("&Načíst kontakty ze souboru vCard…"));
    importAction->setObjectName(QStringLiteral("actionImportVCard"));
    QAction* exportAll = menu->addAction(QStringLiteral("&Uložit všechny kontakty do souboru vCard…"));
    exportAll->setObjectName(QStringLiteral("actionExportAll"));
    QAction* exportSelected = menu->addAction(QStringLiteral("Uložit &vybraný kontakt do souboru vCard…"));
    exportSelected->setObjectName(QStringLiteral("actionExportSelected"));
    m_btnVCard->setMenu(menu);
    connect(importAction, &QAction::triggered, this, &TwndHlavni::importVCard);
    // Both export entries share exportVCard, and the flag chooses between the whole book and the
    // selected contact.
    connect(exportAll, &QAction::triggered, this, [this] { exportVCard(false); });
    connect(exportSelected, &QAction::triggered, this, [this] { exportVCard(true); });
}

}  // namespace kartot
