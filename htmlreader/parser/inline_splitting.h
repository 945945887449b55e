// A heading or a dt is not closed by a rule or a division inside it, but cut in two around it.
#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

bool SplitsElement(const DocNode& tag, const DocNode& element);

// Places such a tag, and returns the element in which the text goes on: the same one, or a copy of it.
DocNode& SplitElement(MarkupLexer& lexer, DocNode& element, NodePtr tag, ContentMode mode);

}  // namespace html2qim
