#include "contacts/contact_format.h"

#include "contacts/errors.h"
#include "text/cp1250.h"

#include <array>

namespace kartot {
namespace {

constexpr char kCtrlZ = 26;

/// Windows-1250 to UTF-16 by table: every byte has a value (the five bytes
/// Windows leaves undefined map to the C1 controls), so reading never fails.
const std::array<char16_t, 256>& decodeTable()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[std::size_t(b)] = char16_t(tarak::text::unicodeOf(static_cast<unsigned char>(b)));
        return t;
    }();
    return table;
}

QString decode(QByteArrayView bytes)
{
    const auto& table = decodeTable();
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    for (const char ch : bytes)
        *dst++ = table[static_cast<unsigned char>(ch)];
    return out;
}

/// The byte of `c` in Windows-1250, or -1 when the code page lacks it.
int encodeChar(char32_t c)
{
    return c < 0x80 ? int(c) : tarak::text::byteOf(c);
}

bool isLineBreak(char32_t c)
{
    return c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029;
}

QString describeChar(char32_t c)
{
    const QString text = QString::fromUcs4(&c, 1);
    if (QChar::isPrint(c) && !QChar::isSpace(c))
        return QStringLiteral("„%1“").arg(text);
    return QStringLiteral("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
}

QByteArrayView uptoCtrlZ(QByteArrayView bytes)
{
    const qsizetype end = bytes.indexOf(kCtrlZ);
    return end < 0 ? bytes : bytes.first(end);
}

/// Walks the contacts of the file: `onContact` gets the byte range of each
/// field line, and whether every line of the contact ended with CR LF. The
/// result is how many line ends the text lacks for a contact written after it
/// to be read as a contact of its own. CR LF, LF and a lone CR all end a line.
template <typename OnContact>
int walkContacts(QByteArrayView text, OnContact&& onContact)
{
    const qsizetype size = text.size();
    const char* data = text.data();
    qsizetype pos = 0;
    int missing = 0;
    while (pos < size) {
        const qsizetype hash = text.indexOf('#', pos);
        if (hash < 0)
            break;
        pos = hash + 1;
        std::array<QByteArrayView, kFieldCount> lines;
        bool canonical = true;
        missing = 0;
        for (QByteArrayView& line : lines) {
            const qsizetype lineStart = pos;
            while (pos < size && data[pos] != '\n' && data[pos] != '\r')
                ++pos;
            line = text.sliced(lineStart, pos - lineStart);
            if (pos == size) {
                ++missing;
                canonical = false;
            } else if (data[pos] == '\r' && pos + 1 < size && data[pos + 1] == '\n') {
                pos += 2;
            } else {
                canonical = false;
                ++pos;
            }
        }
        onContact(lines, canonical ? text.sliced(hash, pos - hash) : QByteArrayView());
    }
    if (missing == 0 && size > 0 && data[size - 1] != '\n' && data[size - 1] != '\r')
        missing = 1;
    return missing;
}

}  // namespace

QList<StoredContact> parseStoredContacts(QByteArrayView bytes)
{
    QList<StoredContact> contacts;
    walkContacts(uptoCtrlZ(bytes), [&](const auto& lines, QByteArrayView stored) {
        StoredContact sc;
        for (std::size_t i = 0; i < lines.size(); ++i)
            sc.contact.fields[i] = decode(lines[i]);
        sc.stored = stored.toByteArray();
        contacts.append(std::move(sc));
    });
    return contacts;
}

QList<Contact> parseContacts(QByteArrayView bytes)
{
    QList<Contact> out;
    for (StoredContact& sc : parseStoredContacts(bytes))
        out.append(std::move(sc.contact));
    return out;
}

QByteArray appendableEnding(QByteArrayView bytes)
{
    QByteArray out = uptoCtrlZ(bytes).toByteArray();
    const int missing = walkContacts(out, [](const auto&, QByteArrayView) {});
    for (int i = 0; i < missing; ++i)
        out += "\r\n";
    return out;
}

Contact composed(Contact c)
{
    for (QString& field : c.fields) {
        // Only text with combining marks can change; the check spares the
        // normalisation of every plain field.
        bool mayChange = false;
        for (const QChar ch : field) {
            if (ch.unicode() >= 0x300) {
                mayChange = true;
                break;
            }
        }
        if (mayChange)
            field = field.normalized(QString::NormalizationForm_C);
    }
    return c;
}

std::optional<QString> checkContact(const Contact& c)
{
    for (int i = 0; i < kFieldCount; ++i) {
        const Field field = static_cast<Field>(i);
        const QString& text = c[field];
        for (qsizetype k = 0; k < text.size(); ++k) {
            char32_t ch = text[k].unicode();
            if (text[k].isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate()) {
                ch = QChar::surrogateToUcs4(text[k], text[k + 1]);
                ++k;
            }
            if (isLineBreak(ch))
                return QStringLiteral("Pole „%1“ nesmí obsahovat konec řádku.").arg(fieldCaption(field));
            if (ch == char32_t(kCtrlZ) || encodeChar(ch) < 0 || QChar::isSurrogate(ch)) {
                return QStringLiteral("Pole „%1“ obsahuje znak %2, který nelze uložit do souboru kontaktů.")
                    .arg(fieldCaption(field), describeChar(ch));
            }
        }
    }
    return std::nullopt;
}

QByteArray formatContact(const Contact& c)
{
    if (const auto problem = checkContact(c))
        throw UnsavableText(*problem);
    qsizetype length = 1;
    for (const QString& f : c.fields)
        length += f.size() + 2;
    QByteArray out;
    out.reserve(length);
    out += '#';
    for (const QString& f : c.fields) {
        for (const QChar ch : f)
            out += char(encodeChar(ch.unicode()));
        out += "\r\n";
    }
    return out;
}

QByteArray formatContacts(const QList<Contact>& contacts)
{
    QByteArray out;
    for (const Contact& c : contacts)
        out += formatContact(c);
    return out;
}

QStringList storedBoxLines(const QString& boxText)
{
    QStringList lines;
    for (const QStringView line : QStringView(boxText).split(u'\n')) {
        if (line.isEmpty() || lines.size() == kMaxBoxLines)
            break;
        lines.append(line.toString());
    }
    return lines;
}

QString joinEmailLines(const QString& boxText)
{
    return storedBoxLines(boxText).join(QStringLiteral(" , "));
}

QString joinNoteLines(const QString& boxText)
{
    return storedBoxLines(boxText).join(QString());
}

}  // namespace kartot
