#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace kartot {

/// The fields of a contact, in the order of its lines in data.txt.
enum class Field { Name, Address, HomePhone, WorkPhone, Mobile, Emails, Notes };

inline constexpr int kFieldCount = 7;

/// One address-book entry: seven texts, each a single line of data.txt.
struct Contact {
    std::array<QString, kFieldCount> fields;

    QString& operator[](Field f) { return fields[static_cast<std::size_t>(f)]; }
    const QString& operator[](Field f) const { return fields[static_cast<std::size_t>(f)]; }
    const QString& name() const { return (*this)[Field::Name]; }

    friend bool operator==(const Contact&, const Contact&) = default;
};

/// Builds a contact from its seven texts in field order (missing ones stay empty).
Contact makeContact(std::initializer_list<QString> texts);

/// The field's caption as the user sees it beside the input box, without the colon.
QString fieldCaption(Field f);

}  // namespace kartot
