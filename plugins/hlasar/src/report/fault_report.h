#pragma once

#include <QString>

namespace hlasar {

/// What the user writes into the form.
struct FaultReport {
    QString whatHappened;
    QString whatUserDid;
    QString contact;  ///< an e-mail address for an answer; may be empty
};

/// What the report says about the program and the system it runs on, and
/// nothing else: no user name, no host name, no folder, no file of the user.
struct SystemFacts {
    QString programVersion;  ///< "1.0"
    QString system;  ///< PRETTY_NAME of os-release
    QString kernel;  ///< the kernel release
    QString qtVersion;  ///< the Qt library the program runs with

    static SystemFacts ofThisSystem();
};

/// The longest text accepted in each box: a report is a few sentences, and
/// the whole of it must fit the command line that hands it to the mail program.
constexpr qsizetype kLongestText = 10000;

/// What is wrong with the form, one text per box; all empty when it can go.
struct ReportProblems {
    QString whatHappened;
    QString whatUserDid;
    QString contact;

    bool none() const { return whatHappened.isEmpty() && whatUserDid.isEmpty() && contact.isEmpty(); }
};

ReportProblems checkReport(const FaultReport& report);

/// A sanity check of an address typed by hand, not a validation: one "@",
/// something before it without blanks or the characters that end an address
/// ("<>()[],;:\" and quotes), and after it a domain of at least two
/// dot-separated names of letters, digits and hyphens.
bool plausibleMailAddress(const QString& address);

/// "Hlášení chyby programu Tarak 1.0".
QString reportSubject(const SystemFacts& facts);

/// The report as mailed and copied: the user's texts, then the facts. Lines end with LF.
QString reportText(const FaultReport& report, const SystemFacts& facts);

}  // namespace hlasar
