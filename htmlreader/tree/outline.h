// The fixed parts of a document. Each search gives none when the document lacks the part.
#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// The parent's first child that is such an element.
DocNode* FindChildElement(const DocNode& parent, const TagDef* tag);

DocNode* FindDoctypeNode(const DocNode& root);
DocNode* FindHtmlElement(const DocNode& root);
DocNode* FindHeadElement(const DocNode& root);
inline DocNode* GetHeadElement(const DocNode& root) { return FindHeadElement(root); }

// The body, or the first frameset.
DocNode* FindBodyElement(const DocNode& root);

// Makes the head begin with a meta element that names the reader. False when it has one, or when there is no head.
bool AddGeneratorMeta(MarkupLexer& lexer, DocNode& root);

}  // namespace html2qim
