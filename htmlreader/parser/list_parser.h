#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// Reads ul, ol, dir and menu, and counts their items in `ListMarkers` for the tokenizer to number.
void ParseListItems(MarkupLexer& lexer, DocNode& list, ContentMode mode);

}  // namespace html2qim
