#include "htmlreader/parser/parsing.h"

#include <algorithm>
#include <array>
#include <utility>

#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/lexer/tokenizer.h"
#include "htmlreader/parser/depth_limit.h"
#include "htmlreader/parser/repairs.h"
#include "htmlreader/tree/node_attrs.h"
#include "htmlreader/tree/outline.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

const auto StrippedInlineTags = std::to_array({
    TagBasefont, TagBig,  TagCite,   TagCode, TagDel, TagEm,     TagFont, TagI,   TagIns, TagPre,     TagSamp,
    TagSmall,    TagSpan, TagStrong, TagQ,    TagS,   TagStrike, TagU,    TagSup, TagB,   TagAcronym, TagAbbr,
});

// A book shows no text of these, so no list marker goes into it, and no anchor's span grows over it.
bool ShutsOutMarkersAndSpans(const DocNode& element) {
    return element.tagDef == TagTitle || element.tagDef == TagApplet;
}

// While such an element's content is parsed it counts among the open ones that shut out markers and spans.
class ShutOutScope {
public:
    ShutOutScope(MarkupLexer& lexer, const DocNode& element)
        : lexer_(lexer), shutsOut_(ShutsOutMarkersAndSpans(element)) {
        lexer_.shutOutElements += shutsOut_;
    }
    ~ShutOutScope() {
        if (!shutsOut_) return;
        --lexer_.shutOutElements;
        HideTextSoFar(lexer_);
    }
    ShutOutScope(const ShutOutScope&) = delete;
    ShutOutScope& operator=(const ShutOutScope&) = delete;

private:
    MarkupLexer& lexer_;
    const bool shutsOut_;
};

// Its text would lie between the texts before and after it, where an anchor's span could take it in.
void DiscardDoctypeText(MarkupLexer& lexer, const DocNode& doctype) {
    if (doctype.textEnd >= lexer.textLength && doctype.textStart >= lexer.keptLength) {
        TruncateText(lexer, doctype.textStart);
    }
}

// A discarded title, style or script takes its content with it, as it would in its place, so that the content does
// not become text of the element around. An applet's content stays, lest a lone start tag take the rest of the page.
bool TakesItsContentAway(const DocNode& tag) {
    return tag.kind == NodeStartTag && (tag.tagDef == TagTitle || tag.tagDef == TagStyle || tag.tagDef == TagScript);
}

void DiscardWithContent(MarkupLexer& lexer, NodePtr tag) {
    if (!TakesItsContentAway(*tag)) return;
    const NodePtr holder = CreateNode(NodeRoot);
    ParseElementContent(lexer, AppendChild(*holder, std::move(tag)), ModeSkipSpace);
}

}  // namespace

void ParseElementContent(MarkupLexer& lexer, DocNode& element, ContentMode mode) {
    if (HasModel(element, ModelEmpty)) {
        lexer.lastWasSpace = false;
        return;
    }
    if (!HasModel(element, ModelInline)) lexer.spacePending = false;
    if (!element.tagDef->parser || element.kind == NodeEmptyTag) return;
    const OpenElementScope open(lexer);
    const ShutOutScope shutOut(lexer, element);
    element.tagDef->parser(lexer, element, mode);
}

void ParseChild(MarkupLexer& lexer, DocNode& parent, NodePtr tag, ContentMode mode) {
    if (HasRoomFor(lexer, *tag)) ParseElementContent(lexer, AppendChild(parent, std::move(tag)), mode);
    else Discard(lexer, parent, std::move(tag));
}

bool HandDown(MarkupLexer& lexer, const DocNode& element, NodePtr token) {
    // Each offer must come from a deeper element than the last, and the depth is bounded.
    const int depth = lexer.openElements + 1;
    if (token->handedDownAt >= depth || !HasRoomFor(lexer, *token)) {
        Discard(lexer, element, std::move(token));
        return false;
    }
    token->handedDownAt = depth;
    PushBackToken(lexer, std::move(token));
    return true;
}

NodePtr HandDownToImplied(MarkupLexer& lexer, const DocNode& element, NodePtr token, std::string_view name) {
    return HandDown(lexer, element, std::move(token)) ? MakeImpliedElement(lexer, name) : nullptr;
}

