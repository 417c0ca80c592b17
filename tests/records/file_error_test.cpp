/*
 * Checks the message reports that Chyba builds from an I/O result code and a file name, and how
 * ioResultFromErrno maps errno values to those codes. A code that has a text gives a report
 * captioned "Chyba" with the file name inside it. Codes without a text give a report with empty
 * text, and code 0 gives no report at all.
 */
#include "app/file_error.h"

#include "profiles/file_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace tarak::app {
namespace {

using tarak::testing::cp;

struct ReportCase {
    int code;
    const char* text;
};

class FileErrorReports : public ::testing::TestWithParam<ReportCase> {};

TEST_P(FileErrorReports, NameTheFileInCzech)
{
    // has_value is required even for rows 32 and -1, which expect empty text rather than a missing
    // report.
    const auto report = Chyba(GetParam().code, "vtipy.txt");
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->caption, "Chyba");
    EXPECT_EQ(report->text, cp(GetParam().text));
}

// Codes 2 to 5 and 103 carry their own texts; 32 and -1 are rows without one.
INSTANTIATE_TEST_SUITE_P(
    Table, FileErrorReports,
    ::testing::Values(
        ReportCase{2, "Soubor vtipy.txt nenalezen(neexistuje) !"},
        ReportCase{3, "Neplatné jméno souboru vtipy.txt !"},
        ReportCase{4, "Příliš mnoho otevřených souborů ! Chyba nastala při otevírání souboru vtipy.txt."},
        ReportCase{5, "Přístup odepřen ! Chyba nastala při otevírání souboru vtipy.txt."},
        ReportCase{103, "Soubor vtipy.txt nebyl otevřen !"}, ReportCase{32, ""}, ReportCase{-1, ""}));

TEST(FileErrorReports, CodeZeroShowsNothing)
{
    EXPECT_EQ(Chyba(0, "zapisy.txt"), std::nullopt);
}

TEST(FileErrorReports, SystemErrorsMapToTheKnownCodes)
{
    EXPECT_EQ(ioResultFromErrno(0, true), 0);
    EXPECT_EQ(ioResultFromErrno(ENOENT, false), IoResult::FileNotFound);
    // The second argument decides ENOENT: false gives FileNotFound and true gives PathNotFound,
    // while ENOTDIR gives PathNotFound.
    EXPECT_EQ(ioResultFromErrno(ENOENT, true), IoResult::PathNotFound);
    EXPECT_EQ(ioResultFromErrno(ENOTDIR, true), IoResult::PathNotFound);
    EXPECT_EQ(ioResultFromErrno(EMFILE, true), IoResult::TooManyOpenFiles);
    EXPECT_EQ(ioResultFromErrno(EACCES, true), IoResult::AccessDenied);
    EXPECT_EQ(ioResultFromErrno(EROFS, true), IoResult::AccessDenied);
    // Causes without a text of their own never borrow one.
    for (const int err : {EIO, ENOSPC, EINTR, ESRCH, EEXIST, EBUSY}) {
        // Each of these errno values must still map to a nonzero code, so the failure is never
        // read as success, yet the report for that code has empty text.
        const int code = ioResultFromErrno(err, true);
        EXPECT_NE(code, 0) << err;
        EXPECT_EQ(Chyba(code, "zapisy.txt")->text, "") << err;
    }
}

}  // namespace
}  // namespace tarak::app
