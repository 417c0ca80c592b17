// The fault report: its checks and its text, which carries the user's words
// and the program's and system's versions, nothing more.

#include "report/fault_report.h"

#include "qt_print.h"
#include "tarak_build_info.h"

#include <gtest/gtest.h>

#include <sys/utsname.h>

using namespace hlasar;

namespace {

// Fixed facts keep the expected report text independent of the machine that runs the tests.
const SystemFacts kFacts {"1.0", "Debian GNU/Linux 12 (bookworm)", "6.1.0-18-amd64", "6.4.2"};

}  // namespace

TEST(MailAddress, ASanityCheckOfWhatUsersType)
{
    // Each case pairs a typed address with whether it should pass. The non-ASCII case shows that
    // letters beyond ASCII pass on both sides of the @. The failures cover a missing or doubled @,
    // an empty local or domain part, blanks, empty or hyphen-edged labels, a single-label domain,
    // an underscore, delimiters, quotes and a newline.
    const std::pair<const char*, bool> cases[] = {
        {"jana@example.cz", true},
        {"j.novak+tarak@mail.example.com", true},
        {"JANA_N@Example.CZ", true},
        {"žofie@příklad.cz", true},
        {"", false},
        {"jana", false},
        {"jana@", false},
        {"@example.cz", false},
        {"jana@example", false},
        {"jana@@example.cz", false},
        {"jana@petr@example.cz", false},
        {"ja na@example.cz", false},
        {"jana@exa mple.cz", false},
        {"jana@example..cz", false},
        {"jana@.example.cz", false},
        {"jana@example.cz.", false},
        {"jana@-example.cz", false},
        {"jana@example-.cz", false},
        {"jana@example.c_z", false},
        {"<jana@example.cz>", false},
        {"jana@example.cz, petr@example.cz", false},
        {"jana@example.cz;petr@example.cz", false},
        {"\"jana\"@example.cz", false},
        {"jana\n@example.cz", false},
        {"jana@example.cz?cc=x@example.cz", false},
    };
    // Streaming the address into the assertion names the failing case in the output.
    for (const auto& [address, plausible] : cases)
        EXPECT_EQ(plausibleMailAddress(QString::fromUtf8(address)), plausible) << address;
}

TEST(CheckReport, WhatMustBeThereAndWhatMayNot)
{
    // The limit itself passes and one character more fails, in both text boxes.
    const QString longest(kLongestText, u'x');
    const QString tooLong(kLongestText + 1, u'x');
    const QString describe = QStringLiteral("Popište prosím, co se stalo.");
    const QString length = QStringLiteral("Text je příliš dlouhý (nejvýše 10 000 znaků).");
    const QString address = QStringLiteral("Adresa nevypadá jako e-mail (například jana@example.cz).");
    struct Case {
        const char* what;
        FaultReport report;
        ReportProblems problems;
    };
    const Case cases[] = {
        {"a description alone is enough", {"Spadl.", "", ""}, {}},
        {"everything", {"Spadl.", "Psal jsem.", " jana@example.cz "}, {}},
        {"no description", {"", "Psal jsem.", ""}, {describe, {}, {}}},
        {"blanks only", {" \n\t ", "", ""}, {describe, {}, {}}},
        {"the longest texts", {longest, longest, ""}, {}},
        {"too long", {tooLong, tooLong, ""}, {length, length, {}}},
        {"a wrong address", {"Spadl.", "", "jana@example"}, {{}, {}, address}},
    };
    for (const Case& c : cases) {
        const ReportProblems p = checkReport(c.report);
        EXPECT_EQ(p.whatHappened, c.problems.whatHappened) << c.what;
        EXPECT_EQ(p.whatUserDid, c.problems.whatUserDid) << c.what;
        EXPECT_EQ(p.contact, c.problems.contact) << c.what;
        // none() is compared too, so a case with all texts empty also shows that the form would be
        // accepted.
        EXPECT_EQ(p.none(), c.problems.none()) << c.what;
    }
}

TEST(ReportText, TheUsersWordsThenTheVersions)
{
    // The input mixes CRLF, trailing blanks, a leading newline and indentation to show what tidy
    // removes; the contact's outer blanks are removed by trimming.
    const FaultReport report {QStringLiteral("Po stisku F8 program zamrzl.  \r\nMusel jsem ho zavřít.\r\n"),
        QStringLiteral("\n  Psal jsem větu s háčky."), QStringLiteral(" jana@example.cz ")};
    // The whole text is compared, so any extra line would fail this test.
    EXPECT_EQ(reportText(report, kFacts),
        QStringLiteral("Hlášení chyby programu Tarak\n"
                       "\n"
                       "Co se stalo:\n"
                       "Po stisku F8 program zamrzl.\n"
                       "Musel jsem ho zavřít.\n"
                       "\n"
                       "Co uživatel předtím dělal:\n"
                       "Psal jsem větu s háčky.\n"
                       "\n"
                       "Kontakt na uživatele: jana@example.cz\n"
                       "\n"
                       "Verze programu: 1.0\n"
                       "Systém: Debian GNU/Linux 12 (bookworm)\n"
                       "Jádro: 6.1.0-18-amd64\n"
                       "Qt: 6.4.2\n"));
    EXPECT_EQ(reportSubject(kFacts), QStringLiteral("Hlášení chyby programu Tarak 1.0"));
}

TEST(ReportText, WhatIsNotKnownIsSaidSo)
{
    // The empty user-did and contact texts, and the empty system and kernel, each become
    // "neuvedeno", either on its own line or after its label.
    const QString text = reportText({QStringLiteral("Spadl."), {}, {}}, {"1.0", {}, {}, "6.4.2"});
    EXPECT_TRUE(text.contains(QStringLiteral("Co uživatel předtím dělal:\nneuvedeno\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kontakt na uživatele: neuvedeno\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Systém: neuvedeno\nJádro: neuvedeno\n")));
}

TEST(SystemFacts, ThisProgramAndTheSystemItRunsOn)
{
    const SystemFacts facts = SystemFacts::ofThisSystem();
    // The zero-initialised utsname is filled by uname; the test expects its release field to equal
    // the kernel fact.
    utsname names {};
    ASSERT_EQ(::uname(&names), 0);
    EXPECT_EQ(facts.kernel.toStdString(), names.release);
    EXPECT_EQ(facts.programVersion.toStdString(), tarak::build::kVersion);
    EXPECT_EQ(facts.qtVersion, QString::fromLatin1(qVersion()));
    // Only non-emptiness is checked, because the system name differs between machines; the message
    // names the likely cause.
    EXPECT_FALSE(facts.system.isEmpty()) << "no os-release";
}
