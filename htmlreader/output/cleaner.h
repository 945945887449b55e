// Replaces presentational markup by styles, and takes out needless nesting.
#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// With "clean", the styles then become classes, with their rules in the head.
void CleanDocument(MarkupLexer& lexer, DocNode& root);

// Both may free the node. They return what stands in its place, or else the sibling that followed it; that sibling
// and the ones after it are left untouched.
DocNode* SimplifyTree(MarkupLexer& lexer, DocNode& node);
DocNode* SimplifyNode(MarkupLexer& lexer, DocNode& node);

// The transformations of an element in a tree. Each returns whether the element's place is worth another look; one
// that frees the element says in `replacement` what stands there now, and the others leave that alone.
bool IndentListToDiv(MarkupLexer& lexer, DocNode& node, DocNode*& replacement);
bool CollapseNestedList(MarkupLexer& lexer, DocNode& node, DocNode*& replacement);
bool CenterToDiv(MarkupLexer& lexer, DocNode& node, DocNode*& replacement);
bool MergeNestedDivs(MarkupLexer& lexer, DocNode& node, DocNode*& replacement);
bool BlockChildToStyle(MarkupLexer& lexer, DocNode& node, DocNode*& replacement);
bool InlineChildToStyle(MarkupLexer& lexer, DocNode& node, DocNode*& replacement);
bool FontToSpan(MarkupLexer& lexer, DocNode& node, DocNode*& replacement);

}  // namespace html2qim
