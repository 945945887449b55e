#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

enum class BodyEnd { NotSeen, Seen, LaterContentReported };

extern BodyEnd BodyEndSeen;

// Content behind the body's end tag goes into the body too. The start tag of a frame ends it.
void ParseBodyContent(MarkupLexer& lexer, DocNode& body, ContentMode mode);

}  // namespace html2qim
