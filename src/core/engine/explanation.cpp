/*
 * Builds the Czech, Windows-1250 explanation of one reply as a list of lines, each of which may
 * point at a dictionary line. explainReply follows the MatchTrace in the order the matcher worked:
 * the sentence and its type, the words and the unknown ones, each synonym replacement, the
 * matching phrases, the chosen phrase and what decided it, then the answer or the fallback and any
 * command. Helpers wrap text in Czech quotation marks and format a hit as its line name, text,
 * kind and weight. Line names come from the caller's LineName, so a merged dictionary can name its
 * own files.
 */
#include "engine/explanation.h"

#include "text/cp1250.h"

#include <algorithm>

namespace tarak::engine {

namespace {

using text::w1250;

/// How many matching phrases are listed one by one.
constexpr std::size_t kListedHits = 15;

std::string quoted(std::string_view s)
{
    // The quotation marks are converted with w1250 so that they join Windows-1250 text in the same
    // encoding.
    return w1250("„") + std::string(s) + w1250("“");
}

std::string quotedWords(const std::vector<std::string>& words)
{
    // Joins the quoted words with single spaces, with no leading or trailing space.
    std::string out;
    for (const auto& w : words) {
        if (!out.empty())
            out += ' ';
        out += quoted(w);
    }
    return out;
}

std::string kindOf(const MatchTrace::Hit& hit)
{
    // Exact sentences are recorded as statements too, so `exact` is tested first or they would be
    // called statements.
    if (hit.exact)
        return w1250("přesná věta");
    return w1250(hit.statement ? "oznámení" : "otázka");
}

std::string describe(const MatchTrace::Hit& hit, const LineName& lineName)
{
    return lineName(hit.line) + ": " + quoted(hit.text) + w1250(" – ") + kindOf(hit) + w1250(", váha ")
         + std::to_string(hit.weight);
}

const char* critiqueReason(int family)
{
    // `family` comes from critiqueFamily; any value other than 0 to 3 falls back to the
    // general-answer message.
    switch (family) {
    case 0: return "Věta je delší než 74 znaků a nemá mezeru: odpovídá kritika.";
    case 1: return "Věta je delší než 148 znaků: odpovídá kritika.";
    case 2: return "Věta obsahuje vykřičník: odpovídá kritika.";
    case 3: return "Věta obsahuje otazník: odpovídá kritika otázky.";
    default: return "Odpovídá jedna z obecných odpovědí.";
    }
}

}  // namespace

std::string plainLineName(std::uint32_t line)
{
    return w1250("řádek ") + std::to_string(line + 1);
}

std::vector<ExplanationLine> explainReply(const Dictionary& dictionary, const MatchTrace& trace,
                                          const ReplyOutcome& outcome, const LineName& lineName)
{
    std::vector<ExplanationLine> out;
    // `say` appends a line; the default -1 means the line points at no dictionary line.
    const auto say = [&](std::string text, int line = -1) { out.push_back({std::move(text), line}); };

    say(w1250("Věta po úpravě: ") + quoted(trace.sentence) + w1250(" – ")
        + w1250(trace.sentenceType == '?' ? "otázka (obsahuje otazník)." : "oznámení (bez otazníku)."));
    say(w1250("Slova: ") + quotedWords(trace.words));
    std::vector<std::string> unknown;
    for (std::size_t i = 0; i < trace.words.size(); ++i) {
        // When `known` is shorter than `words`, the words without a flag are treated as known and
        // are not listed.
        if (i < trace.known.size() && !trace.known[i])
            unknown.push_back(trace.words[i]);
    }
    if (!unknown.empty())
        say(w1250("Slova, která žádné synonymum ani fráze nepoužívá: ") + quotedWords(unknown));

    for (const auto& step : trace.synonymSteps) {
        // `position` counts from 0, so it is printed plus one as an ordinal word number.
        say(w1250("Synonymum (") + lineName(step.line) + "): " + std::to_string(step.position + 1) + w1250(". slovo ")
                + quoted(step.from) + w1250(" se mění na ") + quoted(step.to) + ".",
            int(step.line));
    }
    if (!trace.synonymSteps.empty())
        say(w1250("Slova po synonymech: ") + quotedWords(trace.wordsAfterSynonyms));

    if (trace.hits.empty()) {
        say(w1250("Žádná fráze se neshoduje: každé slovo fráze musí být mezi slovy věty (na pořadí nezáleží), "
                  "přesná věta se musí shodovat celá."));
    } else {
        say(w1250("Shodují se fráze: ") + std::to_string(trace.hits.size()) + ".");
        // At most kListedHits hits are listed. For example, 20 hits list 15 lines and then "… a
        // dalších 5".
        for (std::size_t i = 0; i < trace.hits.size() && i < kListedHits; ++i)
            say("  " + describe(trace.hits[i], lineName), int(trace.hits[i].line));
        if (trace.hits.size() > kListedHits)
            say(w1250("  … a dalších ") + std::to_string(trace.hits.size() - kListedHits) + ".");
    }

    if (trace.chosen) {
        const MatchTrace::Hit& chosen = *trace.chosen;
        say(w1250("Vybrána fráze (") + describe(chosen, lineName) + ").", int(chosen.line));
        if (chosen.exact)
            say(w1250("Přesná věta se počítá jako oznámení a ukončí prohledávání svého řádku."));
        // `other` is the best hit of the opposite list (statements versus questions).
        const auto& other = chosen.statement ? trace.bestQuestion : trace.bestStatement;
        // The matcher takes the higher weight when the weights differ, so `other` is never
        // heavier. A lower weight means weight decided; otherwise the weights were equal and the
        // sentence type decided.
        if (other && other->weight < chosen.weight) {
            say(w1250("Má víc slov než nejlepší ") + w1250(other->statement ? "oznámení" : "otázka") + " ("
                + lineName(other->line) + w1250(", váha ") + std::to_string(other->weight) + ").");
        } else if (other) {
            say(w1250("Stejnou váhu má i ") + kindOf(*other) + " (" + lineName(other->line)
                + w1250("); rozhodl typ věty."));
        }
        // Another hit in the same list, with the same weight but on a different line, means the
        // earlier dictionary position won the tie.
        const bool tie = std::any_of(trace.hits.begin(), trace.hits.end(), [&](const MatchTrace::Hit& h) {
            return h.statement == chosen.statement && h.weight == chosen.weight && h.line != chosen.line;
        });
        if (tie)
            say(w1250("Ze shod se stejnou váhou platí ta, která stojí ve slovníku dřív."));
    }

    // A non-negative answerLine means the reply came from a dictionary answer line.
    if (outcome.answerLine >= 0) {
        say(w1250("Odpověď (") + lineName(std::uint32_t(outcome.answerLine)) + "): " + quoted(outcome.reply),
            outcome.answerLine);
        // Answers are counted only for a chosen phrase; without one the span is empty and no draw
        // is mentioned.
        const auto answers = trace.chosen ? dictionary.answersOf(trace.chosen->line) : std::span<const std::uint32_t>();
        if (answers.size() > 1)
            say(w1250("Fráze má odpovědí: ") + std::to_string(answers.size()) + w1250(", jedna se losuje."));
    } else {
        // A phrase was chosen but has no answer lines, so the reply falls back to the no-match
        // path.
        if (trace.chosen)
            say(w1250("Fráze nemá žádnou odpověď, proto se odpovídá jako na větu bez shody."),
                int(trace.chosen->line));
        // The fallback reason comes from critiqueFamily applied to the same sentence.
        say(w1250(critiqueReason(critiqueFamily(trace.sentence))));
        say(w1250("Odpověď: ") + quoted(outcome.reply));
    }
    // A known command is named; an unknown command name is only reported as cut off.
    if (outcome.command != Command::None)
        say(w1250("Příkaz: ") + std::string(commandName(outcome.command)));
    else if (!outcome.commandName.empty())
        say(w1250("Neznámý příkaz ") + quoted(outcome.commandName) + w1250(" se jen odřízne."));
    return out;
}

}  // namespace tarak::engine
