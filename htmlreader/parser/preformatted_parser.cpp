#include "htmlreader/parser/preformatted_parser.h"

#include <utility>

#include "htmlreader/lexer/inline_stack.h"
#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/parser/depth_limit.h"
#include "htmlreader/parser/parsing.h"
#include "htmlreader/parser/repairs.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

struct Preformatted {
    MarkupLexer& lexer;
    DocNode* element = nullptr;  // changes when a block splits the element
    const TagDef* ownTag = nullptr;
    const TagDef* formerTag = nullptr;  // a listing, xmp or plaintext that became a pre
};

// The end tag of the element as it was written also closes the pre that took its place after a split.
bool EndsPreformatted(const Preformatted& pre, const DocNode& token) {
    return EndsElement(token, *pre.element) || IsEndTag(token, pre.ownTag) || IsEndTag(token, pre.formerTag);
}

Next TakeText(Preformatted& pre, NodePtr text) {
    if (!pre.element->firstChild) {
        if (TextOf(pre.lexer, *text).starts_with('\n')) ++text->textStart;
        if (text->textStart == text->textEnd) return Next::Continue;
    }
    AppendChild(*pre.element, std::move(text));
    return Next::Continue;
}

Next TakeParagraph(Preformatted& pre, NodePtr tag) {
    if (tag->kind != NodeStartTag) return Discard(pre.lexer, *pre.element, std::move(tag));
    Warn(pre.lexer, *pre.element, *tag, Warning::UsingBrInstead);
    TrimEdgeSpaces(pre.lexer, *pre.element);
    ConvertElementTag(pre.lexer, *tag, TagBr);
    AppendChild(*pre.element, std::move(tag));
    return Next::Continue;
}

Next TakeEndTag(Preformatted& pre, NodePtr tag) {
    if (tag->tagDef == TagForm) return DiscardFormEndTag(pre.lexer, *pre.element, std::move(tag));
    if (!EndsAncestor(pre.lexer, *tag, *pre.element)) return Discard(pre.lexer, *pre.element, std::move(tag));
    Warn(pre.lexer, *pre.element, *tag, Warning::MissingEndTagBefore);
    TrimEdgeSpaces(pre.lexer, *pre.element);
    return LeaveBefore(pre.lexer, std::move(tag));
}

// While the block that split it is read, the element's end tag closes what is open in the block, and then the pre
// behind it.
class SplitScope {
public:
    explicit SplitScope(const Preformatted& pre) : lexer_(pre.lexer), count_(lexer_.splitPreformattedEnds.size()) {
        for (const TagDef* tag : {pre.ownTag, pre.formerTag}) {
            if (tag) lexer_.splitPreformattedEnds.push_back(tag);
        }
        lexer_.excludeBlocks = true;
    }
    ~SplitScope() {
        lexer_.excludeBlocks = false;
        lexer_.splitPreformattedEnds.resize(count_);
    }
    SplitScope(const SplitScope&) = delete;
    SplitScope& operator=(const SplitScope&) = delete;

private:
    MarkupLexer& lexer_;
    const size_t count_;
};

// The block is read behind the element, and the text goes on in an implied pre behind the block.
Next SplitAtBlock(Preformatted& pre, NodePtr tag) {
    MarkupLexer& lexer = pre.lexer;
    if (tag->kind != NodeStartTag || !HasRoomFor(lexer, *tag)) return Discard(lexer, *pre.element, std::move(tag));
    Warn(lexer, *pre.element, *tag, Warning::MissingEndTagBefore);
    if (NeedsContainer(*tag)) tag = HandDownToContainer(lexer, *pre.element, std::move(tag));
    if (!tag) return Next::Continue;
    // The list or table that replaces an item may itself be preformatted, and split at the item again.
    if (!HasRoomFor(lexer, *tag)) return Discard(lexer, *pre.element, std::move(tag));

    DocNode& block = InsertAfter(*pre.element, std::move(tag));
    pre.element = &InsertAfter(block, MakeImpliedElement(lexer, "pre"));
    const SplitScope split(pre);
    ParseElementContent(lexer, block, ModeSkipSpace);
    return Next::Continue;
}

Next TakeTag(Preformatted& pre, NodePtr tag) {
    DocNode& element = *pre.element;
    if (IsOutlineTag(*tag)) return DiscardOutlineTag(pre.lexer, element, std::move(tag));
    if (IsUnknown(*tag) || tag->tagDef == TagParam) return Discard(pre.lexer, element, std::move(tag));
    if (tag->tagDef == TagP) return TakeParagraph(pre, std::move(tag));
    if (IsHeadOnly(*tag)) {
        MoveToHeadSection(pre.lexer, element, std::move(tag));
        return Next::Continue;
    }
    if (tag->kind == NodeEndTag) return TakeEndTag(pre, std::move(tag));
    if (!HasModel(*tag, ModelInline)) return SplitAtBlock(pre, std::move(tag));
    if (tag->tagDef == TagBr) TrimEdgeSpaces(pre.lexer, element);
    ParseChild(pre.lexer, element, std::move(tag), ModePre);
    return Next::Continue;
}

Next TakeToken(Preformatted& pre, NodePtr token) {
    if (!token) {
        ReportMarkupWarning(pre.lexer, pre.element, nullptr, Warning::MissingEndTag);
        return Next::Leave;
    }
    if (EndsPreformatted(pre, *token)) {
        CloseAndTrim(pre.lexer, *pre.element);
        return Next::Leave;
    }
    return token->kind == NodeText ? TakeText(pre, std::move(token)) : TakeTag(pre, std::move(token));
}

}  // namespace

void ParsePreformatted(MarkupLexer& lexer, DocNode& element, ContentMode /*mode*/) {
    if (HasModel(element, ModelEmpty)) return;
    if (HasModel(element, ModelObsolete)) ConvertElementTag(lexer, element, TagPre);
    ScheduleInlineReopen(lexer);
    Preformatted pre{lexer, &element, element.tagDef, element.formerTag};
    while (TakeToken(pre, NextContentToken(lexer, ModePre)) == Next::Continue) {
    }
    PruneIfEmpty(lexer, *pre.element);
}

}  // namespace html2qim
