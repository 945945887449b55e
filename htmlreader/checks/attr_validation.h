// The checks that any start tag gets.
#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// Sets `repeated` on each attribute whose name, in any case, comes again later in the list.
void MarkRepeatedAttrs(AttrList& attrs);

// These go by the marks of `MarkRepeatedAttrs`, so that a tag's time stays in step with its length.
void ReportIfRepeated(MarkupLexer& lexer, const DocNode& node, const AttrValue& attr);
void ReportRepeatedAttrs(MarkupLexer& lexer, const DocNode& node);

const AttrDef* ValidateAttr(MarkupLexer& lexer, DocNode& node, AttrValue& attr);
void ValidateNodeAttrs(MarkupLexer& lexer, DocNode& node);

// Narrows the possible versions, and runs the element's own checker or else `ValidateNodeAttrs`.
void CheckStartTag(MarkupLexer& lexer, DocNode& tag);

}  // namespace html2qim
