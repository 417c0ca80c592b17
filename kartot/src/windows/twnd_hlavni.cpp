/*
 * Runs the main window's handlers over the AddressBook. The book holds the contacts,
 * ContactListModel mirrors it after fillList or refresh, and ContactFilter narrows what the view
 * shows. A selected view row is mapped back through the filter to a book row, and a contact is
 * selected again by its id. Each book operation runs inside attempt, which turns a KartotError
 * into a box and a false result. After an append the book is reloaded and sorted, then the list is
 * refilled. Editors save through Ulozit, which sends the contact as it was opened so that changes
 * stored meanwhile come back as an outcome.
 */
#include "windows/twnd_hlavni.h"

#include "contacts/contact_file.h"
#include "contacts/contact_format.h"
#include "contacts/errors.h"
#include "contacts/vcard.h"
#include "windows/contact_list.h"
#include "windows/dialogs.h"
#include "windows/twnd_edit.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>

namespace kartot {
namespace {

/// "1 kontakt", "3 kontakty", "5 kontaktů".
QString contactCount(qsizetype n)
{
    // The last two digits exclude 12 to 14. 3 and 22 give "kontakty", while 12, 112, 0, 5 and 21
    // give "kontaktů".
    const qsizetype lastTwo = n % 100;
    const qsizetype last = n % 10;
    if (n == 1)
        return QStringLiteral("1 kontakt");
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return QStringLiteral("%1 kontakty").arg(n);
    return QStringLiteral("%1 kontaktů").arg(n);
}

// Two choices separated by ";;": vCard files, then all files.
const QString kVCardFilter = QStringLiteral("vCard (*.vcf *.vcard);;Všechny soubory (*)");

/// How much of one field the description shows. Laying out a wrapped line
/// grows with the square of its length when it has no spaces: 5 MB of notes
/// would freeze the window for minutes.
constexpr qsizetype kShownFieldLength = 10000;

// A 25,000-character note shows its first 10,000 characters, followed by a remark giving the total
// of 25,000.
QString shownField(const QString& text)
{
    if (text.size() <= kShownFieldLength)
        return text;
    return text.left(kShownFieldLength)
         + QStringLiteral("… (zkráceno, celkem %1 znaků; celý text ukáže Editovat)").arg(text.size());
}

}  // namespace

// CustomizeWindowHint keeps only the listed buttons. With no maximize hint, the fixed-size window
// has title, system menu, minimize and close.
TwndHlavni::TwndHlavni(const QString& dataFile, const QLocale& collationLocale, Dialogs* dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_book(dataFile, collationLocale)
{
    // Without injected dialogs the window owns real ones for its whole life. Injected dialogs are
    // not owned and must outlive the window.
    if (!dialogs) {
        m_ownDialogs = std::make_unique<MessageBoxDialogs>();
        dialogs = m_ownDialogs.get();
    }
    m_dialogs = dialogs;
    // The order matters: buildActions connects to widgets and to the selection model that
    // buildLayout creates, and FormCreate fills the model and view.
    buildLayout();
    buildActions();
    FormCreate();
}

TwndHlavni::~TwndHlavni() = default;

void TwndHlavni::FormCreate()
{
    // If the load fails, the box is shown and the list is still filled from whatever the book
    // holds.
    attempt([this] { m_book.NactiData(); });
    fillList();
}

void TwndHlavni::closeEvent(QCloseEvent* event)
{
    // Open editors are windows of their own; the program ends with this one.
    for (TwndEdit* editor : findChildren<TwndEdit*>())
        editor->close();
    // Editors closed this way keep none of their unsaved text, because only their save button or
    // Enter calls the store.
    event->accept();
}

// UnsavableText is caught first and gets the warning box; any other KartotError gets the error
// box. Exceptions of other types are not caught here.
bool TwndHlavni::attempt(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const UnsavableText& e) {
        m_dialogs->warning(this, QStringLiteral("Varování"), e.message());
    } catch (const KartotError& e) {
        m_dialogs->error(this, e.message());
    }
    return false;
}

qsizetype TwndHlavni::selectedRow() const
{
    // The view allows a single selection, so the first index is the only one.
    const QModelIndexList selected = m_lstJmena->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return -1;
    // View rows count only the contacts the filter lets through. If it shows model rows 3 and 7,
    // view row 1 maps to book row 7.
    return m_filter->mapToSource(selected.first()).row();
}

void TwndHlavni::selectContact(ContactId id)
{
    // The contact may be gone from the book, or hidden by the search; in either case nothing is
    // selected.
    const auto row = m_book.rowOf(id);
    if (!row)
        return;
    const QModelIndex index = m_filter->mapFromSource(m_model->index(int(*row)));
    if (!index.isValid())
        return;
    // This also fires selectionChanged, so lstJmenaClick shows the contact's description.
    m_lstJmena->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_lstJmena->scrollTo(index);
}

void TwndHlavni::fillList()
{
    m_model->refresh();
    // The model reset invalidates the old selection, so it is cleared explicitly together with the
    // description.
    m_lstJmena->selectionModel()->clear();
    m_memoPopis->clear();
    m_btnVratit->setEnabled(m_book.canRestore());
}

void TwndHlavni::lstJmenaClick()
{
    m_memoPopis->clear();
    const qsizetype row = selectedRow();
    // The row is also checked against the book, since the model only reflects the book as of its
    // last refresh.
    if (row < 0 || row >= m_book.count())
        return;
    const Contact& c = m_book.at(row);
    // The name is left out because the list already shows it.
    const QStringList lines{
        QStringLiteral("Adresa: ") + shownField(c[Field::Address]),
        QStringLiteral("Telefon domů: ") + shownField(c[Field::HomePhone]),
        QStringLiteral("Telefon do práce: ") + shownField(c[Field::WorkPhone]),
        QStringLiteral("Mobil: ") + shownField(c[Field::Mobile]),
        QStringLiteral("E-mail: ") + shownField(c[Field::Emails]),
        QStringLiteral("Poznámky: ") + shownField(c[Field::Notes]),
    };
    m_memoPopis->setPlainText(lines.join(u'\n'));
}

Contact TwndHlavni::newContactInputs() const
{
    Contact c;
    c[Field::Name] = m_editJmeno->text();
    c[Field::Address] = m_editAdresa->text();
    c[Field::HomePhone] = m_editTelefonDomu->text();
    c[Field::WorkPhone] = m_editTelefonPrace->text();
    c[Field::Mobile] = m_editMobil->text();
    // The memos can hold several lines, and the join helpers turn their text into the single field
    // value.
    c[Field::Emails] = joinEmailLines(m_memoEmail->toPlainText());
    c[Field::Notes] = joinNoteLines(m_memoPoznamky->toPlainText());
    return c;
}

void TwndHlavni::clearInputs()
{
    for (QLineEdit* edit : {m_editJmeno, m_editAdresa, m_editTelefonDomu, m_editTelefonPrace, m_editMobil})
        edit->clear();
    m_memoEmail->clear();
    m_memoPoznamky->clear();
}

void TwndHlavni::btnPridatClick()
{
    // Only the name is required, and only an empty one is refused.
    if (m_editJmeno->text().isEmpty()) {
        m_dialogs->warning(this, QStringLiteral("Varování"), QStringLiteral("Musíte vyplnit jméno !"));
        return;
    }
    // A failed append keeps the typed inputs, so the user can retry.
    if (!attempt([this] { m_book.append(newContactInputs()); }))
        return;
    clearInputs();
    m_editJmeno->setFocus();
    // Reloading and sorting put the new contact in its ordered place. A failure here is shown, and
    // the list is still refilled.
    attempt([this] {
        m_book.NactiData();
        m_book.Serazeni();
    });
    fillList();
}

void TwndHlavni::addContacts(const QList<Contact>& contacts)
{
    // Serves the vCard import and the Removed outcome of Ulozit.
    if (!attempt([&] { m_book.append(contacts); }))
        return;
    attempt([this] {
        m_book.NactiData();
        m_book.Serazeni();
    });
    fillList();
}

void TwndHlavni::btnOdstranitClick()
{
    const qsizetype row = selectedRow();
    if (row < 0) {
        m_dialogs->notice(this, QStringLiteral("Musíte nejdřív vybrat nějaký kontakt !!"));
        return;
    }
    // The list is refilled even when removal failed, so it shows what the book now holds.
    attempt([&] { m_book.remove(row); });
    fillList();
}

void TwndHlavni::btnVratitClick()
{
    // Needed for Ctrl+Z, whose action fires even while the Vrátit button is disabled.
    if (!m_book.canRestore())
        return;
    qsizetype row = -1;
    // row stays -1 on failure, so nothing is selected afterwards.
    attempt([&] { row = m_book.restoreRemoved(); });
    fillList();
    if (row >= 0)
        selectContact(m_book.idAt(row));
}

void TwndHlavni::btnEditClick()
{
    const qsizetype row = selectedRow();
    if (row < 0) {
        m_dialogs->notice(this, QStringLiteral("Musíte nejdřív vybrat nějaký kontakt !!"));
        return;
    }
    // The editor keeps the id, not the row, because rows shift with sorting and reloading. The
    // copy of the contact as opened lets Ulozit detect changes stored meanwhile.
    const ContactId id = m_book.idAt(row);
    const Contact opened = m_book.at(row);
    auto* editor = new TwndEdit(
        opened, [this, id, opened](const Contact& edited) { return Ulozit(id, opened, edited); }, this);
    editor->show();
}

bool TwndHlavni::Ulozit(ContactId id, const Contact& opened, const Contact& edited)
{
    using Outcome = AddressBook::SaveOutcome;
    // Remembers the selection by id, since a save that reloads the book may move rows.
    const qsizetype selected = selectedRow();
    const ContactId selectedId = selected >= 0 ? m_book.idAt(selected) : 0;
    // If the generation differs after the save, the book took in data written meanwhile.
    const quint64 generation = m_book.generation();
    Outcome outcome = Outcome::Saved;
    // The first call passes `opened` so the book can report ChangedMeanwhile. The second call,
    // made after the user agreed to overwrite, leaves it out.
    if (!attempt([&] { outcome = m_book.Ulozit(id, edited, opened); }))
        return false;
    if (outcome == Outcome::ChangedMeanwhile) {
        const QString text = QStringLiteral("Kontakt „%1“ mezitím uložilo jiné okno nebo jiná spuštěná kopie "
                                            "programu. Chcete jeho změny přepsat svými úpravami?")
                                 .arg(opened.name());
        // Ne returns false and keeps the editor open with its text.
        if (!m_dialogs->question(this, QStringLiteral("Varování"), text))
            return false;
        // The retry may itself report Removed, which the next check handles.
        if (!attempt([&] { outcome = m_book.Ulozit(id, edited); }))
            return false;
    }
    if (outcome == Outcome::Removed) {
        const QString text = QStringLiteral("Kontakt „%1“ už v adresáři není: mezitím ho odstranilo nebo "
                                            "přejmenovalo jiné okno nebo jiná spuštěná kopie programu. "
                                            "Chcete své úpravy uložit jako nový kontakt?")
                                 .arg(opened.name());
        if (!m_dialogs->question(this, QStringLiteral("Varování"), text))
            return false;
        // addContacts reloads, sorts and refills the list. The editor then closes, because true is
        // returned.
        addContacts({edited});
        return true;
    }
    // The name list is not filled again for a save, unless the save took in
    // what another copy wrote meanwhile.
    if (m_book.generation() != generation) {
        // The model reset drops the selection, so it is restored by id when one was made before
        // the save.
        m_model->refresh();
        if (selectedId)
            selectContact(selectedId);
    }
    // Redraws the description, so the saved values show at once.
    lstJmenaClick();
    return true;
}

void TwndHlavni::searchChanged(const QString& text)
{
    // Ids rather than rows are compared, since filtering changes view rows but not ids; 0 stands
    // for no selection.
    const qsizetype row = selectedRow();
    const ContactId selected = row >= 0 ? m_book.idAt(row) : 0;
    // Only the step that starts a search stores the selection, so typing further letters does not
    // overwrite it.
    if (!m_filter->isFiltering())
        m_selectedBeforeSearch = selected;
    m_filter->setQuery(text);
    // When the selected contact drops out of the list, the view would select a
    // neighbour of its own accord; nothing the user did not choose is selected.
    const qsizetype now = selectedRow();
    if ((now >= 0 ? m_book.idAt(now) : 0) != selected) {
        m_lstJmena->selectionModel()->clear();
        m_memoPopis->clear();
    }
    if (!m_filter->isFiltering()) {
        // When the search is cleared, the current selection wins; otherwise the pre-search one
        // returns. Select A, type a word that hides A, then clear the box, and A is selected
        // again.
        const ContactId restore = selected ? selected : m_selectedBeforeSearch;
        m_selectedBeforeSearch = 0;
        if (restore)
            selectContact(restore);
    }
}

void TwndHlavni::importVCard()
{
    const QString path =
        m_dialogs->openFileName(this, QStringLiteral("Načíst kontakty ze souboru vCard"), kVCardFilter);
    if (path.isEmpty())
        return;
    QByteArray bytes;
    // A read failure is shown, and the import stops.
    if (!attempt([&] { bytes = ContactFile(path).load().bytes; }))
        return;
    const VCardImport imported = parseVCards(bytes);

    // Importing the same file twice must not double the book.
    QSet<QString> present;
    // Two contacts count as the same when all their fields match. The fields are joined with
    // newlines into one key.
    const auto identity = [](const Contact& c) { return QStringList(c.fields.begin(), c.fields.end()).join(u'\n'); };
    for (qsizetype row = 0; row < m_book.count(); ++row)
        present.insert(identity(m_book.at(row)));
    QList<Contact> fresh;
    qsizetype known = 0;
    for (const Contact& c : imported.contacts) {
        // Imported contacts are compared in the form composed() gives them against the book's
        // stored contacts.
        const QString key = identity(composed(c));
        if (present.contains(key)) {
            ++known;
            continue;
        }
        // Adding the key also catches repeats inside the file. For cards A, A, B with B already in
        // the book, one contact is added and known becomes 2.
        present.insert(key);
        fresh.append(c);
    }
    // With nothing new, the book is neither appended to nor reloaded.
    if (!fresh.isEmpty())
        addContacts(fresh);

    QString text = QStringLiteral("Ze souboru %1 bylo přidáno: %2.")
                       .arg(QFileInfo(path).fileName(), contactCount(fresh.size()));
    if (known > 0)
        text += QStringLiteral(" Už v adresáři bylo: %1.").arg(contactCount(known));
    // A file with no cards and no problems replaces the counts with a "no contact" message.
    if (imported.contacts.isEmpty() && imported.problems.isEmpty())
        text = QStringLiteral("Soubor %1 neobsahuje žádný kontakt ve formátu vCard.").arg(QFileInfo(path).fileName());
    if (!imported.problems.isEmpty())
        text += QStringLiteral("\n\nNěco nešlo převzít, podrobnosti jsou níže.");
    // Any parse problems become the box's unfoldable details, one per line.
    m_dialogs->notice(this, text, imported.problems.join(u'\n'));
}

void TwndHlavni::exportVCard(bool selectedOnly)
{
    QList<Contact> contacts;
    QString suggested = QStringLiteral("kontakty.vcf");
    if (selectedOnly) {
        const qsizetype row = selectedRow();
        if (row < 0) {
            m_dialogs->notice(this, QStringLiteral("Musíte nejdřív vybrat nějaký kontakt !!"));
            return;
        }
        contacts.append(m_book.at(row));
        // Builds the suggested name from the contact's name: whitespace runs collapse and '/'
        // becomes '-'. "Novák / Jan" gives "Novák - Jan.vcf", while an empty name or one starting
        // with '.' keeps "kontakty.vcf".
        QString name = m_book.at(row).name().simplified();
        name.replace(u'/', u'-');
        if (!name.isEmpty() && !name.startsWith(u'.'))
            suggested = name + QStringLiteral(".vcf");
    } else {
        // Exports the whole book in book order, whatever the search currently shows.
        for (qsizetype row = 0; row < m_book.count(); ++row)
            contacts.append(m_book.at(row));
    }
    QString path =
        m_dialogs->saveFileName(this, QStringLiteral("Uložit kontakty do souboru vCard"), suggested, kVCardFilter);
    if (path.isEmpty())
        return;
    // "adresy" becomes "adresy.vcf"; a name with any suffix, such as "adresy.txt", is kept as
    // typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".vcf");
    // The whole file is written anew, and success is reported only when the write went through.
    if (attempt([&] { ContactFile(path).replace(formatVCards(contacts)); })) {
        m_dialogs->notice(this, QStringLiteral("Do souboru %1 bylo uloženo: %2.")
                                    .arg(QFileInfo(path).fileName(), contactCount(contacts.size())));
    }
}

}  // namespace kartot
