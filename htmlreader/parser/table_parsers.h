#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// A book shows no tables: this drops the element, and all tokens up to its end tag.
void SkipTable(MarkupLexer& lexer, DocNode& table, ContentMode mode);

// The parsers of a table's parts. As long as tables are skipped, no document reaches them.
void ParseTableRow(MarkupLexer& lexer, DocNode& row, ContentMode mode);
void ParseRowGroupContent(MarkupLexer& lexer, DocNode& group, ContentMode mode);
void ParseColumnGroup(MarkupLexer& lexer, DocNode& group, ContentMode mode);

// Takes the node over and returns it, unless there is no enclosing table.
DocNode* MoveBeforeEnclosingTable(DocNode& row, NodePtr& node);

void EnsureRowHasCell(MarkupLexer& lexer, DocNode& row);

}  // namespace html2qim
