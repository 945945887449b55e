#pragma once

#include <cstddef>

#include "htmlreader/lexer/lexer.h"
#include "htmlreader/output/output_sink.h"
#include "htmlreader/output/text_printer.h"

namespace html2qim {

// Whether the element is printed as one tag. One that was written with "/>" can have been given content by a repair.
bool IsEmptyElement(const DocNode& node);

// Whether the element's start tag is printed closed, as " />", and so needs no end tag.
bool PrintsClosedTag(const MarkupLexer& lexer, const DocNode& node);

// Whether an element printed as one tag needs its end tag too: one that may have content, written with "/>", whose
// start tag is not printed closed. Alone, that start tag would take what follows it for the element's content.
bool NeedsEndTagWhenEmpty(const MarkupLexer& lexer, const DocNode& node);

// Whether white space comes before the node, so that a line break there changes nothing.
bool EndsWithSpace(const MarkupLexer& lexer, const DocNode& node);

// Whether printing the node's content writes a line end: a line feed in a text, or a comment that a line feed
// followed. Content that keeps its white space and does so is printed at the margin, since an indentation would
// become part of it.
bool HoldsLineEnd(const MarkupLexer& lexer, const DocNode& node);

bool StartsWithLineFeed(const MarkupLexer& lexer, const DocNode* node);

// The reader swallows a line feed right behind a start tag, so content that begins with one gets another before it.
void PrintSwallowedLineEnd(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node);

void PrintStartTag(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node);
void PrintEndTag(const DocNode& node);

}  // namespace html2qim
