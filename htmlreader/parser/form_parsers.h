#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

void ParseSelectContent(MarkupLexer& lexer, DocNode& select, ContentMode mode);
void ParseOptionGroup(MarkupLexer& lexer, DocNode& group, ContentMode mode);

// Reads an option or a textarea, which any tag but a font ends.
void ParseTextContent(MarkupLexer& lexer, DocNode& field, ContentMode mode);

}  // namespace html2qim
