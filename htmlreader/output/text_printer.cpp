#include "htmlreader/output/text_printer.h"

#include "htmlreader/char_classes.h"
#include "htmlreader/diagnostics.h"
#include "htmlreader/output/output_line.h"
#include "htmlreader/output/utf8.h"
#include "htmlreader/tables/entities.h"

namespace html2qim {
namespace {

constexpr int kDelete = 127;
constexpr int kEnDash = 8211;
constexpr int kEmDash = 8212;
constexpr int kFirstSingleQuote = 8216;
constexpr int kLastSingleQuote = 8218;
constexpr int kFirstDoubleQuote = 8220;
constexpr int kLastDoubleQuote = 8222;

void PutReference(int c) {
    const std::string_view name = OptNumericEntities ? "" : EntityNameOf(c);
    if (name.empty()) return PrintCharReference(c);
    PutLineChar('&');
    PutLineString(name);
    PutLineChar(';');
}

// A single-byte encoding would cut a wide character down to another one, which could be a quote or a bracket.
void PutUnescaped(int c) {
    if (c < kByteCodes || OptCharEncoding == Encoding::Utf8) PutLineChar(c);
    else PrintCharReference(c);
}

// Empty for a character that needs no escape.
std::string_view MarkupEscapeOf(int c) {
    if (c == '<') return "&lt;";
    if (c == '>') return "&gt;";
    if (c == '&' && OptQuoteAmpersand) return "&amp;";
    if (c == '"' && OptQuoteMarks) return kEscapedQuote;
    if (c == '\'' && OptQuoteMarks) return kEscapedApostrophe;
    return "";
}

int PlainPunctuation(int c) {
    if (c == kEnDash || c == kEmDash) return '-';
    if (c >= kFirstSingleQuote && c <= kLastSingleQuote) return '\'';
    if (c >= kFirstDoubleQuote && c <= kLastDoubleQuote) return '"';
    return c;
}

void PutLatin1(int c) {
    if (c >= kByteCodes) PutReference(c);
    else if (c >= kDelete && c < kNoBreakSpace) PrintCharReference(c);
    else PutLineChar(c);
}

void PutAsciiInHtml(int c) {
    if ((c >= ' ' && c < kDelete) || c == '\t') PutLineChar(c);
    else PutReference(c);
}

void PutEncoded(int c, PrintMode mode) {
    if (OptCharEncoding == Encoding::Raw || OptCharEncoding == Encoding::Iso2022) return PutUnescaped(c);
    if (c == kNoBreakSpace && (mode & PrintModePre)) c = ' ';
    if (OptClean) c = PlainPunctuation(c);

    if (OptCharEncoding == Encoding::Utf8) PutLineChar(c);
    else if (OptCharEncoding == Encoding::Latin1) PutLatin1(c);
    else if (!OptInputXml) PutAsciiInHtml(c);
    else if (OptCharEncoding == Encoding::Ascii && c >= kAsciiCodes) PrintCharReference(c);
    else PutUnescaped(c);
}

void PutOrdinarySpace(PrintMode mode) {
    if (mode & PrintModeNoWrap) return PutLineString(OptNumericEntities || OptInputXml ? "&#160;" : "&nbsp;");
    SetWrapPoint();
    PutLineChar(' ');
}

}  // namespace

void PrintEscapedChar(int c, PrintMode mode) {
    if (c == ' ' && !(mode & (PrintModePre | PrintModeComment | PrintModeAttrValue))) return PutOrdinarySpace(mode);
    if (mode & PrintModeComment) return PutUnescaped(c);
    if (mode & PrintModeCData) return PutEncoded(c, mode);

    if (const std::string_view escape = MarkupEscapeOf(c); !escape.empty()) PutLineString(escape);
    else if (c != kNoBreakSpace || OptCharEncoding == Encoding::Raw) PutEncoded(c, mode);
    else if (OptQuoteNbsp) PutReference(c);
    else PutLineChar(c);
}

void PrintCharReference(int c) { PutLineString("&#" + FormatDecimal(c) + ';'); }

void PrintTextRange(OutputSink& sink, PrintMode mode, size_t indent, std::string_view text) {
    while (!text.empty()) {
        WrapIfFull(sink, indent);
        const int c = TakeCharacter(text);
        if (c == '\n') PrintLineEnd(sink, indent);
        else PrintEscapedChar(c, mode);
    }
}

void PrintName(std::string_view name, bool inUpperCase) {
    for (const char c : name) PutLineChar(FoldCharCase(c, inUpperCase));
}

}  // namespace html2qim
