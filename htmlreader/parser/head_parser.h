#pragma once

#include <string_view>

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// Ends at the first token that has no place in a head. A head without a title gets an empty one.
void ParseHeadContent(MarkupLexer& lexer, DocNode& head, ContentMode mode);

// Only its own end tag ends a title; other tags vanish.
void ParseTitleText(MarkupLexer& lexer, DocNode& title, ContentMode mode);

void ParseScriptContent(MarkupLexer& lexer, DocNode& element, ContentMode mode);

// Sets `DoubleByteCharset` when a meta element's content names a GB or Big5 character set.
void DetectDoubleByteCharset(std::string_view content);

}  // namespace html2qim
