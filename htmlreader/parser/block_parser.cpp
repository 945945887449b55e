/*
 * Reads the content of a block element token by token until its end tag, the end of the input, or
 * a tag that belongs further out. `TakeToken` sorts each token by kind and hands it to one of the
 * Take functions, which consumes it or, through `LeaveBefore`, gives it back for an outer element
 * to read. The result, `Next::Continue` or `Next::Leave`, drives the loop in `ParseBlockContent`.
 * The lexer carries state between nested elements, such as the inline stack and its base, so the
 * base is saved before the loop and restored after it.
 */
#include "htmlreader/parser/block_parser.h"

#include <utility>

#include "htmlreader/config/options.h"
#include "htmlreader/lexer/inline_stack.h"
#include "htmlreader/parser/flow.h"
#include "htmlreader/parser/list_parser.h"
#include "htmlreader/parser/parsing.h"
#include "htmlreader/parser/repairs.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

struct Block : Flow {
    bool keepsInlinesOpen = false;  // they go on in the block that has closed this element
};

// The tag is none when its token was discarded instead of handed down.
Next OpenChild(Block& block, NodePtr tag) {
    // The tag may be used up while the child is prepared; nothing is opened then, and reading goes
    // on with the next token.
    if (!tag || !PrepareForChild(block, tag, HasModel(*tag, ModelInline))) return Next::Continue;
    // Must happen before the br is appended, while the text before it is still the end of the
    // content.
    if (tag->tagDef == TagBr) TrimEdgeSpaces(block.lexer, block.element);
    if (tag->implied) Warn(block.lexer, block.element, *tag, Warning::InsertingImplicit);
    ParseChild(block.lexer, block.element, std::move(tag), ModeSkipSpace);
    return Next::Continue;
}

Next OpenContainer(Block& block, NodePtr tag) {
    return OpenChild(block, HandDownToContainer(block.lexer, block.element, std::move(tag)));
}

Next MoveToHead(Block& block, NodePtr tag) {
    MoveToHeadSection(block.lexer, block.element, std::move(tag));
    return Next::Continue;
}

Next TakeText(Block& block, NodePtr text) {
    // A p is read here only when the configuration has declared it anew, and must not enclose itself without end.
    if (OptEncloseBlockText && !IsSingleSpace(block.lexer, *text) && block.element.tagDef != TagP) {
        EncloseInParagraph(block, std::move(text), ModeMixed);
    } else if (!DeferBehindReopened(block, text)) {
        AppendFlowText(block, std::move(text));
        // Text standing directly in the element rules out strict HTML 4.0 as the document's
        // version. Enclosed or deferred text does not reach this line.
        block.lexer.versionMask &= ~VersionHtml40Strict;
    }
    return Next::Continue;
}

Next TakeEndTag(Block& block, NodePtr tag) {
    if (IsReadAsLineBreak(*tag)) return OpenChild(block, ReadEndTagAsLineBreak(block, std::move(tag)));
    // The end tag of an ancestor ends this element as well. It is given back unread, so each
    // element on the way out sees it in turn until the one it names closes.
    if (EndsAncestor(block.lexer, *tag, block.element)) {
        ReportMissingEndTagBefore(block.lexer, block.element, *tag);
        return LeaveBefore(block.lexer, std::move(tag));
    }
    if (block.lexer.movedOutOfTable && HasModel(*tag, ModelTablePart)) return LeaveBefore(block.lexer, std::move(tag));
    // The inline is taken off the stack before its end tag is discarded, or it could be opened
    // again in later content.
    PopInlineElement(block.lexer, tag.get());
    return Discard(block.lexer, block.element, std::move(tag));
}

Next AppendIfAllowed(Block& block, NodePtr tag, bool allowed) {
    if (!allowed) return Discard(block.lexer, block.element, std::move(tag));
    AppendChild(block.element, std::move(tag));
    return Next::Continue;
}

// A cell holds any block, so this path does not look at `excludeBlocks`. What is neither head
// content, an item nor a block, such as the tag of another cell, ends the cell.
Next TakeNonInlineInCell(Block& block, NodePtr tag) {
    if (HasModel(*tag, ModelHeadContent)) return MoveToHead(block, std::move(tag));
    if (HasModel(*tag, ModelListItem | ModelDefItem)) {
        block.lexer.excludeBlocks = true;
        return OpenContainer(block, std::move(tag));
    }
    return HasModel(*tag, ModelBlock) ? OpenChild(block, std::move(tag)) : LeaveBefore(block.lexer, std::move(tag));
}

