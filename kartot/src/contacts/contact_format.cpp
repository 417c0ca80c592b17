#include "contacts/contact_format.h"

#include "contacts/errors.h"
#include "text/cp1250.h"

#include <string>
#include <string_view>

namespace kartot {
namespace {

constexpr char kCtrlZ = 26;

QString decode(QByteArrayView bytes)
{
    const std::string utf8 = tarak::text::toUtf8(std::string_view(bytes.data(), std::size_t(bytes.size())));
    return QString::fromStdString(utf8);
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

/// Reads one line from `pos` and moves past its end; at the end of the text
/// the line is empty, as a missing line of the file reads. `ended` tells
/// whether a line end was found.
QString readLine(const QString& s, qsizetype& pos, bool& ended)
{
    const qsizetype start = pos;
    while (pos < s.size() && s[pos] != u'\n' && s[pos] != u'\r')
        ++pos;
    QString line = s.mid(start, pos - start);
    ended = pos < s.size();
    if (ended) {
        if (s[pos] == u'\r' && pos + 1 < s.size() && s[pos + 1] == u'\n')
            ++pos;
        ++pos;
    }
    return line;
}

QString decodeUpToCtrlZ(QByteArrayView bytes)
{
    const qsizetype end = bytes.indexOf(kCtrlZ);
    return decode(end < 0 ? bytes : bytes.first(end));
}

/// The reading of data.txt. `lineEndsMissing` receives how many line ends the
/// text lacks for a contact written after it to be read as a contact of its own.
QList<Contact> parseText(const QString& text, int& lineEndsMissing)
{
    QList<Contact> contacts;
    qsizetype pos = 0;
    int missing = 0;
    while (pos < text.size()) {
        if (text[pos] != u'#') {
            ++pos;
            continue;
        }
        ++pos;
        Contact c;
        missing = 0;
        for (QString& field : c.fields) {
            bool ended = false;
            field = readLine(text, pos, ended);
            if (!ended)
                ++missing;
        }
        contacts.append(std::move(c));
    }
    if (missing == 0 && !text.isEmpty() && !text.endsWith(u'\n') && !text.endsWith(u'\r'))
        missing = 1;
    lineEndsMissing = missing;
    return contacts;
}

}  // namespace

QList<Contact> parseContacts(QByteArrayView bytes)
{
    int missing = 0;
    return parseText(decodeUpToCtrlZ(bytes), missing);
}

QByteArray appendableEnding(QByteArrayView bytes)
{
    const qsizetype end = bytes.indexOf(kCtrlZ);
    QByteArray out = (end < 0 ? bytes : bytes.first(end)).toByteArray();
    int missing = 0;
    parseText(decode(out), missing);
    for (int i = 0; i < missing; ++i)
        out += "\r\n";
    return out;
}

std::optional<QString> checkContact(const Contact& c)
{
    for (int i = 0; i < kFieldCount; ++i) {
        const Field field = static_cast<Field>(i);
        const QString& text = c[field];
        for (const char32_t ch : text.toUcs4()) {
            if (isLineBreak(ch))
                return QStringLiteral("Pole „%1“ nesmí obsahovat konec řádku.").arg(fieldCaption(field));
        }
        std::size_t bad = 0;
        const QByteArray utf8 = text.toUtf8();
        const auto encoded = tarak::text::fromUtf8(std::string_view(utf8.data(), std::size_t(utf8.size())), &bad);
        char32_t offending = 0;
        if (!encoded) {
            offending = QString::fromUtf8(utf8.mid(qsizetype(bad))).toUcs4().value(0);
        } else if (const auto z = encoded->find(kCtrlZ); z != std::string::npos) {
            offending = char32_t(kCtrlZ);
        } else {
            continue;
        }
        return QStringLiteral("Pole „%1“ obsahuje znak %2, který nelze uložit do souboru kontaktů.")
            .arg(fieldCaption(field), describeChar(offending));
    }
    return std::nullopt;
}

QByteArray formatContact(const Contact& c)
{
    if (const auto problem = checkContact(c))
        throw UnsavableText(*problem);
    QByteArray out;
    for (int i = 0; i < kFieldCount; ++i) {
        if (i == 0)
            out += '#';
        const QByteArray utf8 = c.fields[std::size_t(i)].toUtf8();
        const auto encoded = tarak::text::fromUtf8(std::string_view(utf8.data(), std::size_t(utf8.size())));
        out.append(encoded->data(), qsizetype(encoded->size()));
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
