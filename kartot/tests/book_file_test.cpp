// data.txt as it lives on real disks and beside other copies of the program:
// a read-only program folder, a full disk, permissions, links, temporary files
// left by a crash, two copies writing one file, and taking a removal back.

#include "contacts/address_book.h"
#include "contacts/data_location.h"
#include "contacts/errors.h"
#include "disk_conditions.h"
#include "kartot_test_support.h"

#include <QDir>
#include <QHash>
#include <QTemporaryDir>

#include <functional>

namespace kartot {
namespace {

using test::readAll;
using test::record;
using test::writeAll;

QStringList names(const AddressBook& book)
{
    QStringList out;
    for (qsizetype i = 0; i < book.count(); ++i)
        out << book.at(i).name();
    return out;
}

/// Adding as the main window does it: append, reload, order.
void add(AddressBook& book, const Contact& c)
{
    book.append(c);
    book.NactiData();
    book.Serazeni();
}

class BookFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path() const { return m_dir.filePath("data.txt"); }
    QByteArray bytes() const { return readAll(path()); }
    QStringList filesInFolder() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    AddressBook loaded() const
    {
        AddressBook book(path(), QLocale("cs_CZ"));
        book.NactiData();
        return book;
    }

    QTemporaryDir m_dir;
};

const QByteArray kThree = record({"Adámek", "1", "", "", "", "", ""}) + record({"Bílý", "2", "", "", "", "", ""})
                          + record({"Cína", "3", "", "", "", "", ""});

// Each change as the window makes it, and the file it must leave.
struct Step {
    const char* label;
    std::function<void(AddressBook&)> run;
    QByteArray after;
};

const QList<Step>& steps()
{
    static const QList<Step> all{
        {"add", [](AddressBook& b) { add(b, makeContact({"Běhal", "4"})); },
         record({"Adámek", "1", "", "", "", "", ""}) + record({"Běhal", "4", "", "", "", "", ""})
             + record({"Bílý", "2", "", "", "", "", ""}) + record({"Cína", "3", "", "", "", "", ""})},
        {"save", [](AddressBook& b) { b.Ulozit(b.idAt(1), makeContact({"Bílá", "22"})); },
         record({"Adámek", "1", "", "", "", "", ""}) + record({"Bílá", "22", "", "", "", "", ""})
             + record({"Cína", "3", "", "", "", "", ""})},
        {"remove", [](AddressBook& b) { b.remove(0); },
         record({"Bílý", "2", "", "", "", "", ""}) + record({"Cína", "3", "", "", "", "", ""})},
        {"order after a hand edit", [](AddressBook& b) {
             b.Ulozit(b.idAt(0), makeContact({"Žák", "1"}));
             b.Serazeni();
         },
         record({"Bílý", "2", "", "", "", "", ""}) + record({"Cína", "3", "", "", "", "", ""})
             + record({"Žák", "1", "", "", "", "", ""})},
    };
    return all;
}

// An installed program folder takes no temporary file, but a data.txt there
// that the user may write must still be saved into, and nothing stored lost.
TEST_F(BookFileTest, ReadOnlyFolderWithWritableFileStillSaves)
{
    for (const Step& step : steps()) {
        SCOPED_TRACE(step.label);
        writeAll(path(), kThree);
        AddressBook book = loaded();
        test::Unwritable readOnly(m_dir.path());
        if (!readOnly.active())
            GTEST_SKIP() << "this file system cannot make a folder read-only for this user";
        EXPECT_NO_THROW(step.run(book));
        readOnly.release();
        EXPECT_EQ(bytes(), step.after);
        EXPECT_EQ(filesInFolder(), QStringList{"data.txt"});
        EXPECT_EQ(names(loaded()), names(book));
    }
}

// When data.txt itself cannot be written either, that is the failure shown,
// with its cause, and the file stays as it was.
TEST_F(BookFileTest, ReadOnlyFolderAndFileIsARealFailure)
{
    for (const Step& step : steps()) {
        SCOPED_TRACE(step.label);
        writeAll(path(), kThree);
        AddressBook book = loaded();
        test::Unwritable readOnlyFile(path());
        test::Unwritable readOnly(m_dir.path());
        if (!readOnly.active() || !readOnlyFile.active())
            GTEST_SKIP() << "this file system cannot make a file read-only for this user";
        try {
            step.run(book);
            ADD_FAILURE() << "the step reported success";
        } catch (const FileError& e) {
            EXPECT_TRUE(e.message().contains("přístup byl odepřen")) << e.message().toStdString();
        }
        readOnly.release();
        readOnlyFile.release();
        EXPECT_EQ(bytes(), kThree);
    }
}

// A full disk names its cause in Czech (not "Writing canceled by
// application"), and leaves the old file and no temporary one.
TEST_F(BookFileTest, FullDiskNamesTheCauseAndKeepsTheFile)
{
    for (const Step& step : steps()) {
        SCOPED_TRACE(step.label);
        QTemporaryDir dir;
        test::SmallDisk disk(dir.path(), 64);
        if (!disk.active())
            GTEST_SKIP() << "mounting a small disk needs root";
        const QString file = dir.filePath("data.txt");
        // Larger than what is left, so neither a new copy nor the growth fits.
        QByteArray big;
        for (int i = 0; i < 40; ++i)
            big += record({QString("Kontakt %1").arg(i, 2, 10, QChar('0')).toStdString(), std::string(300, 'x'), "", "",
                           "", "", ""});
        writeAll(file, big);
        AddressBook book(file, QLocale("cs_CZ"));
        book.NactiData();
        disk.fill();
        try {
            // A contact larger than the slack at the end of the file's last block.
            if (QByteArray(step.label) == "add")
                add(book, makeContact({"Běhal", QString(6000, u'x')}));
            else
                step.run(book);
            ADD_FAILURE() << "the step reported success";
        } catch (const FileError& e) {
            EXPECT_TRUE(e.message().contains("na disku není volné místo")) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains("data.txt")) << e.message().toStdString();
        }
        EXPECT_EQ(readAll(file), big);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"data.txt", "filler"}));
    }
}

