// The address book on a real data.txt in a temporary folder: loading,
// adding, ordering by Czech rules, saving, removing, and what a failed write
// leaves behind.

#include "contacts/address_book.h"
#include "contacts/contact_format.h"
#include "contacts/contact_search.h"
#include "contacts/name_order.h"
#include "contacts/errors.h"
#include "kartot_test_support.h"

#include <QDir>
#include <QHash>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace kartot {
namespace {

using test::cp;
using test::readAll;
using test::record;
using test::writeAll;

// Fixture for the address book tests: Google Test builds a new fixture for each test, so each test
// gets its own temporary folder and data.txt starts absent.
class AddressBookTest : public ::testing::Test {
protected:
    // If the temporary folder could not be made, path() would point nowhere useful, and every
    // later expectation would fail for an unrelated reason.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path() const { return m_dir.filePath("data.txt"); }
    QByteArray bytes() const { return readAll(path()); }

    // Builds a book with the Czech locale and reads the file once, so each call is a new snapshot
    // of the disk that can be compared with a book already held in memory.
    AddressBook loaded()
    {
        AddressBook book(path(), QLocale("cs_CZ"));
        book.NactiData();
        return book;
    }

    /// Adding as the main window does it: append, reload, order.
    static void add(AddressBook& book, const Contact& c)
    {
        book.append(c);
        // The reload is needed because append only writes the file;
        // AppendWritesTheRecordAfterTheFile shows the table keeps its old count until NactiData
        // runs. Serazeni then orders the table and writes that order back.
        book.NactiData();
        book.Serazeni();
    }

    static QStringList names(const AddressBook& book)
    {
        // Collects the names in row order, which is what the ordering and removal tests compare.
        QStringList out;
        for (qsizetype i = 0; i < book.count(); ++i)
            out << book.at(i).name();
        return out;
    }

    QTemporaryDir m_dir;
};

TEST_F(AddressBookTest, MissingOrEmptyFileIsAnEmptyBook)
{
    // Loading a missing file yields zero contacts, and the next line checks that loading did not
    // create the file.
    EXPECT_EQ(loaded().count(), 0);
    EXPECT_FALSE(QFile::exists(path())) << "loading must not create the file";
    writeAll(path(), "");
    EXPECT_EQ(loaded().count(), 0);
}

TEST_F(AddressBookTest, UnreadableFileIsAnErrorAndKeepsTheTable)
{
    writeAll(path(), record({"Novák", "", "", "", "", "", ""}));
    AddressBook book = loaded();
    // Putting a folder named data.txt in place of the file makes reading fail while the path still
    // exists.
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("data.txt"));
    EXPECT_THROW(book.NactiData(), FileError);
    // The failed reload throws without clearing the rows from the earlier successful load.
    EXPECT_EQ(names(book), QStringList{"Novák"});
}

TEST_F(AddressBookTest, AppendWritesTheRecordAfterTheFile)
{
    const QByteArray before = record({"Adámek Jan", "Dlouhá 5", "", "", "", "", ""});
    writeAll(path(), before);
    AddressBook book = loaded();
    Contact c = makeContact({"Řehoř Šimon", "Údolní 7", "541", "542", "602"});
    c[Field::Emails] = joinEmailLines("a@b.cz\nc@d.cz\n\ne@f.cz");
    c[Field::Notes] = joinNoteLines("Volat\n večer\n\nzapomenuto");
    book.append(c);
    // The new record goes straight after the old bytes: "#" and the name, then six fields, each
    // line ending in CRLF.
    EXPECT_EQ(bytes(), before + cp("#Řehoř Šimon\r\nÚdolní 7\r\n541\r\n542\r\n602\r\na@b.cz , c@d.cz\r\nVolat večer\r\n"));
    EXPECT_EQ(book.count(), 1) << "the table shows the file as of the last load";
    book.NactiData();
    // After the reload the appended contact is row 1 and equals c field for field, joined emails
    // and notes included.
    EXPECT_EQ(book.at(1), c);
}

