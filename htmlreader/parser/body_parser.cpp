#include "htmlreader/parser/body_parser.h"

#include <utility>

#include "htmlreader/config/options.h"
#include "htmlreader/lexer/inline_stack.h"
#include "htmlreader/parser/block_parser.h"
#include "htmlreader/parser/depth_limit.h"
#include "htmlreader/parser/flow.h"
#include "htmlreader/parser/parsing.h"
#include "htmlreader/parser/repairs.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

constexpr VersionBits kVersionsWithoutLooseText = VersionHtml20 | VersionHtml40Strict;

bool IsInNoFrames(const Flow& body) { return body.element.parent->tagDef == TagNoframes; }

Next TakeOwnEndTag(Flow& body) {
    CloseAndTrim(body.lexer, body.element);
    BodyEndSeen = BodyEnd::Seen;
    body.mode = ModeSkipSpace;
    return IsInNoFrames(body) ? Next::Leave : Next::Continue;
}

// Inside a body it is a block like any other.
Next TakeNoFrames(Flow& body, NodePtr tag) {
    if (!HasRoomFor(body.lexer, *tag)) return Discard(body.lexer, body.element, std::move(tag));
    const OpenElementScope open(body.lexer);
    ParseBlockContent(body.lexer, AppendChild(body.element, std::move(tag)), body.mode);
    return Next::Continue;
}

bool EndsNoFrames(const DocNode& token) {
    return IsEndTag(token, TagNoframes) || token.tagDef == TagFrame || token.tagDef == TagFrameset;
}

void ReportIfAfterEnd(Flow& body, const DocNode& token) {
    if (BodyEndSeen != BodyEnd::Seen || IsSingleSpace(body.lexer, token)) return;
    BodyEndSeen = BodyEnd::LaterContentReported;
    Warn(body.lexer, body.element, token, Warning::ContentAfterBody);
}

Next TakeText(Flow& body, NodePtr text) {
    const bool isSpace = IsSingleSpace(body.lexer, *text);
    if (isSpace && body.mode == ModeSkipSpace) return Next::Continue;
    if (OptEncloseText && !isSpace) {
        EncloseInParagraph(body, std::move(text), body.mode);
        body.mode = ModeMixed;
        return Next::Continue;
    }
    body.lexer.versionMask &= ~kVersionsWithoutLooseText;
    if (!DeferBehindReopened(body, text)) AppendFlowText(body, std::move(text));
    return Next::Continue;
}

// The tag is none when its token was discarded instead of handed down.
Next OpenChild(Flow& body, NodePtr tag) {
    if (!tag) return Next::Continue;
    const bool isInline = HasModel(*tag, ModelInline) && !HasModel(*tag, ModelMixed);
    if (isInline) body.lexer.versionMask &= ~(tag->tagDef == TagImg ? VersionHtml40Strict : kVersionsWithoutLooseText);
    if (!PrepareForChild(body, tag, isInline)) return Next::Continue;
    if (tag->implied) Warn(body.lexer, body.element, *tag, Warning::InsertingImplicit);
    ParseChild(body.lexer, body.element, std::move(tag), body.mode);
    return Next::Continue;
}

// Such a tag would otherwise take the rest of the document with it: into a table that is dropped, or by ending the
// body.
bool IsStrayTag(const DocNode& tag) {
    if (tag.kind == NodeEndTag && HasModel(tag, ModelTablePart | ModelCell)) return true;
    if (tag.tagDef == TagFrame) return tag.kind == NodeEndTag;
    return !NeedsContainer(tag) && !HasModel(tag, ModelDocStructure | ModelFormField);
}

// The tag is neither inline nor a block.
Next TakeMisplacedTag(Flow& body, NodePtr tag) {
    DocNode& element = body.element;
    if (HasModel(*tag, ModelHeadContent)) {
        MoveToHeadSection(body.lexer, element, std::move(tag));
        return Next::Continue;
    }
    if (IsStrayTag(*tag)) return Discard(body.lexer, element, std::move(tag));

    Warn(body.lexer, element, *tag, Warning::NotAllowedIn);
    if (NeedsContainer(*tag)) {
        body.lexer.excludeBlocks = true;
        return OpenChild(body, HandDownToContainer(body.lexer, element, std::move(tag)));
    }
    if (tag->tagDef == TagFrame) return LeaveBefore(body.lexer, std::move(tag));
    if (tag->tagDef == TagBody && element.implied && element.attrs.empty()) element.attrs = std::move(tag->attrs);
    return Next::Continue;
}

Next TakeTag(Flow& body, NodePtr tag) {
    if (IsStrippedInline(*tag) || IsUnknown(*tag) || tag->tagDef == TagParam) {
        return Discard(body.lexer, body.element, std::move(tag));
    }
    body.lexer.excludeBlocks = false;
    if (!HasModel(*tag, ModelBlock | ModelInline)) return TakeMisplacedTag(body, std::move(tag));
    if (tag->kind != NodeEndTag) return OpenChild(body, std::move(tag));
    if (IsReadAsLineBreak(*tag)) return OpenChild(body, ReadEndTagAsLineBreak(body, std::move(tag)));
    PopInlineElement(body.lexer, tag.get());
    return Discard(body.lexer, body.element, std::move(tag));
}

Next TakeToken(Flow& body, NodePtr token) {
    if (!token) return Next::Leave;
    if (IsEndTag(*token, TagBody)) return TakeOwnEndTag(body);
    if (IsStartTag(*token, TagNoframes)) return TakeNoFrames(body, std::move(token));
    if (IsInNoFrames(body) && EndsNoFrames(*token)) {
        TrimEdgeSpaces(body.lexer, body.element);
        return LeaveBefore(body.lexer, std::move(token));
    }
    if (token->tagDef == TagHtml) return DiscardOutlineTag(body.lexer, body.element, std::move(token));

    ReportIfAfterEnd(body, *token);
    if (token->kind == NodeText) return TakeText(body, std::move(token));
    if (token->kind != NodeDoctype) return TakeTag(body, std::move(token));
    MoveDoctypeBeforeHtml(body.lexer, body.element, std::move(token));
    return Next::Continue;
}

}  // namespace

BodyEnd BodyEndSeen = BodyEnd::NotSeen;

void ParseBodyContent(MarkupLexer& lexer, DocNode& body, ContentMode /*mode*/) {
    Flow flow{lexer, body};
    while (TakeToken(flow, NextContentToken(lexer, flow.mode)) == Next::Continue) {
    }
}

}  // namespace html2qim
