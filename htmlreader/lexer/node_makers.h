#pragma once

#include <string_view>

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// A node over the current token's span, from `textStart` to `textEnd`.
NodePtr MakeSpanNode(const MarkupLexer& lexer, NodeKind kind);

inline NodePtr MakeTextNode(const MarkupLexer& lexer) { return MakeSpanNode(lexer, NodeText); }
inline NodePtr MakeCommentNode(const MarkupLexer& lexer) { return MakeSpanNode(lexer, NodeComment); }
inline NodePtr MakeDoctypeNode(const MarkupLexer& lexer) { return MakeSpanNode(lexer, NodeDoctype); }
inline NodePtr MakeProcInstrNode(const MarkupLexer& lexer) { return MakeSpanNode(lexer, NodeProcInstr); }
inline NodePtr MakeAspNode(const MarkupLexer& lexer) { return MakeSpanNode(lexer, NodeAsp); }
inline NodePtr MakeJsteNode(const MarkupLexer& lexer) { return MakeSpanNode(lexer, NodeJste); }
inline NodePtr MakePhpNode(const MarkupLexer& lexer) { return MakeSpanNode(lexer, NodePhp); }
inline NodePtr MakeSectionNode(const MarkupLexer& lexer) { return MakeSpanNode(lexer, NodeSection); }
inline NodePtr MakeCDataNode(const MarkupLexer& lexer) { return MakeSpanNode(lexer, NodeCData); }

// A tag whose name is the current token's text.
NodePtr MakeTagNode(const MarkupLexer& lexer, NodeKind kind);

NodePtr MakeImpliedElement(const MarkupLexer& lexer, std::string_view name);

// A text node over a line feed that it appends to the text.
NodePtr MakeNewlineNode(MarkupLexer& lexer);

// The node without its children, and with an empty span at the text's end.
NodePtr CopyNode(const MarkupLexer& lexer, const DocNode& node);

}  // namespace html2qim
