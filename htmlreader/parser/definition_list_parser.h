#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

void ParseDefinitionList(MarkupLexer& lexer, DocNode& list, ContentMode mode);

}  // namespace html2qim
