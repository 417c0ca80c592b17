/*
 * Inserts a user dictionary into the main one at userInsertionPoint, maps merged line indices back
 * to their file and line, and lints the user dictionary in that merged setting. MergedDictionary
 * keeps the insertion point and the user line count; originOf, lineOfUser and lineName compute
 * from these two values. lineNames wraps lineName as a LineName for explanations.
 * lintUserDictionary lints the merged lines, keeps user findings on their user lines, reports
 * main-file findings only when the main file alone does not give them, and then adds placement
 * checks.
 */
#include "engine/merged_dictionary.h"

#include "engine/dictionary_loader.h"
#include "text/cp1250.h"

#include <algorithm>
#include <set>

namespace tarak::engine {

namespace {

using text::w1250;

/// A line of answers that reads like a synonym line ("word=other,words"): an
/// author who adds a synonym below the phrases gets an answer instead.
bool looksLikeSynonymLine(std::string_view line)
{
    // "ahoj=cau,nazdar" qualifies, but "=x" and "x=" do not. Any space or punctuation other than
    // '=' and ',' rules a line out, while bytes from 0x80 up are allowed.
    const std::size_t eq = line.find('=');
    if (eq == 0 || eq == std::string_view::npos || eq + 1 == line.size())
        return false;
    return std::all_of(line.begin(), line.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return c == '=' || c == ',' || b >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')
            || (c >= 'A' && c <= 'Z');
    });
}

bool isPhrase(const std::string& line) { return isPhraseLine(line); }

/// The user lines work as written only when they go in right before the main
/// dictionary's first phrase line.
void checkPlace(const std::vector<std::string>& main, const std::vector<std::string>& user, std::size_t at,
    std::vector<LintFinding>& findings)
{
    // When main has no phrase line, firstPhrase equals main.size().
    const auto firstPhrase = std::size_t(std::find_if(main.begin(), main.end(), isPhrase) - main.begin());
    if (firstPhrase == at)
        return;
    // A main phrase before the insertion point means the user lines land among that phrase's
    // answers.
    if (firstPhrase < at) {
        findings.push_back({0, "hlavní slovník začíná frází: řádky uživatelského slovníku se vloží mezi ni a její "
                               "odpovědi (synonyma se tak stanou odpověďmi)"});
    } else if (std::any_of(user.begin(), user.end(), isPhrase)) {
        findings.push_back({0, text::toUtf8(originLineName(LineOrigin::File::Main, at + 1))
                                   + " nemá „=“, a tak se uživatelský slovník vloží mezi jeho synonyma: synonyma "
                                     "hlavního slovníku za ním se stanou odpověďmi na poslední frázi uživatelského "
                                     "slovníku"});
    }
}

void checkSynonymsFirst(const std::vector<std::string>& user, std::vector<LintFinding>& findings)
{
    // Once the first phrase is seen, every later non-phrase line that looks like a synonym is
    // reported at its 1-based user line.
    bool inAnswers = false;
    for (std::size_t i = 0; i < user.size(); ++i) {
        if (isPhraseLine(user[i])) {
            inAnswers = true;
        } else if (inAnswers && looksLikeSynonymLine(user[i])) {
            findings.push_back({i + 1, "řádek vypadá jako synonymum, ale stojí za frází, takže je její odpovědí; "
                                       "synonyma patří na začátek slovníku, před první frázi"});
        }
    }
}

}  // namespace

std::string originLineName(LineOrigin::File file, std::size_t number)
{
    return w1250("řádek ") + std::to_string(number)
         + w1250(file == LineOrigin::File::User ? " uživatelského slovníku" : " hlavního slovníku");
}

MergedDictionary::MergedDictionary(std::vector<std::string> main, const std::vector<std::string>& user)
    : m_insertAt(userInsertionPoint(main)), m_userCount(m_insertAt ? user.size() : 0)
{
    m_dictionary = Dictionary(mergeDictionaries(std::move(main), user, [] { return true; }));
}

