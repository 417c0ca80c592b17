#pragma once

// Helpers shared by the address-book core tests.

#include "contacts/contact.h"
#include "text/cp1250.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace kartot {

inline void PrintTo(const Contact& c, std::ostream* os)
{
    *os << '{';
    for (const QString& f : c.fields)
        *os << '"' << f.toStdString() << "\" ";
    *os << '}';
}

namespace test {

/// Windows-1250 bytes of a UTF-8 literal, as data.txt holds text.
inline QByteArray cp(std::string_view utf8)
{
    const std::string bytes = tarak::text::w1250(utf8);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

/// The seven lines of a contact as data.txt holds them, from UTF-8 fields.
inline QByteArray record(std::initializer_list<std::string_view> fields)
{
    QByteArray out = "#";
    for (const std::string_view f : fields)
        out += cp(f) + "\r\n";
    return out;
}

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return f.readAll();
}

inline void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

}  // namespace test
}  // namespace kartot
