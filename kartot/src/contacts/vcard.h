#pragma once

// vCard files (.vcf) in and out of the address book. Reading takes vCard 2.1,
// 3.0 and 4.0 as other address books write them: several cards per file,
// folded lines, UTF-8 (or Windows-1250 in old files), quoted-printable values.
// Writing gives vCard 3.0 in UTF-8, which every address book reads.

#include "contacts/contact.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace kartot {

struct VCardImport {
    /// The cards as contacts, in the order of the file.
    QList<Contact> contacts;
    /// What could not be taken over, one Czech sentence each, for the user.
    QStringList problems;
};

/// Reads the cards of a .vcf file. The seven fields take what they can hold:
/// FN the name (or N, ORG, an e-mail when FN is missing), the first ADR the
/// address, TEL of the types home, work and cell the three phones, every EMAIL
/// the e-mails, NOTE the notes. Everything else that carries text (further
/// addresses and phones, organisation, birthday, web...) goes into the notes,
/// labelled, so nothing is dropped without a word: what cannot be taken over
/// (pictures, sounds, keys; text Windows-1250 cannot hold) is named in `problems`.
VCardImport parseVCards(QByteArrayView bytes);

/// The contacts as vCard 3.0, one card each; reading them back gives the same contacts.
QByteArray formatVCards(const QList<Contact>& contacts);

}  // namespace kartot
