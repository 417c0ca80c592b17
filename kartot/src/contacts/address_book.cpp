/*
 * AddressBook keeps an in-memory table of shared entries that mirrors data.txt, and gives each
 * contact a ContactId that survives reloads and reordering. Every change takes the file lock,
 * first takes in whatever another copy wrote (takeInChanges, when the file stamp differs from
 * m_stamp), and then rewrites the whole file through write(). Appends instead go to the end of the
 * file and leave a Pending table in m_appended, so the next NactiData can adopt that table instead
 * of reading the file back. Each entry caches its stored bytes, sort key and search text on first
 * use. Up to kRemovedKept removals are remembered for restoreRemoved.
 */
#include "contacts/address_book.h"

#include "contacts/contact_format.h"
#include "contacts/contact_search.h"
#include "contacts/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace kartot {
namespace {

/// How many removals Vrátit can take back.
constexpr qsizetype kRemovedKept = 100;

}  // namespace

AddressBook::AddressBook(const QString& dataFile, const QLocale& collationLocale)
    : m_file(dataFile), m_order(collationLocale)
{
}

AddressBook::EntryPtr AddressBook::makeEntry(ContactId id, Contact contact, QByteArray stored)
{
    auto e = std::make_shared<Entry>();
    e->id = id;
    e->contact = std::move(contact);
    e->stored = std::move(stored);
    return e;
}

// Entries read from the file already carry their bytes; an entry made without bytes is formatted
// on first use, and the result is cached in the entry.
const QByteArray& AddressBook::stored(const Entry& e) const
{
    if (e.stored.isEmpty())
        e.stored = formatContact(e.contact);
    return e.stored;
}

// The sizes are summed first so the output is reserved once, instead of growing through, e.g.,
// 100,000 appends.
QByteArray AddressBook::fileBytes(const Table& table) const
{
    qsizetype size = 0;
    for (const EntryPtr& e : table)
        size += stored(*e).size();
    QByteArray out;
    out.reserve(size);
    for (const EntryPtr& e : table)
        out += stored(*e);
    return out;
}

void AddressBook::write(Table table)
{
    // The table is adopted only after the file has been replaced, and the returned stamp marks the
    // file as this copy's own.
    m_stamp = m_file.replace(fileBytes(table));
    m_table = std::move(table);
    // The whole table is now on disk, so a pending append no longer applies.
    m_appended.reset();
}

void AddressBook::NactiData()
{
    if (!m_loaded) {
        // The lock lives only inside this block: it is held while stale temporary files are
        // removed on the first load.
        const ContactFile::Lock lock = m_file.lock();
        removeStaleTemporaries();
    }
    if (m_appended && m_appended->current && m_file.stamp() == m_appended->stamp) {
        // The file is exactly what this copy made of it: no need to read 10 MB back.
        m_table = std::move(m_appended->table);
        m_stamp = m_appended->stamp;
        m_appended.reset();
        return;
    }
    // When an append is pending, its table holds the entries just appended, so matching against it
    // lets them keep their ids after the reload.
    const Table known = m_appended ? m_appended->table : m_table;
    reload(m_file.load(), known);
    m_appended.reset();
}

