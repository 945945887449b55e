// Prints the nodes that are neither elements nor text. In `PrintModePre` none of them adds a line end or a place to
// break the line, since either would become part of the content.
#pragma once

#include <cstddef>

#include "htmlreader/lexer/lexer.h"
#include "htmlreader/output/output_sink.h"
#include "htmlreader/output/text_printer.h"

namespace html2qim {

// Prints a node of any of those kinds; a node of another kind prints nothing.
void PrintAside(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node);

void PrintComment(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node);

}  // namespace html2qim
