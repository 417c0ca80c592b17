#pragma once

// Colours the three kinds of dictionary line as they are written: synonym
// lines, phrase lines with each alternative's marker, gender letter, type
// and text, and answer lines with their command.

#include "document/line_syntax.h"

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace upravce {

class DictionaryHighlighter : public QSyntaxHighlighter {
public:
    explicit DictionaryHighlighter(QTextDocument* document);

    /// The format a part of a line is drawn with.
    static QTextCharFormat formatOf(LinePart part);

protected:
    void highlightBlock(const QString& text) override;
};

}  // namespace upravce
