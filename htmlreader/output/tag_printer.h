#pragma once

#include <cstddef>

#include "htmlreader/lexer/lexer.h"
#include "htmlreader/output/output_sink.h"
#include "htmlreader/output/text_printer.h"

namespace html2qim {

// Whether the element is printed as one tag. One that was written with "/>" can have been given content by a repair.
bool IsEmptyElement(const DocNode& node);

// Whether white space comes before the node, so that a line break there changes nothing.
bool EndsWithSpace(const MarkupLexer& lexer, const DocNode& node);

void PrintStartTag(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node);
void PrintEndTag(const DocNode& node);

}  // namespace html2qim
