// Reads what stands between a start tag's name and its ">".
#pragma once

#include <optional>
#include <string_view>

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// Gives the tag its attributes, and makes it a `NodeEmptyTag` when it ends in "/>".
void ReadAttrList(MarkupLexer& lexer, DocNode& tag);

// The next attribute with nothing but its name, or a block of server code; none at the tag's end. Sets `empty` at "/>".
std::optional<AttrValue> ReadAttrName(MarkupLexer& lexer, const DocNode& tag, bool& empty);

// Each reads a block whose opening has been read, and keeps its text in the buffer. None when it is empty.
NodePtr ReadAspBlock(MarkupLexer& lexer);
NodePtr ReadPhpBlock(MarkupLexer& lexer);

bool AttrNameValid(std::string_view name);

}  // namespace html2qim
