// Prints the nodes that are neither elements nor text. In `PrintModePre` none of them adds a line end or a place to
// break the line, since either would become part of the content.
#pragma once

#include <cstddef>

#include "htmlreader/lexer/lexer.h"
#include "htmlreader/output/output_sink.h"
#include "htmlreader/output/text_printer.h"

namespace html2qim {

void PrintComment(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node);
void PrintDoctype(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node);
void PrintProcInstr(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node);
void PrintAsp(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node);
void PrintJste(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node);
void PrintPhp(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node);
void PrintSection(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node);
void PrintCData(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node);

// Runs the one of the above that goes with the node's kind.
void PrintAside(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node);

}  // namespace html2qim
