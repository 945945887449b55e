#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// Keeps white space, and the inline elements that every other parser strips.
void ParsePreformatted(MarkupLexer& lexer, DocNode& element, ContentMode mode);

}  // namespace html2qim
