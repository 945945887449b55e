#include "htmlreader/parser/inline_parser.h"

#include <utility>

#include "htmlreader/lexer/inline_stack.h"
#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/lexer/tokenizer.h"
#include "htmlreader/parser/inline_splitting.h"
#include "htmlreader/parser/parsing.h"
#include "htmlreader/parser/repairs.h"
#include "htmlreader/run_flags.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

struct Inline {
    MarkupLexer& lexer;
    DocNode* element = nullptr;  // changes when the element is split
    ContentMode mode = ModeMixed;
};

// Besides the anchor, abbr and acronym go by its rules.
bool IsAnchorLike(const DocNode& element) { return element.name.starts_with('a'); }

Next DiscardIn(Inline& open, NodePtr token) { return Discard(open.lexer, *open.element, std::move(token)); }

Next CloseElement(Inline& open) {
    if (open.mode != ModePre) TrimEdgeSpaces(open.lexer, *open.element);
    PruneIfEmpty(open.lexer, *open.element);
    return Next::Leave;
}

Next CloseBefore(Inline& open, NodePtr token) {
    PushBackToken(open.lexer, std::move(token));
    return CloseElement(open);
}

// The end of an anchor also ends every inline element that is open.
void PopIfAnchor(Inline& open) {
    if (open.element->tagDef == TagA) PopInlineElement(open.lexer, open.element);
}

void PopUnlessAnchor(Inline& open) {
    if (open.element->tagDef != TagA) PopInlineElement(open.lexer, open.element);
}

// Only from inside does a font have any effect on a link.
void MoveFontIntoOnlyAnchor(DocNode& font) {
    if (!font.firstChild || font.firstChild != font.lastChild || font.firstChild->tagDef != TagA) return;
    NodePtr anchor = UnlinkNode(*font.firstChild);
    MoveChildren(*anchor, font);
    InsertAsParent(font, std::move(anchor));
}

Next TakeOwnEndTag(Inline& open) {
    DocNode& element = *open.element;
    PopUnlessAnchor(open);
    if (open.mode != ModePre) TrimEdgeSpaces(open.lexer, element);
    if (element.tagDef == TagFont) MoveFontIntoOnlyAnchor(element);
    element.closed = true;
    TrimAndPrune(open.lexer, element);
    return Next::Leave;
}

// Anchors don't nest: the new one waits for the enclosing inline element to take it up.
Next YieldToNextAnchor(Inline& open, NodePtr tag) {
    PopUnlessAnchor(open);
    open.element->closed = true;
    open.lexer.pendingAnchorNode = std::move(tag);
    return Next::Leave;
}

bool RepeatsEmphasis(const Inline& open, const DocNode& tag) {
    if (tag.implied || open.element->implied || !HasModel(tag, ModelInline)) return false;
    const bool mayNest = tag.tagDef == TagA || tag.tagDef == TagFont || tag.tagDef == TagBig || tag.tagDef == TagSmall;
    return !mayNest && IsInlineOnStack(open.lexer, tag);
}

// An anchor's text stays one span, over the text of its child elements too, but not over hidden text.
bool ExtendsAnchorText(const Inline& open, const DocNode& text) {
    const DocNode* first = open.element->firstChild;
    return IsAnchorLike(*open.element) && first && first->kind == NodeText && text.textEnd > first->textEnd &&
           open.lexer.hiddenTextEnd <= first->textEnd;
}

Next TakeText(Inline& open, NodePtr text) {
    if (text->textStart == text->textEnd) return Next::Continue;
    if (ExtendsAnchorText(open, *text)) open.element->firstChild->textEnd = text->textEnd;
    else AppendChild(*open.element, std::move(text));
    return Next::Continue;
}

bool AllowsNoParagraph(const Inline& open) { return open.mode == ModePre || FindEnclosing(*open.element, TagDt); }

void AppendLineBreak(Inline& open, NodePtr br) {
    TrimEdgeSpaces(open.lexer, *open.element);
    AppendChild(*open.element, std::move(br));
}

Next OpenChild(Inline& open, NodePtr tag) {
    if (tag->implied) Warn(open.lexer, *open.element, *tag, Warning::InsertingImplicit);
    if (tag->tagDef == TagBr) {
        TrimEdgeSpaces(open.lexer, *open.element);
        AfterLineBreak = true;
    }
    ParseChild(open.lexer, *open.element, std::move(tag), open.mode);
    return Next::Continue;
}

Next TakeHeadingInHeading(Inline& open, NodePtr tag) {
    const bool same = tag->tagDef == open.element->tagDef;
    Warn(open.lexer, *open.element, *tag, same ? Warning::ReplacingEndTag : Warning::MissingEndTagBefore);
    return same ? CloseElement(open) : CloseBefore(open, std::move(tag));
}

// The end tag of another inline element is taken for this one's, but never for an anchor's.
Next TakeMismatchedEndTag(Inline& open, NodePtr tag) {
    PopInlineElement(open.lexer, open.element);
    if (open.element->tagDef == TagA) return DiscardIn(open, std::move(tag));
    Warn(open.lexer, *open.element, *tag, Warning::ReplacingEndTag);
    return CloseElement(open);
}

