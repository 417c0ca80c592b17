#pragma once

#include "contacts/contact.h"

#include <QList>
#include <QString>

namespace kartot {

/// data.txt on disk. Nothing is held open between calls. Every write goes to a
/// temporary file that replaces data.txt only when complete, so a crash or a
/// full disk never leaves half a file behind. Failures throw FileError (or
/// UnsavableText for a contact the file cannot carry).
class ContactFile {
public:
    explicit ContactFile(QString path);

    const QString& path() const { return m_path; }

    /// The contacts of the file; none when the file does not exist.
    QList<Contact> read() const;

    /// Replaces the file's content with `contacts`, in that order.
    void rewrite(const QList<Contact>& contacts) const;

    /// Adds `c` after the contacts already in the file, creating it if needed.
    void append(const Contact& c) const;

private:
    QByteArray readBytes() const;
    void writeBytes(const QByteArray& bytes) const;

    QString m_path;
};

}  // namespace kartot
