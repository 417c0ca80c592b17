#include "engine/dictionary_lint.h"

#include "engine/dictionary.h"
#include "engine/dictionary_codec.h"
#include "text/cp1250.h"

#include <algorithm>

namespace tarak::engine {

namespace {

bool hasDiacritics(std::string_view s) { return text::stripDiacritics(s) != s; }

std::string quoted(std::string_view cp1250) { return "\"" + text::toUtf8(cp1250) + "\""; }

class Linter {
public:
    explicit Linter(const std::vector<std::string>& lines) : m_lines(lines) {}

    std::vector<LintFinding> run()
    {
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
        return std::move(m_findings);
    }

private:
    void report(std::string message) { m_findings.push_back({m_line, std::move(message)}); }

    void checkStorable(std::string_view line)
    {
        if (line.empty())
            report("prázdný řádek");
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
            if (comma + 1 == line.size())
                comma = std::string_view::npos;
            const auto synonym = line.substr(start, (comma == std::string_view::npos ? line.size() : comma) - start);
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
            std::size_t end = line.find('&', start + 1);
            if (end == std::string_view::npos)
                end = line.size();
            checkAlternative(line.substr(start, end - start));
            start = end;
        }
        const bool hasAnswer = index + 1 < m_lines.size() && !isPhraseLine(m_lines[index + 1]);
        if (!hasAnswer)
            report("fráze nemá žádnou odpověď");
    }

    void checkAlternative(std::string_view alt)
    {
        if (alt.size() < 4) {
            report("alternativa " + quoted(alt) + " nemá všechna čtyři pole (značka, rod, typ, text)");
            return;
        }
        const char gender = alt[1];
        if (gender != 'o' && gender != 'm' && gender != 'z')
            report("alternativa " + quoted(alt) + ": rod musí být o, m nebo z");
        const std::string_view phrase = alt.substr(3);
        if (phrase.find('#') != std::string_view::npos)
            report("text fráze " + quoted(phrase) + " obsahuje \"#\"");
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

    const std::vector<std::string>& m_lines;
    std::vector<LintFinding> m_findings;
    std::size_t m_line = 0;
};

}  // namespace

std::vector<LintFinding> lintDictionary(const std::vector<std::string>& lines)
{
    return Linter(lines).run();
}

}  // namespace tarak::engine
