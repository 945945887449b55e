#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// Keeps white space, and the inline elements that every other parser strips. A missing end tag is reported even when
// the element's end tag may be omitted, as it may be for an element that the configuration declares preformatted.
void ParsePreformatted(MarkupLexer& lexer, DocNode& element, ContentMode mode);

}  // namespace html2qim