TEST_F(BookFileTest, NewBookIsPrivateAndAnExistingOneKeepsItsPermissions)
{
    AddressBook fresh = loaded();
    fresh.append(makeContact({"Novák"}));
    EXPECT_EQ(test::permissions(path()), mode_t(0600));

    ASSERT_TRUE(QFile::remove(path()));
    AddressBook rewritten = loaded();
    add(rewritten, makeContact({"Novák"}));
    EXPECT_EQ(test::permissions(path()), mode_t(0600));

    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0640), 0);
    rewritten.remove(0);
    EXPECT_EQ(test::permissions(path()), mode_t(0640));
}

// A data.txt that is a link (to a synchronised folder, say) stays a link.
TEST_F(BookFileTest, LinkedFileIsWrittenThroughTheLink)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("jinde"));
    const QString target = m_dir.filePath("jinde/kontakty.txt");
    writeAll(target, kThree);
    ASSERT_TRUE(QFile::link(target, path()));
    AddressBook book = loaded();
    book.remove(1);
    EXPECT_EQ(QFileInfo(path()).symLinkTarget(), target);
    EXPECT_EQ(readAll(target), record({"Adámek", "1", "", "", "", "", ""}) + record({"Cína", "3", "", "", "", "", ""}));
}

// A copy killed in the middle of a write leaves its temporary file; the next
// start removes it (it holds contacts) and nothing else.
TEST_F(BookFileTest, TemporaryFilesOfAKilledCopyAreRemoved)
{
    writeAll(path(), kThree);
    writeAll(m_dir.filePath(".data.txt.Ab3xYz"), record({"Polovič"}));
    writeAll(m_dir.filePath("data.txt.zaloha"), "moje");
    writeAll(m_dir.filePath(".data.txt.moje"), "cizí");
    const AddressBook book = loaded();
    EXPECT_EQ(filesInFolder(), (QStringList{".data.txt.moje", "data.txt", "data.txt.zaloha"}));
    EXPECT_EQ(book.count(), 3);
}

