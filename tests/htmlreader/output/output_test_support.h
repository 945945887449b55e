#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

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

}  // namespace html2qim
