#include "htmlreader/output/xml_printer.h"

#include <string_view>

#include "htmlreader/output/aside_printer.h"
#include "htmlreader/output/output_line.h"
#include "htmlreader/output/tag_printer.h"
#include "htmlreader/output/xml_parser.h"

namespace html2qim {
namespace {

bool HasTextChild(const DocNode& node) {
    const DocNode* child = node.firstChild;
    while (child && child->kind != NodeText) child = child->next;
    return child != nullptr;
}

void PrintXmlChildren(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    for (const DocNode* child = node.firstChild; child; child = child->next) {
        PrintXmlTree(sink, mode, indent, lexer, child);
    }
}

// Content whose white space counts goes on as it stands, with no line end or indentation of the printer's own.
void PrintFlowingChildren(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer,
                          const DocNode& node) {
    for (const DocNode* child = node.firstChild; child; child = child->next) {
        if (child->kind == NodeText) {
            PrintTextRange(sink, mode, indent, TextOf(lexer, *child));
        } else if (child->kind == NodeDoctype || IsAsideNode(*child)) {
            PrintAside(sink, mode, indent, lexer, *child);
        } else {
            PrintStartTag(sink, mode, indent, lexer, *child);
            if (IsEmptyElement(*child)) continue;
            PrintSwallowedLineEnd(sink, indent, lexer, *child);
            PrintFlowingChildren(sink, mode, indent, lexer, *child);
            PrintEndTag(*child);
        }
    }
}

void PrintXmlComment(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    FlushLine(sink, indent);
    PrintComment(sink, PrintModeNormal, 0, lexer, node);
    FlushLine(sink, 0);
}

// Their content is no markup, so it is printed as it stands: neither wrapped nor indented.
bool IsVerbatimAside(const DocNode& node) { return node.kind == NodeCData || node.kind == NodeProcInstr; }

void PrintVerbatimAside(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer,
                        const DocNode& node) {
    const size_t lineIndent = TextOf(lexer, node).find('\n') == std::string_view::npos ? indent : 0;
    FlushLine(sink, indent);
    PrintAside(sink, mode | PrintModePre, lineIndent, lexer, node);
    FlushLine(sink, lineIndent);
}

void PrintEmpty(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    PrintStartTag(sink, mode, indent, lexer, node);
    PrintLineEnd(sink, indent);
}

// The line end after the start tag is the one that the reader swallows.
void PrintPreserved(OutputSink& sink, PrintMode mode, const MarkupLexer& lexer, const DocNode& node) {
    PrintStartTag(sink, mode | PrintModePre, 0, lexer, node);
    PrintLineEnd(sink, 0);
    PrintFlowingChildren(sink, mode | PrintModePre, 0, lexer, node);
    PrintEndTag(node);
    FlushLine(sink, 0);
}

void PrintMixed(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    const size_t lineIndent = HoldsLineEnd(lexer, node) ? 0 : indent;
    PrintStartTag(sink, mode | PrintModePre, lineIndent, lexer, node);
    PrintFlowingChildren(sink, mode | PrintModePre, lineIndent, lexer, node);
    PrintEndTag(node);
    FlushLine(sink, lineIndent);
}

void PrintWithTagsOnOwnLines(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer,
                             const DocNode& node) {
    PrintStartTag(sink, mode, indent, lexer, node);
    PrintLineEnd(sink, indent);
    PrintXmlChildren(sink, mode, Deeper(indent), lexer, node);
    FlushLine(sink, Deeper(indent));
    PrintEndTag(node);
    FlushLine(sink, indent);
}

void PrintXmlElement(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    FlushLine(sink, indent);
    if (IsEmptyElement(node)) PrintEmpty(sink, mode, indent, lexer, node);
    else if (KeepsXmlWhiteSpace(node)) PrintPreserved(sink, mode, lexer, node);
    else if (HasTextChild(node)) PrintMixed(sink, mode, indent, lexer, node);
    else PrintWithTagsOnOwnLines(sink, mode, indent, lexer, node);
    if (node.next) PrintLineEnd(sink, indent);
}

}  // namespace

void PrintXmlTree(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode* node) {
    if (!node) return;
    if (node->kind == NodeText) PrintTextRange(sink, mode, indent, TextOf(lexer, *node));
    else if (node->kind == NodeRoot) PrintXmlChildren(sink, mode, indent, lexer, *node);
    else if (node->kind == NodeComment) PrintXmlComment(sink, indent, lexer, *node);
    else if (IsVerbatimAside(*node)) PrintVerbatimAside(sink, mode, indent, lexer, *node);
    else if (node->kind == NodeDoctype || IsAsideNode(*node)) PrintAside(sink, mode, indent, lexer, *node);
    else PrintXmlElement(sink, mode, indent, lexer, *node);
}

}  // namespace html2qim