// tarak can start the address book twice. Whatever one copy writes, the other
// takes in before it writes itself.
TEST_F(BookFileTest, TwoCopiesKeepEachOthersWork)
{
    const struct {
        const char* label;
        std::function<void(AddressBook&, AddressBook&)> run;
        QStringList expected;
    } cases[] = {
        {"one adds, the other removes another contact",
         [](AddressBook& a, AddressBook& b) {
             add(a, makeContact({"Dušek"}));
             b.remove(0);
         },
         {"Bílý", "Cína", "Dušek"}},
        {"both add",
         [](AddressBook& a, AddressBook& b) {
             add(a, makeContact({"Dušek"}));
             add(b, makeContact({"Bartoš"}));
         },
         {"Adámek", "Bartoš", "Bílý", "Cína", "Dušek"}},
        {"one removes, the other saves another contact",
         [](AddressBook& a, AddressBook& b) {
             a.remove(2);
             b.Ulozit(b.idAt(0), makeContact({"Adámková"}));
         },
         {"Adámková", "Bílý"}},
        {"one orders after the other removed",
         [](AddressBook& a, AddressBook& b) {
             a.remove(1);
             b.Serazeni();
         },
         {"Adámek", "Cína"}},
        {"both remove the same contact",
         [](AddressBook& a, AddressBook& b) {
             a.remove(1);
             b.remove(1);
         },
         {"Adámek", "Cína"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        writeAll(path(), kThree);
        AddressBook a = loaded();
        AddressBook b = loaded();
        c.run(a, b);
        EXPECT_EQ(names(loaded()), c.expected);
    }
}

// Two editors on one contact, in one copy or in two: the second save does not
// overwrite the first without the user's word.
TEST_F(BookFileTest, SecondEditorOfAContactIsToldAndMayOverwrite)
{
    using Outcome = AddressBook::SaveOutcome;
    writeAll(path(), kThree);
    AddressBook a = loaded();
    AddressBook b = loaded();
    const Contact opened = b.at(1);

    EXPECT_EQ(a.Ulozit(a.idAt(1), makeContact({"Bílý", "od A"}), a.at(1)), Outcome::Saved);
    const QByteArray afterA = bytes();
    EXPECT_EQ(b.Ulozit(b.idAt(1), makeContact({"Bílý", "od B"}), opened), Outcome::ChangedMeanwhile);
    EXPECT_EQ(bytes(), afterA);
    EXPECT_EQ(b.Ulozit(b.idAt(1), makeContact({"Bílý", "od B"})), Outcome::Saved) << "the user chose to overwrite";
    EXPECT_EQ(loaded().at(1), makeContact({"Bílý", "od B"}));

    // The same within one copy: two editors opened on one contact.
    const ContactId id = a.idAt(0);
    const Contact first = a.at(0);
    EXPECT_EQ(a.Ulozit(id, makeContact({"Adámek", "první"}), first), Outcome::Saved);
    EXPECT_EQ(a.Ulozit(id, makeContact({"Adámek", "druhý"}), first), Outcome::ChangedMeanwhile);

    // Removed or renamed by the other copy: nothing to save into.
    const Contact cina = b.at(2);
    a.Ulozit(a.idAt(2), makeContact({"Čína", "3"}));
    EXPECT_EQ(b.Ulozit(b.idAt(2), makeContact({"Cína", "33"}), cina), Outcome::Removed);
}

// Vrátit brings the last removed contact back into its place, with its data.
TEST_F(BookFileTest, RemovalsAreTakenBackInTheirPlaces)
{
    writeAll(path(), kThree);
    AddressBook book = loaded();
    EXPECT_FALSE(book.canRestore());
    book.remove(1);
    book.remove(1);
    ASSERT_TRUE(book.canRestore());
    EXPECT_EQ(book.restoreRemoved(), 1);
    EXPECT_EQ(names(book), (QStringList{"Adámek", "Cína"}));
    EXPECT_EQ(book.restoreRemoved(), 1);
    EXPECT_EQ(bytes(), kThree);
    EXPECT_FALSE(book.canRestore());

    // The first contact goes back to the top, even after others were added.
    book.remove(0);
    add(book, makeContact({"Zelený"}));
    EXPECT_EQ(book.restoreRemoved(), 0);
    EXPECT_EQ(names(loaded()), (QStringList{"Adámek", "Bílý", "Cína", "Zelený"}));
}

// An installed program folder belongs to root: the book then lives in the
// user's data folder, created private.
TEST(DataLocation, BesideTheProgramWhenItsFolderIsWritableElseInTheUsersDataFolder)
{
    QTemporaryDir program;
    QTemporaryDir home;
    QTemporaryDir data;
    QByteArray xdgDataHome;
    const auto environment = [&](const char* name) -> QByteArray {
        if (qstrcmp(name, "XDG_DATA_HOME") == 0)
            return xdgDataHome;
        return qstrcmp(name, "HOME") == 0 ? QFile::encodeName(home.path()) : QByteArray();
    };

    EXPECT_EQ(dataFileLocation(program.path(), environment), program.filePath("data.txt"));

    test::Unwritable readOnly(program.path());
    if (!readOnly.active())
        GTEST_SKIP() << "this file system cannot make a folder read-only for this user";
    EXPECT_EQ(dataFileLocation(program.path(), environment), home.filePath(".local/share/Tarak/kartot/data.txt"));
    EXPECT_EQ(test::permissions(home.filePath(".local/share/Tarak")), mode_t(0700));
    EXPECT_EQ(test::permissions(home.filePath(".local/share/Tarak/kartot")), mode_t(0700));

    xdgDataHome = QFile::encodeName(data.path());
    EXPECT_EQ(dataFileLocation(program.path(), environment), data.filePath("Tarak/kartot/data.txt"));
    xdgDataHome = "relativni/cesta";  // invalid by the rules: the default applies
    EXPECT_EQ(dataFileLocation(program.path(), environment), home.filePath(".local/share/Tarak/kartot/data.txt"));
    readOnly.release();

    // A data.txt the user may write keeps its place even in a folder that takes no new file.
    writeAll(program.filePath("data.txt"), "");
    test::Unwritable again(program.path());
    EXPECT_EQ(dataFileLocation(program.path(), environment), program.filePath("data.txt"));
}

}  // namespace
}  // namespace kartot
