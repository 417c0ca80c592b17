/*
 * Maps errno values to fixed Czech phrases that go into user messages, such as the folder error in
 * data_location.cpp. It uses neither strerror nor the process locale.
 */
#include "contacts/system_error.h"

#include <cerrno>

namespace kartot {

QString systemReason(int errnoValue)
{
    switch (errnoValue) {
    case ENOSPC:
        return QStringLiteral("na disku není volné místo");
    case EDQUOT:
        return QStringLiteral("byla překročena disková kvóta");
    case EACCES:
    // Cases that share a phrase fall through: both permission errors read as access denied, and
    // the two file-table limits and the two busy codes each share one phrase.
    case EPERM:
        return QStringLiteral("přístup byl odepřen");
    case EROFS:
        return QStringLiteral("disk je jen pro čtení");
    case ENOENT:
        return QStringLiteral("soubor nebo složka neexistuje");
    case ENOTDIR:
        return QStringLiteral("část cesty není složka");
    case EISDIR:
        return QStringLiteral("na místě souboru je složka");
    case EIO:
        return QStringLiteral("chyba vstupu/výstupu zařízení");
    case EFBIG:
        return QStringLiteral("soubor je příliš velký");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("je otevřeno příliš mnoho souborů");
    case ENAMETOOLONG:
        return QStringLiteral("cesta je příliš dlouhá");
    case ELOOP:
        return QStringLiteral("cesta obsahuje zacyklené odkazy");
    case ETXTBSY:
    case EBUSY:
        return QStringLiteral("soubor je právě používán");
    case ENOMEM:
        return QStringLiteral("nedostatek paměti");
    default:
        // Any unlisted value is reported by its bare number.
        return QStringLiteral("systémová chyba č. %1").arg(errnoValue);
    }
}

}  // namespace kartot
