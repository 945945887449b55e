// Prints the nodes that are neither elements nor text.
#pragma once

#include <cstddef>

#include "htmlreader/lexer/lexer.h"
#include "htmlreader/output/output_sink.h"

namespace html2qim {

void PrintComment(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node);
void PrintDoctype(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node);
void PrintProcInstr(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node);
void PrintAsp(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node);
void PrintJste(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node);
void PrintPhp(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node);
void PrintSection(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node);
void PrintCData(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node);

// Runs the one of the above that goes with the node's kind.
void PrintAside(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node);

}  // namespace html2qim
