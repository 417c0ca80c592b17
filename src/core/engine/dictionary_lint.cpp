/*
 * Checks a dictionary's lines for what can never match or cannot be stored, and returns the
 * findings as UTF-8 messages tied to 1-based lines. A Linter makes one pass over the lines and
 * sets m_line, so that report() tags each finding with the line being checked. In that pass every
 * line is tested for storability, the lines before the first phrase line are checked as synonym
 * lines, and each phrase line is checked alternative by alternative. A second pass then follows
 * the synonym chains over the whole dictionary and files its findings under lines it picks itself.
 * run() sorts everything by line at the end and moves the findings out, so a Linter serves one
 * run.
 */
#include "engine/dictionary_lint.h"

#include "engine/dictionary.h"
#include "engine/dictionary_codec.h"
#include "text/cp1250.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace tarak::engine {

namespace {

// A text has diacritics exactly when stripping them changes it.
bool hasDiacritics(std::string_view s) { return text::stripDiacritics(s) != s; }

// Messages are UTF-8, so dictionary text is converted from CP1250 before it is quoted in them.
std::string quoted(std::string_view cp1250) { return "\"" + text::toUtf8(cp1250) + "\""; }

class Linter {
public:
    Linter(const std::vector<std::string>& lines, const LintLineName& lineName) : m_lines(lines), m_lineName(lineName)
    {
    }

    std::vector<LintFinding> run()
    {
        // Synonym lines come only before the first phrase line; after it, non-phrase lines are
        // answers and get no synonym check.
        bool inSynonyms = true;
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            const std::string& line = m_lines[i];
            m_line = i + 1;
            checkStorable(line);
            if (isPhraseLine(line)) {
                inSynonyms = false;
                checkPhraseLine(i);
            } else if (inSynonyms) {
                checkSynonymLine(line);
            }
        }
        checkReachableWords();
        // checkReachableWords appends findings for early lines after the per-line findings of
        // later ones; the stable sort puts them in line order and keeps the order of findings on
        // one line.
        std::stable_sort(m_findings.begin(), m_findings.end(),
                         [](const LintFinding& a, const LintFinding& b) { return a.line < b.line; });
        return std::move(m_findings);
    }

private:
    void report(std::string message) { m_findings.push_back({m_line, std::move(message)}); }

    void checkStorable(std::string_view line)
    {
        if (line.empty())
            report("prázdný řádek");
        // CR and LF would split the line when it is read back, and the end-of-file byte would end
        // the reading there.
        if (line.find_first_of(std::string_view("\r\n\x1a", 3)) != std::string_view::npos
            || line.find(char(DictionaryCodec::plainEndOfFile())) != std::string_view::npos)
            report("řádek obsahuje znak, který nelze uložit (CR, LF nebo řídicí znak konce souboru)");
    }

