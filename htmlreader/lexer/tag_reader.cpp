/*
 * Builds tag nodes with the lexer's text as scratch space: the name is stored, the node is made
 * from it, and the text is then cut back to where the token began. Start tags go on to their
 * attributes; end tags only skip to their end.
 */
#include "htmlreader/lexer/tag_reader.h"

#include "htmlreader/checks/attr_validation.h"
#include "htmlreader/lexer/attr_reader.h"
#include "htmlreader/lexer/char_reading.h"
#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/tables/tags.h"

namespace html2qim {
namespace {

// Swallows at most one line end or form feed; another character goes back to the stream.
void SkipLineEndAfterTag(MarkupLexer& lexer) {
    const int c = FoldLineEnd(lexer, ReadChar(lexer));
    if (c != '\n' && c != '\f') UnreadChar(lexer, c);
}

void RemoveTagFromText(MarkupLexer& lexer) {
    TruncateText(lexer, lexer.textStart);
    StartSpan(lexer);
}

}  // namespace

int ReadTagName(MarkupLexer& lexer) {
    StartSpan(lexer);
    int c = ReadChar(lexer);
    for (; IsNameChar(c); c = ReadChar(lexer)) AppendChar(lexer, FoldCharCase(c, false));
    lexer.textEnd = lexer.textLength;
    return c;
}

NodePtr ReadStartTag(MarkupLexer& lexer) {
    const int afterName = ReadTagName(lexer);
    NodePtr tag = MakeTagNode(lexer, NodeStartTag);
    // The slash is put back so that `ReadAttrList` meets it itself. After a ">" the tag is
    // complete and there is nothing more to read.
    if (afterName == '/') UnreadChar(lexer, afterName);
    if (afterName != '>') ReadAttrList(lexer, *tag);
    RemoveTagFromText(lexer);

    lexer.lastWasSpace = WantsContent(*tag) || tag->tagDef == TagBr;
    if (lexer.lastWasSpace) SkipLineEndAfterTag(lexer);
    CheckStartTag(lexer, *tag);
    return tag;
}

NodePtr ReadEndTag(MarkupLexer& lexer) {
    if (AtEndOfInput(lexer)) return nullptr;
    lexer.source->column += kEndTagOpeningWidth;
    const int afterName = ReadTagName(lexer);
    NodePtr tag = MakeTagNode(lexer, NodeEndTag);
    RemoveTagFromText(lexer);
    // The text has been cut back already, so a tag lost to the end of the input leaves nothing in
    // it.
    if (!SkipThroughTagEnd(lexer, afterName)) return nullptr;
    return tag;
}

bool WantsContent(const DocNode& node) { return node.kind == NodeStartTag && !HasModel(node, ModelEmpty); }

}  // namespace html2qim
