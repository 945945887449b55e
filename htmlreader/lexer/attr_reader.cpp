/*
 * Builds a tag's attribute list by reading a name, then its value, until the tag or the input
 * ends. Names and server blocks pass through the same text buffer as the tag, so each step leaves
 * the buffer ready for the next one. The `empty` flag is shared by the name and value readers,
 * either of which can meet the "/>", and is applied to the tag after the loop.
 */
#include "htmlreader/lexer/attr_reader.h"

#include <algorithm>
#include <utility>

#include "htmlreader/checks/attr_validation.h"
#include "htmlreader/diagnostics.h"
#include "htmlreader/lexer/attr_value_reader.h"
#include "htmlreader/lexer/char_reading.h"
#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/tables/attributes.h"
#include "htmlreader/tree/node_attrs.h"

namespace html2qim {
namespace {

// The end mark and ">" are not stored. When the input ends first, what has been read so far still
// becomes the block.
NodePtr ReadServerBlock(MarkupLexer& lexer, char endMark, NodeKind kind) {
    StartSpan(lexer);
    for (int c = ReadChar(lexer); c != kEndOfInput; c = ReadChar(lexer)) {
        if (c == endMark && SkipChar(lexer, '>')) break;
        AppendChar(lexer, c);
    }
    lexer.textEnd = lexer.textLength;
    SetTextAside(lexer);
    NodePtr block = TokenText(lexer).empty() ? nullptr : MakeSpanNode(lexer, kind);
    // The tag's span is removed from the text at its end, so it starts anew behind the block.
    StartSpan(lexer);
    return block;
}

// A "<" that opens no server code is taken for the next tag's, which ends this one.
std::optional<AttrValue> ReadAfterLt(MarkupLexer& lexer, const DocNode& tag) {
    AttrValue block = CreateAttr();
    const int c = ReadChar(lexer);
    if (c == '%') {
        block.aspNode = ReadAspBlock(lexer);
    } else if (c == '?') {
        block.phpNode = ReadPhpBlock(lexer);
    } else {
        UnreadChar(lexer, c);
        ReportAttrProblem(lexer, tag, {}, AttrProblem::MissingEndOfTag);
    }
    if (!IsServerBlock(block)) return std::nullopt;
    return block;
}

// The buffer's end serves as scratch space, so the attribute is made before the text is cut back
// to `start`. A "=" goes back for `ReadAttrValue` to find, while a white space character that ends
// the name is used up.
AttrValue ReadNameFrom(MarkupLexer& lexer, int c) {
    const size_t start = lexer.textLength;
    for (; !IsSpaceChar(c); c = ReadChar(lexer)) {
        if (c == '=' || c == '>' || c == '<' || c == kEndOfInput) {
            UnreadChar(lexer, c);
            break;
        }
        AppendChar(lexer, FoldCharCase(c, false));
    }
    AttrValue attr = CreateAttr(TextOf(lexer).substr(start), std::nullopt);
    TruncateText(lexer, start);
    return attr;
}

}  // namespace

void ReadAttrList(MarkupLexer& lexer, DocNode& tag) {
    bool empty = false;
    while (!AtEndOfInput(lexer)) {
        std::optional<AttrValue> attr = ReadAttrName(lexer, tag, empty);
        if (!attr) break;
        // The value is read even when the name is invalid, or it would be taken for the next name.
        // After a stray "=", which gives an empty name, this is also what moves the input on.
        if (!IsServerBlock(*attr)) ReadAttrValue(lexer, tag, *attr, empty);
        if (IsServerBlock(*attr) || AttrNameValid(attr->name)) tag.attrs.push_back(std::move(*attr));
        else ReportAttrProblem(lexer, tag, ValueOf(*attr), AttrProblem::UnknownValue);
    }
    // From here on the attribute written last in the tag comes first, and `MarkRepeatedAttrs` sees
    // them in that order.
    std::ranges::reverse(tag.attrs);
    MarkRepeatedAttrs(tag.attrs);
    if (empty) tag.kind = NodeEmptyTag;
}

std::optional<AttrValue> ReadAttrName(MarkupLexer& lexer, const DocNode& tag, bool& empty) {
    int c = ReadPastSpaces(lexer);
    for (; IsQuoteMark(c); c = ReadPastSpaces(lexer)) {
        ReportAttrProblem(lexer, tag, {}, AttrProblem::UnexpectedQuote);
    }
    if (c == '>') return std::nullopt;
    if (c == '<') return ReadAfterLt(lexer, tag);
    if (c == '/' && SkipChar(lexer, '>')) {
        empty = true;
        return std::nullopt;
    }
    if (c == kEndOfInput) {
        ReportAttrProblem(lexer, tag, {}, AttrProblem::EndOfFile);
        UnreadChar(lexer, c);
        return std::nullopt;
    }
    return ReadNameFrom(lexer, c);
}

NodePtr ReadAspBlock(MarkupLexer& lexer) { return ReadServerBlock(lexer, '%', NodeAsp); }

NodePtr ReadPhpBlock(MarkupLexer& lexer) { return ReadServerBlock(lexer, '?', NodePhp); }

bool AttrNameValid(std::string_view name) {
    // The test for an empty name must come first, since `front` needs a character.
    return !name.empty() && IsLetterChar(name.front()) && std::ranges::all_of(name, IsNameChar);
}

}  // namespace html2qim
