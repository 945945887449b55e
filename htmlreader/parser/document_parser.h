// Gives every document the same outline: doctypes, then an html element with a head and a body or framesets.
#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// Reads the lexer's input into a tree and returns its root; only an exhausted heap stops it. The reader must be
// started, and `ResetFileFlags` called. The tree is at most a few nodes deeper than `kMaxOpenElements`.
NodePtr ParseHtmlDocument(MarkupLexer& lexer);

void ParseHtmlElement(MarkupLexer& lexer, DocNode& html, ContentMode mode);

}  // namespace html2qim
