#include "htmlreader/parser/table_parsers.h"

#include <utility>

#include "htmlreader/lexer/inline_stack.h"
#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/lexer/tokenizer.h"
#include "htmlreader/parser/depth_limit.h"
#include "htmlreader/parser/parsing.h"
#include "htmlreader/parser/repairs.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

bool IsFlowContent(const DocNode& token) { return token.kind == NodeText || HasModel(token, ModelBlock | ModelInline); }

// For what may not stand between rows or cells.
void MoveOutOfTable(MarkupLexer& lexer, DocNode& part, NodePtr token) {
    if (!IsFlowContent(*token)) return MoveToHeadSection(lexer, part, std::move(token));
    Warn(lexer, part, *token, Warning::NotAllowedIn);
    DocNode* moved = HasRoomFor(lexer, *token) ? MoveBeforeEnclosingTable(part, token) : nullptr;
    if (!moved || moved->kind == NodeText) return;
    lexer.movedOutOfTable = true;
    ParseElementContent(lexer, *moved, ModeSkipSpace);
    lexer.movedOutOfTable = false;
}

bool BelongsOutsideTable(const DocNode& token) { return IsFlowContent(token) || HasModel(token, ModelHeadContent); }

void ParseCell(MarkupLexer& lexer, DocNode& row, NodePtr cell) {
    const bool excludedBlocks = std::exchange(lexer.excludeBlocks, false);
    ParseChild(lexer, row, std::move(cell), ModeSkipSpace);
    lexer.excludeBlocks = excludedBlocks;
    PopInlineElementsAboveBase(lexer);
}

Next TakeInRow(MarkupLexer& lexer, DocNode& row, NodePtr token) {
    if (IsEndTag(*token, TagForm)) return DiscardFormEndTag(lexer, row, std::move(token));
    const bool endsRow = EndsAncestor(lexer, *token, row) && !HasModel(*token, ModelCell);
    if (endsRow || HasModel(*token, ModelRowGroup)) return LeaveBefore(lexer, std::move(token));
    if (token->kind == NodeEndTag || token->tagDef == TagTable || IsUnknown(*token)) {
        return Discard(lexer, row, std::move(token));
    }
    if (token->tagDef == TagForm) {
        if (NodePtr cell = HandDownToImplied(lexer, row, std::move(token), "td")) {
            Warn(lexer, row, *cell, Warning::MissingStartTag);
            ParseCell(lexer, row, std::move(cell));
        }
    } else if (HasModel(*token, ModelCell)) {
        ParseCell(lexer, row, std::move(token));
    } else if (BelongsOutsideTable(*token)) {
        MoveOutOfTable(lexer, row, std::move(token));
    } else {
        Warn(lexer, row, *token, Warning::NotAllowedIn);
    }
    return Next::Continue;
}

Next TakeEndTagInRowGroup(MarkupLexer& lexer, DocNode& group, NodePtr tag) {
    group.closed = EndsElement(*tag, group);
    if (group.closed) return Next::Leave;
    if (tag->tagDef == TagForm) return DiscardFormEndTag(lexer, group, std::move(tag));
    const bool endsRowOrCell = tag->tagDef == TagTr || HasModel(*tag, ModelCell);
    const bool endsOuter = tag->tagDef == TagTable || (!endsRowOrCell && EndsAncestor(lexer, *tag, group));
    if (endsOuter) return LeaveBefore(lexer, std::move(tag));
    return HasModel(*tag, ModelRowGroup) ? Next::Leave : Discard(lexer, group, std::move(tag));
}

Next TakeInRowGroup(MarkupLexer& lexer, DocNode& group, NodePtr token) {
    if (IsUnknown(*token)) return Discard(lexer, group, std::move(token));
    if (token->kind == NodeEndTag) return TakeEndTagInRowGroup(lexer, group, std::move(token));
    if (HasModel(*token, ModelRowGroup)) return LeaveBefore(lexer, std::move(token));
    if (token->tagDef == TagTr) ParseChild(lexer, group, std::move(token), ModeSkipSpace);
    else if (BelongsOutsideTable(*token)) MoveOutOfTable(lexer, group, std::move(token));
    else ParseMissingChild(lexer, group, std::move(token), "tr");
    return Next::Continue;
}

Next TakeInColumnGroup(MarkupLexer& lexer, DocNode& group, NodePtr token) {
    group.closed = EndsElement(*token, group);
    if (group.closed) return Next::Leave;
    if (IsEndTag(*token, TagForm)) return DiscardFormEndTag(lexer, group, std::move(token));
    if (IsUnknown(*token) || IsEndTag(*token, TagCol)) return Discard(lexer, group, std::move(token));
    if (token->tagDef != TagCol) return LeaveBefore(lexer, std::move(token));
    ParseChild(lexer, group, std::move(token), ModeSkipSpace);
    return Next::Continue;
}

}  // namespace

void SkipTable(MarkupLexer& lexer, DocNode& table, ContentMode /*mode*/) {
    DropNode(&table);
    size_t innerTables = 0;
    while (const NodePtr token = NextToken(lexer, ModeSkipSpace)) {
        if (IsStartTag(*token, TagTable)) ++innerTables;
        if (IsEndTag(*token, TagTable) && innerTables-- == 0) return;
    }
}

void ParseTableRow(MarkupLexer& lexer, DocNode& row, ContentMode /*mode*/) {
    while (NodePtr token = NextContentToken(lexer, ModeSkipSpace)) {
        if (token->tagDef == row.tagDef) {
            row.closed = token->kind == NodeEndTag;
            if (!row.closed) PushBackToken(lexer, std::move(token));
            return EnsureRowHasCell(lexer, row);
        }
        if (TakeInRow(lexer, row, std::move(token)) == Next::Leave) return;
    }
    PruneIfEmpty(lexer, row);
}

void ParseRowGroupContent(MarkupLexer& lexer, DocNode& group, ContentMode /*mode*/) {
    while (NodePtr token = NextContentToken(lexer, ModeSkipSpace)) {
        if (TakeInRowGroup(lexer, group, std::move(token)) == Next::Leave) return;
    }
    PruneIfEmpty(lexer, group);
}

void ParseColumnGroup(MarkupLexer& lexer, DocNode& group, ContentMode /*mode*/) {
    while (NodePtr token = NextContentToken(lexer, ModeSkipSpace)) {
        if (TakeInColumnGroup(lexer, group, std::move(token)) == Next::Leave) return;
    }
}

DocNode* MoveBeforeEnclosingTable(DocNode& row, NodePtr& node) {
    DocNode* table = FindEnclosing(row, TagTable);
    return table ? &InsertBefore(*table, std::move(node)) : nullptr;
}

void EnsureRowHasCell(MarkupLexer& lexer, DocNode& row) {
    if (!row.firstChild) Warn(lexer, row, AppendChild(row, MakeImpliedElement(lexer, "td")), Warning::MissingStartTag);
}

}  // namespace html2qim
