/*
 * Makes nodes over the lexer's current span or at the end of its text. They store offsets only, so
 * a token's node has to be made before the lexer's span moves on.
 */
#include "htmlreader/lexer/node_makers.h"

#include "htmlreader/tables/tags.h"
#include "htmlreader/tree/node_attrs.h"

namespace html2qim {

NodePtr MakeSpanNode(const MarkupLexer& lexer, NodeKind kind) {
    NodePtr node = CreateNode(kind);
    node->textStart = lexer.textStart;
    node->textEnd = lexer.textEnd;
    return node;
}

NodePtr MakeTagNode(const MarkupLexer& lexer, NodeKind kind) {
    NodePtr tag = MakeSpanNode(lexer, kind);
    tag->name = TextOf(lexer, *tag);
    // The name has been taken from the span, which is now emptied so that the tag covers no text.
    tag->textEnd = tag->textStart;
    if (IsElementNode(*tag) || kind == NodeEndTag) AssignTagDef(*tag);
    return tag;
}

NodePtr MakeImpliedElement(const MarkupLexer& lexer, std::string_view name) {
    NodePtr element = MakeSpanNode(lexer, NodeStartTag);
    element->name = name;
    element->implied = true;
    AssignTagDef(*element);
    return element;
}

NodePtr MakeNewlineNode(MarkupLexer& lexer) {
    NodePtr text = CreateNode();
    // Noted before the append, so that the span covers just the line feed; the current token's
    // span is left alone.
    text->textStart = lexer.textLength;
    AppendByte(lexer, '\n');
    text->textEnd = lexer.textLength;
    return text;
}

NodePtr CopyNode(const MarkupLexer& lexer, const DocNode& node) {
    NodePtr copy = CreateNode(node.kind);
    // The copy points to the same parent but is not linked among its children here.
    copy->parent = node.parent;
    copy->closed = node.closed;
    copy->implied = node.implied;
    copy->tagDef = node.tagDef;
    copy->name = node.name;
    copy->attrs = CopyAttrList(node.attrs);
    copy->textStart = copy->textEnd = lexer.textLength;
    return copy;
}

}  // namespace html2qim
