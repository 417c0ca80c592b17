#pragma once

#include "contacts/contact.h"

#include <QByteArray>
#include <QCollator>
#include <QList>
#include <QLocale>

#include <functional>

namespace kartot {

/// The order of names in the address book: the rules of a locale, letter case
/// ignored under every locale (also the C locale, whose collator keeps case in
/// its keys while its comparison ignores it).
class NameOrder {
public:
    explicit NameOrder(const QLocale& locale);

    /// A key that compares as the names compare: equal for names that differ in case only.
    QCollatorSortKey key(const QString& name) const;

    const QLocale& locale() const { return m_locale; }

private:
    QLocale m_locale;
    QCollator m_collator;
};

/// Positions of `keys` (one per contact) ordered by key. Equal keys (names
/// differing only in letter case, or the same name twice) keep their order,
/// so each contact keeps its own data. Runs in n log n.
QList<qsizetype> keyOrder(const QList<QCollatorSortKey>& keys);

/// The same for contacts, keyed by their names.
QList<qsizetype> nameOrder(const QList<Contact>& contacts, const NameOrder& order);

/// The locale that decides the order of text on this system: LC_ALL, then
/// LC_COLLATE, then LANG, as the C library takes them (`environment` gives a
/// variable's value; unset and empty ones are passed over). "C", "POSIX" and
/// nothing at all give the C locale.
QLocale collationLocale(const std::function<QByteArray(const char*)>& environment);

/// The same from the process environment.
QLocale systemCollationLocale();

}  // namespace kartot