void ParseMissingChild(MarkupLexer& lexer, DocNode& element, NodePtr token, std::string_view name) {
    NodePtr child = HandDownToImplied(lexer, element, std::move(token), name);
    if (!child) return;
    if (child->tagDef == TagLi) AppendNodeAttr(*child, "style", "list-style: none");
    Warn(lexer, element, *child, Warning::MissingStartTag);
    ParseChild(lexer, element, std::move(child), ModeSkipSpace);
}

NodePtr HandDownToContainer(MarkupLexer& lexer, const DocNode& element, NodePtr token) {
    if (!HasModel(*token, ModelListItem)) {
        const std::string_view name = HasModel(*token, ModelDefItem) ? "dl" : "table";
        return HandDownToImplied(lexer, element, std::move(token), name);
    }
    NodePtr list = HandDownToImplied(lexer, element, std::move(token), "ul");
    if (list) AddClassName(*list, "noindent");
    return list;
}

void MoveToHeadSection(MarkupLexer& lexer, DocNode& element, NodePtr token) {
    if (!IsElementNode(*token)) {
        Discard(lexer, element, std::move(token));
        return;
    }
    Warn(lexer, element, *token, Warning::NotAllowedIn);
    const DocNode* html = FindEnclosing(element, TagHtml);
    DocNode* head = html ? FindChildElement(*html, TagHead) : nullptr;
    if (!head) return ParseChild(lexer, *CreateNode(NodeRoot), std::move(token), ModeSkipSpace);

    const size_t lengthBefore = lexer.textLength;
    ParseChild(lexer, *head, std::move(token), ModeSkipSpace);
    if (lexer.textLength > lengthBefore) SetTextAside(lexer);
}

void MoveDoctypeBeforeHtml(MarkupLexer& lexer, DocNode& element, NodePtr doctype) {
    Warn(lexer, element, *doctype, Warning::DoctypeAfterElements);
    SetTextAside(lexer);
    if (DocNode* html = FindEnclosing(element, TagHtml)) InsertBefore(*html, std::move(doctype));
}

NodePtr NextContentToken(MarkupLexer& lexer, ContentMode mode) {
    NodePtr token = NextToken(lexer, mode);
    for (; token && IsAsideNode(*token); token = NextToken(lexer, mode)) HideTextSoFar(lexer);
    return token;
}

Next LeaveBefore(MarkupLexer& lexer, NodePtr token) {
    PushBackToken(lexer, std::move(token));
    return Next::Leave;
}

Next Discard(MarkupLexer& lexer, const DocNode& element, NodePtr token) {
    Warn(lexer, element, *token, Warning::DiscardingUnexpected);
    // A book keeps no formatting, but its words still must not run across the edge of preformatted text.
    if (token->tagDef == TagPre) NoteLeftOutBlockEdge(lexer);
    if (token->kind == NodeDoctype) DiscardDoctypeText(lexer, *token);
    else DiscardWithContent(lexer, std::move(token));
    return Next::Continue;
}

Next DiscardFormEndTag(MarkupLexer& lexer, const DocNode& element, NodePtr token) {
    lexer.formFlags = true;
    return Discard(lexer, element, std::move(token));
}

Next DiscardOutlineTag(MarkupLexer& lexer, const DocNode& element, NodePtr token) {
    return IsElementNode(*token) ? Discard(lexer, element, std::move(token)) : Next::Continue;
}

void ReportMissingEndTag(MarkupLexer& lexer, const DocNode& element) {
    if (!HasModel(element, ModelEndTagOptional)) ReportMarkupWarning(lexer, &element, nullptr, Warning::MissingEndTag);
}

void ReportMissingEndTagBefore(MarkupLexer& lexer, const DocNode& element, const DocNode& token) {
    if (!HasModel(element, ModelEndTagOptional)) Warn(lexer, element, token, Warning::MissingEndTagBefore);
}

void CloseAndTrim(MarkupLexer& lexer, DocNode& element) {
    element.closed = true;
    TrimEdgeSpaces(lexer, element);
}

bool EndsAncestor(const MarkupLexer& lexer, const DocNode& token, const DocNode& element) {
    if (token.kind != NodeEndTag || !token.tagDef) return false;
    const std::vector<const TagDef*>& splitEnds = lexer.splitPreformattedEnds;
    return HasAncestorTag(element, token.tagDef) || std::ranges::find(splitEnds, token.tagDef) != splitEnds.end();
}

bool IsStrippedInline(const DocNode& token) {
    return IsElementNode(token) && std::ranges::find(StrippedInlineTags, token.tagDef) != StrippedInlineTags.end();
}

}  // namespace html2qim
