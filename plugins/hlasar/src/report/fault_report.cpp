/*
 * Checks a fault report and turns it into the text that is previewed, mailed and copied.
 * checkReport and reportText both pass the user's texts through tidy, so a description of blanks
 * alone counts as missing and the output has no trailing blanks or CR characters.
 * plausibleMailAddress splits the address at its single @ and leaves each dot-separated domain
 * label to domainName. SystemFacts::ofThisSystem gathers the machine facts that reportText
 * appends.
 */
#include "report/fault_report.h"

#include "platform/system_info.h"
#include "tarak_build_info.h"

#include <QStringList>
#include <QtGlobal>

namespace hlasar {
namespace {

/// Line ends as LF, blanks at the ends of the text and of each line dropped.
QString tidy(const QString& text)
{
    QString unified = text;
    // CRLF must be replaced before lone CR, or each CRLF would become two line breaks.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(u'\r', u'\n');
    QStringList lines = unified.split(u'\n');
    for (QString& line : lines) {
        // Only trailing blanks go from each line. The final trimmed() then drops blank lines and
        // blanks at both ends of the whole text, so "\n  Psal" becomes "Psal".
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
    }
    return lines.join(u'\n').trimmed();
}

QString lengthProblem(const QString& text)
{
    // The limit is checked on the raw text, before tidy, so 10 001 characters fail even if most
    // are trailing blanks; exactly kLongestText passes.
    return text.size() > kLongestText ? QStringLiteral("Text je příliš dlouhý (nejvýše 10 000 znaků).") : QString();
}

bool domainName(const QString& name)
{
    // A label has 1 to 63 characters and no hyphen at either end. isLetterOrNumber also accepts
    // non-ASCII letters, so "příklad" passes.
    if (name.isEmpty() || name.size() > 63 || name.startsWith(u'-') || name.endsWith(u'-'))
        return false;
    for (const QChar ch : name) {
        if (!ch.isLetterOrNumber() && ch != u'-')
            return false;
    }
    return true;
}

}  // namespace

SystemFacts SystemFacts::ofThisSystem()
{
    return {QString::fromLatin1(tarak::build::kVersion), QString::fromStdString(tarak::platform::osPrettyName()),
        QString::fromStdString(tarak::platform::kernelRelease()), QString::fromLatin1(qVersion())};
}

bool plausibleMailAddress(const QString& address)
{
    // Requiring exactly one @ rejects both a missing @ and a doubled one; 254 bounds the whole
    // address.
    if (address.size() > 254 || address.count(u'@') != 1)
        return false;
    const qsizetype at = address.indexOf(u'@');
    const QString local = address.left(at);
    const QString domain = address.mid(at + 1);
    if (local.isEmpty() || local.size() > 64)
        return false;
    // The local part may hold any character except blanks, controls and the listed delimiters, so
    // dots and plus signs pass.
    for (const QChar ch : local) {
        if (ch.isSpace() || ch.category() == QChar::Other_Control || QStringLiteral("<>()[],;:\\\"'").contains(ch))
            return false;
    }
    // A trailing or doubled dot leaves an empty label that domainName rejects; a bare "example"
    // gives one label and fails here.
    const QStringList names = domain.split(u'.');
    if (names.size() < 2)
        return false;
    for (const QString& name : names) {
        if (!domainName(name))
            return false;
    }
    return true;
}

ReportProblems checkReport(const FaultReport& report)
{
    ReportProblems problems;
    // Emptiness is judged on the tidied text, so whitespace alone counts as no description. The
    // length message is given only when some description is present.
    if (tidy(report.whatHappened).isEmpty())
        problems.whatHappened = QStringLiteral("Popište prosím, co se stalo.");
    else
        problems.whatHappened = lengthProblem(report.whatHappened);
    problems.whatUserDid = lengthProblem(report.whatUserDid);
    // The contact is optional: surrounding blanks are trimmed, and an empty contact is no problem.
    const QString contact = report.contact.trimmed();
    if (!contact.isEmpty() && !plausibleMailAddress(contact))
        problems.contact = QStringLiteral("Adresa nevypadá jako e-mail (například jana@example.cz).");
    return problems;
}

QString reportSubject(const SystemFacts& facts)
{
    return QStringLiteral("Hlášení chyby programu Tarak ") + facts.programVersion;
}

QString reportText(const FaultReport& report, const SystemFacts& facts)
{
    const QString did = tidy(report.whatUserDid);
    const QString contact = report.contact.trimmed();
    const QString unknown = QStringLiteral("neuvedeno");
    // Empty optional parts and an unknown system or kernel are written as "neuvedeno", so each
    // heading keeps its line. The description and the program and Qt versions are written as they
    // are.
    QStringList lines {QStringLiteral("Hlášení chyby programu Tarak"), QString(), QStringLiteral("Co se stalo:"),
        tidy(report.whatHappened), QString(), QStringLiteral("Co uživatel předtím dělal:"),
        did.isEmpty() ? unknown : did, QString(),
        QStringLiteral("Kontakt na uživatele: ") + (contact.isEmpty() ? unknown : contact), QString(),
        QStringLiteral("Verze programu: ") + facts.programVersion,
        QStringLiteral("Systém: ") + (facts.system.isEmpty() ? unknown : facts.system),
        QStringLiteral("Jádro: ") + (facts.kernel.isEmpty() ? unknown : facts.kernel),
        QStringLiteral("Qt: ") + facts.qtVersion};
    // The final LF ends the last line too, so every line of the text ends with LF.
    return lines.join(u'\n') + u'\n';
}

}  // namespace hlasar
