// kartot's data.txt: the contact reader. Round trip: contacts that the
// writer accepts come back the same, and appending after any file keeps what
// was read from it.

#include "contacts/contact_format.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<kartot::Contact> contacts = kartot::parseContacts(bytes);

    const QByteArray appendable = kartot::appendableEnding(bytes);
    TARAK_FUZZ_CHECK(kartot::parseContacts(appendable) == contacts);

    QList<kartot::Contact> storable;
    for (const auto& c : contacts)
        if (!kartot::checkContact(c))
            storable.push_back(c);
    TARAK_FUZZ_CHECK(kartot::parseContacts(kartot::formatContacts(storable)) == storable);
    return 0;
}
