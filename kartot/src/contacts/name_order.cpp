/*
 * Orders contacts by name through collator sort keys, built once per contact and then stably
 * sorted by index. It also picks the collation locale from the environment in the C library's
 * order.
 */
#include "contacts/name_order.h"

#include <algorithm>
#include <numeric>

namespace kartot {

NameOrder::NameOrder(const QLocale& locale) : m_locale(locale), m_collator(locale)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

QCollatorSortKey NameOrder::key(const QString& name) const
{
    // Folding case before the key is made removes case even where the collator's keys keep it, as
    // under the C locale.
    return m_collator.sortKey(name.toCaseFolded());
}

QList<qsizetype> keyOrder(const QList<QCollatorSortKey>& keys)
{
    QList<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; });
    return order;
}

QList<qsizetype> nameOrder(const QList<Contact>& contacts, const NameOrder& order)
{
    QList<QCollatorSortKey> keys;
    keys.reserve(contacts.size());
    for (const Contact& c : contacts)
        keys.append(order.key(c.name()));
    return keyOrder(keys);
}

QLocale collationLocale(const std::function<QByteArray(const char*)>& environment)
{
    QByteArray name;
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        name = environment(variable);
        if (!name.isEmpty())
            break;
    }
    // "cs_CZ.UTF-8@euro": the code set and the modifier say nothing of the order.
    const qsizetype cut = name.indexOf('.') >= 0 ? name.indexOf('.') : name.indexOf('@');
    if (cut >= 0)
        name.truncate(cut);
    if (name.isEmpty() || name == "C" || name == "POSIX")
        return QLocale::c();
    return QLocale(QString::fromLatin1(name));
}

QLocale systemCollationLocale()
{
    return collationLocale([](const char* variable) { return qgetenv(variable); });
}

}  // namespace kartot