TEST_F(AddressBookTest, AppendCreatesTheFile)
{
    AddressBook book = loaded();
    book.append(makeContact({"Novák"}));
    // A contact with only a name still takes seven lines. The name is written with á as the single
    // byte 0xE1, one byte per letter.
    EXPECT_EQ(bytes(), "#Nov\xE1k\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

// Files touched by other editors: the new contact must not merge into the
// last line, nor land behind a Ctrl-Z where reading never gets.
TEST_F(AddressBookTest, AppendedContactIsReadBackFromAnOddEnding)
{
    const struct {
        const char* label;
        QByteArray file;
    } cases[] = {
        {"no final line end", "#A\r\nadresa\r\n123\r\n\r\n\r\n\r\n"},
        {"last contact cut short", "#A\r\nadresa\r\n123\r\n"},
        {"cut short without a line end", "#A\r\nadresa\r\n123"},
        {"text after the last contact", "#A\r\nadresa\r\n123\r\n\r\n\r\n\r\n\r\nkonec"},
        {"final Ctrl-Z", "#A\r\nadresa\r\n123\r\n\r\n\r\n\r\n\r\n\x1A"},
        {"lone CR at the end", "#A\r\nadresa\r\n123\r\r\r\r\r"},
    };
    // Each case rewrites the file first. Append and reload must then give exactly two contacts,
    // and any fields missing from A read back as empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        writeAll(path(), c.file);
        AddressBook book = loaded();
        book.append(makeContact({"B", "b"}));
        book.NactiData();
        ASSERT_EQ(names(book), (QStringList{"A", "B"}));
        EXPECT_EQ(book.at(0), makeContact({"A", "adresa", "123"}));
        EXPECT_EQ(book.at(1), makeContact({"B", "b"}));
    }
}

TEST_F(AddressBookTest, AddingOrdersByCzechRules)
{
    AddressBook book = loaded();
    add(book, makeContact({"Nováková Eva", "1"}));
    add(book, makeContact({"Adámek Jan", "2"}));
    add(book, makeContact({"Černý Petr", "3"}));
    EXPECT_EQ(names(book), (QStringList{"Adámek Jan", "Černý Petr", "Nováková Eva"}));
    EXPECT_EQ(bytes(), record({"Adámek Jan", "2", "", "", "", "", ""}) + record({"Černý Petr", "3", "", "", "", "", ""})
                           + record({"Nováková Eva", "1", "", "", "", "", ""}));
}

TEST_F(AddressBookTest, OrderIgnoresCaseAndPutsChAfterH)
{
    QByteArray file;
    // The names are written unsorted and in mixed case, so Serazeni must move almost every one.
    for (const char* name : {"Nováková", "Chalupa", "cihla", "Hrubý", "Černý", "Cibulka", "adámek", "Zedník"})
        file += record({name, "", "", "", "", "", ""});
    writeAll(path(), file);
    AddressBook book = loaded();
    book.Serazeni();
    // Case plays no part: "adámek" comes first and "Cibulka" precedes "cihla". Č follows C, and
    // "Chalupa" sorts after "Hrubý" because ch counts as one letter after h.
    EXPECT_EQ(names(book),
              (QStringList{"adámek", "Cibulka", "cihla", "Černý", "Hrubý", "Chalupa", "Nováková", "Zedník"}));
    // A second load reads the order Serazeni wrote to the file.
    EXPECT_EQ(names(loaded()), names(book)) << "the file holds the new order";
}

// Letter case never decides the order, also under the C locale of many
// servers and containers, whose collation keys put capitals first.
TEST_F(AddressBookTest, OrderIgnoresCaseUnderEveryLocale)
{
    const struct {
        const char* locale;
        QStringList expected;
    } cases[] = {
        {"cs_CZ", {"adam", "Bedřich", "cyril", "Čermák", "David", "eva"}},
        {"en_US", {"adam", "Bedřich", "Čermák", "cyril", "David", "eva"}},
        {"C", {"adam", "Bedřich", "cyril", "David", "eva", "Čermák"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QByteArray file;
        for (const char* name : {"David", "eva", "Čermák", "cyril", "Bedřich", "adam"})
            file += record({name, "", "", "", "", "", ""});
        writeAll(path(), file);
        // The book is built directly, instead of through loaded(), so each case can pick its own
        // locale.
        AddressBook book(path(), QLocale(QString::fromLatin1(c.locale)));
        book.NactiData();
        book.Serazeni();
        // Under en_US, Č sorts as an accented C, so "Čermák" precedes "cyril". Under C it falls
        // after every unaccented name. In all three locales "cyril" still sits between "Bedřich"
        // and "David", whatever its case.
        EXPECT_EQ(names(book), c.expected);
    }
}

// The order follows the setting that decides ordering on this system, as the
// C library reads it.
TEST(CollationLocale, TakenFromLcAllThenLcCollateThenLang)
{
    const struct {
        QHash<QByteArray, QByteArray> env;
        QString expected;
    } cases[] = {
        {{{"LANG", "en_US.UTF-8"}, {"LC_COLLATE", "cs_CZ.UTF-8"}}, "cs_CZ"},
        {{{"LANG", "cs_CZ.UTF-8"}}, "cs_CZ"},
        {{{"LC_ALL", "de_DE@euro"}, {"LC_COLLATE", "cs_CZ.UTF-8"}}, "de_DE"},
        {{{"LC_ALL", ""}, {"LC_COLLATE", ""}, {"LANG", "sk_SK.UTF-8"}}, "sk_SK"},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "cs_CZ.UTF-8"}}, "C"},
        {{{"LC_COLLATE", "POSIX"}, {"LANG", "cs_CZ.UTF-8"}}, "C"},
        {{}, "C"},
    };
    for (const auto& c : cases) {
        // collationLocale reads variables through the given function, so each case can supply its
        // own table. A name absent from the hash comes back as an empty QByteArray, which counts
        // as unset. LC_ALL wins over LC_COLLATE, which wins over LANG. The encoding and any
        // @modifier are dropped, C.UTF-8 and POSIX both give "C", and an empty environment gives
        // "C".
        const QLocale locale = collationLocale([&](const char* name) { return c.env.value(name); });
        EXPECT_EQ(locale.name(), c.expected) << c.env.value("LC_ALL").constData() << " "
                                             << c.env.value("LC_COLLATE").constData();
    }
}

