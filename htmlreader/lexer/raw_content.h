#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// All up to the element's end tag as one text, with no references read and no characters mapped. None when empty.
NodePtr ReadRawContent(MarkupLexer& lexer, const DocNode& element);

bool IsScriptJavaScript(const DocNode& element);

}  // namespace html2qim