LineOrigin MergedDictionary::originOf(std::uint32_t line) const
{
    // Example with insertion at 5 and 3 user lines (all 0-based): merged 4 maps to main 4, merged
    // 6 to user 1, and merged 9 to main 6.
    if (!m_insertAt || line < *m_insertAt)
        return {LineOrigin::File::Main, line};
    if (line < *m_insertAt + m_userCount)
        return {LineOrigin::File::User, line - *m_insertAt};
    return {LineOrigin::File::Main, line - m_userCount};
}

std::optional<std::uint32_t> MergedDictionary::lineOfUser(std::size_t userLine) const
{
    // Takes a 0-based user index; it returns nothing without an insertion point or past the user
    // line count.
    if (!m_insertAt || userLine >= m_userCount)
        return std::nullopt;
    return std::uint32_t(*m_insertAt + userLine);
}

std::string MergedDictionary::lineName(std::uint32_t line, const UserLineNumbers* numbers) const
{
    const LineOrigin origin = originOf(line);
    // `numbers` maps a 0-based user index to the caller's own line number. Without an entry, the
    // line is origin.line + 1.
    const bool numbered = origin.file == LineOrigin::File::User && numbers && origin.line < numbers->size();
    return originLineName(origin.file, numbered ? (*numbers)[origin.line] : origin.line + 1);
}

LineName MergedDictionary::lineNames(const UserLineNumbers* numbers) const
{
    // The function captures `this` and `numbers` by pointer, so it must not be called after either
    // of them is gone.
    return [this, numbers](std::uint32_t line) { return lineName(line, numbers); };
}

std::vector<LintFinding> lintMainDictionary(const std::vector<std::string>& main)
{
    return lintDictionary(main, [](std::size_t line) {
        return text::toUtf8(originLineName(LineOrigin::File::Main, line));
    });
}

std::vector<LintFinding> lintUserDictionary(const std::vector<std::string>& main,
    const std::vector<std::string>& user, const UserLineNumbers* numbers, const std::vector<LintFinding>* mainAlone)
{
    std::vector<LintFinding> findings;
    // An empty user dictionary yields no findings, not even placement checks.
    if (user.empty())
        return findings;
    const auto at = userInsertionPoint(main);
    if (!at) {
        // Tarak leaves the user lines out: they can only be checked alone.
        findings.push_back({0, "hlavní slovník nemá místo, kam by se uživatelský slovník vložil (všechny jeho řádky "
                               "kromě prvního obsahují „=“): tarak řádky uživatelského slovníku nepoužije"});
        // lintDictionary passes 1-based lines here, hence the `line - 1` index into `numbers`.
        for (auto& finding : lintDictionary(user, [numbers](std::size_t line) {
                 const bool numbered = numbers && line - 1 < numbers->size();
                 return text::toUtf8(originLineName(LineOrigin::File::User, numbered ? (*numbers)[line - 1] : line));
             }))
            findings.push_back(std::move(finding));
        return findings;
    }

    const MergedDictionary merged(main, user);
    const auto mergedFindings = lintDictionary(merged.dictionary().lines(), [&](std::size_t line) {
        return text::toUtf8(merged.lineName(std::uint32_t(line - 1), numbers));
    });
    // A caller that already has lintMainDictionary's findings passes them as `mainAlone` so main
    // is not linted twice.
    const std::vector<LintFinding> ownMain = mainAlone ? std::vector<LintFinding>() : lintMainDictionary(main);
    std::set<std::pair<std::size_t, std::string>> before;
    for (const auto& finding : mainAlone ? *mainAlone : ownMain)
        before.emplace(finding.line, finding.message);
    for (const auto& finding : mergedFindings) {
        const LineOrigin origin = merged.originOf(std::uint32_t(finding.line - 1));
        if (origin.file == LineOrigin::File::User)
            findings.push_back({origin.line + 1, finding.message});
        else if (before.count({origin.line + 1, finding.message}) == 0)
            findings.push_back({0, text::toUtf8(merged.lineName(std::uint32_t(finding.line - 1))) + ": "
                                       + finding.message});
    }
    checkPlace(main, user, *at, findings);
    checkSynonymsFirst(user, findings);
    // The stable sort keeps the order of findings on the same line, and line-0 findings come
    // first.
    std::stable_sort(findings.begin(), findings.end(),
        [](const LintFinding& a, const LintFinding& b) { return a.line < b.line; });
    return findings;
}

}  // namespace tarak::engine
