#include "engine/merged_dictionary.h"

#include "engine/dictionary_index.h"
#include "engine/dictionary_loader.h"
#include "engine/matcher.h"
#include "text/cp1250.h"

#include <algorithm>
#include <set>

namespace tarak::engine {

namespace {

using text::w1250;

std::string inQuotes(std::string_view cp1250) { return "„" + text::toUtf8(cp1250) + "“"; }

/// A line of answers that reads like a synonym line ("word=other,words"): an
/// author who adds a synonym below the phrases gets an answer instead.
bool looksLikeSynonymLine(std::string_view line)
{
    const std::size_t eq = line.find('=');
    if (eq == 0 || eq == std::string_view::npos || eq + 1 == line.size())
        return false;
    return std::all_of(line.begin(), line.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return c == '=' || c == ',' || b >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')
            || (c >= 'A' && c <= 'Z');
    });
}

class MergeLinter {
public:
    MergeLinter(const std::vector<std::string>& main, const std::vector<std::string>& user, const OriginName& name)
        : m_main(main), m_user(user), m_merged(main, user), m_name(name)
    {
    }

    std::vector<LintFinding> run()
    {
        if (m_user.empty())
            return {};
        if (!m_merged.userPlaced()) {
            report(0, "hlavní slovník nemá místo, kam by se uživatelský slovník vložil (všechny jeho řádky kromě "
                      "prvního obsahují „=“): tarak řádky uživatelského slovníku nepoužije");
            return std::move(m_findings);
        }
        checkPlace();
        checkSynonymsFirst();
        checkSynonymsSeenEarlier();
        checkPhraseWords();
        std::stable_sort(m_findings.begin(), m_findings.end(),
            [](const LintFinding& a, const LintFinding& b) { return a.line < b.line; });
        return std::move(m_findings);
    }

private:
    void report(std::size_t line, std::string message) { m_findings.push_back({line, std::move(message)}); }

    std::string nameOf(std::uint32_t mergedLine) const { return text::toUtf8(m_name(m_merged.originOf(mergedLine))); }

    /// The user lines work as written only when they go in right before the
    /// main dictionary's first phrase line.
    void checkPlace()
    {
        const std::size_t at = *userInsertionPoint(m_main);
        const auto firstPhrase = std::find_if(m_main.begin(), m_main.end(), [](const std::string& l) {
            return isPhraseLine(l);
        });
        const auto phraseIndex = std::size_t(firstPhrase - m_main.begin());
        if (phraseIndex == at)
            return;
        const bool userHasPhrases = std::any_of(m_user.begin(), m_user.end(), [](const std::string& l) {
            return isPhraseLine(l);
        });
        if (phraseIndex < at) {
            report(0, "hlavní slovník začíná frází: řádky uživatelského slovníku se vloží mezi ni a její odpovědi "
                      "(synonyma se tak stanou odpověďmi)");
        } else if (userHasPhrases) {
            report(0, text::toUtf8(m_name({LineOrigin::File::Main, at})) + " nemá „=“, a tak se uživatelský slovník "
                      "vloží mezi jeho synonyma: synonyma hlavního slovníku za ním se stanou odpověďmi na poslední "
                      "frázi uživatelského slovníku");
        }
    }

    void checkSynonymsFirst()
    {
        bool inAnswers = false;
        for (std::size_t i = 0; i < m_user.size(); ++i) {
            if (isPhraseLine(m_user[i])) {
                inAnswers = true;
            } else if (inAnswers && looksLikeSynonymLine(m_user[i])) {
                report(i + 1, "řádek vypadá jako synonymum, ale stojí za frází, takže je její odpovědí; synonyma "
                              "patří na začátek slovníku, před první frázi");
            }
        }
    }

