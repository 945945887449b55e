// Cleans up documents that a word processor saved as HTML. A function that takes a pointer covers that node, which
// may be none, the siblings after it, and all that they hold; it may free any of them.
#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

bool IsWordDocument(const DocNode& root);

// Drops every marked section, and all that stands between an "if" section and its "endif".
void DropConditionalSections(const MarkupLexer& lexer, DocNode* node);

// Drops the siblings from an "if" section to its "endif", or to their end, and returns the one after them.
DocNode* SkipToEndifSection(const MarkupLexer& lexer, DocNode& section);

// Drops the word processor's own markup, and makes lists and preformatted blocks of the paragraphs that stand for
// them. At an html element that no word processor wrote, the whole clean-up stops.
void CleanWordMarkup(MarkupLexer& lexer, DocNode* node);

void PruneWordAttrs(DocNode& node);

// Cleans the element's content and puts it in the element's place. Returns the sibling that followed the element.
DocNode* UnwrapElement(MarkupLexer& lexer, DocNode& element);

// Rewrites the text where it lies; it can only get shorter.
void NbspToSpaceInText(MarkupLexer& lexer, DocNode* node);

}  // namespace html2qim
