#pragma once

#include <cstddef>

#include "htmlreader/lexer/lexer.h"
#include "htmlreader/output/output_sink.h"
#include "htmlreader/output/text_printer.h"

namespace html2qim {

// Like `PrintTree`, but the layout follows from the tree's shape instead of from what its elements mean in HTML.
void PrintXmlTree(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode* node);

}  // namespace html2qim
