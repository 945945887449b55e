// Writes the gathered style rules, and the colours of the body, into a style element.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// Makes the element the head's last child, unless there is nothing to put into it.
void AddStyleElement(MarkupLexer& lexer, DocNode& root);

// When the body has such attributes, also notes that in `layoutFlags`.
bool BodyHasNoPresentationAttrs(MarkupLexer& lexer, const DocNode& root);

// Takes those attributes from the body, and appends their rules to the lexer's text.
void BodyAttrsToCss(MarkupLexer& lexer, DocNode& body);

void WriteLinkColorRule(MarkupLexer& lexer, std::string_view selector, const std::optional<std::string>& color);

}  // namespace html2qim
