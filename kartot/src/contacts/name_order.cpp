#include "contacts/name_order.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <vector>

namespace kartot {

QList<qsizetype> nameOrder(const QList<Contact>& contacts, const QCollator& collator)
{
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(contacts.size()));
    for (const Contact& c : contacts)
        keys.push_back(collator.sortKey(c.name()));

    QList<qsizetype> order(contacts.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return keys[std::size_t(a)].compare(keys[std::size_t(b)]) < 0;
    });
    return order;
}

QCollator nameCollator(const QLocale& locale)
{
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

}  // namespace kartot