// Text pasted from web pages and other systems may carry its accents as
// combining marks; such text is stored as the letters Windows-1250 holds.
TEST_F(AddressBookTest, CombiningAccentsAreStoredAsComposedLetters)
{
    AddressBook book = loaded();
    // Every accent here is a separate combining mark after its base letter, e.g. "C" followed by
    // U+030C for Č.
    const Contact decomposed = makeContact({QStringLiteral(u"C\u030Cerny\u0301 Petr"), QStringLiteral(u"U\u0301dolni\u0301 7"),
                                            "", "", "", "", QStringLiteral(u"z\u030Cluc\u030C ku\u030An\u030C")});
    add(book, decomposed);
    // The file holds the composed letters, byte for byte the same as a record typed with Č, ý and
    // ů directly.
    EXPECT_EQ(bytes(), record({"Černý Petr", "Údolní 7", "", "", "", "", "žluč kůň"}));
    // Saving the decomposed text over the stored contact writes the same composed bytes again.
    EXPECT_EQ(book.Ulozit(book.idAt(0), decomposed), AddressBook::SaveOutcome::Saved);
    EXPECT_EQ(bytes(), record({"Černý Petr", "Údolní 7", "", "", "", "", "žluč kůň"}));
    // What Windows-1250 really lacks is still refused.
    EXPECT_THROW(book.append(makeContact({QStringLiteral(u"q\u030C")})), UnsavableText);
}

// The search box finds a word in any field, without diacritics and case.
TEST_F(AddressBookTest, SearchFindsWordsInAnyField)
{
    writeAll(path(), record({"Čermák Jan", "Dlouhá 5, Praha", "222 333", "", "602 111", "jan@cermak.cz", "Houslista"})
                         + record({"Nováková Eva", "Krátká 1, Brno", "", "541", "", "eva@novak.cz", "ČESKÁ TELEVIZE"})
                         + record({"Adámek", "", "", "", "", "", ""}));
    const AddressBook book = loaded();
    const struct {
        const char* query;
        QStringList expected;
    } cases[] = {
        {"cermak", {"Čermák Jan"}},     {"ČERMÁK", {"Čermák Jan"}},   {"praha", {"Čermák Jan"}},
        {"602", {"Čermák Jan"}},        {"novak.cz", {"Nováková Eva"}}, {"televize", {"Nováková Eva"}},
        {"ceska televize", {"Nováková Eva"}}, {"jan praha", {"Čermák Jan"}}, {"jan brno", {}},
        {"a", {"Čermák Jan", "Nováková Eva", "Adámek"}}, {"  ", {"Čermák Jan", "Nováková Eva", "Adámek"}},
        {"5, praha", {"Čermák Jan"}},
    };
    for (const auto& c : cases) {
        QStringList found;
        for (qsizetype row = 0; row < book.count(); ++row) {
            // searchWords splits the query into words. A row matches when every word appears in
            // some field, ignoring case and diacritics. So "jan praha" matches (name and address),
            // "jan brno" finds nothing, and a blank query gives no words and matches every row.
            if (book.matches(row, searchWords(QString::fromUtf8(c.query))))
                found << book.at(row).name();
        }
        EXPECT_EQ(found, c.expected) << c.query;
    }
}

