#include "contacts/address_book.h"

#include "contacts/contact_format.h"
#include "contacts/errors.h"
#include "contacts/name_order.h"

#include <QHash>

namespace kartot {
namespace {

QString identityKey(const Contact& c)
{
    QString key;
    for (const QString& f : c.fields) {
        key += f;
        key += u'\n';
    }
    return key;
}

template <typename Entries>
QList<Contact> contactsOf(const Entries& entries)
{
    QList<Contact> out;
    out.reserve(entries.size());
    for (const auto& e : entries)
        out.append(e.contact);
    return out;
}

}  // namespace

AddressBook::AddressBook(const QString& dataFile, const QLocale& collationLocale)
    : m_file(dataFile), m_collator(nameCollator(collationLocale))
{
}

void AddressBook::NactiData()
{
    if (m_appended) {
        const QList<Entry> expected = std::move(*m_appended);
        m_appended.reset();
        reload(expected);
    } else {
        reload(m_table);
    }
}

void AddressBook::reload(const QList<Entry>& expected)
{
    const QList<Contact> loaded = m_file.read();

    QHash<QString, QList<ContactId>> known;
    for (const Entry& e : expected)
        known[identityKey(e.contact)].append(e.id);

    QList<Entry> table;
    table.reserve(loaded.size());
    for (const Contact& c : loaded) {
        const auto it = known.find(identityKey(c));
        ContactId id = 0;
        if (it != known.end() && !it->isEmpty())
            id = it->takeFirst();
        else
            id = m_nextId++;
        table.append(Entry{id, c});
    }
    m_table = std::move(table);
}

void AddressBook::append(const Contact& c)
{
    m_file.append(c);
    QList<Entry> expected = m_appended ? *m_appended : m_table;
    expected.append(Entry{m_nextId++, c});
    m_appended = std::move(expected);
}

void AddressBook::Ulozit(ContactId id, const Contact& edited)
{
    const auto row = rowOf(id);
    if (!row)
        throw ContactGone(QStringLiteral("Kontakt „%1“ už v adresáři není, změny nelze uložit.").arg(edited.name()));
    if (const auto problem = checkContact(edited))
        throw UnsavableText(*problem);
    QList<Entry> table = m_table;
    table[*row].contact = edited;
    m_file.rewrite(contactsOf(table));
    m_table = std::move(table);
}

void AddressBook::remove(qsizetype row)
{
    Q_ASSERT(row >= 0 && row < m_table.size());
    QList<Entry> rest = m_table;
    rest.removeAt(row);
    m_file.rewrite(contactsOf(rest));
    reload(rest);
}

void AddressBook::Serazeni()
{
    const QList<qsizetype> order = nameOrder(contactsOf(m_table), m_collator);
    QList<Entry> ordered;
    ordered.reserve(m_table.size());
    for (const qsizetype i : order)
        ordered.append(m_table.at(i));
    m_file.rewrite(contactsOf(ordered));
    reload(ordered);
}

std::optional<qsizetype> AddressBook::rowOf(ContactId id) const
{
    for (qsizetype row = 0; row < m_table.size(); ++row) {
        if (m_table.at(row).id == id)
            return row;
    }
    return std::nullopt;
}

}  // namespace kartot
