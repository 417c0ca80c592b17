// The layout of data.txt: reading whatever an old or damaged file holds,
// writing it back byte for byte, and the rules for the multi-line boxes.

#include "contacts/contact_format.h"
#include "contacts/errors.h"
#include "kartot_test_support.h"

#include <QStringList>

namespace kartot {
namespace {

using test::cp;
using test::record;

// Table-driven checks of the data.txt layout. parseContacts must read any bytes without failing,
// and formatContact and formatContacts must write them back. joinEmailLines and joinNoteLines must
// cut a multi-line box at its first empty line, and checkContact must name whatever the file
// cannot carry. Each case carries a label that PrintTo prints and the name lambdas turn into the
// test name, so labels must stay unique and alphanumeric. Values left out of makeContact stand for
// empty fields.
struct ParseCase {
    const char* label;
    QByteArray bytes;
    QList<Contact> expected;
};

// Googletest finds this overload by argument-dependent lookup; printing only the label keeps raw
// file bytes out of failure output.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.label;
}

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ReadsWhatTheAddressBookAlwaysRead)
{
    EXPECT_EQ(parseContacts(GetParam().bytes), GetParam().expected);
}

// Text is skipped until a "#", even mid-line, and only that first "#" is dropped from the name.
// The next lines fill the other fields whatever they begin with, and a missing tail leaves fields
// empty. CR, LF and CRLF each end one line: in LfAndLoneCrEndLines "adr" and "tel" fill two fields
// and the four LFs fill the last four, so "#B" starts the next contact. Byte 26 stops everything,
// leaving "Dlou" as the address.
INSTANTIATE_TEST_SUITE_P(
    Files, ParseTest,
    ::testing::Values(
        ParseCase{"Empty", "", {}},
        ParseCase{"NoHashAtAll", cp("jen nějaký text\r\nbez kontaktu\r\n"), {}},
        ParseCase{"TextBeforeFirstHashIgnored",
                  "poznamka\r\nbez mrizky\r\n" + record({"Adámek Jan", "Dlouhá 5", "1", "2", "3", "a@b.cz", "x"}),
                  {makeContact({"Adámek Jan", "Dlouhá 5", "1", "2", "3", "a@b.cz", "x"})}},
        ParseCase{"HashStartingAnAddressIsAddress",
                  record({"Novák", "#12 Hlavní", "", "", "", "", ""}),
                  {makeContact({"Novák", "#12 Hlavní"})}},
        ParseCase{"HashInSkippedTextStartsContact", cp("xx#Novák\r\nadr\r\n"), {makeContact({"Novák", "adr"})}},
        ParseCase{"EndsAfterThirdLine", cp("#Novák\r\nadr\r\n123"), {makeContact({"Novák", "adr", "123"})}},
        ParseCase{"EndsAfterThirdLineEnd", cp("#Novák\r\nadr\r\n123\r\n"), {makeContact({"Novák", "adr", "123"})}},
        ParseCase{"CtrlZEndsReading",
                  cp("#Novák\r\nDlou\x1Ahá\r\n1\r\n2\r\n3\r\n4\r\n5\r\n#Černý\r\n"),
                  {makeContact({"Novák", "Dlou"})}},
        ParseCase{"LfAndLoneCrEndLines", "#A\nadr\rtel\r\n\n\n\n\n#B\n", {makeContact({"A", "adr", "tel"}),
                                                                          makeContact({"B"})}},
        ParseCase{"BackToBack",
                  record({"Černý Petr", "a", "b", "c", "d", "e", "f"}) + record({"Šťastná Eva", "", "", "", "", "", ""}),
                  {makeContact({"Černý Petr", "a", "b", "c", "d", "e", "f"}), makeContact({"Šťastná Eva"})}},
        ParseCase{"NameHoldsEverythingToLineEnd", "##  x # y\r\n", {makeContact({"#  x # y"})}}),
    [](const auto& info) { return std::string(info.param.label); });

// An empty field still takes its own empty line, and cp turns the expected text into Windows-1250
// bytes.
TEST(ContactFormat, WritesSevenCrLfLinesInWindows1250)
{
    const Contact c = makeContact({"Řehoř Šimon", "Údolní 7, Brno", "541 000 000", "", "602 111 222",
                                   "a@b.cz , c@d.cz", "ŽluťoučkýKůň"});
    EXPECT_EQ(formatContact(c), cp("#Řehoř Šimon\r\nÚdolní 7, Brno\r\n541 000 000\r\n\r\n602 111 222\r\n"
                                   "a@b.cz , c@d.cz\r\nŽluťoučkýKůň\r\n"));
}

// Every byte a line can hold (all but CR, LF and Ctrl-Z, including the five
// bytes Windows-1250 leaves undefined) must come back unchanged on rewriting.
TEST(ContactFormat, RewritesEveryByteALineCanHold)
{
    // 253 bytes: every value but CR, LF and byte 26, including 0 and "#".
    QByteArray line;
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n' && b != 26)
            line += char(b);
    }
    QByteArray file;
    for (int i = 0; i < kFieldCount; ++i)
        file += (i == 0 ? "#" + line : line) + "\r\n";

    const QList<Contact> contacts = parseContacts(file);
    ASSERT_EQ(contacts.size(), 1);
    // One character per byte in the notes means no byte was dropped or widened on reading.
    EXPECT_EQ(contacts[0].fields[6].size(), line.size());
    EXPECT_EQ(formatContacts(contacts), file);
}

