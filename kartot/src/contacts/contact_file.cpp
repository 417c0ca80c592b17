#include "contacts/contact_file.h"

#include "contacts/contact_format.h"
#include "contacts/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kartot {
namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

}  // namespace

ContactFile::ContactFile(QString path) : m_path(std::move(path)) {}

QList<Contact> ContactFile::read() const
{
    return parseContacts(readBytes());
}

void ContactFile::rewrite(const QList<Contact>& contacts) const
{
    writeBytes(formatContacts(contacts));
}

void ContactFile::append(const Contact& c) const
{
    const QByteArray record = formatContact(c);
    writeBytes(appendableEnding(readBytes()) + record);
}

QByteArray ContactFile::readBytes() const
{
    QFile file(m_path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Soubor %1 nelze přečíst: %2").arg(shown(m_path), file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Soubor %1 nelze přečíst: %2").arg(shown(m_path), file.errorString()));
    return bytes;
}

void ContactFile::writeBytes(const QByteArray& bytes) const
{
    QSaveFile file(m_path);
    const auto fail = [&] {
        file.cancelWriting();
        throw FileError(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(shown(m_path), file.errorString()));
    };
    // Unbuffered, so that a short write (a full disk) shows in the result of write().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail();
    if (file.write(bytes) != bytes.size())
        fail();
    if (!file.commit())
        throw FileError(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(shown(m_path), file.errorString()));
}

}  // namespace kartot
