/*
 * Stores an element's raw content as one text node, up to the end tag that names the element.
 * `StoreUpToEndTag` copies characters into the lexer's text and tests the stored text itself, so
 * an end tag is recognized only once it has been stored, and is then cut off again. Other end tags
 * stay in the text and are reported.
 */
#include "htmlreader/lexer/raw_content.h"

#include <algorithm>

#include "htmlreader/diagnostics.h"
#include "htmlreader/lexer/char_reading.h"
#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/string_functions.h"

namespace html2qim {
namespace {

constexpr std::string_view kEndTagOpening = "</";
constexpr int kReportedColumnsBack = 3;
constexpr size_t kNoTag = std::string_view::npos;

void ReportInnerEndTag(MarkupLexer& lexer, const DocNode& element) {
    MarkPosition(lexer, kReportedColumnsBack);
    ReportMarkupWarning(lexer, &element, nullptr, Warning::EndTagInRawContent);
}

// White space may stand between an end tag's name and its ">".
bool IsEndTagOf(const DocNode& element, std::string_view tag) {
    while (IsSpaceChar(tag.back())) tag.remove_suffix(1);
    // The slash stops the trimming, so the two opening characters are still there to skip.
    return EqualNoCase(tag.substr(kEndTagOpening.size()), element.name);
}

// Turns a stored "</b" into "<\/b": the backslash is appended, then rotated to just behind the
// "<". `end` is taken after the append, which changes `textLength`.
void EscapeSlash(MarkupLexer& lexer, size_t tagStart) {
    AppendByte(lexer, '\\');
    char* end = lexer.text.get() + lexer.textLength;
    std::rotate(&lexer.text[tagStart + 1], end - 1, end);
}

// False when the input ends before the element's end tag.
bool StoreUpToEndTag(MarkupLexer& lexer, const DocNode& element) {
    const bool javaScript = IsScriptJavaScript(element);
    bool openingSeen = false;
    size_t tagStart = kNoTag;
    for (int c = ReadChar(lexer); c != kEndOfInput; c = ReadChar(lexer)) {
        if (c == '>' && tagStart != kNoTag) {
            if (IsEndTagOf(element, TextOf(lexer).substr(tagStart))) {
                TruncateText(lexer, tagStart);
                return true;
            }
            ReportInnerEndTag(lexer, element);
            if (javaScript) EscapeSlash(lexer, tagStart);
            tagStart = kNoTag;
        }
        AppendChar(lexer, FoldLineEnd(lexer, c));
        if (c == '/' && TokenText(lexer).ends_with(kEndTagOpening)) {
            if (openingSeen) ReportInnerEndTag(lexer, element);
            openingSeen = true;
            // A later "</" before a ">" replaces this offset: in "x</b </p>" it moves from 1 to 5,
            // and only "</p" is compared.
            tagStart = lexer.textLength - kEndTagOpening.size();
        }
    }
    return false;
}

}  // namespace

NodePtr ReadRawContent(MarkupLexer& lexer, const DocNode& element) {
    MarkPosition(lexer);
    lexer.lastWasSpace = false;
    StartSpan(lexer);
    // What was stored before the input ended is still returned as text.
    if (!StoreUpToEndTag(lexer, element)) ReportMarkupWarning(lexer, &element, nullptr, Warning::MissingEndTag);
    lexer.textEnd = lexer.textLength;
    return TokenText(lexer).empty() ? nullptr : MakeTextNode(lexer);
}

// An element without attributes counts as JavaScript. One with attributes needs a language or type
// value that contains the word, so a lone src gives false.
bool IsScriptJavaScript(const DocNode& element) {
    return element.attrs.empty() || std::ranges::any_of(element.attrs, [](const AttrValue& attr) {
               return IsOneOfNoCase(attr.name, {"language", "type"}) && ContainsNoCase(ValueOf(attr), "javascript");
           });
}

}  // namespace html2qim
