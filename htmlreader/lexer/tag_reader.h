// Reads a tag from its name's first letter on. Nothing of the tag stays in the text.
#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// Until an end tag's name is read, the stream's column stands this far back, so that reports point at the "<".
inline constexpr int kEndTagOpeningWidth = 2;

// Makes the name the current token's span, and returns the character after it.
int ReadTagName(MarkupLexer& lexer);

NodePtr ReadStartTag(MarkupLexer& lexer);

// None when the input ends first.
NodePtr ReadEndTag(MarkupLexer& lexer);

// Whether the token is a start tag that content follows.
bool WantsContent(const DocNode& node);

}  // namespace html2qim
