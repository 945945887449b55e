#include "htmlreader/output/xml_printer.h"

#include <algorithm>
#include <string_view>

#include "htmlreader/output/aside_printer.h"
#include "htmlreader/output/output_line.h"
#include "htmlreader/output/tag_printer.h"
#include "htmlreader/output/xml_parser.h"

namespace html2qim {
namespace {

// The characters that the reader takes for white space.
constexpr std::string_view kWhiteChars = " \t\n\r\f";

// Content with text, or with two elements side by side between which the reader would take white space for text.
bool IsMixed(const DocNode& node) {
    const DocNode* child = node.firstChild;
    while (child && child->kind != NodeText && !IsContentSpaceBetween(child, child->next)) child = child->next;
    return child != nullptr;
}

void PrintXmlChildren(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    for (const DocNode* child = node.firstChild; child; child = child->next) {
        PrintXmlTree(sink, mode, indent, lexer, child);
    }
}

// A plain space, unless the reader would fold it into the plain space before it. Returns whether it is plain.
bool PrintSpace(bool afterSpace) {
    if (afterSpace) PrintCharReference(' ');
    else PutLineChar(' ');
    return !afterSpace;
}

// Where white space is not kept, the reader folds a white run into one space, skips it at the start of an element's
// content and trims a space from each edge. So what it would fold is printed as references, which it takes as they
// stand, and an edge space gets another. `afterSpace` tells whether the text printed since the last markup ends in a
// plain space.
void PrintFoldedText(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& text,
                     bool& afterSpace) {
    const std::string_view whole = TextOf(lexer, text);
    if (!text.prev && whole.starts_with(' ')) PrintCharReference(' ');
    for (std::string_view rest = whole; !rest.empty();) {
        const size_t visible = std::min(rest.find_first_of(kWhiteChars), rest.size());
        if (visible > 0) {
            PrintTextRange(sink, mode, indent, rest.substr(0, visible));
            afterSpace = false;
        } else if (rest.front() == ' ') {
            afterSpace = PrintSpace(afterSpace);
        } else {
            PrintCharReference(rest.front());
            afterSpace = false;
        }
        rest.remove_prefix(std::max<size_t>(visible, 1));
    }
    if (!text.next && whole.ends_with(' ')) afterSpace = PrintSpace(afterSpace);
}

void PrintFlowingChildren(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer,
                          const DocNode& node);

void PrintFlowingMarkup(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer,
                        const DocNode& node) {
    if (node.kind == NodeDoctype || IsAsideNode(node)) return PrintAside(sink, mode, indent, lexer, node);
    PrintStartTag(sink, mode, indent, lexer, node);
    if (IsEmptyElement(node)) return;
    PrintSwallowedLineEnd(sink, indent, lexer, node);
    PrintFlowingChildren(sink, mode, indent, lexer, node);
    PrintEndTag(node);
}

// Content whose white space counts goes on as it stands, with no line end or indentation of the printer's own.
void PrintFlowingChildren(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer,
                          const DocNode& node) {
    const bool folds = !IsInXmlWhiteSpaceKept(node);
    bool afterSpace = false;
    for (const DocNode* child = node.firstChild; child; child = child->next) {
        if (child->kind != NodeText) {
            PrintFlowingMarkup(sink, mode, indent, lexer, *child);
            afterSpace = false;
        } else if (folds) {
            PrintFoldedText(sink, mode, indent, lexer, *child, afterSpace);
        } else {
            PrintTextRange(sink, mode, indent, TextOf(lexer, *child));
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
    else if (IsMixed(node)) PrintMixed(sink, mode, indent, lexer, node);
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
