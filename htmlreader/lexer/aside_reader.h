// Reads the markup that is no tag, from just behind its opening. Its text stays in the buffer. All but a comment give
// none when the input ends first.
#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// The text keeps the two closing hyphens.
NodePtr ReadComment(MarkupLexer& lexer);

NodePtr ReadDoctype(MarkupLexer& lexer);

// One that begins with "php" is read as server code.
NodePtr ReadProcInstr(MarkupLexer& lexer);

// The text keeps nothing but the section's inner "]" characters. Under "input-xml" a section that opens with "CDATA["
// is character data, which keeps all of its text.
NodePtr ReadSection(MarkupLexer& lexer);

// The code ends at the mark followed by ">".
NodePtr ReadServerCode(MarkupLexer& lexer, char endMark, NodeKind kind);

}  // namespace html2qim
