#include "htmlreader/parser/form_parsers.h"

#include <utility>

#include "htmlreader/lexer/tokenizer.h"
#include "htmlreader/parser/parsing.h"
#include "htmlreader/parser/repairs.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

bool IsChoice(const DocNode& token) { return IsStartTag(token, TagOption) || IsStartTag(token, TagOptgroup); }

// A group's end tag is optional, so that of its select ends it too.
bool EndsEnclosingSelect(const MarkupLexer& lexer, const DocNode& token, const DocNode& group) {
    return EndsAncestor(lexer, token, group) && token.tagDef->parser == ParseSelectContent;
}

}  // namespace

void ParseSelectContent(MarkupLexer& lexer, DocNode& select, ContentMode /*mode*/) {
    lexer.insertPos.reset();
    while (NodePtr token = NextContentToken(lexer, ModeSkipSpace)) {
        if (EndsElement(*token, select)) return CloseAndTrim(lexer, select);
        const bool allowed = IsChoice(*token) || IsStartTag(*token, TagScript);
        if (allowed) ParseChild(lexer, select, std::move(token), ModeSkipSpace);
        else Discard(lexer, select, std::move(token));
    }
    ReportMissingEndTag(lexer, select);
}

void ParseOptionGroup(MarkupLexer& lexer, DocNode& group, ContentMode /*mode*/) {
    lexer.insertPos.reset();
    while (NodePtr token = NextContentToken(lexer, ModeSkipSpace)) {
        if (EndsElement(*token, group)) return CloseAndTrim(lexer, group);
        if (EndsEnclosingSelect(lexer, *token, group)) return PushBackToken(lexer, std::move(token));
        if (IsStartTag(*token, TagOptgroup)) Warn(lexer, group, *token, Warning::CannotBeNested);
        if (IsChoice(*token)) ParseChild(lexer, group, std::move(token), ModeMixed);
        else Discard(lexer, group, std::move(token));
    }
}

// A text that the trim has emptied would stand for a place in the field's value.
void TrimField(MarkupLexer& lexer, DocNode& field) {
    TrimEdgeSpaces(lexer, field);
    DocNode* first = field.firstChild;
    if (first && first->kind == NodeText && first->textStart == first->textEnd) PruneIfEmpty(lexer, *first);
}

void ParseTextContent(MarkupLexer& lexer, DocNode& field, ContentMode mode) {
    lexer.insertPos.reset();
    while (NodePtr token = NextContentToken(lexer, field.tagDef == TagTextarea ? ModePre : mode)) {
        if (EndsElement(*token, field)) {
            field.closed = true;
            return TrimField(lexer, field);
        }
        if (token->kind == NodeText) {
            if (token->textStart != token->textEnd) AppendChild(field, std::move(token));
        } else if (token->tagDef == TagFont) {
            Discard(lexer, field, std::move(token));
        } else {
            ReportMissingEndTagBefore(lexer, field, *token);
            PushBackToken(lexer, std::move(token));
            return TrimField(lexer, field);
        }
    }
    ReportMissingEndTag(lexer, field);
}

}  // namespace html2qim
