#pragma once

#include <cstddef>
#include <string_view>

#include "htmlreader/lexer/lexer.h"
#include "htmlreader/output/output_sink.h"

namespace html2qim {

enum class ValueWrapping {
    Never,
    AtSpaces,
    AsScript,  // at spaces, with a backslash inside a quoted string
};

// In the order of the source.
void PrintAttrs(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node);

void PrintAttr(OutputSink& sink, size_t indent, const DocNode& node, const AttrValue& attr);

// Begins with the "=". A quote of 0 stands for the double quote.
void PrintAttrValue(OutputSink& sink, size_t indent, std::string_view value, char quote, ValueWrapping wrapping);

}  // namespace html2qim
