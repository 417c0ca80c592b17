/*
 * Converts between vCard text and contacts. Reading splits the bytes into logical lines, joining
 * folded continuations and quoted-printable soft breaks, and parses each line into a Property.
 * Properties between BEGIN:VCARD and END:VCARD go to a CardBuilder, which decodes values, fills
 * the seven fields and turns the rest into labelled notes. finish then picks a name, and the card
 * is checked against what data.txt can hold before it is kept. Writing escapes each field and
 * folds each line at 75 octets.
 */
#include "contacts/vcard.h"

#include "contacts/contact_format.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace kartot {
namespace {

/// One content line of a card: NAME;PARAM=...:value, unfolded.
struct Property {
    QByteArray name;                     // upper case, group prefix removed
    QHash<QByteArray, QByteArray> params;  // names upper case; repeated ones joined with ","
    QSet<QString> types;                 // TYPE values (and bare 2.1 parameters), lower case
    // Everything after the first unquoted colon, still encoded and escaped.
    QByteArray rawValue;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

/// The logical lines of the file: line ends of any kind, folded continuation
/// lines joined, and quoted-printable soft breaks ("=" at the end) joined too.
QList<QByteArray> unfoldedLines(QByteArrayView bytes)
{
    QList<QByteArray> physical;
    qsizetype start = 0;
    // The loop runs one past the end so that a last line without a line end is still taken; a file
    // ending in a line end yields a final empty line, which parseVCards skips.
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i == bytes.size() || bytes[i] == '\n' || bytes[i] == '\r') {
            physical.append(bytes.sliced(start, i - start).toByteArray());
            // CR LF counts as one line end, while a lone CR or LF ends a line on its own, so
            // "a\r\r\nb" gives "a", "", "b".
            if (i + 1 < bytes.size() && bytes[i] == '\r' && bytes[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    QList<QByteArray> lines;
    bool softBreak = false;
    for (const QByteArray& line : physical) {
        // A line starting with a space or tab continues the previous one, with only that one blank
        // dropped; with no previous line it starts a line of its own.
        if (!lines.isEmpty() && !line.isEmpty() && isBlank(line[0])) {
            lines.last() += line.mid(1);
        } else if (softBreak && !lines.isEmpty()) {
            // The trailing "=" of the soft break is removed, and the next physical line is joined
            // on unchanged.
            lines.last().chop(1);
            lines.last() += line;
        } else {
            lines.append(line);
        }
        const QByteArray& last = lines.last();
        // A soft break is assumed only when the joined line mentions QUOTED-PRINTABLE anywhere, so
        // a plain value ending in "=" does not swallow the next line.
        softBreak = last.endsWith('=') && last.toUpper().contains("QUOTED-PRINTABLE");
    }
    return lines;
}

/// Splits at `separator` outside double quotes.
QList<QByteArray> splitOutsideQuotes(QByteArrayView text, char separator)
{
    QList<QByteArray> parts;
    QByteArray current;
    bool quoted = false;
    for (const char c : text) {
        // Quote characters stay in the parts; parseLine strips them from parameter values later.
        if (c == '"')
            quoted = !quoted;
        if (c == separator && !quoted) {
            parts.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.append(current);
    return parts;
}

std::optional<Property> parseLine(const QByteArray& line)
{
    // The value starts at the first ":" outside a quoted parameter value.
    qsizetype colon = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    // A line with no unquoted colon, or one that starts with it and so has no name, is not a
    // property and is skipped by the caller.
    if (colon <= 0)
        return std::nullopt;
    Property p;
    p.rawValue = line.mid(colon + 1);
    const QList<QByteArray> head = splitOutsideQuotes(QByteArrayView(line).first(colon), ';');
    p.name = head.first().trimmed().toUpper();
    // A group prefix such as "item1.TEL" is dropped so that the property is recognised by its own
    // name.
    if (const qsizetype dot = p.name.lastIndexOf('.'); dot >= 0)
        p.name = p.name.mid(dot + 1);
    for (qsizetype i = 1; i < head.size(); ++i) {
        const QByteArray& param = head[i];
        const qsizetype eq = param.indexOf('=');
        // A parameter without "=" is a bare vCard 2.1 value such as "HOME" and is taken as a TYPE,
        // except the two encodings, which become ENCODING.
        QByteArray key = (eq < 0 ? QByteArray("TYPE") : param.left(eq)).trimmed().toUpper();
        QByteArray value = eq < 0 ? param.trimmed() : param.mid(eq + 1).trimmed();
        if (eq < 0 && (value.toUpper() == "QUOTED-PRINTABLE" || value.toUpper() == "BASE64")) {
            key = "ENCODING";
        }
        value.replace('"', QByteArray());
        if (key == "TYPE") {
            // A TYPE may list several values, as in "TYPE=home,voice", and each is recorded
            // separately.
            for (const QByteArray& t : value.split(','))
                p.types.insert(QString::fromUtf8(t.trimmed()).toLower());
        }
        QByteArray& slot = p.params[key];
        // Repeated parameters accumulate, so "TYPE=work;TYPE=voice" leaves params["TYPE"] as
        // "work,voice" besides filling the set.
        slot = slot.isEmpty() ? value : slot + ',' + value;
    }
    return p;
}

QByteArray fromQuotedPrintable(QByteArrayView text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An "=" needs two more characters after it; one near the end, or one followed by non-hex
        // characters, is copied as it is. Example: "=41" gives "A".
        if (text[i] == '=' && i + 2 < text.size()) {
            bool ok = false;
            const int byte = text.sliced(i + 1, 2).toByteArray().toInt(&ok, 16);
            if (ok) {
                out += char(byte);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

/// The value's bytes as text: its CHARSET, else UTF-8, else (an old file
/// written on a Czech system) Windows-1250.
QString decodeValue(const Property& p)
{
    QByteArray bytes = p.rawValue;
    // Quoted-printable is undone first, because the charset applies to the decoded bytes.
    if (p.params.value("ENCODING").toUpper() == "QUOTED-PRINTABLE")
        bytes = fromQuotedPrintable(bytes);
    const QByteArray charset = p.params.value("CHARSET");
    // An unknown CHARSET, or one that reports errors on these bytes, falls through to the UTF-8
    // attempt rather than failing.
    if (!charset.isEmpty()) {
        QStringDecoder named(charset.constData());
        if (named.isValid()) {
            const QString text = named.decode(bytes);
            if (!named.hasError())
                return text;
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // Windows-1250 is the last resort, and its result is returned even if the decoder reports
    // errors.
    QStringDecoder cp1250("windows-1250");
    return cp1250.decode(bytes);
}

/// Splits a text value at unescaped `separator`s and resolves the escapes.
QStringList components(const QString& value, QChar separator)
{
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash escapes the next character: "\n" or "\N" becomes a line break and anything
        // else stands for itself, so "\;" keeps a semicolon inside a component. A lone backslash
        // at the very end is kept as it is.
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            current += (next == u'n' || next == u'N') ? QChar(u'\n') : next;
        } else if (c == separator) {
            parts.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.append(current);
    return parts;
}

QString unescaped(const QString& value)
{
    // U+FFFF, a Unicode noncharacter, is used as the separator so that the value normally comes
    // back whole, only unescaped.
    return components(value, QChar(0xFFFF)).first();
}

/// Text that must fit one line of data.txt: line breaks become spaces.
QString oneLine(const QString& text)
{
    QString out = text;
    // CR LF is replaced first so that it becomes one space rather than two.
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : out) {
        if (c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029))
            c = u' ';
    }
    return out;
}

bool hasText(const QString& text)
{
    return !text.trimmed().isEmpty();
}

// Blank parts are dropped before joining, so the N parts "", "Jan", "" give "Jan" without stray
// separators.
QString joinNonEmpty(const QStringList& parts, const QString& separator)
{
    QStringList kept;
    for (const QString& p : parts) {
        if (hasText(p))
            kept.append(oneLine(p));
    }
    return kept.join(separator);
}

QString typeLabel(const QSet<QString>& types)
{
    // The first matching kind wins, so a TEL marked both cell and work is labelled mobil.
    if (types.contains(QStringLiteral("cell")) || types.contains(QStringLiteral("mobile")))
        return QStringLiteral("mobil");
    if (types.contains(QStringLiteral("work")))
        return QStringLiteral("práce");
    if (types.contains(QStringLiteral("home")))
        return QStringLiteral("domů");
    if (types.contains(QStringLiteral("fax")))
        return QStringLiteral("fax");
    if (types.contains(QStringLiteral("pager")))
        return QStringLiteral("pager");
    return {};
}

/// Labels of the properties that have no field of their own and go to the notes.
QString noteLabel(const QByteArray& name)
{
    static const QHash<QByteArray, QString> labels{
        {"ORG", QStringLiteral("Firma")},          {"TITLE", QStringLiteral("Funkce")},
        {"ROLE", QStringLiteral("Role")},          {"BDAY", QStringLiteral("Narozeniny")},
        {"ANNIVERSARY", QStringLiteral("Výročí")}, {"URL", QStringLiteral("Web")},
        {"NICKNAME", QStringLiteral("Přezdívka")}, {"IMPP", QStringLiteral("Chat")},
        {"GEO", QStringLiteral("Poloha")},         {"TZ", QStringLiteral("Časové pásmo")},
        {"CATEGORIES", QStringLiteral("Skupiny")}, {"GENDER", QStringLiteral("Pohlaví")},
        {"LANG", QStringLiteral("Jazyk")},         {"RELATED", QStringLiteral("Vztah")},
        {"LABEL", QStringLiteral("Adresa")},       {"MAILER", QStringLiteral("Poštovní program")},
    };
    // Unlisted properties, such as extensions, are labelled by their own upper-case name.
    return labels.value(name, QString::fromUtf8(name));
}

/// Properties that describe the card itself rather than the person.
bool isCardData(const QByteArray& name)
{
    static const QSet<QByteArray> names{"BEGIN", "END",    "VERSION", "PRODID",       "UID",
                                        "REV",   "KIND",   "SOURCE",  "CLIENTPIDMAP", "XML",
                                        "NAME",  "PROFILE", "SORT-STRING"};
    return names.contains(name);
}

bool isAttachment(const QByteArray& name)
{
    return name == "PHOTO" || name == "LOGO" || name == "SOUND" || name == "KEY";
}

/// One card being read: the fields as they fill up.
class CardBuilder {
public:
    void add(const Property& p)
    {
        // Card metadata and attachments never become fields or notes; attachments are only counted
        // for the problem that finish reports.
        if (isCardData(p.name))
            return;
        if (isAttachment(p.name)) {
            ++m_attachments;
            return;
        }
        const QString value = decodeValue(p);
        if (p.name == "FN") {
            // Only the first FN names the contact; later ones go to the notes.
            if (m_fullName.isEmpty())
                m_fullName = oneLine(unescaped(value));
            else
                addNote(QStringLiteral("Jméno"), unescaped(value));
        } else if (p.name == "N") {
            const QStringList n = components(value, u';');
            // family, given, additional, prefixes, suffixes
            m_titles = joinNonEmpty({n.value(3), n.value(4)}, QStringLiteral(" "));
            m_familyFirst = joinNonEmpty({n.value(0), n.value(1), n.value(2)}, QStringLiteral(" "));
        } else if (p.name == "ADR") {
            const QStringList parts = components(value, u';');
            // The street alone (as this program writes it) stands as it is.
            const bool streetOnly = std::all_of(parts.cbegin(), parts.cend(), [&](const QString& part) {
                // Element 2 is the street, and the lambda picks it out by address; every other
                // element must be empty for the street to stand alone. Example: ";;Main 1;;;;"
                // gives "Main 1", while ";;Main 1;Brno;;;" gives "Main 1, Brno".
                return &part == &parts[2] || part.isEmpty();
            });
            const QString address = streetOnly && parts.size() > 2 ? oneLine(parts[2])
                                                                    : joinNonEmpty(parts, QStringLiteral(", "));
            if (address.isEmpty())
                return;
            // Only the first non-empty address fills the field; later ones become labelled notes
            // such as "Adresa (práce): ...".
            if (m_contact[Field::Address].isEmpty())
                m_contact[Field::Address] = address;
            else
                addNote(label(QStringLiteral("Adresa"), p.types), address);
        } else if (p.name == "TEL") {
            addPhone(p.types, unescaped(value));
        } else if (p.name == "EMAIL") {
            const QString email = oneLine(unescaped(value));
            if (!email.isEmpty())
                m_emails.append(email);
        } else if (p.name == "NOTE") {
            const QString note = oneLine(unescaped(value));
            if (!note.isEmpty())
                m_cardNotes.append(note);
        } else if (p.name == "ORG") {
            const QString org = joinNonEmpty(components(value, u';'), QStringLiteral(", "));
            if (m_organisation.isEmpty())
                m_organisation = org;
            // The first organisation is kept as a fallback for the name, and every ORG, the first
            // included, also goes to the notes.
            addNote(noteLabel(p.name), org);
        } else {
            addNote(noteLabel(p.name), unescaped(value));
        }
    }

    /// The finished contact, or a reason why the card cannot be taken over.
    Contact finish(QStringList& problems) const
    {
        Contact c = m_contact;
        QString name = m_fullName;
        // Card NOTE values come before the labelled notes collected from other properties.
        QStringList notes = m_cardNotes + m_notes;
        // The name falls back in turn to the N parts (family name first), the organisation, the
        // first e-mail and finally a fixed placeholder; titles go to the notes only when FN was
        // missing.
        if (name.isEmpty()) {
            name = m_familyFirst;
            if (hasText(m_titles))
                notes.append(QStringLiteral("Titul: %1").arg(m_titles));
        }
        if (!hasText(name))
            name = m_organisation;
        if (!hasText(name) && !m_emails.isEmpty())
            name = m_emails.first();
        if (!hasText(name))
            name = QStringLiteral("Bez jména");
        c[Field::Name] = name;
        // E-mails are joined with " , ", the separator that formatVCards splits on.
        c[Field::Emails] = m_emails.join(QStringLiteral(" , "));
        c[Field::Notes] = notes.join(QStringLiteral("; "));
        if (m_attachments > 0) {
            problems.append(QStringLiteral("U kontaktu „%1“ nelze uložit obrázky ani jiné přílohy (%2).")
                                .arg(name)
                                .arg(m_attachments));
        }
        // Composing accents here means that checkContact, run by parseVCards, sees a base letter
        // plus a combining mark as the one Windows-1250 letter.
        return composed(c);
    }

private:
    static QString label(const QString& base, const QSet<QString>& types)
    {
        const QString kind = typeLabel(types);
        return kind.isEmpty() ? base : QStringLiteral("%1 (%2)").arg(base, kind);
    }

    void addNote(const QString& label, const QString& text)
    {
        if (hasText(text))
            m_notes.append(QStringLiteral("%1: %2").arg(label, oneLine(text)));
    }

    void addPhone(const QSet<QString>& types, const QString& raw)
    {
        QString number = oneLine(raw);
        // A vCard 4.0 tel: URI keeps only its number part.
        if (number.startsWith(QStringLiteral("tel:"), Qt::CaseInsensitive))
            number = number.mid(4);
        if (number.isEmpty())
            return;
        // Fax and pager numbers never take a phone field; they end up in the notes.
        const bool fax = types.contains(QStringLiteral("fax")) || types.contains(QStringLiteral("pager"));
        QList<Field> wanted;
        if (fax) {
            // no field of its own
        } else if (types.contains(QStringLiteral("cell")) || types.contains(QStringLiteral("mobile"))) {
            wanted = {Field::Mobile};
        } else if (types.contains(QStringLiteral("work"))) {
            wanted = {Field::WorkPhone};
        } else if (types.contains(QStringLiteral("home"))) {
            wanted = {Field::HomePhone};
        } else {
            // A number of no particular kind takes the first free phone.
            wanted = {Field::Mobile, Field::HomePhone, Field::WorkPhone};
        }
        for (const Field f : wanted) {
            if (m_contact[f].isEmpty()) {
                m_contact[f] = number;
                return;
            }
        }
        // When every wanted field is taken, the number goes to the notes: a second cell number,
        // for example, becomes "Telefon (mobil): ...".
        addNote(label(QStringLiteral("Telefon"), types), number);
    }

    Contact m_contact;
    QString m_fullName;
    QString m_titles;
    QString m_familyFirst;
    QString m_organisation;
    QStringList m_emails;
    QStringList m_cardNotes;
    QStringList m_notes;
    // Counts the PHOTO, LOGO, SOUND and KEY properties, which finish reports because they cannot
    // be stored.
    int m_attachments = 0;
};

QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Backslash, comma and semicolon are escaped as vCard 3.0 text requires, and a newline
        // becomes "\n", which components turns back.
        if (c == u'\\' || c == u',' || c == u';')
            out += u'\\';
        if (c == u'\n') {
            out += QStringLiteral("\\n");
            continue;
        }
        out += c;
    }
    return out;
}

/// A content line folded at 75 octets, never inside a UTF-8 sequence.
QByteArray folded(const QString& line)
{
    const QByteArray utf8 = line.toUtf8();
    QByteArray out;
    qsizetype column = 0;
    for (qsizetype i = 0; i < utf8.size();) {
        const uchar lead = uchar(utf8[i]);
        // The lead byte gives the length: below 0x80 one byte, from 0xF0 four, from 0xE0 three,
        // otherwise two.
        const qsizetype length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (column + length > 75) {
            // A continuation line starts with one space, which counts toward its 75 octets, hence
            // column 1.
            out += "\r\n ";
            column = 1;
        }
        out += utf8.mid(i, length);
        column += length;
        i += length;
    }
    return out + "\r\n";
}

}  // namespace

VCardImport parseVCards(QByteArrayView bytes)
{
    VCardImport result;
    // A UTF-8 byte order mark at the start is dropped so that the first BEGIN line parses.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    std::optional<CardBuilder> card;
    int depth = 0;
    for (const QByteArray& line : unfoldedLines(bytes)) {
        if (line.trimmed().isEmpty())
            continue;
        const std::optional<Property> p = parseLine(line);
        if (!p)
            continue;
        const QByteArray value = p->rawValue.trimmed().toUpper();
        if (p->name == "BEGIN" && value == "VCARD") {
            // The depth counts nested BEGIN:VCARD lines; only the outermost card builds a contact,
            // and properties of inner cards are ignored.
            if (depth++ == 0)
                card.emplace();
            continue;
        }
        if (p->name == "END" && value == "VCARD") {
            // An END without a matching BEGIN is ignored; the contact is made when the outermost
            // card closes.
            if (depth > 0 && --depth == 0 && card) {
                const Contact c = card->finish(result.problems);
                // A card whose text data.txt cannot carry is reported by name instead of being
                // imported.
                if (const auto problem = checkContact(c)) {
                    result.problems.append(
                        QStringLiteral("Kontakt „%1“ nelze uložit: %2").arg(c.name(), *problem));
                } else {
                    result.contacts.append(c);
                }
                card.reset();
            }
            continue;
        }
        // Properties outside any card are ignored; a card left open at the end of the file is
        // dropped without a problem entry.
        if (depth == 1 && card)
            card->add(*p);
    }
    return result;
}

QByteArray formatVCards(const QList<Contact>& contacts)
{
    QByteArray out;
    for (const Contact& c : contacts) {
        const QString name = c.name();
        // The name field holds the surname first: the first word is taken for the family name.
        const qsizetype space = name.trimmed().indexOf(u' ');
        // A name without spaces is all family name: "Novák" gives "N:Novák;;;;".
        const QString family = space < 0 ? name.trimmed() : name.trimmed().left(space);
        const QString given = space < 0 ? QString() : name.trimmed().mid(space + 1);
        out += "BEGIN:VCARD\r\nVERSION:3.0\r\n";
        out += folded(QStringLiteral("N:%1;%2;;;").arg(escaped(family), escaped(given)));
        out += folded(QStringLiteral("FN:") + escaped(name));
        if (!c[Field::Address].isEmpty())
            out += folded(QStringLiteral("ADR;TYPE=home:;;%1;;;;").arg(escaped(c[Field::Address])));
        if (!c[Field::HomePhone].isEmpty())
            out += folded(QStringLiteral("TEL;TYPE=home,voice:") + escaped(c[Field::HomePhone]));
        if (!c[Field::WorkPhone].isEmpty())
            out += folded(QStringLiteral("TEL;TYPE=work,voice:") + escaped(c[Field::WorkPhone]));
        if (!c[Field::Mobile].isEmpty())
            out += folded(QStringLiteral("TEL;TYPE=cell:") + escaped(c[Field::Mobile]));
        // One EMAIL per address; a field that does not split cleanly goes whole.
        QStringList emails = c[Field::Emails].split(QStringLiteral(" , "));
        // A field that starts or ends with " , " splits into an empty part, so it is written as
        // one EMAIL instead, keeping its text whole.
        if (std::any_of(emails.cbegin(), emails.cend(), [](const QString& e) { return e.isEmpty(); }))
            emails = QStringList{c[Field::Emails]};
        // An empty field is skipped here even though split has turned it into a one-element list.
        if (!c[Field::Emails].isEmpty()) {
            for (const QString& email : emails)
                out += folded(QStringLiteral("EMAIL;TYPE=internet:") + escaped(email));
        }
        if (!c[Field::Notes].isEmpty())
            out += folded(QStringLiteral("NOTE:") + escaped(c[Field::Notes]));
        out += "END:VCARD\r\n";
    }
    return out;
}

}  // namespace kartot
