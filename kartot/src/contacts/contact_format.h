#pragma once

// The layout of data.txt: Windows-1250, CR LF, seven lines per contact, the
// first one starting with "#". There is no escaping, so a field is one line.

#include "contacts/contact.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace kartot {

/// Reads the contacts out of the bytes of a data.txt. Never fails: scanning
/// skips everything up to a "#", whose line is the name; the next six lines,
/// read whole, are the other fields (empty where the file ends early). A byte
/// 26 (Ctrl-Z) ends the reading. CR LF, LF and a lone CR all end a line.
QList<Contact> parseContacts(QByteArrayView bytes);

/// A contact as read, with its seven lines exactly as the file holds them when
/// they are what formatContact would write (each ended by CR LF); otherwise
/// `stored` is empty. Rewriting a large file then copies what it read.
struct StoredContact {
    Contact contact;
    QByteArray stored;
};
QList<StoredContact> parseStoredContacts(QByteArrayView bytes);

/// `bytes` made ready for a contact to be written after them: cut at the first
/// Ctrl-Z (reading would never get past it), and with the line ends added that
/// the text lacks (an unended last line, or the missing lines of a last
/// contact that the file cut short, which would otherwise swallow the lines of
/// the next one). What is already read from `bytes` stays the same.
QByteArray appendableEnding(QByteArrayView bytes);

/// The seven lines of one contact, each ended by CR LF.
/// Throws UnsavableText when a field cannot be stored as it is (see checkContact).
QByteArray formatContact(const Contact& c);
QByteArray formatContacts(const QList<Contact>& contacts);

/// `c` with every field in the composed Unicode form, as Windows-1250 needs
/// it: a letter typed as a base letter and a combining accent ("C" + U+030C)
/// becomes the one letter ("Č") that the code page holds.
Contact composed(Contact c);

/// Why data.txt cannot carry `c` unchanged, as a message for the user, or
/// nothing when it can: a line break in a field, a character Windows-1250
/// lacks, or the Ctrl-Z that would end the reading of the file there.
std::optional<QString> checkContact(const Contact& c);

/// Lines of a multi-line box as stored: the lines as typed, from the first
/// down to (not including) the first empty one, at most kMaxBoxLines of them.
QStringList storedBoxLines(const QString& boxText);
inline constexpr int kMaxBoxLines = 101;

/// The e-mail box as one field: its stored lines joined with " , ".
QString joinEmailLines(const QString& boxText);

/// The notes box as one field: its stored lines run together.
QString joinNoteLines(const QString& boxText);

}  // namespace kartot
