#include "contacts/contact_search.h"

namespace kartot {

QString searchFolded(const QString& text)
{
    // Decomposed, a letter with a diacritic is its base letter and a mark to drop.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar ch : decomposed) {
        const QChar::Category category = ch.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing)
            continue;
        out += ch;
    }
    return out.toCaseFolded();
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
    return true;
}

}  // namespace kartot
