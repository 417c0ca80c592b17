#include "translations/search_fold.h"

namespace tarak {

QString foldedForSearch(const QString& text)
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

}  // namespace tarak
