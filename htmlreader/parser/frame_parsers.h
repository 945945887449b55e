#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

void ParseFrameSetContent(MarkupLexer& lexer, DocNode& frameset, ContentMode mode);

// Its content goes into a body, which is implied when need be.
void ParseNoFramesContent(MarkupLexer& lexer, DocNode& noframes, ContentMode mode);

}  // namespace html2qim
