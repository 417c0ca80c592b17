// The parts of a dictionary line as the editor colours them.

#include "document/line_syntax.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace upravce;
using P = LinePart;
using Spans = std::vector<LineSpan>;

// Each part is (start, length, kind) in the QString's positions; the role is given, not worked out
// from the line.
TEST(LineSyntax, EachKindOfLineFallsIntoItsParts)
{
    struct Case {
        const char* line;
        LineRole role;
        Spans parts;
    };
    // Bad parts become Problem: "x" is no gender letter and "&o." has no words after it, and the
    // synonym line without "=" is a Problem as a whole; in an answer line "=" means nothing.
    const Case cases[] = {
        {"ahoj=cau,nazdar", LineRole::Synonym,
            {{0, 4, P::HeadWord}, {4, 1, P::Separator}, {5, 3, P::SynonymWord}, {8, 1, P::Separator},
                {9, 6, P::SynonymWord}}},
        // A later "=" belongs to a synonym; a final comma stays in the last one.
        {"a=b=c,d,", LineRole::Synonym,
            {{0, 1, P::HeadWord}, {1, 1, P::Separator}, {2, 3, P::SynonymWord}, {5, 1, P::Separator},
                {6, 2, P::SynonymWord}}},
        {"bez rovnitka", LineRole::Synonym, {{0, 12, P::Problem}}},
        {"#o.mam psa&z?\"jsi unavena?\"", LineRole::Phrase,
            {{0, 1, P::Marker}, {1, 1, P::GenderLetter}, {2, 1, P::TypeCharacter}, {3, 7, P::PhraseWords},
                {10, 1, P::Marker}, {11, 1, P::GenderLetter}, {12, 1, P::TypeCharacter}, {13, 14, P::ExactSentence}}},
        {"#x.ahoj&o.", LineRole::Phrase,
            {{0, 1, P::Marker}, {1, 1, P::Problem}, {2, 1, P::TypeCharacter}, {3, 4, P::PhraseWords},
                {7, 3, P::Problem}}},
        {"Tak jo.\"%napis_vtip\"", LineRole::Answer, {{0, 7, P::AnswerText}, {7, 13, P::Command}}},
        {"Tak jo.\"%tanec\"", LineRole::Answer, {{0, 7, P::AnswerText}, {7, 8, P::UnknownCommand}}},
        {"Ahoj = nazdar", LineRole::Answer, {{0, 13, P::AnswerText}}},
    };
    // The line is printed with any failure so the failing case can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(lineParts(QString::fromUtf8(c.line), c.role), c.parts) << c.line;
}

// A blank line keeps the role before it, a synonym-like line after an answer stays an answer, and
// a "#" line is always a phrase.
TEST(LineSyntax, ARoleFollowsFromTheLinesAbove)
{
    const QStringList lines = {"a=b", "", "#o.ahoj", "", "Nazdar", "c=d", "#o.pes", "Haf"};
    const LineRole expected[] = {LineRole::Synonym, LineRole::Synonym, LineRole::Phrase, LineRole::Phrase,
        LineRole::Answer, LineRole::Answer, LineRole::Phrase, LineRole::Answer};
    // Null for the first line, which has no line above it.
    const LineRole* previous = nullptr;
    LineRole role{};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        role = roleAfter(lines[i], previous);
        EXPECT_EQ(role, expected[i]) << i;
        // The pointer refers to the one variable that the next call overwrites; each call reads it
        // before that assignment.
        previous = &role;
    }
}
