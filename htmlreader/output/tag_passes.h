// Passes that rework emphasis and indentation. Each covers the node given, which may be none, the siblings after it,
// and all that they hold.
#pragma once

#include "htmlreader/tree/nodes.h"

namespace html2qim {

// Unwraps a b directly in a b, and an i directly in an i.
void DropNestedEmphasis(DocNode* node);

// Turns b into strong, and i into em.
void EmphasisToLogical(DocNode* node);

// A list without an item of its own was only written to indent: it becomes an implied blockquote.
void ImpliedListToBlockquote(DocNode* node);

// Turns each nest of implied blockquotes into one div with a margin.
void BlockquotesToIndentedDiv(DocNode* node);

}  // namespace html2qim
