#pragma once

#include "contacts/contact.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/types.h>

namespace kartot {

/// One state of data.txt on disk. A safe rewrite gives the file a new inode and
/// an append a new size and time, so another copy of the program that wrote
/// the file since we read it shows as a different stamp.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

/// data.txt on disk. Nothing is held open between calls. Failures throw
/// FileError with the cause in Czech (or UnsavableText for a contact the file
/// cannot carry).
///
/// A rewrite goes to a temporary file beside data.txt that replaces it only
/// when complete and on disk, so a crash or a full disk never leaves half a
/// file. Where the folder takes no new file (a read-only program folder with a
/// writable data.txt), the file is rewritten in place instead: its space is
/// reserved first, and the old content is put back if the write fails. An
/// append adds at the end and cuts the file back to its old length on failure.
/// A new data.txt is private to its owner (0600); an existing one keeps its
/// permissions, and a data.txt that is a symbolic link is written through it.
class ContactFile {
public:
    explicit ContactFile(QString path);

    const QString& path() const { return m_path; }

    struct Contents {
        QByteArray bytes;
        FileStamp stamp;
    };

    /// The bytes of the file and the stamp of exactly those bytes; an empty,
    /// non-existing file when there is none.
    Contents load() const;

    /// The contacts of the file; none when the file does not exist.
    QList<Contact> read() const;

    /// The stamp of the file as it is now.
    FileStamp stamp() const;

    /// Replaces the file's content with `contacts`, in that order.
    FileStamp rewrite(const QList<Contact>& contacts) const;
    FileStamp replace(const QByteArray& bytes) const;

    /// Adds `c` after the contacts already in the file, creating it if needed.
    FileStamp append(const Contact& c) const;
    FileStamp append(const QList<Contact>& contacts) const;
    /// The same for contacts already formatted (formatContacts).
    FileStamp appendRecords(const QByteArray& records) const;

    /// Keeps other copies of the address book from writing data.txt while one
    /// copy reads, changes and writes it. Held until destroyed; where the
    /// folder cannot be locked, it does nothing.
    class Lock {
    public:
        explicit Lock(const QString& folder);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        int m_fd = -1;
    };
    Lock lock() const;

private:
    QString m_path;
};

}  // namespace kartot
