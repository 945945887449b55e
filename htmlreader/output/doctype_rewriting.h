// Makes a document's declarations agree with its content and with the "doctype" option, before it is printed.
#pragma once

#include <optional>
#include <string_view>

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// The version that the doctype gave, while the content allows it; else, after a report, the oldest one it allows.
VersionBits GuessVersion(MarkupLexer& lexer);

// None for content that fits no published version.
std::optional<std::string_view> VersionName(MarkupLexer& lexer);

// Gives the html element that xmlns attribute, and reports any other that it had.
void FixNamespaceAttr(MarkupLexer& lexer, DocNode& root, std::string_view name);

// Returns whether the doctype was omitted instead.
bool SetXhtmlDoctype(MarkupLexer& lexer, DocNode& root);

// False, with the tree unchanged, when no version can be named.
bool RewriteDoctype(MarkupLexer& lexer, DocNode& root);

// Returns whether the document began with an XML declaration already.
bool EnsureXmlDecl(MarkupLexer& lexer, DocNode& root);

}  // namespace html2qim
