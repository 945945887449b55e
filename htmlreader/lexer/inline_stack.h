// The inline elements that are open. A block closes them, and the tokenizer then hands them out again, as implied
// start tags, so that they go on inside or behind it.
#pragma once

#include <cstddef>

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// Only an explicit inline element is pushed, and only a font more than once.
void PushInlineElement(MarkupLexer& lexer, const DocNode& element);

// Pops the top entry, whatever it is; for an anchor, all down to the topmost anchor; nothing for an element of a kind
// that is never pushed.
void PopInlineElement(MarkupLexer& lexer, const DocNode* element);

void PopInlineElementsAboveBase(MarkupLexer& lexer);

bool IsInlineOnStack(const MarkupLexer& lexer, const DocNode& element);

// Each returns how many elements will be re-opened. Unless that is 0, the token is taken over and comes after them.
size_t ScheduleInlineReopen(MarkupLexer& lexer);
size_t ScheduleInlineReopen(MarkupLexer& lexer, NodePtr& token);

void CancelInlineReopen(MarkupLexer& lexer);

inline bool IsReopenPending(const MarkupLexer& lexer) { return lexer.insertPos || lexer.deferredNode; }

NodePtr NextReopenedInline(MarkupLexer& lexer);

// About the number of bytes that the element's start tag takes in the source.
size_t StartTagSize(const DocNode& element);

// Repairs copy start tags, and a few bytes of input can ask for the same large copy again and again. So the copies
// may add up to only about as much as the input itself; when this says yes, it has counted the size.
bool MayCopyMarkup(MarkupLexer& lexer, size_t size);

}  // namespace html2qim
