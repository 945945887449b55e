#include "htmlreader/parser/definition_list_parser.h"

#include <utility>

#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/parser/depth_limit.h"
#include "htmlreader/parser/parsing.h"
#include "htmlreader/parser/repairs.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

// Reads the center outside the list, and returns the implied list that goes on behind it.
DocNode& SplitAtCenter(MarkupLexer& lexer, DocNode& list, NodePtr tag, ContentMode mode) {
    DocNode& center = InsertAfter(list, std::move(tag));
    if (!list.firstChild) DropNode(&list);
    // The new list takes its place first, as the center may be pruned.
    DocNode& rest = InsertAfter(center, MakeImpliedElement(lexer, "dl"));
    ParseElementContent(lexer, center, mode);
    rest.textStart = lexer.textStart;
    rest.textEnd = lexer.textEnd;
    return rest;
}

Next TakeTag(MarkupLexer& lexer, DocNode& list, NodePtr tag) {
    if (IsEndTag(*tag, TagForm)) return DiscardFormEndTag(lexer, list, std::move(tag));
    if (EndsAncestor(lexer, *tag, list)) {
        ReportMissingEndTagBefore(lexer, list, *tag);
        return LeaveBefore(lexer, std::move(tag));
    }
    const bool isItem = tag->tagDef == TagDt || tag->tagDef == TagDd;
    if (isItem && IsElementNode(*tag)) {
        ParseChild(lexer, list, std::move(tag), ModeSkipSpace);
        return Next::Continue;
    }
    if (isItem || tag->tagDef == TagCenter || IsUnknown(*tag)) return Discard(lexer, list, std::move(tag));
    if (!HasModel(*tag, ModelBlock | ModelInline)) {
        Warn(lexer, list, *tag, Warning::NotAllowedIn);
        return LeaveBefore(lexer, std::move(tag));
    }
    if (HasModel(*tag, ModelBlock) && lexer.excludeBlocks) return LeaveBefore(lexer, std::move(tag));
    ParseMissingChild(lexer, list, std::move(tag), "dd");
    return Next::Continue;
}

}  // namespace

void ParseDefinitionList(MarkupLexer& lexer, DocNode& list, ContentMode mode) {
    if (HasModel(list, ModelEmpty)) return;
    lexer.insertPos.reset();
    DocNode* current = &list;
    while (NodePtr token = NextContentToken(lexer, ModeSkipSpace)) {
        current->closed = IsEndTag(*token, current->tagDef);
        if (current->closed) return PruneIfEmpty(lexer, *current);
        if (token->kind == NodeText) {
            ParseMissingChild(lexer, *current, std::move(token), "dt");
        } else if (token->tagDef == TagCenter && IsElementNode(*token) && HasRoomFor(lexer, *token)) {
            current = &SplitAtCenter(lexer, *current, std::move(token), mode);
        } else if (TakeTag(lexer, *current, std::move(token)) == Next::Leave) {
            return PruneIfEmpty(lexer, *current);
        }
    }
    ReportMissingEndTag(lexer, *current);
    PruneIfEmpty(lexer, *current);
}

}  // namespace html2qim