// Identities are matched in two passes. Example: known holds A (id 1) and B (id 2); the file now
// holds A unchanged, B' (B edited, same name) and a new C. The first pass finds A by its bytes and
// keeps its entry. The second pass gives B' id 2, taken from an unused known entry of the same
// name, and gives C m_nextId++.
void AddressBook::reload(const ContactFile::Contents& contents, const Table& known)
{
    QList<StoredContact> loaded = parseStoredContacts(contents.bytes);

    // A contact found again unchanged stays the same entry, with its identity;
    // failing that, a contact of the same name that another copy changed takes
    // the identity over.
    QHash<QByteArray, QList<qsizetype>> byBytes;
    for (qsizetype i = 0; i < known.size(); ++i)
        byBytes[stored(*known[i])].append(i);
    QList<bool> taken(known.size(), false);
    Table table(loaded.size());
    QList<qsizetype> unmatched;
    for (qsizetype row = 0; row < loaded.size(); ++row) {
        StoredContact& sc = loaded[row];
        // Records that come back without bytes are formatted, so they can be compared with the
        // known entries' bytes.
        if (sc.stored.isEmpty())
            sc.stored = formatContact(sc.contact);
        const auto it = byBytes.find(sc.stored);
        if (it != byBytes.end() && !it->isEmpty()) {
            const qsizetype k = it->takeFirst();
            taken[k] = true;
            table[row] = known[k];
        } else {
            // Id 0 is only a placeholder here; the second pass sets the real id.
            table[row] = makeEntry(0, std::move(sc.contact), std::move(sc.stored));
            unmatched.append(row);
        }
    }
    QHash<QString, QList<qsizetype>> byName;
    for (qsizetype k = 0; k < known.size(); ++k) {
        if (!taken[k])
            byName[known[k]->contact.name()].append(k);
    }
    for (const qsizetype row : unmatched) {
        const auto it = byName.find(table[row]->contact.name());
        const ContactId id = it != byName.end() && !it->isEmpty() ? known[it->takeFirst()]->id : m_nextId++;
        const Entry& e = *table[row];
        table[row] = makeEntry(id, e.contact, e.stored);
    }
    m_table = std::move(table);
    m_stamp = contents.stamp;
    m_loaded = true;
    // Each reload raises m_generation by one.
    ++m_generation;
}

void AddressBook::takeInChanges()
{
    // Reread when nothing is loaded yet, or when the file's stamp is not the one this copy last
    // saw; the current table is passed so ids carry over.
    if (!m_loaded || m_file.stamp() != m_stamp)
        reload(m_file.load(), m_table);
}

void AddressBook::append(const Contact& c)
{
    append(QList<Contact>{c});
}

void AddressBook::append(const QList<Contact>& contacts)
{
    Table added;
    QByteArray records;
    for (const Contact& c : contacts) {
        Contact contact = composed(c);
        QByteArray record = formatContact(contact);  // refuses what the file cannot carry before anything is written
        records += record;
        added.append(makeEntry(0, std::move(contact), std::move(record)));
    }

    const ContactFile::Lock lock = m_file.lock();
    // Unless someone else wrote the file since this copy last did, the table
    // after the append is known without reading the file back.
    const FileStamp now = m_file.stamp();
    // With an append already pending, the table stays current only if that one was current and
    // nobody has written since; otherwise it is current if loaded and the stamp still matches.
    const bool current = m_appended ? m_appended->current && now == m_appended->stamp : m_loaded && now == m_stamp;
    Table table = m_appended ? m_appended->table : m_table;
    const FileStamp written = m_file.appendRecords(records);
    // Ids are handed out only after appendRecords has returned.
    for (const EntryPtr& e : added)
        table.append(makeEntry(m_nextId++, e->contact, e->stored));
    m_appended = Pending{std::move(table), written, current};
}

AddressBook::SaveOutcome AddressBook::Ulozit(ContactId id, const Contact& edited, const std::optional<Contact>& opened)
{
    Contact contact = composed(edited);
    // An unsavable contact throws before the lock is taken and before the file is touched.
    if (const auto problem = checkContact(contact))
        throw UnsavableText(*problem);

    const ContactFile::Lock lock = m_file.lock();
    takeInChanges();
    // The contact is looked up by id after taking in changes, since another copy may have moved or
    // removed it.
    const auto row = rowOf(id);
    if (!row)
        return SaveOutcome::Removed;
    // Both sides are composed, so the contact the editor opened is compared in the same form as
    // the one in the table.
    if (opened && m_table.at(*row)->contact != composed(*opened))
        return SaveOutcome::ChangedMeanwhile;
    Table table = m_table;
    // The entry keeps its id but gets no bytes, so write() formats it anew.
    table[*row] = makeEntry(id, std::move(contact));
    write(std::move(table));
    return SaveOutcome::Saved;
}

