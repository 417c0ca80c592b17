/*
 * Folds contacts and queries alike for search, then tests that each query word occurs somewhere in
 * a contact's folded text.
 */
#include "contacts/contact_search.h"

#include "translations/search_fold.h"

namespace kartot {

QString searchFolded(const QString& text)
{
    return tarak::foldedForSearch(text);
}

QString searchText(const Contact& c)
{
    QString all;
    for (const QString& field : c.fields) {
        all += field;
        all += u'\n';
    }
    return searchFolded(all);
}

QStringList searchWords(const QString& query)
{
    return searchFolded(query).simplified().split(u' ', Qt::SkipEmptyParts);
}

bool matchesAll(const QString& folded, const QStringList& words)
{
    for (const QString& word : words) {
        if (!folded.contains(word))
            return false;
    }
    // An empty word list matches every contact, so a blank query matches them all.
    return true;
}

}  // namespace kartot
