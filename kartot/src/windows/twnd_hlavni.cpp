#include "windows/twnd_hlavni.h"

#include "contacts/contact_format.h"
#include "contacts/errors.h"
#include "windows/dialogs.h"
#include "windows/twnd_edit.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kartot {

TwndHlavni::TwndHlavni(const QString& dataFile, const QLocale& collationLocale, Dialogs* dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_book(dataFile, collationLocale)
{
    if (!dialogs) {
        m_ownDialogs = std::make_unique<MessageBoxDialogs>();
        dialogs = m_ownDialogs.get();
    }
    m_dialogs = dialogs;
    buildLayout();
    FormCreate();
}

TwndHlavni::~TwndHlavni() = default;

void TwndHlavni::FormCreate()
{
    attempt([this] { m_book.NactiData(); });
    fillList();
}

void TwndHlavni::closeEvent(QCloseEvent* event)
{
    // Open editors are windows of their own; the program ends with this one.
    for (TwndEdit* editor : findChildren<TwndEdit*>())
        editor->close();
    event->accept();
}

bool TwndHlavni::attempt(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const UnsavableText& e) {
        m_dialogs->warning(this, QStringLiteral("Varování"), e.message());
    } catch (const ContactGone& e) {
        m_dialogs->warning(this, QStringLiteral("Varování"), e.message());
    } catch (const KartotError& e) {
        m_dialogs->error(this, e.message());
    }
    return false;
}

qsizetype TwndHlavni::selectedRow() const
{
    const QList<QListWidgetItem*> selected = m_lstJmena->selectedItems();
    return selected.isEmpty() ? -1 : m_lstJmena->row(selected.first());
}

void TwndHlavni::fillList()
{
    m_lstJmena->clear();
    m_memoPopis->clear();
    QStringList names;
    names.reserve(m_book.count());
    for (qsizetype row = 0; row < m_book.count(); ++row)
        names.append(m_book.at(row).name());
    m_lstJmena->addItems(names);
}

void TwndHlavni::lstJmenaClick()
{
    m_memoPopis->clear();
    const qsizetype row = selectedRow();
    if (row < 0 || row >= m_book.count())
        return;
    const Contact& c = m_book.at(row);
    const QStringList lines{
        QStringLiteral("Adresa: ") + c[Field::Address],
        QStringLiteral("Telefon domů: ") + c[Field::HomePhone],
        QStringLiteral("Telefon do práce: ") + c[Field::WorkPhone],
        QStringLiteral("Mobil: ") + c[Field::Mobile],
        QStringLiteral("E-mail: ") + c[Field::Emails],
        QStringLiteral("Poznámky: ") + c[Field::Notes],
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
    if (m_editJmeno->text().isEmpty()) {
        m_dialogs->warning(this, QStringLiteral("Varování"), QStringLiteral("Musíte vyplnit jméno !"));
        return;
    }
    if (!attempt([this] { m_book.append(newContactInputs()); }))
        return;
    clearInputs();
    m_editJmeno->setFocus();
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
    if (attempt([&] { m_book.remove(row); }))
        fillList();
}

void TwndHlavni::btnEditClick()
{
    const qsizetype row = selectedRow();
    if (row < 0) {
        m_dialogs->notice(this, QStringLiteral("Musíte nejdřív vybrat nějaký kontakt !!"));
        return;
    }
    const ContactId id = m_book.idAt(row);
    auto* editor = new TwndEdit(m_book.at(row), [this, id](const Contact& edited) { return Ulozit(id, edited); }, this);
    editor->show();
}

bool TwndHlavni::Ulozit(ContactId id, const Contact& edited)
{
    if (!attempt([&] { m_book.Ulozit(id, edited); }))
        return false;
    lstJmenaClick();
    return true;
}

}  // namespace kartot
