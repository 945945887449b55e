#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// Prints a paragraph for each of the lexer's advice bits. It takes no memory and doesn't need the source stream.
void PrintAdviceSummary(MarkupLexer& lexer);

}  // namespace html2qim
