/*
 * Reads the "=" and the value behind an attribute's name, choosing between a quoted value, one
 * that starts with "<", and a plain unquoted one. The value is gathered at the end of the lexer's
 * buffer, copied to the attribute by `ReadAttrValue`, and cut off again, so the tag's own text is
 * left as it was. Characters that belong to the tag's end go back to the input for the attribute
 * loop.
 */
#include "htmlreader/lexer/attr_value_reader.h"

#include "htmlreader/config/options.h"
#include "htmlreader/diagnostics.h"
#include "htmlreader/lexer/char_reading.h"
#include "htmlreader/lexer/device_text.h"
#include "htmlreader/tables/attributes.h"

namespace html2qim {
namespace {

// A quoted value with more line ends and angle brackets than this has probably lost its closing quote mark.
constexpr size_t kMaxMarkupChars = 10;

int ReadValueChar(MarkupLexer& lexer, const DocNode& tag) {
    const int c = ReadChar(lexer);
    if (c == kEndOfInput) {
        ReportAttrProblem(lexer, tag, {}, AttrProblem::EndOfFile);
        UnreadChar(lexer, c);
    }
    return c;
}

// The line end is read only behind a backslash, and the two become a single LF.
int SkipBackslashAtLineEnd(MarkupLexer& lexer, int c) { return c == '\\' && SkipChar(lexer, '\n') ? '\n' : c; }

void StoreValueChar(MarkupLexer& lexer, int c) {
    AppendChar(lexer, IsSpaceChar(c) && !OptLiteralAttributes ? ' ' : c);
    // The "&" must already be stored, because `ReadEntity` replaces it in the buffer.
    if (c == '&') ReadEntity(lexer, ModeSkipSpace);
}

bool MayHoldMarkup(std::string_view name, std::string_view value) {
    return OptLiteralAttributes || IsScriptAttrName(name) || (IsUrlAttrName(name) && value.starts_with("javascript:"));
}

void StoreQuotedValue(MarkupLexer& lexer, const DocNode& tag, const AttrValue& attr) {
    const size_t start = lexer.textLength;
    size_t markupChars = 0;
    bool tagEndSeen = false;
    for (int c = ReadValueChar(lexer, tag); c != attr.quote && c != kEndOfInput; c = ReadValueChar(lexer, tag)) {
        c = FoldLineEnd(lexer, c);
        if (c == '\n' || c == '<' || c == '>') ++markupChars;
        if (c == '>') tagEndSeen = true;
        StoreValueChar(lexer, SkipBackslashAtLineEnd(lexer, c));
    }
    // Ten line ends and one ">" make 11 and are reported, but eleven line ends without a ">" are
    // not. The value is kept in both cases.
    if (markupChars > kMaxMarkupChars && tagEndSeen && !MayHoldMarkup(attr.name, TextOf(lexer).substr(start))) {
        ReportMarkupError(lexer, nullptr, nullptr, MarkupError::MissingQuoteMark);
    }
}

bool TagEndIsNext(MarkupLexer& lexer) {
    const int c = ReadChar(lexer);
    UnreadChar(lexer, c);
    return c == '>';
}

void StoreUnquotedValue(MarkupLexer& lexer, const DocNode& tag, const AttrValue& attr, bool& empty) {
    for (int c = ReadValueChar(lexer, tag); c != kEndOfInput; c = ReadValueChar(lexer, tag)) {
        if (c == '>') return UnreadChar(lexer, c);
        if (IsQuoteMark(c)) return ReportAttrProblem(lexer, tag, {}, AttrProblem::UnexpectedQuote);
        if (c == '<') ReportAttrProblem(lexer, tag, {}, AttrProblem::MissingEndOfTag);
        // The "/" is used up, but the ">" stays in the input, where the next `ReadAttrName` finds
        // it and ends the list. In a URL attribute the "/" belongs to the value, so "dir/>" gives
        // "dir/".
        if (c == '/' && TagEndIsNext(lexer) && !IsUrlAttrName(attr.name)) {
            empty = true;
            return;
        }
        c = SkipBackslashAtLineEnd(lexer, c);
        if (IsSpaceChar(c)) return;
        StoreValueChar(lexer, c);
    }
}

void StoreThrough(MarkupLexer& lexer, int last) {
    for (int c = ReadChar(lexer); c != kEndOfInput; c = ReadChar(lexer)) {
        AppendChar(lexer, c);
        if (c == last) return;
    }
}

}  // namespace

void ReadAttrValue(MarkupLexer& lexer, const DocNode& tag, AttrValue& attr, bool& empty) {
    attr.quote = '"';
    const int afterName = ReadPastSpaces(lexer);
    if (afterName != '=') return UnreadChar(lexer, afterName);

    const size_t start = lexer.textLength;
    const int first = ReadPastSpaces(lexer);
    if (IsQuoteMark(first)) {
        attr.quote = static_cast<char>(first);
        StoreQuotedValue(lexer, tag, attr);
    } else if (first == '<') {
        AppendChar(lexer, first);
        attr.quote = ReadServerValue(lexer);
    } else {
        UnreadChar(lexer, first);
        StoreUnquotedValue(lexer, tag, attr, empty);
    }
    // This keeps an empty quoted value apart from a "=" with nothing behind it, which leaves the
    // attribute without a value.
    if (IsQuoteMark(first) || lexer.textLength > start) attr.value = TextOf(lexer).substr(start);
    TruncateText(lexer, start);
}

char ReadServerValue(MarkupLexer& lexer) {
    char quote = '"';
    int c = ReadChar(lexer);
    if (c == kEndOfInput) return quote;
    AppendChar(lexer, c);
    const bool isCode = c == '%' || c == '?' || c == '@';

    // Code may contain white space and runs through its ">", which is stored. Anything else stops
    // at white space or before the ">".
    for (c = ReadChar(lexer); c != kEndOfInput && (isCode || !IsSpaceChar(c)); c = ReadChar(lexer)) {
        if (c == '>') {
            if (isCode) AppendChar(lexer, c);
            else UnreadChar(lexer, c);
            break;
        }
        AppendChar(lexer, c);
        // A quoted string is copied whole, so a ">" inside it does not end the value.
        if (IsQuoteMark(c)) StoreThrough(lexer, c);
        if (c == '"') quote = '\'';
    }
    return quote;
}

}  // namespace html2qim
