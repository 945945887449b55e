#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// Gives the attribute, whose name has just been read, its value and quote mark. References are read, but no other
// character is mapped. Sets `empty` when "/>" ends the value.
void ReadAttrValue(MarkupLexer& lexer, const DocNode& tag, AttrValue& attr, bool& empty);

// Stores the rest of an unquoted value whose "<" has been stored, and returns a quote mark that suits it.
char ReadServerValue(MarkupLexer& lexer);

}  // namespace html2qim
