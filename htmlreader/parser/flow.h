// What the body and the block elements do alike, as both hold text, inline elements and blocks side by side.
#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

struct Flow {
    MarkupLexer& lexer;
    DocNode& element;
    ContentMode mode = ModeSkipSpace;
    bool reopenDue = true;  // no text or inline element has come since the start, or since the last block
};

// At the first text or inline element of a run, lets the inline elements that are still open come first. True when
// there are some: the token has then been taken over, and will be read again.
bool DeferBehindReopened(Flow& flow, NodePtr& token);

void AppendFlowText(Flow& flow, NodePtr text);

// Sets the mode for the element and for what follows it. False when the tag has been deferred.
bool PrepareForChild(Flow& flow, NodePtr& tag, bool isInline);

// Hands the text down to an implied paragraph.
void EncloseInParagraph(Flow& flow, NodePtr text, ContentMode mode);

// A stray </br> is read as <br>, and a stray </p> as two of them.
bool IsReadAsLineBreak(const DocNode& endTag);

// Returns the start tag to go on with.
NodePtr ReadEndTagAsLineBreak(Flow& flow, NodePtr endTag);

}  // namespace html2qim
