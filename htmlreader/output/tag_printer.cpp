#include "htmlreader/output/tag_printer.h"

#include <string_view>

#include "htmlreader/output/attr_printer.h"
#include "htmlreader/output/output_line.h"
#include "htmlreader/tables/tags.h"

namespace html2qim {
namespace {

bool IsEmptyEndOfAnchor(const DocNode& node) {
    return HasModel(node, ModelEmpty) && !node.next && node.parent && node.parent->tagDef == TagA;
}

bool MayWrapAfterStartTag(PrintMode mode, const MarkupLexer& lexer, const DocNode& node) {
    if (mode & PrintModeNoWrap) return false;
    const bool insideText = HasModel(node, ModelInline) && node.tagDef != TagBr;
    return (!insideText || IsEmptyEndOfAnchor(node)) && EndsWithSpace(lexer, node);
}

}  // namespace

bool IsEmptyElement(const DocNode& node) {
    return (node.kind == NodeEmptyTag || HasModel(node, ModelEmpty)) && !node.firstChild;
}

bool PrintsClosedTag(const MarkupLexer& lexer, const DocNode& node) {
    return IsEmptyElement(node) && (OptOutputXml || lexer.hasXmlns);
}

bool NeedsEndTagWhenEmpty(const MarkupLexer& lexer, const DocNode& node) {
    return !HasModel(node, ModelEmpty) && !PrintsClosedTag(lexer, node);
}

bool EndsWithSpace(const MarkupLexer& lexer, const DocNode& node) {
    if (!HasModel(node, ModelInline)) return true;
    if (!node.prev) return !node.parent || EndsWithSpace(lexer, *node.parent);
    if (node.prev->kind != NodeText) return false;
    const std::string_view text = TextOf(lexer, *node.prev);
    return text.ends_with(' ') || text.ends_with('\n') || text.ends_with(static_cast<char>(kNoBreakSpace));
}

bool HoldsLineEnd(const MarkupLexer& lexer, const DocNode& node) {
    for (const DocNode* child = node.firstChild; child; child = child->next) {
        const bool hasText = child->kind == NodeText || child->kind == NodeDoctype || IsAsideNode(*child);
        if (hasText && TextOf(lexer, *child).find('\n') != std::string_view::npos) return true;
        if ((child->kind == NodeComment && child->breakAfter) || HoldsLineEnd(lexer, *child)) return true;
    }
    return false;
}

bool StartsWithLineFeed(const MarkupLexer& lexer, const DocNode* node) {
    return node && node->kind == NodeText && TextOf(lexer, *node).starts_with('\n');
}

void PrintSwallowedLineEnd(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    if (StartsWithLineFeed(lexer, node.firstChild)) PrintLineEnd(sink, indent);
}

void PrintStartTag(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    PutLineString(node.kind == NodeEndTag ? "</" : "<");
    PrintName(node.name, OptUppercaseTags);
    PrintAttrs(sink, indent, lexer, node);
    PutLineString(PrintsClosedTag(lexer, node) ? " />" : ">");
    if (node.kind == NodeEmptyTag || (mode & PrintModePre)) return;

    WrapIfFull(sink, indent);
    if (LineIsFull(indent)) FlushLine(sink, indent);
    else if (MayWrapAfterStartTag(mode, lexer, node)) SetWrapPoint();
}

void PrintEndTag(const DocNode& node) {
    PutLineString("</");
    PrintName(node.name, OptUppercaseTags);
    PutLineChar('>');
}

}  // namespace html2qim
