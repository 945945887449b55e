#include "htmlreader/output/xml_printer.h"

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

void PrintXmlComment(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    FlushLine(sink, indent);
    PrintComment(sink, 0, lexer, node);
    FlushLine(sink, 0);
}

void PrintEmpty(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    PrintStartTag(sink, mode, indent, lexer, node);
    PrintLineEnd(sink, indent);
}

void PrintMixed(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    PrintStartTag(sink, mode, indent, lexer, node);
    PrintXmlChildren(sink, mode, indent, lexer, node);
    PrintEndTag(node);
    FlushLine(sink, indent);
}

void PrintWithTagsOnOwnLines(OutputSink& sink, PrintMode mode, size_t indent, size_t contentIndent,
                             const MarkupLexer& lexer, const DocNode& node) {
    PrintStartTag(sink, mode, indent, lexer, node);
    PrintLineEnd(sink, indent);
    PrintXmlChildren(sink, mode, contentIndent, lexer, node);
    FlushLine(sink, contentIndent);
    PrintEndTag(node);
    FlushLine(sink, indent);
}

void PrintXmlElement(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    FlushLine(sink, indent);
    if (IsEmptyElement(node)) PrintEmpty(sink, mode, indent, lexer, node);
    else if (KeepsXmlWhiteSpace(node)) PrintWithTagsOnOwnLines(sink, mode | PrintModePre, 0, 0, lexer, node);
    else if (HasTextChild(node)) PrintMixed(sink, mode, indent, lexer, node);
    else PrintWithTagsOnOwnLines(sink, mode, indent, Deeper(indent), lexer, node);
    if (node.next) PrintLineEnd(sink, indent);
}

}  // namespace

void PrintXmlTree(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode* node) {
    if (!node) return;
    if (node->kind == NodeText) PrintTextRange(sink, mode, indent, TextOf(lexer, *node));
    else if (node->kind == NodeRoot) PrintXmlChildren(sink, mode, indent, lexer, *node);
    else if (node->kind == NodeComment) PrintXmlComment(sink, indent, lexer, *node);
    else if (node->kind == NodeDoctype || IsAsideNode(*node)) PrintAside(sink, indent, lexer, *node);
    else PrintXmlElement(sink, mode, indent, lexer, *node);
}

}  // namespace html2qim
