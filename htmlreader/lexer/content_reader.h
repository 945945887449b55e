#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// Reads text up to the next markup, and leaves the lexer in the state that reads that markup; at the end of the
// input it stays in `LexContent`. None when there was no text.
NodePtr ReadContent(MarkupLexer& lexer, ContentMode mode);

}  // namespace html2qim
