// Cuts the input into tokens. It never stops on bad markup: it reports, repairs and goes on.
#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// None at the end of the input.
NodePtr NextToken(MarkupLexer& lexer, ContentMode mode);

// `NextToken` returns the token again: a tag at once, text after the inline elements that are to be re-opened.
void PushBackToken(MarkupLexer& lexer, NodePtr token);

}  // namespace html2qim
