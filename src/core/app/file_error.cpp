/*
 * Turns a failed open into a Czech error-box report in two steps. ioResultFromErrno maps a POSIX
 * errno onto the run-time result codes, which are the names in IoResult plus a few codes from the
 * system's own table. Chyba then picks the report text for such a code.
 */
#include "app/file_error.h"

#include "text/cp1250.h"

#include <cerrno>

namespace tarak::app {

namespace {

std::string cp1250(std::string_view utf8)
{
    // The Czech literals below go through fromUtf8, and its optional result is unwrapped with
    // value().
    return text::fromUtf8(utf8).value();
}

// Codes of the system's own error table, for causes the report has no text for.
constexpr int SharingViolation = 32;
constexpr int FileExists = 80;
constexpr int DiskFull = 112;
constexpr int GeneralFailure = 31;

}  // namespace

std::optional<FileErrorReport> Chyba(int code, std::string_view fileName)
{
    if (code == IoResult::Ok)
        return std::nullopt;
    const std::string name(fileName);
    // The caption is always "Chyba". Codes without a case below, such as the 31, 32, 80 and 112
    // that ioResultFromErrno can return, leave the text empty.
    FileErrorReport report{cp1250("Chyba"), {}};
    switch (code) {
    case IoResult::FileNotFound:
        report.text = cp1250("Soubor ") + name + cp1250(" nenalezen(neexistuje) !");
        break;
    case IoResult::PathNotFound:
        // An invalid path, which includes a missing folder while creating, is reported as an
        // invalid file name.
        report.text = cp1250("Neplatné jméno souboru ") + name + " !";
        break;
    case IoResult::TooManyOpenFiles:
        report.text = cp1250("Příliš mnoho otevřených souborů ! Chyba nastala při otevírání souboru ") + name + ".";
        break;
    case IoResult::AccessDenied:
        report.text = cp1250("Přístup odepřen ! Chyba nastala při otevírání souboru ") + name + ".";
        break;
    case IoResult::FileNotOpen:
        report.text = cp1250("Soubor ") + name + cp1250(" nebyl otevřen !");
        break;
    default:
        break;
    }
    return report;
}

int ioResultFromErrno(int errnoValue, bool creating)
{
    switch (errnoValue) {
    // Errno 0 maps to Ok, for which Chyba returns nothing and no box is shown.
    case 0:
        return IoResult::Ok;
    case ENOENT:
        // ENOENT becomes 3 when the open may create the file and 2 otherwise.
        return creating ? IoResult::PathNotFound : IoResult::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return IoResult::PathNotFound;
    case EMFILE:
    case ENFILE:
        return IoResult::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    // Opening a directory as a file is reported as access denied.
    case EISDIR:
        return IoResult::AccessDenied;
    case EBADF:
        return IoResult::FileNotOpen;
    case ETXTBSY:
    case EBUSY:
        return SharingViolation;
    case EEXIST:
        return FileExists;
    case ENOSPC:
    case EDQUOT:
        return DiskFull;
    // Any errno not listed falls back to the general-failure code 31.
    default:
        return GeneralFailure;
    }
}

}  // namespace tarak::app
