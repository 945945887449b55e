#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// Reads an element that may hold blocks as well as text: div, li, blockquote, object and their like.
void ParseBlockContent(MarkupLexer& lexer, DocNode& element, ContentMode mode);

}  // namespace html2qim
