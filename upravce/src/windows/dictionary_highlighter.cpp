/*
 * Colours dictionary text block by block: each block goes through roleAfter and lineParts, and
 * each resulting span's part is mapped to a fixed character format. A block's role is stored as
 * its block state, and the next block reads that state as its previous role, so roles chain down
 * from the top of the document.
 */
#include "windows/dictionary_highlighter.h"

namespace upravce {

namespace {

// Bold is only ever switched on, while italic is always set explicitly, so a false value clears
// it.
QTextCharFormat charFormat(const QColor& colour, bool bold = false, bool italic = false)
{
    QTextCharFormat f;
    f.setForeground(colour);
    if (bold)
        f.setFontWeight(QFont::Bold);
    f.setFontItalic(italic);
    return f;
}

}  // namespace

DictionaryHighlighter::DictionaryHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

// Unknown commands and Problem spans share one red wavy underline. The empty format after the
// switch is only reached for a value outside the enum.
QTextCharFormat DictionaryHighlighter::formatOf(LinePart part)
{
    switch (part) {
    case LinePart::HeadWord:
        return charFormat(QColor(0, 70, 140), true);
    case LinePart::Separator:
        return charFormat(QColor(110, 110, 110), true);
    case LinePart::SynonymWord:
        return charFormat(QColor(0, 110, 60));
    case LinePart::Marker:
        return charFormat(QColor(180, 0, 0), true);
    case LinePart::GenderLetter:
        return charFormat(QColor(150, 0, 150), true);
    case LinePart::TypeCharacter:
        return charFormat(QColor(170, 90, 0), true);
    case LinePart::PhraseWords:
        return charFormat(QColor(0, 40, 160), true);
    case LinePart::ExactSentence:
        return charFormat(QColor(0, 40, 160), true, true);
    case LinePart::AnswerText:
        return charFormat(QColor(20, 20, 20));
    case LinePart::Command:
        return charFormat(QColor(120, 0, 170), true);
    case LinePart::UnknownCommand:
    case LinePart::Problem: {
        QTextCharFormat f = charFormat(QColor(190, 0, 0));
        f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        f.setUnderlineColor(QColor(220, 0, 0));
        return f;
    }
    }
    return {};
}

void DictionaryHighlighter::highlightBlock(const QString& text)
{
    // The block state keeps the role, so a line knows whether it stands in
    // the synonyms or after a phrase; Qt goes on to the following lines
    // whenever a role changes.
    const int previousState = previousBlockState();
    // Qt gives -1 for the first block, and for a block before this one that has not been
    // highlighted yet. Then roleAfter gets no previous role; otherwise the stored int is read back
    // as a LineRole.
    const auto previous = LineRole(previousState);
    const LineRole role = roleAfter(text, previousState < 0 ? nullptr : &previous);
    // The stored values are 0 to 2 and never -1, so a stored role is never mistaken for having no
    // line before.
    setCurrentBlockState(int(role));
    // The spans cover the line in order, and each span is given its part's format.
    for (const LineSpan& span : lineParts(text, role))
        setFormat(span.start, span.length, formatOf(span.part));
}

}  // namespace upravce
