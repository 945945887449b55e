// The checkers of single attribute values. They report, and never reject a tag.
#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// Also turns backslashes into slashes, while "fix-backslash" is set.
void CheckUrlValue(MarkupLexer& lexer, DocNode& node, AttrValue& attr);

void CheckAlignValue(MarkupLexer& lexer, DocNode& node, AttrValue& attr);
void CheckVAlignValue(MarkupLexer& lexer, DocNode& node, AttrValue& attr);

// These accept anything. They are distinct functions because an attribute's checker tells its kind.
void AcceptScriptValue(MarkupLexer& lexer, DocNode& node, AttrValue& attr);
void AcceptNameValue(MarkupLexer& lexer, DocNode& node, AttrValue& attr);
void AcceptIdValue(MarkupLexer& lexer, DocNode& node, AttrValue& attr);
void AcceptBooleanValue(MarkupLexer& lexer, DocNode& node, AttrValue& attr);

}  // namespace html2qim
