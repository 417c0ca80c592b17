#pragma once

// The parts of a dictionary line, for colouring it while it is written.

#include <QString>

#include <vector>

namespace upravce {

/// What a line is by its place: synonym lines stand before the first phrase
/// line, answer lines after a phrase line.
enum class LineRole { Synonym, Phrase, Answer };

enum class LinePart {
    HeadWord,       ///< before the first "=" of a synonym line
    Separator,      ///< "=" and "," of a synonym line
    SynonymWord,
    Marker,         ///< "#" or "&" opening a phrase alternative
    GenderLetter,   ///< o, m or z
    TypeCharacter,  ///< "." for a statement, anything else for a question
    PhraseWords,
    ExactSentence,  ///< a phrase text in double quotes
    AnswerText,
    Command,        ///< a known command suffix "%name"
    UnknownCommand, ///< a suffix whose name no command has
    Problem,        ///< what the engine cannot use (a synonym line without "=", a broken alternative)
};

struct LineSpan {
    int start = 0;
    int length = 0;
    LinePart part = LinePart::AnswerText;
    bool operator==(const LineSpan&) const = default;
};

/// The role of a line after one of `previous` role (none for the first line).
LineRole roleAfter(const QString& line, const LineRole* previous);

/// The parts of `line` in order; together they cover the whole line.
std::vector<LineSpan> lineParts(const QString& line, LineRole role);

}  // namespace upravce
