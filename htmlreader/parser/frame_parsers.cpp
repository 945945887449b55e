#include "htmlreader/parser/frame_parsers.h"

#include <utility>

#include "htmlreader/config/options.h"
#include "htmlreader/lexer/tokenizer.h"
#include "htmlreader/parser/parsing.h"
#include "htmlreader/parser/repairs.h"

namespace html2qim {
namespace {

void OpenFramePart(MarkupLexer& lexer, DocNode& frameset, NodePtr tag) {
    if (tag->kind == NodeStartTag) lexer.excludeBlocks = false;
    ParseChild(lexer, frameset, std::move(tag), ModeMixed);
}

void ImplyNoFrames(MarkupLexer& lexer, DocNode& frameset, NodePtr bodyTag) {
    NodePtr noframes = HandDownToImplied(lexer, frameset, std::move(bodyTag), "noframes");
    if (!noframes) return;
    Warn(lexer, frameset, *noframes, Warning::InsertingImplicit);
    OpenFramePart(lexer, frameset, std::move(noframes));
}

void ImplyBody(MarkupLexer& lexer, DocNode& noframes, NodePtr token) {
    NodePtr body = HandDownToImplied(lexer, noframes, std::move(token), "body");
    if (!body) return;
    if (OptOutputXml) Warn(lexer, noframes, *body, Warning::InsertingImplicit);
    ParseChild(lexer, noframes, std::move(body), ModeSkipSpace);
}

}  // namespace

void ParseFrameSetContent(MarkupLexer& lexer, DocNode& frameset, ContentMode /*mode*/) {
    lexer.accessFlags |= kUsesFrames;
    while (NodePtr token = NextContentToken(lexer, ModeSkipSpace)) {
        if (EndsElement(*token, frameset)) return CloseAndTrim(lexer, frameset);
        const bool opens = IsElementNode(*token);
        if (opens && HasModel(*token, ModelHeadContent)) MoveToHeadSection(lexer, frameset, std::move(token));
        else if (token->tagDef == TagBody) ImplyNoFrames(lexer, frameset, std::move(token));
        else if (opens && HasModel(*token, ModelFramePart)) OpenFramePart(lexer, frameset, std::move(token));
        else Discard(lexer, frameset, std::move(token));
    }
    ReportMissingEndTag(lexer, frameset);
}

void ParseNoFramesContent(MarkupLexer& lexer, DocNode& noframes, ContentMode /*mode*/) {
    lexer.accessFlags |= kUsesNoFrames;
    while (NodePtr token = NextContentToken(lexer, ModeSkipSpace)) {
        if (EndsElement(*token, noframes)) return CloseAndTrim(lexer, noframes);
        if (token->tagDef == TagFrame || token->tagDef == TagFrameset) {
            ReportMissingEndTagBefore(lexer, noframes, *token);
            TrimEdgeSpaces(lexer, noframes);
            return PushBackToken(lexer, std::move(token));
        }
        if (token->tagDef == TagHtml) DiscardOutlineTag(lexer, noframes, std::move(token));
        else if (IsStartTag(*token, TagBody)) ParseChild(lexer, noframes, std::move(token), ModeSkipSpace);
        else if (IsUnknown(*token)) Discard(lexer, noframes, std::move(token));
        else ImplyBody(lexer, noframes, std::move(token));
    }
    ReportMissingEndTag(lexer, noframes);
}

}  // namespace html2qim
