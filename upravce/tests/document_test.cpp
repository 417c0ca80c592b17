// What the editor opens, how it takes each kind of file, and what it writes
// back: the kind decides the format, the checksum and what a trial runs on.

#include "test_support.h"
#include "unwritable.h"

#include "app/integrity.h"
#include "document/dictionary_document.h"
#include "engine/dictionary_file.h"
#include "io/files.h"

#include <gmock/gmock.h>


using namespace upravce;
using tarak::test::TempDir;
using tarak::test::writeBytes;
using ::testing::HasSubstr;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

// The program's main dictionary for every test. The user dictionary test expects its "Ahoj!"
// reply.
const Lines kMain = {"ahoj=cau,nazdar", "#o.ahoj", "Ahoj!"};

class Document : public ::testing::Test {
protected:
    // Each test gets a program folder with slovnik.trx and a tarak.crc whose third value is that
    // file's CRC32, beside fixed values.
    void SetUp() override
    {
        fs::create_directories(program);
        writeBytes(program / "slovnik.trx", tarak::engine::writeDictionaryBytes("Slovnik", kMain));
        ASSERT_TRUE(tarak::app::writeChecksumFile(program / "tarak.crc",
            {"1", "0", std::to_string(tarak::app::FileCrc32(program / "slovnik.trx")), "0", "0", "0", "0"}));
    }

    // A failed open is recorded with its error text and returns null, so callers can ASSERT on the
    // result.
    std::unique_ptr<DictionaryDocument> open(const fs::path& file)
    {
        auto opened = DictionaryDocument::openFile(file, program);
        EXPECT_TRUE(opened.document) << opened.error.toStdString();
        return std::move(opened.document);
    }

    TempDir dir;
    fs::path program = dir / "program";
};

}  // namespace

TEST_F(Document, AFileIsTakenForWhatItIs)
{
    // A BOM and CRLF line ends; the expected lines carry neither.
    writeBytes(dir / "zdroj.txt", "\xEF\xBB\xBF#o.ahoj\r\nČau!\r\n");
    writeBytes(dir / "jiny.trx", tarak::engine::writeDictionaryBytes("h", {"#o.pes", "Haf."}));
    writeBytes(dir / "slovnik.uzv", tarak::engine::writeDictionaryBytes("h", {"#o.pes", "Haf."}));
    writeBytes(dir / "bez-pripony", tarak::engine::writeDictionaryBytes("h", {"#o.pes", "Haf."}));
    struct Case {
        fs::path file;
        DocumentKind kind;
        QStringList lines;
    };
    // The kind follows the file: .txt is TextSource, .uzv is UserDictionary, any other or no
    // extension is DictionaryFile. A path that resolves to the program's slovnik.trx is
    // MainDictionary, even when it goes through "..".
    const Case cases[] = {
        {dir / "zdroj.txt", DocumentKind::TextSource, {"#o.ahoj", QStringLiteral("Čau!")}},
        {dir / "jiny.trx", DocumentKind::DictionaryFile, {"#o.pes", "Haf."}},
        {dir / "slovnik.uzv", DocumentKind::UserDictionary, {"#o.pes", "Haf."}},
        {dir / "bez-pripony", DocumentKind::DictionaryFile, {"#o.pes", "Haf."}},
        // The program's own dictionary, however it is reached, goes with its checksum.
        {program / ".." / "program" / "slovnik.trx", DocumentKind::MainDictionary, {"ahoj=cau,nazdar", "#o.ahoj", "Ahoj!"}},
    };
    for (const auto& c : cases) {
        const auto document = open(c.file);
        ASSERT_TRUE(document) << c.file;
        EXPECT_EQ(document->kind(), c.kind) << c.file;
        EXPECT_EQ(document->initialLines(), c.lines) << c.file;
    }
}

TEST_F(Document, WhatCannotBeOpenedSaysWhy)
{
    // These bytes are not valid UTF-8. chybi.trx is never written, so it cannot be read.
    writeBytes(dir / "zly.txt", "\xff\xfe\x00\x01");
    struct Case {
        fs::path file;
        const char* says;
    };
    const Case cases[] = {
        {dir / "zly.txt", "není text v kódování UTF-8"},
        {dir / "chybi.trx", "nelze přečíst"},
    };
    for (const auto& c : cases) {
        const auto opened = DictionaryDocument::openFile(c.file, program);
        EXPECT_FALSE(opened.document) << c.file;
        EXPECT_THAT(opened.error.toStdString(), HasSubstr(c.says)) << c.file;
    }
    // With the main dictionary removed after SetUp, opening it reports it was not found.
    fs::remove(program / "slovnik.trx");
    EXPECT_THAT(DictionaryDocument::openMainDictionary(program).error.toStdString(), HasSubstr("nebyl nalezen"));
}