// However the file was cut off, reading yields one contact per "#" with the
// text that made it into the file, and never fails.
TEST(ContactFormat, EveryTruncationReadsThePrefix)
{
    const QList<Contact> full{makeContact({"Adámek Jan", "Dlouhá 5", "1", "2", "3", "a@b.cz", "poznámka"}),
                              makeContact({"Černý Petr", "Krátká 9", "4", "5", "6", "c@d.cz", "jiná"})};
    const QByteArray bytes = formatContacts(full);
    // Every cut from zero bytes to the whole file, many of them mid-field; Windows-1250 has one
    // byte per character, so no cut splits a letter.
    for (qsizetype n = 0; n <= bytes.size(); ++n) {
        SCOPED_TRACE(n);
        const QByteArray prefix = bytes.first(n);
        const QList<Contact> read = parseContacts(prefix);
        // Holds only because none of these texts contains a "#": each "#" in the prefix must yield
        // a contact even when nothing follows it.
        ASSERT_EQ(read.size(), prefix.count('#'));
        for (qsizetype i = 0; i < read.size(); ++i) {
            for (std::size_t f = 0; f < read[i].fields.size(); ++f)
                EXPECT_TRUE(full[i].fields[f].startsWith(read[i].fields[f])) << i << ' ' << f;
        }
    }
}

struct BoxCase {
    const char* label;
    QString box;
    QString emails;
    QString notes;
};

void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.label;
}

class BoxLinesTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxLinesTest, JoinsTheLinesUpToTheFirstEmptyOne)
{
    // Emails join the kept lines with " , " and notes run them together. A line of spaces is kept,
    // so "a\n  \nb" gives "a ,    , b" and "a  b".
    EXPECT_EQ(joinEmailLines(GetParam().box), GetParam().emails);
    EXPECT_EQ(joinNoteLines(GetParam().box), GetParam().notes);
}

// Lines "1" to count joined by single newlines, none at the end: numberedLines(3) is "1\n2\n3".
QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QString::number(i);
    return lines.join(u'\n');
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxLinesTest,
    ::testing::Values(BoxCase{"StopsAtEmptyLine", "one\ntwo\n\nthree", "one , two", "onetwo"},
                      BoxCase{"EmptyBox", "", "", ""},
                      BoxCase{"OneLine", "jan@example.cz", "jan@example.cz", "jan@example.cz"},
                      BoxCase{"BlankLineIsNotEmpty", "a\n  \nb", "a ,    , b", "a  b"},
                      BoxCase{"TrailingLineEnd", "a\nb\n", "a , b", "ab"},
                      BoxCase{"LeadingEmptyLineKeepsNothing", "\na\nb", "", ""},
                      BoxCase{"AtMost101Lines", numberedLines(150), numberedLines(101).replace("\n", " , "),
                              numberedLines(101).remove(u'\n')}),
    [](const auto& info) { return std::string(info.param.label); });

struct CheckCase {
    const char* label;
    Field field;
    QString text;
    QString problem;  // empty: the text can be stored
};

void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.label;
}

class CheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckTest, RefusesWhatTheFileCannotCarry)
{
    // A valid contact with one field overwritten, so any problem reported comes from that field.
    Contact c = makeContact({"Novák Jan", "Dlouhá 5"});
    c[GetParam().field] = GetParam().text;
    const auto problem = checkContact(c);
    if (GetParam().problem.isEmpty()) {
        // The streamed message is evaluated only when the expectation fails, that is when problem
        // holds a value, so the dereference never meets an empty result.
        EXPECT_FALSE(problem) << problem->toStdString();
        EXPECT_NO_THROW(formatContact(c));
    } else {
        // value_or keeps a missing problem readable in the output; formatContact must refuse the
        // same text, so checking and writing agree.
        EXPECT_EQ(problem.value_or("<none>"), GetParam().problem);
        EXPECT_THROW(formatContact(c), UnsavableText);
    }
}

// The euro sign, typographic quotes, dash, tab and "#" fit the file, while LF, CR and U+2029 all
// count as line ends. A character outside Windows-1250 is quoted whole, even the emoji of two
// UTF-16 units; the invisible byte 26 is named by code point.
INSTANTIATE_TEST_SUITE_P(
    Texts, CheckTest,
    ::testing::Values(
        CheckCase{"CzechLetters", Field::Name, "Žluťoučký kůň Ěščřžýáíéúů", ""},
        CheckCase{"EuroAndQuotes", Field::Notes, "cena 5 € „tak“ – ok", ""},
        CheckCase{"TabAndHash", Field::Address, "#1\tpatro", ""},
        CheckCase{"LineBreak", Field::Address, "Dlouhá 5\nPraha", "Pole „Adresa“ nesmí obsahovat konec řádku."},
        CheckCase{"CarriageReturn", Field::Mobile, "602\r111", "Pole „Mobil“ nesmí obsahovat konec řádku."},
        CheckCase{"ParagraphSeparator", Field::Notes, QString("a") + QChar(0x2029) + "b",
                  "Pole „Poznámky“ nesmí obsahovat konec řádku."},
        CheckCase{"Cyrillic", Field::Name, "Иван",
                  "Pole „Příjmení a křestní jméno“ obsahuje znak „И“, který nelze uložit do souboru kontaktů."},
        CheckCase{"Emoji", Field::Notes, "ok 😀",
                  "Pole „Poznámky“ obsahuje znak „😀“, který nelze uložit do souboru kontaktů."},
        CheckCase{"CtrlZ", Field::Emails, QString("a@b.cz") + QChar(26),
                  "Pole „E-maily“ obsahuje znak U+001A, který nelze uložit do souboru kontaktů."}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kartot