    void checkSynonymLine(std::string_view line)
    {
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            report("řádek mezi synonymy bez \"=\" nic nedefinuje");
            return;
        }
        std::size_t start = eq + 1;
        while (true) {
            std::size_t comma = line.find(',', start);
            // A comma that is the line's last character does not split, so it stays in the last
            // synonym: "a=b," yields "b,". When no comma is found, npos + 1 wraps to 0, which
            // never equals the size of a line holding "=".
            if (comma + 1 == line.size())
                comma = std::string_view::npos;
            const auto synonym = line.substr(start, (comma == std::string_view::npos ? line.size() : comma) - start);
            // Only the first problem of a synonym is reported. "x=a,,b" yields "a", an empty
            // synonym that is reported, and "b". The separator test starts at the second
            // character.
            if (synonym.empty())
                report("prázdné synonymum");
            else if (hasDiacritics(synonym))
                report("synonymum " + quoted(synonym) + " s diakritikou se nikdy neshoduje");
            else if (std::any_of(synonym.begin() + 1, synonym.end(), text::isWordSeparator))
                report("synonymum " + quoted(synonym) + " obsahuje mezeru nebo oddělovač slov a nikdy se neshoduje");
            if (comma == std::string_view::npos)
                break;
            start = comma + 1;
        }
    }

    void checkPhraseLine(std::size_t index)
    {
        const std::string_view line = m_lines[index];
        // Structure: "#" then alternatives separated by "&", each of gender
        // letter, type character and a non-empty text.
        std::size_t start = 0;
        while (start < line.size()) {
            // The search starts one past the piece's start, so each piece keeps its leading "#" or
            // "&" and checkAlternative finds marker, gender, type and text at fixed places.
            std::size_t end = line.find('&', start + 1);
            if (end == std::string_view::npos)
                end = line.size();
            checkAlternative(line.substr(start, end - start));
            start = end;
        }
        // The phrase has an answer only when the very next line exists and is not itself a phrase
        // line.
        const bool hasAnswer = index + 1 < m_lines.size() && !isPhraseLine(m_lines[index + 1]);
        if (!hasAnswer)
            report("fráze nemá žádnou odpověď");
    }

    void checkAlternative(std::string_view alt)
    {
        // Four characters are marker, gender letter, type character and at least one character of
        // text; "#o." alone is reported.
        if (alt.size() < 4) {
            report("alternativa " + quoted(alt) + " nemá všechna čtyři pole (značka, rod, typ, text)");
            return;
        }
        const char gender = alt[1];
        if (gender != 'o' && gender != 'm' && gender != 'z')
            report("alternativa " + quoted(alt) + ": rod musí být o, m nebo z");
        const std::string_view phrase = alt.substr(3);
        // forEachAlternative treats "#" as a marker, so one inside the text could start a new
        // alternative in the matcher's walk.
        if (phrase.find('#') != std::string_view::npos)
            report("text fráze " + quoted(phrase) + " obsahuje \"#\"");
        // A quoted text is an exact sentence. It must end in a quote, and its inside must already
        // equal its normalised form, because that form is what it is compared with. It gets no
        // word check.
        if (phrase.front() == '"') {
            const auto exact = phrase.size() >= 2 ? phrase.substr(1, phrase.size() - 2) : std::string_view();
            if (phrase.size() < 2 || phrase.back() != '"')
                report("přesná věta " + quoted(phrase) + " nekončí uvozovkou");
            else if (text::normalise(exact) != exact)
                report("přesná věta " + quoted(phrase)
                    + " se nikdy neshoduje (velká písmena, diakritika nebo mezera na začátku)");
            return;
        }
        text::forEachWord(phrase, [&](std::string_view word) {
            if (hasDiacritics(word))
                report("slovo " + quoted(word) + " s diakritikou se nikdy neshoduje");
        });
    }

    /// Words the synonym step leaves behind. A sentence word equal to a
    /// synonym becomes that line's head word, line after line in order: a
    /// phrase word that an earlier line turns into another word never
    /// matches, nor does a synonym that an earlier line has already taken.
    /// Both happen when a synonym line is added for a word that a phrase or a
    /// later line still uses.
    void checkReachableWords()
    {
        // A synonym line's 1-based line, its lowercase head and its lowercase synonyms.
        struct SynonymLine {
            std::size_t line;
            std::string head;
            std::vector<std::string> words;
        };
        std::vector<SynonymLine> synonyms;
        // Only lines before the first phrase line are synonym lines. Lines without "=" are skipped
        // here, as checkSynonymLine already reports them. The split is the same as there, trailing
        // comma included.
        for (std::size_t i = 0; i < m_lines.size() && !isPhraseLine(m_lines[i]); ++i) {
            const std::string_view line = m_lines[i];
            const std::size_t eq = line.find('=');
            if (eq == std::string_view::npos)
                continue;
            SynonymLine s{i + 1, text::toLower(line.substr(0, eq)), {}};
            std::size_t start = eq + 1;
            while (true) {
                std::size_t comma = line.find(',', start);
                if (comma + 1 == line.size())
                    comma = std::string_view::npos;
                s.words.push_back(text::toLower(line.substr(start, (comma == std::string_view::npos ? line.size() : comma) - start)));
                if (comma == std::string_view::npos)
                    break;
                start = comma + 1;
            }
            synonyms.push_back(std::move(s));
        }
        // The synonym lines holding each word, in order: a word follows the
        // chain from one such line to the next one after it.
        std::unordered_map<std::string, std::vector<std::size_t>> linesOf;
        for (std::size_t k = 0; k < synonyms.size(); ++k) {
            for (const auto& word : synonyms[k].words) {
                auto& at = linesOf[word];
                // k is a position in synonyms, not a file line. It rises as the loop goes, so each
                // list comes out sorted for the lower_bound in becomes, and a word repeated on one
                // line is kept once.
                if (at.empty() || at.back() != k)
                    at.push_back(k);
            }
        }
        // Follows a word through the synonym step. The first line at or after `next` that holds
        // the word turns it into that line's head, and the search goes on from the line after.
        // With lines "b=a" then "c=b", "a" becomes "b", then "c", and stays "c". Because `next`
        // grows every round, the loop ends.
        const auto becomes = [&](std::string word) {
            std::size_t next = 0;
            for (;;) {
                const auto it = linesOf.find(word);
                if (it == linesOf.end())
                    return word;
                const auto line = std::lower_bound(it->second.begin(), it->second.end(), next);
                if (line == it->second.end())
                    return word;
                word = synonyms[*line].head;
                next = *line + 1;
            }
        };
        // Phrase words repeat a lot; each is followed through the chain once.
        std::unordered_map<std::string, std::string> became;
        // Returns a reference into the map; unordered_map keeps references to its elements valid
        // when it grows.
        const auto becomesCached = [&](const std::string& word) -> const std::string& {
            const auto it = became.find(word);
            return it != became.end() ? it->second : became.emplace(word, becomes(word)).first->second;
        };

        // taken keeps, for each synonym word, the first line listing it and that line's head. A
        // later line giving the same word another head can never apply, so it is reported at that
        // later line, and the earlier line is named through m_lineName. Repeating the same head is
        // no finding.
        std::unordered_map<std::string, std::pair<std::size_t, std::string>> taken;
        std::unordered_set<std::string> reachable;
        for (const auto& s : synonyms) {
            // reachable collects what every head and synonym ends as after the chain: the words
            // that some sentence word can still turn into.
            reachable.insert(becomes(s.head));
            for (const auto& word : s.words) {
                reachable.insert(becomes(word));
                const auto [it, first] = taken.try_emplace(word, s.line, s.head);
                if (!first && it->second.second != s.head) {
                    m_findings.push_back({s.line, "synonymum " + quoted(word) + " k " + quoted(s.head)
                                                      + " se nikdy neuplatní: " + m_lineName(it->second.first)
                                                      + " z něj už udělá " + quoted(it->second.second)});
                }
            }
        }
        std::unordered_set<std::string> reported;
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            if (!isPhraseLine(m_lines[i]))
                continue;
            const std::string_view line = m_lines[i];
            std::size_t start = 0;
            while (start < line.size()) {
                std::size_t end = line.find('&', start + 1);
                if (end == std::string_view::npos)
                    end = line.size();
                // Skips marker, gender letter and type character, clamped to the piece so that a
                // too-short piece gives an empty text.
                const std::string_view phrase = line.substr(std::min(start + 3, end), end - std::min(start + 3, end));
                start = end;
                if (phrase.empty() || phrase.front() == '"')
                    continue;  // exact sentences are compared whole
                text::forEachWord(phrase, [&](std::string_view w) {
                    const std::string word = text::toLower(w);
                    // Each word is reported once for the whole dictionary, at the first phrase
                    // line where it does not survive.
                    if (word.empty() || reported.count(word))
                        return;
                    const std::string& result = becomesCached(word);
                    // A phrase word that changes is still fine when some head or synonym ends as
                    // that very word, because a sentence word can then arrive at it.
                    if (result == word || reachable.count(word))
                        return;
                    reported.insert(word);
                    m_findings.push_back({i + 1, "slovo fráze " + quoted(word) + " se nikdy neshoduje: synonyma z něj "
                                                     "udělají " + quoted(result)});
                });
            }
        }
    }

    const std::vector<std::string>& m_lines;
    const LintLineName& m_lineName;
    std::vector<LintFinding> m_findings;
    // The 1-based line that report() files findings under; run() sets it for each line.
    std::size_t m_line = 0;
};

}  // namespace

std::string plainLintLineName(std::size_t line) { return "řádek " + std::to_string(line); }

std::vector<LintFinding> lintDictionary(const std::vector<std::string>& lines, const LintLineName& lineName)
{
    return Linter(lines, lineName).run();
}

}  // namespace tarak::engine