Next TakeEndTag(Inline& open, NodePtr tag) {
    DocNode& element = *open.element;
    if (tag->tagDef == TagBr) {
        tag->kind = NodeStartTag;
        return OpenChild(open, std::move(tag));
    }
    if (tag->tagDef == TagP && !HasAncestorTag(element, TagP)) {
        ConvertElementTag(open.lexer, *tag, TagBr);
        AppendLineBreak(open, std::move(tag));
        return OpenChild(open, MakeImpliedElement(open.lexer, "br"));
    }
    const bool endsPlainInline = HasModel(*tag, ModelInline) && !HasModel(*tag, ModelObjectLike) && tag->tagDef != TagA;
    if (endsPlainInline && HasModel(element, ModelInline)) return TakeMismatchedEndTag(open, std::move(tag));
    if (open.lexer.movedOutOfTable && HasModel(*tag, ModelTablePart)) {
        TrimAndPrune(open.lexer, element);
        return LeaveBefore(open.lexer, std::move(tag));
    }
    if (!EndsAncestor(open.lexer, *tag, element)) return DiscardIn(open, std::move(tag));
    if (!element.implied) ReportMissingEndTagBefore(open.lexer, element, *tag);
    PopIfAnchor(open);
    return CloseBefore(open, std::move(tag));
}

Next TakeNonInlineTag(Inline& open, NodePtr tag) {
    DocNode& element = *open.element;
    if (tag->kind != NodeStartTag) return DiscardIn(open, std::move(tag));
    ReportMissingEndTagBefore(open.lexer, element, *tag);
    if (IsHeadOnly(*tag)) {
        MoveToHeadSection(open.lexer, element, std::move(tag));
        return Next::Continue;
    }
    if (!HasModel(*tag, ModelHeading)) {
        PopIfAnchor(open);
    } else if (element.tagDef == TagA && !element.firstChild) {
        DropNode(&element);
        return LeaveBefore(open.lexer, std::move(tag));
    }
    return CloseBefore(open, std::move(tag));
}

Next TakeTag(Inline& open, NodePtr tag) {
    if (tag->tagDef == TagHtml) {
        return tag->kind == NodeEndTag ? CloseBefore(open, std::move(tag)) : DiscardIn(open, std::move(tag));
    }
    if (IsStartTag(*tag, TagP) && AllowsNoParagraph(open)) {
        RenameElement(*tag, TagBr);
        AppendLineBreak(open, std::move(tag));
        return Next::Continue;
    }
    if (IsStrippedInline(*tag) || IsUnknown(*tag) || tag->tagDef == TagParam) return DiscardIn(open, std::move(tag));
    if (HasModel(*tag, ModelHeading) && HasModel(*open.element, ModelHeading)) {
        return TakeHeadingInHeading(open, std::move(tag));
    }
    if (SplitsElement(*tag, *open.element)) {
        open.element = &SplitElement(open.lexer, *open.element, std::move(tag), open.mode);
        return Next::Continue;
    }
    if (tag->kind == NodeEndTag) return TakeEndTag(open, std::move(tag));
    return HasModel(*tag, ModelInline) ? OpenChild(open, std::move(tag)) : TakeNonInlineTag(open, std::move(tag));
}

Next TakeOwnStartTag(Inline& open, NodePtr tag) {
    if (IsAnchorLike(*open.element)) return YieldToNextAnchor(open, std::move(tag));
    if (RepeatsEmphasis(open, *tag)) {
        const bool meantAsEnd = open.element->firstChild && tag->attrs.empty();
        Warn(open.lexer, *open.element, *tag, meantAsEnd ? Warning::MeantAsEndTag : Warning::NestedEmphasis);
        if (meantAsEnd) return TakeOwnEndTag(open);
    }
    return TakeTag(open, std::move(tag));
}

Next TakeToken(Inline& open, NodePtr token) {
    DocNode& element = *open.element;
    if (!token) {
        ReportMissingEndTag(open.lexer, element);
        PruneIfEmpty(open.lexer, element);
        return Next::Leave;
    }
    if (token->kind == NodeText) return TakeText(open, std::move(token));
    if (IsEndTag(*token, element.tagDef)) return TakeOwnEndTag(open);
    if (IsStartTag(*token, element.tagDef)) return TakeOwnStartTag(open, std::move(token));
    if (!IsAsideNode(*token)) return TakeTag(open, std::move(token));
    TruncateText(open.lexer, token->textStart);
    return Next::Continue;
}

NodePtr NextInlineToken(Inline& open) {
    return open.lexer.pendingAnchorNode ? std::move(open.lexer.pendingAnchorNode) : NextToken(open.lexer, open.mode);
}

void EnterElement(MarkupLexer& lexer, const DocNode& element) {
    if (HasModel(element, ModelBlock) || element.tagDef == TagDt) ScheduleInlineReopen(lexer);
    else if (element.tagDef != TagA && element.tagDef != TagSpan) PushInlineElement(lexer, element);
    if (element.tagDef == TagNobr) lexer.layoutFlags |= kUsesNobr;
    if (element.tagDef == TagFont) lexer.layoutFlags |= kUsesFont;
    lexer.pendingAnchorNode.reset();
}

}  // namespace

void ParseInlineContent(MarkupLexer& lexer, DocNode& element, ContentMode mode) {
    if (HasModel(element, ModelEmpty)) return;
    if (element.tagDef == TagA && element.attrs.empty()) {
        const DocNode& parent = *element.parent;
        Discard(lexer, parent, UnlinkNode(element));
        return;
    }
    EnterElement(lexer, element);
    Inline open{lexer, &element, mode == ModePre ? ModePre : ModeMixed};
    while (TakeToken(open, NextInlineToken(open)) == Next::Continue) {
    }
}

}  // namespace html2qim