    /// A sentence word is replaced by the first synonym line that names it;
    /// a later line naming the same word only sees a second occurrence of it.
    void checkSynonymsSeenEarlier()
    {
        const auto& index = m_merged.dictionary().index();
        for (const auto& synonym : index.synonyms()) {
            const LineOrigin origin = m_merged.originOf(synonym.line);
            if (origin.file != LineOrigin::File::User)
                continue;
            for (const std::uint32_t earlier : index.synonymsFor(synonym.word)) {
                const auto& other = index.synonyms()[earlier];
                if (other.line >= synonym.line)
                    break;
                if (other.head == synonym.head)
                    continue;
                report(origin.line + 1, "synonymum " + inQuotes(synonym.text) + " se neuplatní: slovo už dřív změní na "
                                            + inQuotes(other.headText) + " jiné synonymum (" + nameOf(other.line) + ")");
                break;
            }
        }
    }

    /// A phrase word that the synonym step changes when somebody types it
    /// never stands among the sentence words as typed.
    void checkPhraseWords()
    {
        const auto& dictionary = m_merged.dictionary();
        const auto& index = dictionary.index();
        std::set<std::pair<std::uint32_t, std::string>> checked;
        for (const Gender g : {Gender::Male, Gender::Female}) {
            for (const auto& alternative : index.alternatives(g)) {
                const LineOrigin origin = m_merged.originOf(alternative.line);
                if (origin.file != LineOrigin::File::User || alternative.exact)
                    continue;
                text::forEachWord(alternative.text, [&](std::string_view word) {
                    const std::string typed = text::toLower(word);
                    if (typed.empty() || !checked.insert({alternative.line, typed}).second)
                        return;
                    MatchTrace trace;
                    matchSentence(dictionary, typed, g, &trace);
                    if (trace.synonymSteps.empty() || trace.wordsAfterSynonyms.at(0) == typed)
                        return;
                    const std::string& becomes = trace.wordsAfterSynonyms[0];
                    report(origin.line + 1, "slovo " + inQuotes(word) + " se neshoduje, když ho někdo napíše: synonymum ("
                                                + nameOf(trace.synonymSteps.front().line) + ") ho ve větě změní na "
                                                + inQuotes(becomes) + "; napište raději " + inQuotes(becomes));
                });
            }
        }
    }

    const std::vector<std::string>& m_main;
    const std::vector<std::string>& m_user;
    MergedDictionary m_merged;
    const OriginName& m_name;
    std::vector<LintFinding> m_findings;
};

}  // namespace

std::string originLineName(LineOrigin::File file, std::size_t number)
{
    return w1250("řádek ") + std::to_string(number)
         + w1250(file == LineOrigin::File::User ? " uživatelského slovníku" : " hlavního slovníku");
}

std::string originLineName(const LineOrigin& origin) { return originLineName(origin.file, origin.line + 1); }

MergedDictionary::MergedDictionary(std::vector<std::string> main, const std::vector<std::string>& user)
    : m_insertAt(userInsertionPoint(main)), m_userCount(m_insertAt ? user.size() : 0)
{
    m_dictionary = Dictionary(mergeDictionaries(std::move(main), user, [] { return true; }));
}

LineOrigin MergedDictionary::originOf(std::uint32_t line) const
{
    if (!m_insertAt || line < *m_insertAt)
        return {LineOrigin::File::Main, line};
    if (line < *m_insertAt + m_userCount)
        return {LineOrigin::File::User, line - *m_insertAt};
    return {LineOrigin::File::Main, line - m_userCount};
}

std::optional<std::uint32_t> MergedDictionary::lineOfUser(std::size_t userLine) const
{
    if (!m_insertAt || userLine >= m_userCount)
        return std::nullopt;
    return std::uint32_t(*m_insertAt + userLine);
}

LineName MergedDictionary::lineNames(OriginName name) const
{
    return [this, name = std::move(name)](std::uint32_t line) { return name(originOf(line)); };
}

std::vector<LintFinding> lintMerge(const std::vector<std::string>& main, const std::vector<std::string>& user,
    const OriginName& name)
{
    return MergeLinter(main, user, name).run();
}

}  // namespace tarak::engine
