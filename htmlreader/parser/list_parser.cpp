#include "htmlreader/parser/list_parser.h"

#include <utility>

#include "htmlreader/lexer/inline_stack.h"
#include "htmlreader/lexer/tokenizer.h"
#include "htmlreader/parser/parsing.h"
#include "htmlreader/parser/repairs.h"
#include "htmlreader/run_flags.h"
#include "htmlreader/strings_equal.h"

namespace html2qim {
namespace {

// The type counts only as the attribute written last.
ListBase BaseOf(const DocNode& list) {
    if (list.attrs.empty() || !StringsEqual(list.attrs.front().name, "type")) return ListBase::Digits;
    const std::string_view type = ValueOf(list.attrs.front());
    if (StringsEqual(type, "A")) return ListBase::UpperCase;
    return StringsEqual(type, "a") ? ListBase::LowerCase : ListBase::Digits;
}

// A dir or a menu opens no level, and starts the enclosing list's count again.
bool OpenListLevel(const DocNode& list) {
    const bool ordered = StringsEqual(list.name, "ol");
    const bool opensLevel = ordered || StringsEqual(list.name, "ul");
    if (opensLevel) ++ListLevel;
    if (ListMarker* marker = CurrentListMarker()) {
        if (opensLevel) *marker = {ordered ? ListKind::Ordered : ListKind::Unordered, BaseOf(list)};
        marker->count = marker->shown = 0;
    }
    return opensLevel;
}

void CloseListLevel() {
    if (ListMarker* marker = CurrentListMarker()) marker->kind = ListKind::Closed;
    if (ListLevel > 0) --ListLevel;
    while (ListLevel > 0 && CurrentListMarker() && !IsOpen(*CurrentListMarker())) --ListLevel;
}

void CountItem() {
    if (ListMarker* marker = CurrentListMarker()) ++marker->count;
}

void ReplaceIfObsolete(MarkupLexer& lexer, DocNode& list) {
    if (HasModel(list, ModelObsolete)) ConvertElementTag(lexer, list, TagUl);
}

void PushBackWithReport(MarkupLexer& lexer, const DocNode& list, NodePtr token) {
    ReportMissingEndTagBefore(lexer, list, *token);
    PushBackToken(lexer, std::move(token));
}

Next TakeEndTag(MarkupLexer& lexer, DocNode& list, NodePtr tag) {
    if (tag->tagDef == list.tagDef) {
        list.closed = true;
    } else if (tag->tagDef == TagForm) {
        return DiscardFormEndTag(lexer, list, std::move(tag));
    } else if (HasModel(*tag, ModelInline) || !EndsAncestor(lexer, *tag, list)) {
        PopInlineElement(lexer, tag.get());
        return Discard(lexer, list, std::move(tag));
    } else {
        PushBackWithReport(lexer, list, std::move(tag));
    }
    ReplaceIfObsolete(lexer, list);
    return Next::Leave;
}

Next TakeToken(MarkupLexer& lexer, DocNode& list, NodePtr token) {
    if (!token) {
        ReplaceIfObsolete(lexer, list);
        ReportMissingEndTag(lexer, list);
        return Next::Leave;
    }
    if (token->tagDef == TagLi) CountItem();
    if (IsUnknown(*token)) return Discard(lexer, list, std::move(token));
    if (token->kind == NodeEndTag) return TakeEndTag(lexer, list, std::move(token));
    if (HasModel(*token, ModelBlock) && lexer.excludeBlocks && token->tagDef != TagLi) {
        PushBackWithReport(lexer, list, std::move(token));
        return Next::Leave;
    }
    if (token->tagDef == TagLi) ParseChild(lexer, list, std::move(token), ModeSkipSpace);
    else ParseMissingChild(lexer, list, std::move(token), "li");
    return Next::Continue;
}

}  // namespace

void ParseListItems(MarkupLexer& lexer, DocNode& list, ContentMode /*mode*/) {
    if (HasModel(list, ModelEmpty)) return;
    lexer.insertPos.reset();
    const bool openedLevel = OpenListLevel(list);
    while (TakeToken(lexer, list, NextContentToken(lexer, ModeSkipSpace)) == Next::Continue) {
    }
    // A list that ends without its end tag leaves its level standing.
    if (openedLevel && list.closed) CloseListLevel();
    PruneIfEmpty(lexer, list);
}

}  // namespace html2qim