TEST_F(AddressBookTest, SameNamesKeepTheirOwnDataThroughOrder)
{
    writeAll(path(), record({"Novák Jan", "První 1", "", "", "", "", ""}) + record({"Adámek", "", "", "", "", "", ""})
                         + record({"novák jan", "Druhá 2", "", "", "", "", ""})
                         + record({"Novák Jan", "Třetí 3", "", "", "", "", ""}));
    AddressBook book = loaded();
    // The three "Novák Jan" records compare equal when case is ignored. They keep their file
    // order, and each keeps its own address.
    book.Serazeni();
    ASSERT_EQ(book.count(), 4);
    EXPECT_EQ(book.at(0).name(), "Adámek");
    EXPECT_EQ(book.at(1), makeContact({"Novák Jan", "První 1"}));
    EXPECT_EQ(book.at(2), makeContact({"novák jan", "Druhá 2"}));
    EXPECT_EQ(book.at(3), makeContact({"Novák Jan", "Třetí 3"}));
}

TEST_F(AddressBookTest, RemovingTheOnlyContactLeavesAnEmptyFile)
{
    writeAll(path(), record({"Novák", "a", "b", "c", "d", "e", "f"}));
    AddressBook book = loaded();
    // Removing the last record leaves a zero-byte file rather than deleting it.
    book.remove(0);
    EXPECT_EQ(book.count(), 0);
    ASSERT_TRUE(QFile::exists(path()));
    EXPECT_EQ(bytes(), QByteArray());
}

TEST_F(AddressBookTest, RemoveKeepsTheOthersInTheirOrder)
{
    const QByteArray a = record({"Žák", "1", "", "", "", "", ""});
    const QByteArray b = record({"Adam", "2", "", "", "", "", ""});
    const QByteArray c = record({"Malý", "3", "", "", "", "", ""});
    writeAll(path(), a + b + c);
    AddressBook book = loaded();
    // Row 1 is "Adam" in the unsorted table. Removal drops just its record and does not reorder
    // the rest.
    book.remove(1);
    EXPECT_EQ(bytes(), a + c);
    EXPECT_EQ(names(book), (QStringList{"Žák", "Malý"}));
}

TEST_F(AddressBookTest, SavingUnchangedRewritesTheSameBytes)
{
    // Text before the first "#" is not part of any contact and goes; the rest
    // is written back byte for byte, odd bytes included.
    const QByteArray contacts = record({"Šťastný Řehoř", "Údolní 7", "", "", "", "a@b.cz , c@d.cz", "poznámka"})
                                + QByteArray::fromHex("238183889098007f")  // "#", undefined bytes, NUL, DEL
                                + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    writeAll(path(), contacts);
    AddressBook book = loaded();
    // Row 1 is the record holding the odd bytes. Storing it exactly as it was read must leave
    // every byte of the file unchanged.
    book.Ulozit(book.idAt(1), book.at(1));
    EXPECT_EQ(bytes(), contacts);
}

