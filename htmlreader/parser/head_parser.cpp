#include "htmlreader/parser/head_parser.h"

#include <array>
#include <utility>

#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/lexer/raw_content.h"
#include "htmlreader/parser/parsing.h"
#include "htmlreader/parser/repairs.h"
#include "htmlreader/run_flags.h"
#include "htmlreader/strings_equal.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

constexpr auto kDoubleByteDeclarations = std::to_array<std::string_view>({
    "charset=gb",
    "charset=GB",
    "charset=Gb",
    "charset=Big",
    "charset=big",
    "charset=BIG",
});

struct Head {
    MarkupLexer& lexer;
    DocNode& element;
    bool hasTitle = false;
    bool hasBase = false;
};

void ReportIfSeen(Head& head, const DocNode& tag, bool& seen) {
    if (seen) Warn(head.lexer, head.element, tag, Warning::TooManyElements);
    seen = true;
}

void OpenChild(Head& head, NodePtr tag) {
    if (tag->tagDef == TagTitle) ReportIfSeen(head, *tag, head.hasTitle);
    if (tag->tagDef == TagBase) ReportIfSeen(head, *tag, head.hasBase);
    // The content counts only as the attribute written last.
    if (tag->tagDef == TagMeta && !tag->attrs.empty() && StringsEqual(tag->attrs.front().name, "content")) {
        DetectDoubleByteCharset(ValueOf(tag->attrs.front()));
    }
    ParseChild(head.lexer, head.element, std::move(tag), ModeSkipSpace);
}

Next TakeToken(Head& head, NodePtr token) {
    if (!token) return Next::Leave;
    if (IsEndTag(*token, TagHead)) {
        head.element.closed = true;
        return Next::Leave;
    }
    if (token->kind == NodeDoctype) {
        MoveDoctypeBeforeHtml(head.lexer, head.element, std::move(token));
        return Next::Continue;
    }
    if (IsUnknown(*token)) return Discard(head.lexer, head.element, std::move(token));
    if (!HasModel(*token, ModelHeadContent)) return LeaveBefore(head.lexer, std::move(token));
    if (token->kind == NodeEndTag) return Discard(head.lexer, head.element, std::move(token));
    OpenChild(head, std::move(token));
    return Next::Continue;
}

}  // namespace

void ParseHeadContent(MarkupLexer& lexer, DocNode& head, ContentMode /*mode*/) {
    Head open{lexer, head};
    while (TakeToken(open, NextContentToken(lexer, ModeSkipSpace)) == Next::Continue) {
    }
    if (open.hasTitle) return;
    ReportMarkupWarning(lexer, &head, nullptr, Warning::InsertingTitle);
    AppendChild(head, MakeImpliedElement(lexer, "title"));
}

void ParseTitleText(MarkupLexer& lexer, DocNode& title, ContentMode /*mode*/) {
    while (NodePtr token = NextContentToken(lexer, ModeMixed)) {
        if (EndsElement(*token, title)) return CloseAndTrim(lexer, title);
        if (IsUnknown(*token)) {
            Discard(lexer, title, std::move(token));
        } else if (token->kind == NodeText) {
            if (!title.firstChild) TrimLeadingSpaceOfText(lexer, title, *token);
            if (token->textStart != token->textEnd) AppendChild(title, std::move(token));
        }
    }
    ReportMissingEndTag(lexer, title);
}

void ParseScriptContent(MarkupLexer& lexer, DocNode& element, ContentMode /*mode*/) {
    NodePtr text = ReadRawContent(lexer, element);
    if (!text) return;
    HideTextSoFar(lexer);
    AppendChild(element, std::move(text));
}

void DetectDoubleByteCharset(std::string_view content) {
    for (const std::string_view declaration : kDoubleByteDeclarations) {
        if (content.find(declaration) != std::string_view::npos) DoubleByteCharset = true;
    }
}

}  // namespace html2qim