TEST_F(Document, TheMainDictionaryOfAFolderTheUserCannotWriteIsNotOpened)
{
    // The test is skipped where the folder cannot be made read-only. The folder is released right
    // after the open, before any expectation.
    tarak::test::Unwritable closed(program.string());
    if (!closed.active())
        GTEST_SKIP() << "this file system cannot make a folder read-only for this user";
    const auto opened = DictionaryDocument::openMainDictionary(program);
    closed.release();
    EXPECT_FALSE(opened.document);
    EXPECT_THAT(opened.error.toStdString(), HasSubstr("nemáte právo zapisovat"));
}

// A link in a profile's place is not the profile's dictionary.
TEST_F(Document, AProfilesDictionaryIsNeverReadThroughALink)
{
    fs::create_directories(dir / "Petr");
    writeBytes(dir / "cizi.uzv", tarak::engine::writeDictionaryBytes("h", {"#o.tajne", "Tajne."}));
    // The profile's slovnik.uzv is only a link to another profile's file, and opening it must
    // fail.
    fs::create_symlink(dir / "cizi.uzv", dir / "Petr" / "slovnik.uzv");
    const auto opened = DictionaryDocument::openUserDictionary(dir / "Petr", QStringLiteral("Petr"), program);
    EXPECT_FALSE(opened.document);
    EXPECT_THAT(opened.error.toStdString(), HasSubstr("Slovník profilu nelze přečíst"));
}

// A text source is written back as text: UTF-8, its own line ends, its blank lines.
TEST_F(Document, ASourceIsSavedAsTextWithItsLineEnds)
{
    writeBytes(dir / "zdroj.txt", "#o.ahoj\r\nČau!\r\n");
    auto document = open(dir / "zdroj.txt");
    // The blank line is kept, every line gets CRLF, and the file ends with one.
    const auto saved = document->save({"#o.ahoj", "", QStringLiteral("Čau, čau!")});
    EXPECT_TRUE(saved.ok) << saved.message.toStdString();
    EXPECT_EQ(*tarak::io::readFile(dir / "zdroj.txt"), "#o.ahoj\r\n\r\nČau, čau!\r\n");
    // A line with an emoji is refused by the save.
    EXPECT_FALSE(document->save({QStringLiteral("Ahoj 😀")}).ok);
}

// A user dictionary is tried and checked inside the main dictionary; when
// the main one cannot be read, alone, and the reader is told so.
TEST_F(Document, AUserDictionaryIsTriedInsideTheMainOneWhileThereIsOne)
{
    // The Petr folder does not exist yet, yet the open succeeds with no lines.
    const auto opened = DictionaryDocument::openUserDictionary(dir / "Petr", QStringLiteral("Petr"), program);
    ASSERT_TRUE(opened.document);
    auto& document = *opened.document;
    EXPECT_TRUE(document.initialLines().isEmpty());
    EXPECT_THAT(document.trialBasis().toStdString(), HasSubstr("vložený do hlavního slovníku"));
    const QStringList lines = {"#o.pes", "Haf."};
    // "čau" is answered from the main dictionary through its synonym line, "pes" from the lines
    // being tried.
    EXPECT_EQ(document.tryOut(lines, QStringLiteral("čau"), QStringLiteral("muz")).reply, QStringLiteral("Ahoj!"));
    EXPECT_EQ(document.tryOut(lines, QStringLiteral("pes"), QStringLiteral("muz")).reply, QStringLiteral("Haf."));

    // The main dictionary is removed after opening. The basis and the trials follow at once, so
    // both read it anew each time.
    fs::remove(program / "slovnik.trx");
    EXPECT_THAT(document.trialBasis().toStdString(), HasSubstr("nelze přečíst: zkouší se jen tento slovník"));
    EXPECT_NE(document.tryOut(lines, QStringLiteral("čau"), QStringLiteral("muz")).reply, QStringLiteral("Ahoj!"));
    EXPECT_EQ(document.tryOut(lines, QStringLiteral("pes"), QStringLiteral("muz")).reply, QStringLiteral("Haf."));

    // Saving makes the profile's folder when it is missing, for its owner only.
    EXPECT_TRUE(document.save(lines).ok);
    // The created profile folder has owner permissions only (0700).
    EXPECT_EQ(fs::status(dir / "Petr").permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(tarak::engine::readDictionaryFile(dir / "Petr" / "slovnik.uzv"), std::optional(Lines{"#o.pes", "Haf."}));
}

// Blank lines count in the editor's numbering, also where a finding names
// another line.
TEST_F(Document, FindingsNameLinesAsTheEditorNumbersThem)
{
    writeBytes(dir / "zdroj.txt", "#o.a\nA.\n");
    const auto document = open(dir / "zdroj.txt");
    const auto findings = document->check({"", "a=x", "", "b=x", "#o.a", "A.", "", "#o.prazdna"});
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].line, 4);
    EXPECT_EQ(findings[0].message.toStdString(),
        "synonymum \"x\" k \"b\" se nikdy neuplatní: řádek 2 z něj už udělá \"a\"");
    EXPECT_EQ(findings[1].line, 8);
    EXPECT_EQ(findings[1].message, QStringLiteral("fráze nemá žádnou odpověď"));
}