// An editor stays with the contact it was opened for while the book is
// reloaded, reordered or shortened meanwhile.
TEST_F(AddressBookTest, SaveAfterAReloadStoresIntoTheSameContact)
{
    const struct {
        const char* label;
        std::function<void(AddressBook&)> meanwhile;
    } cases[] = {
        {"nothing", [](AddressBook&) {}},
        {"plain reload", [](AddressBook& b) { b.NactiData(); }},
        {"addition sorted before it", [](AddressBook& b) { add(b, makeContact({"Aaron", "nový"})); }},
        {"removal before it", [](AddressBook& b) { b.remove(0); }},
        {"two additions without a reload between",
         [](AddressBook& b) {
             // Two appends in a row must each add a record; the check on Dvořák and on a single
             // Cejnarová shows that nothing was overwritten.
             b.append(makeContact({"Bříza"}));
             b.append(makeContact({"Adler"}));
             b.NactiData();
             b.Serazeni();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        writeAll(path(), record({"Bednář", "1", "", "", "", "", ""}) + record({"Cejnar", "2", "", "", "", "", ""})
                             + record({"Dvořák", "3", "", "", "", "", ""}));
        AddressBook book = loaded();
        // The ContactId is taken before the intervening step and Ulozit looks up by id, not by
        // row, so it still reaches Cejnar after rows shift.
        const ContactId cejnar = book.idAt(1);
        c.meanwhile(book);

        const Contact edited = makeContact({"Cejnarová", "22", "t", "", "", "", "upraveno"});
        book.Ulozit(cejnar, edited);
        // rowOf gives an empty result when the id has no row, hence the assertion before
        // dereferencing.
        const auto row = book.rowOf(cejnar);
        ASSERT_TRUE(row);
        EXPECT_EQ(book.at(*row), edited);
        const AddressBook reread = loaded();
        EXPECT_EQ(names(reread).count("Cejnar"), 0);
        EXPECT_EQ(names(reread).count("Cejnarová"), 1);
        // The reread file shows the edited contact at the same row as the table, so saving changed
        // neither the table order nor the file order.
        EXPECT_EQ(reread.at(*row), edited) << "saving keeps the table order";
        EXPECT_TRUE(names(reread).contains("Dvořák"));
    }
}

TEST_F(AddressBookTest, SavingARemovedContactChangesNothing)
{
    writeAll(path(), record({"A", "", "", "", "", "", ""}) + record({"B", "", "", "", "", "", ""}));
    AddressBook book = loaded();
    const ContactId b = book.idAt(1);
    book.remove(1);
    const QByteArray before = bytes();
    // The id outlived its row. Ulozit reports Removed and writes nothing, so the file bytes stay
    // as they were.
    EXPECT_EQ(book.Ulozit(b, makeContact({"B2"})), AddressBook::SaveOutcome::Removed);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(names(book), QStringList{"A"});
}

TEST_F(AddressBookTest, SavingUnsavableTextChangesNothing)
{
    writeAll(path(), record({"A", "", "", "", "", "", ""}));
    AddressBook book = loaded();
    const QByteArray before = bytes();
    // A line break inside a field would split the record across lines. It is refused with
    // UnsavableText before anything is written.
    EXPECT_THROW(book.Ulozit(book.idAt(0), makeContact({"A", "řádek\nzalomený"})), UnsavableText);
    // Cyrillic letters have no Windows-1250 form.
    EXPECT_THROW(book.append(makeContact({"Иван"})), UnsavableText);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(book.at(0), makeContact({"A"}));
}

TEST_F(AddressBookTest, HoldsMoreThanThreeHundredContacts)
{
    QByteArray file;
    // The numbers are zero-padded to three digits, so text order equals numeric order and the
    // ordered table starts at "Kontakt 000".
    for (int i = 0; i < 350; ++i)
        file += record({QString("Kontakt %1").arg(i, 3, 10, QChar('0')).toStdString(), "", "", "", "", "", ""});
    writeAll(path(), file);
    AddressBook book = loaded();
    ASSERT_EQ(book.count(), 350);
    add(book, makeContact({"Kontakt 999"}));
    ASSERT_EQ(book.count(), 351);
    EXPECT_EQ(book.at(0).name(), "Kontakt 000");
    // The added contact sorts last and lands at row 350, past the first 350 rows.
    EXPECT_EQ(book.at(350).name(), "Kontakt 999");
}

/// Makes every write beyond `bytes` fail, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By POSIX default, a write past RLIMIT_FSIZE raises SIGXFSZ, which ends the process.
        // Ignoring the signal turns that write into an ordinary error return instead.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        // Only the soft limit is lowered and the hard limit is kept, so the destructor can raise
        // the soft limit back to its old value.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// A write that fails half-way leaves the old data.txt whole, no temporary
// file beside it, and the table as it was.
TEST_F(AddressBookTest, FailedWriteLeavesTheFileWhole)
{
    const struct {
        const char* label;
        std::function<void(AddressBook&)> step;
    } cases[] = {
        {"save", [](AddressBook& b) { b.Ulozit(b.idAt(0), makeContact({"Zedník", QString(200, 'x')})); }},
        {"remove", [](AddressBook& b) { b.remove(0); }},
        {"order", [](AddressBook& b) { b.Serazeni(); }},
        {"append", [](AddressBook& b) { b.append(makeContact({"Nový"})); }},
    };
    const QByteArray file = record({"Zedník", "Dlouhá 5", "1", "2", "3", "a@b.cz", "poznámka"})
                            + record({"Adámek", "Krátká 1", "4", "5", "6", "c@d.cz", "jiná"})
                            + record({"Malý", "Úzká 3", "7", "8", "9", "e@f.cz", "třetí"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        writeAll(path(), file);
        AddressBook book = loaded();
        {
            // 32 bytes is less than the three-record file, so every step that must rewrite or
            // extend it fails. The limit ends at the closing brace, before the checks and before
            // the next case's writeAll.
            const FileSizeLimit limit(32);
            EXPECT_THROW(c.step(book), FileError);
        }
        EXPECT_EQ(bytes(), file);
        // Hidden entries are listed too, so any temporary file left beside data.txt would show
        // here.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"data.txt"});
        // The table keeps the file order of the load, so even the failed Serazeni left its rows as
        // they were.
        EXPECT_EQ(names(book), (QStringList{"Zedník", "Adámek", "Malý"}));
    }
}

}  // namespace
}  // namespace kartot
