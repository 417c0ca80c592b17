// vCard files from other address books into the seven fields, and the book
// out to a file that reads back the same.

#include "contacts/vcard.h"
#include "kartot_test_support.h"

#include <QStringEncoder>

namespace kartot {
namespace {

// Passes the literal's bytes on unchanged, so the parser receives the text in this source file's
// own encoding, with no conversion on the way.
QByteArray utf8(const char* text)
{
    return QByteArray(text);
}

TEST(VCard, ReadsVersion3WithFoldedLinesAndSeveralCards)
{
    // A line starting with a space continues the one before, so "řá" and "dek" join into "řádek".
    // The escaped comma becomes a plain comma, and the escaped newline becomes a space. FN gives
    // the name, so the N line's "Ing." never shows. Empty address parts are skipped, and the rest
    // are joined with ", ". TEL types decide the field whatever their case: home, then work, then
    // cell. Both e-mails are kept, joined by " , ".
    const VCardImport r = parseVCards(utf8("BEGIN:VCARD\r\n"
                                           "VERSION:3.0\r\n"
                                           "N:Čermák;Jan;;Ing.;\r\n"
                                           "FN:Jan Čermák\r\n"
                                           "ADR;TYPE=home:;;Dlouhá 5;Praha;;110 00;Česko\r\n"
                                           "TEL;TYPE=home,voice:222 333 444\r\n"
                                           "TEL;TYPE=WORK:541 000 000\r\n"
                                           "TEL;TYPE=cell:602 111 222\r\n"
                                           "EMAIL;TYPE=internet:jan@cermak.cz\r\n"
                                           "EMAIL:j.cermak@prace.cz\r\n"
                                           "NOTE:Volat večer\\, nejlépe po sedmé.\\nDruhý řá\r\n"
                                           " dek poznámky.\r\n"
                                           "END:VCARD\r\n"
                                           "BEGIN:VCARD\r\n"
                                           "VERSION:3.0\r\n"
                                           "FN:Eva Nováková\r\n"
                                           "END:VCARD\r\n"));
    EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join('\n').toStdString();
    // ASSERT stops the test here, so contacts[1] below is never read past the end.
    ASSERT_EQ(r.contacts.size(), 2);
    EXPECT_EQ(r.contacts[0],
              makeContact({"Jan Čermák", "Dlouhá 5, Praha, 110 00, Česko", "222 333 444", "541 000 000", "602 111 222",
                           "jan@cermak.cz , j.cermak@prace.cz", "Volat večer, nejlépe po sedmé. Druhý řádek poznámky."}));
    // A card with only FN leaves every other field empty.
    EXPECT_EQ(r.contacts[1], makeContact({"Eva Nováková"}));
}

// vCard 4.0 writes types in quotes and phones as URIs; 2.1 writes bare types,
// quoted-printable text with soft breaks, and a character set.
TEST(VCard, ReadsVersions4And21)
{
    // Bare LF line endings, a quoted TYPE list, the "tel:" URI prefix and the "item1." group
    // prefix are all expected to be handled. The work phone lands fourth, the cell fifth and the
    // e-mail sixth.
    const VCardImport v4 = parseVCards(utf8("BEGIN:VCARD\nVERSION:4.0\nFN:Petr Dvořák\n"
                                            "TEL;VALUE=uri;TYPE=\"cell,voice\":tel:+420-602-000-111\n"
                                            "TEL;TYPE=work;PREF=1:tel:+420-541-000-000\n"
                                            "item1.EMAIL;TYPE=home:petr@dvorak.cz\nEND:VCARD\n"));
    ASSERT_EQ(v4.contacts.size(), 1);
    EXPECT_EQ(v4.contacts[0], makeContact({"Petr Dvořák", "", "", "+420-541-000-000", "+420-602-000-111",
                                           "petr@dvorak.cz"}));

    // The name bytes are in Windows-1250, declared by the line's CHARSET parameter. With no FN,
    // the name comes from N: family name, a space, then given name.
    QByteArray cp1250 = "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=WINDOWS-1250:";
    cp1250 += QByteArray(QStringEncoder("windows-1250").encode(QStringLiteral("Šťastná;Růžena")));
    // Bare "HOME;VOICE" types pick the home phone. The "=" at the end of the quoted-printable line
    // is a soft break, so "pozn" and the next line's text form one word.
    cp1250 += "\r\nTEL;HOME;VOICE:111\r\nNOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:Dlouh=C3=A1 pozn=\r\n"
              "=C3=A1mka\r\nEND:VCARD\r\n";
    const VCardImport v21 = parseVCards(cp1250);
    ASSERT_EQ(v21.contacts.size(), 1);
    EXPECT_EQ(v21.contacts[0], makeContact({"Šťastná Růžena", "", "111", "", "", "", "Dlouhá poznámka"}));
}

// What has no field of its own goes into the notes, labelled; what cannot be
// stored at all is named, never dropped without a word.
TEST(VCard, NothingIsDroppedSilently)
{
    // The first card has many lines with no field of their own. The second card's name is
    // Cyrillic. The third has neither FN nor N.
    const VCardImport r = parseVCards(utf8("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Karel Zedník\r\n"
                                           "ORG:Stavby s.r.o.;Zednictví\r\nTITLE:mistr\r\nBDAY:1970-05-01\r\n"
                                           "TEL;TYPE=cell:111\r\nTEL;TYPE=cell:222\r\nTEL;TYPE=fax:333\r\n"
                                           "ADR;TYPE=work:;;Stavební 1;Brno;;;\r\nADR;TYPE=home:;;Doma 2;Brno;;;\r\n"
                                           "URL:https://zednik.example\r\nX-SKYPE:karel.z\r\n"
                                           "PHOTO;ENCODING=b;TYPE=JPEG:AAAA\r\nNOTE:Pozor na psa.\r\nEND:VCARD\r\n"
                                           "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Иван Петров\r\nEND:VCARD\r\n"
                                           "BEGIN:VCARD\r\nVERSION:3.0\r\nORG:Jen firma\r\nEND:VCARD\r\n"));
    // The three cards give only two contacts: contacts[1] is the organisation-only card, so the
    // Cyrillic card is not among them.
    ASSERT_EQ(r.contacts.size(), 2);
    const Contact& c = r.contacts[0];
    EXPECT_EQ(c[Field::Name], "Karel Zedník");
    // Only the first ADR and the first cell TEL fill fields. Later ones of the same kind go into
    // the notes.
    EXPECT_EQ(c[Field::Address], "Stavební 1, Brno");
    EXPECT_EQ(c[Field::Mobile], "111");
    // The card's own NOTE comes first. The extras follow in the order the lines appeared, joined
    // by "; ". Unknown properties are labelled by their own name, as in "X-SKYPE".
    EXPECT_EQ(c[Field::Notes], "Pozor na psa.; Firma: Stavby s.r.o., Zednictví; Funkce: mistr; "
                               "Narozeniny: 1970-05-01; Telefon (mobil): 222; Telefon (fax): 333; "
                               "Adresa (domů): Doma 2, Brno; Web: https://zednik.example; X-SKYPE: karel.z");
    EXPECT_EQ(r.contacts[1][Field::Name], "Jen firma") << "a card without a name is named by its organisation";
    // One problem names the first card, whose photo is the only line missing from its notes. The
    // other names the card that was not imported.
    ASSERT_EQ(r.problems.size(), 2);
    EXPECT_TRUE(r.problems[0].contains("Karel Zedník")) << r.problems[0].toStdString();
    EXPECT_TRUE(r.problems[1].contains("Иван Петров")) << r.problems[1].toStdString();
}

TEST(VCard, NoCardsInOtherText)
{
    // Empty input, plain text, and other BEGIN/END objects such as VCALENDAR give no contacts.
    EXPECT_TRUE(parseVCards("").contacts.isEmpty());
    EXPECT_TRUE(parseVCards("nějaký text\r\nBEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n").contacts.isEmpty());
    // A card cut off at the end of the file is not half-imported.
    EXPECT_TRUE(parseVCards("BEGIN:VCARD\r\nFN:Useknutý").contacts.isEmpty());
}

// Export then import gives the same contacts, whatever the fields hold.
TEST(VCard, RoundTripKeepsEveryField)
{
    // The contacts cover one with every field set and one with a name only. One holds vCard
    // separators, escapes and quoted-printable-looking text. One has values long enough to force
    // folding, with multi-byte letters. The last has whitespace-only and padded values, which must
    // come back unchanged.
    const QList<Contact> book{
        makeContact({"Čermák Jan", "Dlouhá 5, Praha", "222 333 444", "541 000 000", "602 111 222",
                     "jan@cermak.cz , j.cermak@prace.cz", "Volat večer; nejlépe po sedmé, díky."}),
        makeContact({"Adámek"}),
        makeContact({"Znaky \\ ; , : \" = ž", "a;b,c\\d", "", "", "+420 (602) 111-222", "x , , y", "=C3=A1 je text"}),
        makeContact({"Dlouhý " + QString(200, u'ř'), QString(300, u'a'), "", "", "", "", QString(5000, u'ů')}),
        makeContact({"  mezery  ", " ", "", "", "", "  ", " "}),
    };
    const QByteArray file = formatVCards(book);
    // Splitting on '\n' leaves the '\r' on each line, so the limit is 75 octets plus CR, hence 76.
    // The empty piece after the final '\n' passes trivially.
    for (const QByteArray& line : file.split('\n'))
        EXPECT_LE(line.size(), 76) << "lines are folded at 75 octets";
    const VCardImport back = parseVCards(file);
    EXPECT_TRUE(back.problems.isEmpty()) << back.problems.join('\n').toStdString();
    // The whole list is compared, so order and count must match as well as content.
    EXPECT_EQ(back.contacts, book);
}

TEST(VCard, WritesVersion3InUtf8)
{
    // The name "Čermák Jan" is expected to split at the space into N's family and given parts.
    // Empty fields write no line at all. The mobile goes out as TYPE=cell and the e-mail as
    // TYPE=internet, every line ending in CRLF.
    const QByteArray file = formatVCards({makeContact({"Čermák Jan", "", "", "", "602", "a@b.cz"})});
    EXPECT_EQ(file, utf8("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Čermák;Jan;;;\r\nFN:Čermák Jan\r\n"
                         "TEL;TYPE=cell:602\r\nEMAIL;TYPE=internet:a@b.cz\r\nEND:VCARD\r\n"));
}

}  // namespace
}  // namespace kartot