void AddressBook::remove(qsizetype row)
{
    Q_ASSERT(row >= 0 && row < m_table.size());
    // The id is taken before takeInChanges, because a reload can shift rows; the row is only valid
    // for the table the caller saw.
    const ContactId id = m_table.at(row)->id;
    const ContactFile::Lock lock = m_file.lock();
    takeInChanges();
    const auto at = rowOf(id);
    if (!at)
        return;  // another copy removed it already
    Table rest = m_table;
    const EntryPtr gone = rest.takeAt(*at);
    write(std::move(rest));
    // The id of the contact just above and the old row are kept, so the restore can place it after
    // the same neighbour; 0 marks the first row.
    m_removed.append(Removed{gone->contact, *at > 0 ? m_table.at(*at - 1)->id : 0, *at});
    // Beyond kRemovedKept removals, the oldest one is dropped.
    if (m_removed.size() > kRemovedKept)
        m_removed.removeFirst();
}

qsizetype AddressBook::restoreRemoved()
{
    Q_ASSERT(canRestore());
    const Removed last = m_removed.last();
    const ContactFile::Lock lock = m_file.lock();
    takeInChanges();
    // Placement falls back in order. Example: removed from row 7 below id 42. If 42 is now at row
    // 3, the contact goes to row 4. If 42 is gone and only 5 rows remain, it goes to row 5, the
    // end. With before == 0 it goes to row 0.
    qsizetype row = std::min(last.row, m_table.size());
    if (last.before == 0) {
        row = 0;
    } else if (const auto before = rowOf(last.before)) {
        row = *before + 1;
    }
    Table table = m_table;
    // The restored contact gets a fresh id, not its old one.
    table.insert(row, makeEntry(m_nextId++, last.contact));
    write(std::move(table));
    m_removed.removeLast();
    return row;
}

void AddressBook::Serazeni()
{
    const ContactFile::Lock lock = m_file.lock();
    takeInChanges();
    QList<QCollatorSortKey> keys;
    keys.reserve(m_table.size());
    for (const EntryPtr& e : m_table) {
        // The sort key is cached in the entry, so it is computed once per entry for as long as
        // that entry lives.
        if (!e->key)
            e->key = m_order.key(e->contact.name());
        keys.append(*e->key);
    }
    // keyOrder gives the row indices in key order; the whole file is rewritten in that order, even
    // when nothing moves.
    const QList<qsizetype> order = keyOrder(keys);
    Table ordered;
    ordered.reserve(m_table.size());
    for (const qsizetype i : order)
        ordered.append(m_table.at(i));
    write(std::move(ordered));
}

std::optional<qsizetype> AddressBook::rowOf(ContactId id) const
{
    // A linear scan, so every lookup by id costs the size of the table.
    for (qsizetype row = 0; row < m_table.size(); ++row) {
        if (m_table.at(row)->id == id)
            return row;
    }
    return std::nullopt;
}

bool AddressBook::matches(qsizetype row, const QStringList& words) const
{
    const Entry& e = *m_table.at(row);
    // The search text is built on the first search and then cached in the entry.
    if (!e.searchText)
        e.searchText = searchText(e.contact);
    return matchesAll(*e.searchText, words);
}

void AddressBook::removeStaleTemporaries() const
{
    // Every copy writes its temporary file while holding the lock, so with the
    // lock held, one that is still there was left by a copy that was killed.
    const QFileInfo info(m_file.path());
    QDir folder = info.absoluteDir();
    const QString prefix = QStringLiteral(".%1.").arg(info.fileName());
    // For data.txt the pattern is ".data.txt." followed by six characters; QDir::Hidden is needed
    // because these names start with a dot.
    const QStringList names = folder.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        folder.remove(name);
}

}  // namespace kartot
