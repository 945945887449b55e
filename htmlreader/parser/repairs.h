// The repairs that the parsers make to an element of the tree.
#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// Gives the element another name and definition, without a report.
void RenameElement(DocNode& element, const TagDef* tag);

// Turns the element, or a tag, into an implied element of another kind, and reports it.
void ConvertElementTag(MarkupLexer& lexer, DocNode& element, const TagDef* tag);

bool IsPrunable(const DocNode& node);

// May free the element. An empty paragraph that has to stay becomes two line breaks.
void PruneIfEmpty(MarkupLexer& lexer, DocNode& element);

// An inline element's leading space moves in front of it, and its trailing space is owed to the text after it.
void TrimLeadingSpaceOfText(MarkupLexer& lexer, DocNode& element, DocNode& text);

// May free the text, which is the element's last child.
void TrimTrailingSpaceOfText(MarkupLexer& lexer, DocNode& element, DocNode& text);

void TrimEdgeSpaces(MarkupLexer& lexer, DocNode& element);

// Trims the element and prunes it, so it may be freed.
void TrimAndPrune(MarkupLexer& lexer, DocNode& element);

}  // namespace html2qim
