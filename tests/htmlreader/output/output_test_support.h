#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "htmlreader/output/html_printer.h"
#include "tests/htmlreader/reader_test_support.h"

namespace html2qim {

struct MarkupCase {
    std::string_view input;
    std::string_view configuration;
    std::string_view expected;
};

using MarkupCases = std::initializer_list<MarkupCase>;

// A parser for the trees that the HTML parsers never build: the input is read as XML, and its elements are then
// HTML's. The attribute `implied` marks an implied element; a `section` or `cdata` element becomes such a node.
NodePtr ParseAsWritten(MarkupLexer& lexer);

// What the printer writes for the node, to the end of the last line.
std::string Printed(const MarkupLexer& lexer, const DocNode* node, decltype(&PrintTree) print = PrintTree);

// Content whose every byte must come back when the printed tree is read again: the values of textarea fields and the
// text of scripts and styles, which the HTML parsers read as they stand; preformatted text, which they strip of its
// tags, so that it is read back as written; and in XML the elements that keep their white space or hold mixed content,
// and the character data and processing instructions among the other elements.
enum class KeptContent { LiteralText, Preformatted, XmlContent };

// Printable ASCII, tab and line end.
inline bool IsPlainAscii(char c) { return c == '\n' || c == '\t' || (c >= ' ' && c < '\x7F'); }

// Each element's name and all the text, character data and processing instructions inside it; what lies inside an
// element taken is not taken again. Each run of other characters than plain ASCII stands as one mark.
std::vector<std::string> KeptTexts(const MarkupLexer& lexer, const DocNode& root, KeptContent kept);

// Whether the printed tree can give the kept content back to the parser that reads it. False where the printer writes
// for another reader, under the options now set.
bool ReadsBack(const MarkupLexer& lexer, const DocNode& root, KeptContent kept);

}  // namespace html2qim
