// What all content parsers share. Each reads tokens and decides for every one whether it goes into the element, goes
// elsewhere, is discarded, or is pushed back for an enclosing or an implied element.
#pragma once

#include <string_view>

#include "htmlreader/diagnostics.h"
#include "htmlreader/lexer/lexer.h"
#include "htmlreader/tables/tags.h"

namespace html2qim {

// What a parser does after a token. Once it is `Leave`, the element may have been freed.
enum class Next { Continue, Leave };

// Reads the content of an element in the tree with the element's own parser, which may drop it.
void ParseElementContent(MarkupLexer& lexer, DocNode& element, ContentMode mode);

// Appends the tag and reads its content; beyond the depth limit, discards it.
void ParseChild(MarkupLexer& lexer, DocNode& parent, NodePtr tag, ContentMode mode);

// Pushes the token back for an element below this one to take. When the token has been handed down from here before
// and has come back, nothing will ever take it: it is discarded instead, and the result is false. Every parser that
// implies an element for a token goes through this, which is why every parse ends.
bool HandDown(MarkupLexer& lexer, const DocNode& element, NodePtr token);

// `HandDown`, giving the implied element that is to take the token, or none.
NodePtr HandDownToImplied(MarkupLexer& lexer, const DocNode& element, NodePtr token, std::string_view name);

// Hands the token down to an implied child, which is reported as missing and then read.
void ParseMissingChild(MarkupLexer& lexer, DocNode& element, NodePtr token, std::string_view name);

// An item of a list, or a part of a table.
inline bool NeedsContainer(const DocNode& token) {
    return HasModel(token, ModelListItem | ModelDefItem | ModelTablePart | ModelCell);
}

// `HandDownToImplied` for such a token, with the list or table that it needs.
NodePtr HandDownToContainer(MarkupLexer& lexer, const DocNode& element, NodePtr token);

// Reads a tag that belongs in the head, and puts it there; without a head, it is dropped once read.
void MoveToHeadSection(MarkupLexer& lexer, DocNode& element, NodePtr token);

void MoveDoctypeBeforeHtml(MarkupLexer& lexer, DocNode& element, NodePtr doctype);

// The next token that is no aside.
NodePtr NextContentToken(MarkupLexer& lexer, ContentMode mode);

inline void Warn(MarkupLexer& lexer, const DocNode& element, const DocNode& token, Warning code) {
    ReportMarkupWarning(lexer, &element, &token, code);
}

// Pushes the token back for an enclosing element.
Next LeaveBefore(MarkupLexer& lexer, NodePtr token);

// Each reports the token and frees it.
Next Discard(MarkupLexer& lexer, const DocNode& element, NodePtr token);
Next DiscardFormEndTag(MarkupLexer& lexer, const DocNode& element, NodePtr token);

// For a repeated tag of the document's outline: only a start tag is reported.
Next DiscardOutlineTag(MarkupLexer& lexer, const DocNode& element, NodePtr token);

// Neither reports an element whose end tag is optional.
void ReportMissingEndTag(MarkupLexer& lexer, const DocNode& element);
void ReportMissingEndTagBefore(MarkupLexer& lexer, const DocNode& element, const DocNode& token);

// The element has met its own end tag.
void CloseAndTrim(MarkupLexer& lexer, DocNode& element);

inline bool IsStartTag(const DocNode& token, const TagDef* tag) {
    return token.kind == NodeStartTag && token.tagDef == tag;
}

inline bool IsEndTag(const DocNode& token, const TagDef* tag) {
    return token.kind == NodeEndTag && token.tagDef && token.tagDef == tag;
}

// Also by the name that the element had before it was converted.
inline bool EndsElement(const DocNode& token, const DocNode& element) {
    return IsEndTag(token, element.tagDef) || IsEndTag(token, element.formerTag);
}

// An end tag of an element open around this one: of an ancestor, or of a preformatted element that was split at
// the block that is being read.
bool EndsAncestor(const MarkupLexer& lexer, const DocNode& token, const DocNode& element);

// A tag that the table lacks, or a doctype.
inline bool IsUnknown(const DocNode& token) { return token.kind != NodeText && !token.tagDef; }

// A tag of the document's outline, which no content parser takes.
inline bool IsOutlineTag(const DocNode& token) {
    return token.tagDef == TagHtml || token.tagDef == TagHead || token.tagDef == TagBody;
}

inline bool IsHeadOnly(const DocNode& token) {
    return HasModel(token, ModelHeadContent) && !HasModel(token, ModelBlock);
}

inline bool IsSingleSpace(const MarkupLexer& lexer, const DocNode& token) {
    return token.kind == NodeText && TextOf(lexer, token) == " ";
}

// A start tag of formatting that a book cannot show. It is discarded, and its text stays in the enclosing element.
bool IsStrippedInline(const DocNode& token);

}  // namespace html2qim
