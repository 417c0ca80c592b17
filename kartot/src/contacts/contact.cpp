/*
 * Builds contacts from lists of field texts and gives each field its Czech caption, in the order
 * of the Field enumeration.
 */
#include "contacts/contact.h"

namespace kartot {

Contact makeContact(std::initializer_list<QString> texts)
{
    Contact c;
    std::size_t i = 0;
    for (const QString& t : texts) {
        // Texts beyond the seventh are dropped and missing ones stay empty, so three texts fill
        // Name, Address and HomePhone.
        if (i == c.fields.size())
            break;
        c.fields[i++] = t;
    }
    return c;
}

QString fieldCaption(Field f)
{
    switch (f) {
    case Field::Name:
        return QStringLiteral("Příjmení a křestní jméno");
    case Field::Address:
        return QStringLiteral("Adresa");
    case Field::HomePhone:
        return QStringLiteral("Telefon domů");
    case Field::WorkPhone:
        return QStringLiteral("Telefon do práce");
    case Field::Mobile:
        return QStringLiteral("Mobil");
    case Field::Emails:
        return QStringLiteral("E-maily");
    case Field::Notes:
        return QStringLiteral("Poznámky");
    }
    // Reached only for a value outside the enumeration, giving an empty caption.
    return {};
}

}  // namespace kartot
