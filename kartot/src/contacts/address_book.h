#pragma once

#include "contacts/contact.h"
#include "contacts/contact_file.h"
#include "contacts/name_order.h"

#include <QList>
#include <QLocale>

#include <memory>
#include <optional>

namespace kartot {

/// Identifies one contact for as long as the address book runs, across
/// reloads and reorderings, so a window opened for a contact stays with it.
using ContactId = quint64;

/// The contact table in the order of data.txt, and the operations on both.
/// The table has no fixed limit. Operations that fail throw (errors.h) and
/// leave the table as it was.
///
/// Another copy of the program may write data.txt at any time. Every change
/// therefore starts, under a lock the copies share, by taking in what is on
/// disk when it differs from what this copy last read or wrote, and applies
/// itself to that: nothing another copy wrote is lost.
class AddressBook {
public:
    /// `collationLocale` decides the order of names.
    AddressBook(const QString& dataFile, const QLocale& collationLocale);

    /// Loads the table from data.txt; a missing file is an empty book.
    void NactiData();

    /// Adds `c` at the end of data.txt. The table shows it after the next NactiData.
    void append(const Contact& c);
    void append(const QList<Contact>& contacts);

    enum class SaveOutcome {
        Saved,
        /// The contact no longer equals the state the editor was opened with:
        /// another editor or another copy saved it meanwhile. Nothing written.
        ChangedMeanwhile,
        /// The contact has been removed (or renamed by another copy). Nothing written.
        Removed,
    };

    /// Stores `edited` in the contact `id` and rewrites data.txt in table order.
    /// With `opened`, the contact must still hold exactly that for the save to
    /// go ahead; without it, any state is overwritten.
    SaveOutcome Ulozit(ContactId id, const Contact& edited, const std::optional<Contact>& opened = std::nullopt);

    /// Rewrites data.txt without the contact at `row`, which can then be
    /// brought back with restoreRemoved().
    void remove(qsizetype row);

    /// Whether a removed contact can be brought back.
    bool canRestore() const { return !m_removed.isEmpty(); }

    /// Puts the contact removed last back into its place and rewrites data.txt.
    /// Returns its row.
    qsizetype restoreRemoved();

    /// Rewrites data.txt ordered by name.
    void Serazeni();

    qsizetype count() const { return m_table.size(); }
    const Contact& at(qsizetype row) const { return m_table.at(row)->contact; }
    ContactId idAt(qsizetype row) const { return m_table.at(row)->id; }
    std::optional<qsizetype> rowOf(ContactId id) const;
    const QString& path() const { return m_file.path(); }

    /// Grows whenever the table is read anew from data.txt (a load, or changes
    /// of another copy taken in), so a window knows to show it anew.
    quint64 generation() const { return m_generation; }

    /// Whether the contact at `row` holds every one of `words` (searchWords) in some field.
    bool matches(qsizetype row, const QStringList& words) const;

private:
    /// A contact with what is worked out from it once: its lines as data.txt
    /// holds them, its sort key and its search text. Entries are shared
    /// between the table and its changed copies, so a change of one contact in
    /// a book of 100,000 does not copy the others.
    struct Entry {
        ContactId id = 0;
        Contact contact;
        mutable QByteArray stored;
        mutable std::optional<QCollatorSortKey> key;
        mutable std::optional<QString> searchText;
    };
    using EntryPtr = std::shared_ptr<const Entry>;
    using Table = QList<EntryPtr>;
    static EntryPtr makeEntry(ContactId id, Contact contact, QByteArray stored = {});
    struct Removed {
        Contact contact;
        ContactId before = 0;  // the contact it followed, 0 when it was first
        qsizetype row = 0;
    };

    const QByteArray& stored(const Entry& e) const;
    QByteArray fileBytes(const Table& table) const;
    void write(Table table);

    /// Takes in data.txt when another copy changed it since this one last
    /// read or wrote it. Call with the file locked.
    void takeInChanges();

    /// Reads data.txt into the table; contacts found in `known` keep their identity.
    void reload(const ContactFile::Contents& contents, const Table& known);
    void removeStaleTemporaries() const;

    ContactFile m_file;
    NameOrder m_order;
    Table m_table;
    FileStamp m_stamp;
    bool m_loaded = false;
    struct Pending {
        Table table;
        FileStamp stamp;
        bool current = false;  // the file held nothing but `table` when it was written
    };
    std::optional<Pending> m_appended;
    QList<Removed> m_removed;
    ContactId m_nextId = 1;
    quint64 m_generation = 0;
};

}  // namespace kartot
