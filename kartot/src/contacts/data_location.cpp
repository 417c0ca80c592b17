/*
 * Chooses the path of data.txt. It lies beside the program when that folder, or an existing
 * data.txt there, can be written. Otherwise it goes under the XDG data home, falling back to HOME
 * and then the password database, and the folders are created on the way. Environment variables
 * are read only through the passed function.
 */
#include "contacts/data_location.h"

#include "contacts/errors.h"
#include "contacts/system_error.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kartot {
namespace {

bool writable(const QString& path)
{
    // access checks against the real user id; any failure, including a path that does not exist,
    // counts as not writable.
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

/// Creates `path` and its missing parents; the ones created are private.
void makePrivateFolders(const QString& path)
{
    const QStringList parts = QDir::cleanPath(path).split(u'/');
    QString current;
    for (const QString& part : parts) {
        // The first part of an absolute path is empty and becomes "/"; each later part adds itself
        // and a slash, so "/a/b" builds "/", "/a/", "/a/b/".
        current += part.isEmpty() && current.isEmpty() ? QStringLiteral("/") : part + u'/';
        if (part.isEmpty())
            continue;
        const QByteArray local = QFile::encodeName(current);
        // EEXIST means the folder is already there and it keeps its own permissions, so only newly
        // created folders get 0700.
        if (::mkdir(local.constData(), 0700) != 0 && errno != EEXIST) {
            throw FileError(QStringLiteral("Složku %1 pro soubor kontaktů nelze vytvořit: %2.")
                                .arg(QDir::toNativeSeparators(current), systemReason(errno)));
        }
    }
}

}  // namespace

QString dataFileLocation(const QString& programFolder, const std::function<QByteArray(const char*)>& environment)
{
    const QString beside = QDir(programFolder).filePath(QStringLiteral("data.txt"));
    if (writable(programFolder) || (QFile::exists(beside) && writable(beside)))
        return beside;

    QString dataHome = QFile::decodeName(environment("XDG_DATA_HOME"));
    // A relative value is invalid by the XDG rules and would depend on the current folder.
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome)) {
        QString home = QFile::decodeName(environment("HOME"));
        if (home.isEmpty() || QDir::isRelativePath(home)) {
            const passwd* user = ::getpwuid(::getuid());
            home = user ? QFile::decodeName(user->pw_dir) : QString();
        }
        if (home.isEmpty())
            throw FileError(QStringLiteral("Nelze zjistit domovskou složku uživatele pro soubor kontaktů."));
        dataHome = QDir(home).filePath(QStringLiteral(".local/share"));
    }
    const QString folder = QDir(dataHome).filePath(QStringLiteral("Tarak/kartot"));
    makePrivateFolders(folder);
    return QDir(folder).filePath(QStringLiteral("data.txt"));
}

}  // namespace kartot
