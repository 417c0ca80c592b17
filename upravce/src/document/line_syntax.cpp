/*
 * Splits one dictionary line into spans for colouring, according to the line's role. roleAfter
 * picks a role from the line's first character and the role of the line before it, and lineParts
 * passes the line to the splitter for that role. Each splitter walks the line from left to right
 * and appends spans through add, which drops any zero-length span, so an empty line yields no
 * spans. Synonym lines split at the first "=" and then at commas, phrase lines split at "&" into
 * alternatives, and answer lines split at the first "\"%" suffix.
 */
#include "document/line_syntax.h"

#include "engine/reply.h"
#include "text/cp1250.h"

namespace upravce {

namespace {

// Appends a span only when it has characters, so the splitters can pass an empty word or a missing
// tail without checking first; positions are narrowed to int to match LineSpan.
void add(std::vector<LineSpan>& spans, qsizetype start, qsizetype length, LinePart part)
{
    if (length > 0)
        spans.push_back({int(start), int(length), part});
}

std::vector<LineSpan> synonymParts(const QString& line)
{
    std::vector<LineSpan> spans;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // With no "=", the whole line is one Problem span, and an empty line gets no span at all.
    if (eq < 0) {
        add(spans, 0, line.size(), LinePart::Problem);
        return spans;
    }
    add(spans, 0, eq, LinePart::HeadWord);
    add(spans, eq, 1, LinePart::Separator);
    qsizetype start = eq + 1;
    // The loop runs even when start equals the size, so "a=" ends with an empty synonym that add
    // drops. For "a=b,,c" it yields b, separator, an empty word (dropped), separator, c.
    while (start <= line.size()) {
        qsizetype comma = line.indexOf(QLatin1Char(','), start);
        // A comma at the very end stays in the last synonym.
        if (comma == line.size() - 1)
            comma = -1;
        const qsizetype end = comma < 0 ? line.size() : comma;
        add(spans, start, end - start, LinePart::SynonymWord);
        if (comma < 0)
            break;
        add(spans, comma, 1, LinePart::Separator);
        start = comma + 1;
    }
    return spans;
}

std::vector<LineSpan> phraseParts(const QString& line)
{
    std::vector<LineSpan> spans;
    qsizetype start = 0;
    // Each alternative runs up to the next "&" searched from start+1, so its first character is
    // its own marker. For "#o.ahoj&m?\"x\"" that gives "#o.ahoj" and "&m?\"x\"".
    while (start < line.size()) {
        qsizetype end = line.indexOf(QLatin1Char('&'), start + 1);
        if (end < 0)
            end = line.size();
        const qsizetype length = end - start;
        // Four characters are the least an alternative can have (marker, gender, type and one text
        // character); anything shorter is a single Problem span.
        if (length < 4) {
            add(spans, start, length, LinePart::Problem);
        } else {
            const QChar gender = line[start + 1];
            const bool known = gender == QLatin1Char('o') || gender == QLatin1Char('m') || gender == QLatin1Char('z');
            add(spans, start, 1, LinePart::Marker);
            add(spans, start + 1, 1, known ? LinePart::GenderLetter : LinePart::Problem);
            add(spans, start + 2, 1, LinePart::TypeCharacter);
            // Only the first text character decides: a leading double quote makes the whole rest,
            // from start+3 to the alternative's end, one ExactSentence span.
            const bool exact = line[start + 3] == QLatin1Char('"');
            add(spans, start + 3, length - 3, exact ? LinePart::ExactSentence : LinePart::PhraseWords);
        }
        start = end;
    }
    return spans;
}

std::vector<LineSpan> answerParts(const QString& line)
{
    std::vector<LineSpan> spans;
    const qsizetype suffix = line.indexOf(QStringLiteral("\"%"));
    if (suffix < 0) {
        add(spans, 0, line.size(), LinePart::AnswerText);
        return spans;
    }
    // Whether the name is a command is the engine's to say.
    const auto split = tarak::engine::cutCommandSuffix(tarak::text::fromUtf8Lossy(line.toStdString()));
    // The answer text stops before the quote, so the Command span starts at that quote and runs to
    // the end of the line.
    add(spans, 0, suffix, LinePart::AnswerText);
    add(spans, suffix, line.size() - suffix,
        split.command == tarak::engine::Command::None ? LinePart::UnknownCommand : LinePart::Command);
    return spans;
}

}  // namespace

LineRole roleAfter(const QString& line, const LineRole* previous)
{
    // A leading "#" makes a phrase line wherever it stands, even among synonyms.
    if (line.startsWith(QLatin1Char('#')))
        return LineRole::Phrase;
    // A blank line belongs to nothing and is left out when saved.
    if (line.isEmpty())
        return previous ? *previous : LineRole::Synonym;
    // Once a phrase line has appeared, every later line without "#" is an answer, because Phrase
    // and Answer both lead here; synonym lines exist only before the first phrase.
    if (previous && *previous != LineRole::Synonym)
        return LineRole::Answer;
    return LineRole::Synonym;
}

std::vector<LineSpan> lineParts(const QString& line, LineRole role)
{
    switch (role) {
    case LineRole::Synonym:
        return synonymParts(line);
    case LineRole::Phrase:
        return phraseParts(line);
    case LineRole::Answer:
        break;
    }
    // Answer lines, and any role value outside the enum, end up here after the switch.
    return answerParts(line);
}

}  // namespace upravce
