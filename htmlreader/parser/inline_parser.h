#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// Reads an element that holds text and inline elements, and that a block closes: p, h1, a, tt and their like.
void ParseInlineContent(MarkupLexer& lexer, DocNode& element, ContentMode mode);

}  // namespace html2qim
