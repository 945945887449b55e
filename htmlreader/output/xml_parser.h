// Builds a tree from XML: elements nest as they are written, and none of the repairs for HTML is made.
#pragma once

#include <string_view>

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

inline constexpr std::string_view kXmlSpaceAttr = "xml:space";

// Returns the root, and leaves "input-xml" set. It asks of its caller what `ParseHtmlDocument` does, and keeps to the
// same depth.
NodePtr ParseXmlInput(MarkupLexer& lexer);

void ParseXmlElementContent(MarkupLexer& lexer, DocNode& element, ContentMode mode);

bool KeepsXmlWhiteSpace(const DocNode& element);

// Whether white space between the two siblings is content. It is between two elements that the tag table knows as
// inline, since it keeps their words apart; elsewhere, in content that holds no text, it only lays the markup out.
bool IsContentSpaceBetween(const DocNode* previous, const DocNode* next);

// Whether the white space of the node's content is read as it stands: it is inside every element for which
// `KeepsXmlWhiteSpace` holds.
bool IsInXmlWhiteSpaceKept(const DocNode& node);

}  // namespace html2qim
