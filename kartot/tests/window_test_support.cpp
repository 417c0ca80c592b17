/*
 * Builds one contact's record in the data.txt layout: "#" directly before the first field, then
 * seven CRLF-ended fields encoded in Windows-1250.
 */
#include "window_test_support.h"

#include <QStringEncoder>

namespace kartot::test {

QByteArray record(std::initializer_list<QString> fields)
{
    QStringEncoder encoder("windows-1250");
    QByteArray out = "#";
    int n = 0;
    for (const QString& f : fields) {
        out += QByteArray(encoder.encode(f)) + "\r\n";
        ++n;
    }
    // Given fewer than seven fields, it pads with empty lines. Given more, it still writes them
    // all.
    for (; n < 7; ++n)
        out += "\r\n";
    return out;
}

}  // namespace kartot::test
