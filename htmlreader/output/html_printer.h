// Writes a tree out again as indented, wrapped HTML.
#pragma once

#include <cstddef>

#include "htmlreader/lexer/lexer.h"
#include "htmlreader/output/output_sink.h"
#include "htmlreader/output/text_printer.h"

namespace html2qim {

// The reader must be started. The last line may be left pending: `FlushLine` writes it.
void PrintTree(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode* node);

// Prints children of a block, from `first` up to but not including `end`.
void PrintBlockContent(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode* first,
                       const DocNode* end);

bool ShouldIndentContent(const DocNode& node);

}  // namespace html2qim
