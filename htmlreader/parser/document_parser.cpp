#include "htmlreader/parser/document_parser.h"

#include <algorithm>
#include <utility>

#include "htmlreader/config/options.h"
#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/lexer/tokenizer.h"
#include "htmlreader/parser/body_parser.h"
#include "htmlreader/parser/depth_limit.h"
#include "htmlreader/parser/frame_parsers.h"
#include "htmlreader/parser/head_parser.h"
#include "htmlreader/parser/parsing.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

struct Html {
    MarkupLexer& lexer;
    DocNode& element;
    DocNode* frameset = nullptr;  // the first one
    DocNode* noframes = nullptr;  // where all other content goes, once there is a frameset
};

// The outline's elements get their own parsers whatever the configuration declares, so that none is ever pruned.
void ParseOutlineElement(MarkupLexer& lexer, DocNode& element, ContentParser parse) {
    const OpenElementScope open(lexer);
    lexer.spacePending = false;
    parse(lexer, element, ModeSkipSpace);
}

// A book's text is counted from this element's start, which a space trimmed since its tag was read has passed.
DocNode& AppendTextOrigin(Html& html, NodePtr element) {
    element->textStart = std::min(element->textStart, html.lexer.textLength);
    return AppendChild(html.element, std::move(element));
}

// An empty head tag holds no head: it is left to the body, which reports it.
NodePtr ReadHeadTag(Html& html) {
    while (NodePtr token = NextContentToken(html.lexer, ModeSkipSpace)) {
        if (token->tagDef == TagHead && token->kind != NodeEmptyTag) {
            token->kind = NodeStartTag;
            return token;
        }
        if (!IsEndTag(*token, TagHtml)) {
            PushBackToken(html.lexer, std::move(token));
            break;
        }
        Discard(html.lexer, html.element, std::move(token));
    }
    return MakeImpliedElement(html.lexer, "head");
}

Next ParseBody(Html& html, NodePtr body) {
    ParseOutlineElement(html.lexer, AppendTextOrigin(html, std::move(body)), ParseBodyContent);
    return Next::Leave;
}

DocNode* LastNoFramesOf(const DocNode& frameset) {
    DocNode* child = frameset.lastChild;
    while (child && child->tagDef != TagNoframes) child = child->prev;
    return child;
}

Next TakeFrameset(Html& html, NodePtr tag) {
    if (html.frameset) ReportMarkupError(html.lexer, &html.element, tag.get(), MarkupError::RepeatedFrameset);
    DocNode& frameset = AppendTextOrigin(html, std::move(tag));
    ParseOutlineElement(html.lexer, frameset, ParseFrameSetContent);
    if (!html.frameset) {
        html.frameset = &frameset;
        html.noframes = LastNoFramesOf(frameset);
    }
    return Next::Continue;
}

Next ParseNoFramesSection(Html& html) {
    const OpenElementScope inFrameset(html.lexer);
    ParseOutlineElement(html.lexer, *html.noframes, ParseNoFramesContent);
    return Next::Continue;
}

Next TakeNoFrames(Html& html, NodePtr tag) {
    if (!html.frameset) {
        Discard(html.lexer, html.element, std::move(tag));
        return ParseBody(html, MakeImpliedElement(html.lexer, "body"));
    }
    if (!html.noframes) html.noframes = &AppendChild(*html.frameset, std::move(tag));
    return ParseNoFramesSection(html);
}

Next TakeContentAfterFrameset(Html& html, NodePtr token) {
    const DocNode& content = *token;
    const bool isBody = IsStartTag(content, TagBody);
    if (!HandDown(html.lexer, html.element, std::move(token))) return Next::Continue;
    if (!html.noframes) {
        html.noframes = &AppendChild(*html.frameset, MakeImpliedElement(html.lexer, "noframes"));
        if (isBody) Warn(html.lexer, html.element, *html.noframes, Warning::InsertingImplicit);
    } else if (!isBody) {
        Warn(html.lexer, html.element, content, Warning::OutsideNoFrames);
    }
    return ParseNoFramesSection(html);
}

Next TakeToken(Html& html, NodePtr token) {
    if (!token) return Next::Leave;
    if (token->tagDef == TagHtml) {
        const bool reported = token->kind != NodeStartTag && !html.frameset;
        return reported ? Discard(html.lexer, html.element, std::move(token)) : Next::Continue;
    }
    if (IsStartTag(*token, TagFrameset)) return TakeFrameset(html, std::move(token));
    if (IsStartTag(*token, TagNoframes)) return TakeNoFrames(html, std::move(token));
    if (IsEndTag(*token, TagBody) || token->tagDef == TagFrameset || token->tagDef == TagNoframes) {
        return Discard(html.lexer, html.element, std::move(token));
    }
    if (IsElementNode(*token) && HasModel(*token, ModelHeadContent)) {
        MoveToHeadSection(html.lexer, html.element, std::move(token));
        return Next::Continue;
    }
    if (html.frameset) return TakeContentAfterFrameset(html, std::move(token));
    if (IsStartTag(*token, TagBody)) return ParseBody(html, std::move(token));
    PushBackToken(html.lexer, std::move(token));
    return ParseBody(html, MakeImpliedElement(html.lexer, "body"));
}

// Gives the root its doctype, and returns the html element; none when the input ends first.
NodePtr ReadProlog(MarkupLexer& lexer, DocNode& root) {
    while (NodePtr token = NextContentToken(lexer, ModeSkipSpace)) {
        if (IsStartTag(*token, TagHtml)) return token;
        if (token->kind == NodeDoctype && !root.firstChild) {
            AppendChild(root, std::move(token));
        } else if (token->kind == NodeDoctype || token->kind == NodeEndTag) {
            Discard(lexer, root, std::move(token));
        } else {
            PushBackToken(lexer, std::move(token));
            NodePtr html = MakeImpliedElement(lexer, "html");
            html->tagDef = TagHtml;  // even under "input-xml", or the body could never be found
            return html;
        }
    }
    return nullptr;
}

}  // namespace

NodePtr ParseHtmlDocument(MarkupLexer& lexer) {
    return ReportingExhaustion([&] {
        NodePtr root = CreateNode(NodeRoot);
        if (NodePtr html = ReadProlog(lexer, *root)) {
            ParseOutlineElement(lexer, AppendChild(*root, std::move(html)), ParseHtmlElement);
        }
        return root;
    });
}

void ParseHtmlElement(MarkupLexer& lexer, DocNode& html, ContentMode /*mode*/) {
    OptInputXml = false;
    BodyEndSeen = BodyEnd::NotSeen;
    Html open{lexer, html};
    ParseOutlineElement(lexer, AppendChild(html, ReadHeadTag(open)), ParseHeadContent);
    while (TakeToken(open, NextContentToken(lexer, ModeSkipSpace)) == Next::Continue) {
    }
}

}  // namespace html2qim