// Whether the tag begins the next item of the list that the element stands in.
bool IsNextItem(const DocNode& tag, const DocNode& element) {
    // The element must have a parent. For an li in a div in a ul, the parent of the div is the ul,
    // so the li is its next item and the div is left; in a div directly in the body it gets a
    // container instead.
    const TagDef* list = element.parent->tagDef;
    if (HasModel(tag, ModelListItem)) return list && list->parser == ParseListItems;
    return HasModel(tag, ModelDefItem) && list == TagDl;
}

// The tag is neither inline nor a block.
Next TakeMisplacedTag(Block& block, NodePtr tag) {
    // An element that was itself implied has no end tag to miss, so nothing is reported.
    if (!block.element.implied) ReportMissingEndTagBefore(block.lexer, block.element, *tag);
    if (HasModel(*tag, ModelHeadContent)) return MoveToHead(block, std::move(tag));
    if (NeedsContainer(*tag) && !IsNextItem(*tag, block.element)) return OpenContainer(block, std::move(tag));
    return LeaveBefore(block.lexer, std::move(tag));
}

Next TakeStartTag(Block& block, NodePtr tag) {
    const DocNode& element = block.element;
    if (tag->tagDef == TagParam) return AppendIfAllowed(block, std::move(tag), HasModel(element, ModelTakesParam));
    if (tag->tagDef == TagArea) return AppendIfAllowed(block, std::move(tag), element.tagDef == TagMap);
    if (IsStrippedInline(*tag)) return Discard(block.lexer, element, std::move(tag));
    // Inline is tested before block, so a tag that the table marks as both is opened as an inline.
    if (HasModel(*tag, ModelInline)) return OpenChild(block, std::move(tag));
    if (HasModel(element, ModelCell)) return TakeNonInlineInCell(block, std::move(tag));
    if (!HasModel(*tag, ModelBlock)) return TakeMisplacedTag(block, std::move(tag));
    // While blocks are excluded, a block tag ends this element instead of nesting in it, and is
    // read again outside.
    if (!block.lexer.excludeBlocks) return OpenChild(block, std::move(tag));

    ReportMissingEndTagBefore(block.lexer, element, *tag);
    block.keepsInlinesOpen = true;
    return LeaveBefore(block.lexer, std::move(tag));
}

Next TakeToken(Block& block, NodePtr token) {
    if (!token) {
        ReportMissingEndTag(block.lexer, block.element);
        return Next::Leave;
    }
    // The matching end tag is consumed here, and this is the only place that marks the element
    // closed.
    if (EndsElement(*token, block.element)) {
        block.element.closed = true;
        return Next::Leave;
    }
    if (IsOutlineTag(*token)) return DiscardOutlineTag(block.lexer, block.element, std::move(token));
    // Unknown tags are sorted out before the model tests, so those see only tags that the reader
    // knows.
    if (IsUnknown(*token)) return Discard(block.lexer, block.element, std::move(token));
    if (token->kind == NodeText) return TakeText(block, std::move(token));
    if (token->kind == NodeEndTag) return TakeEndTag(block, std::move(token));
    return TakeStartTag(block, std::move(token));
}

}  // namespace

void ParseBlockContent(MarkupLexer& lexer, DocNode& element, ContentMode /*mode*/) {
    if (HasModel(element, ModelEmpty)) return;
    if (element.tagDef == TagForm && HasAncestorTag(element, TagForm)) {
        // Only a warning: the inner form is still read as a child.
        ReportMarkupWarning(lexer, &element, nullptr, Warning::ShouldNotBeNested);
    }
    const bool isObject = HasModel(element, ModelObjectLike);
    const size_t outerBase = lexer.inlineBase;
    // Hides the inlines opened outside the object. With two on the stack the base becomes 2; if
    // one more is opened inside, the pop after the loop removes that one and leaves the outer two.
    if (isObject) lexer.inlineBase = lexer.inlineStack.size();
    if (!HasModel(element, ModelMixed)) ScheduleInlineReopen(lexer);

    Block block{{lexer, element}};
    while (TakeToken(block, NextContentToken(lexer, block.mode)) == Next::Continue) {
    }

    // Has to run before the base is restored, or it would also pop inlines that belong outside the
    // object.
    if (isObject && !block.keepsInlinesOpen) PopInlineElementsAboveBase(lexer);
    lexer.inlineBase = outerBase;
    TrimAndPrune(lexer, element);
}

}  // namespace html2qim
