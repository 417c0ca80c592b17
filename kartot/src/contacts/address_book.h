#pragma once

#include "contacts/contact.h"
#include "contacts/contact_file.h"

#include <QCollator>
#include <QList>
#include <QLocale>

#include <optional>

namespace kartot {

/// Identifies one contact for as long as the address book runs, across
/// reloads and reorderings, so a window opened for a contact stays with it.
using ContactId = quint64;

/// The contact table in the order of data.txt, and the operations on both.
/// The table has no fixed limit. Operations that fail throw (errors.h) and
/// leave the table as it was.
class AddressBook {
public:
    /// `collationLocale` decides the order of names (the user's locale).
    AddressBook(const QString& dataFile, const QLocale& collationLocale);

    /// Reloads the table from data.txt; a missing file is an empty book.
    void NactiData();

    /// Adds `c` at the end of data.txt. The table shows it after the next NactiData.
    void append(const Contact& c);

    /// Stores `edited` in the contact `id` and rewrites data.txt in table order.
    /// Throws ContactGone when that contact has been removed meanwhile.
    void Ulozit(ContactId id, const Contact& edited);

    /// Rewrites data.txt without the contact at `row`, then reloads.
    void remove(qsizetype row);

    /// Rewrites data.txt ordered by name, then reloads.
    void Serazeni();

    qsizetype count() const { return m_table.size(); }
    const Contact& at(qsizetype row) const { return m_table.at(row).contact; }
    ContactId idAt(qsizetype row) const { return m_table.at(row).id; }
    std::optional<qsizetype> rowOf(ContactId id) const;
    const QString& path() const { return m_file.path(); }

private:
    struct Entry {
        ContactId id;
        Contact contact;
    };

    /// Reloads and gives each loaded contact the identity of its counterpart in
    /// `expected` (the table as just written), so identities survive the reload.
    void reload(const QList<Entry>& expected);

    ContactFile m_file;
    QCollator m_collator;
    QList<Entry> m_table;
    std::optional<QList<Entry>> m_appended;
    ContactId m_nextId = 1;
};

}  // namespace kartot
