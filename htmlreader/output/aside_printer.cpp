#include "htmlreader/output/aside_printer.h"

#include <string_view>

#include "htmlreader/output/output_line.h"
#include "htmlreader/output/scoped_value.h"
#include "htmlreader/output/tag_printer.h"
#include "htmlreader/output/text_printer.h"

namespace html2qim {
namespace {

constexpr int NoWrapLimit = 0xFFFFFF;

bool KeepsLines(PrintMode mode) { return mode & PrintModePre; }

void SetWrapPointOutsidePre(PrintMode mode, size_t indent) {
    if (!KeepsLines(mode)) SetWrapPointUnlessFull(indent);
}

void FlushLineOutsidePre(OutputSink& sink, PrintMode mode, size_t indent) {
    if (!KeepsLines(mode)) FlushLine(sink, indent);
}

void PrintDelimited(OutputSink& sink, PrintMode mode, size_t indent, std::string_view opening, std::string_view text,
                    std::string_view closing, bool mayWrap) {
    mayWrap = mayWrap && !KeepsLines(mode);
    const ScopedValue wrap(OptWrap, mayWrap ? OptWrap : NoWrapLimit);
    PutLineString(opening);
    PrintTextRange(sink, mayWrap ? PrintModeCData : PrintModeComment, indent, text);
    PutLineString(closing);
}

}  // namespace

void PrintComment(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    SetWrapPointOutsidePre(mode, indent);
    PutLineString("<!--");
    PrintTextRange(sink, PrintModeComment, indent, TextOf(lexer, node));
    PutLineChar('>');  // the text holds the closing hyphens
    // The reader swallows a line feed behind a comment: either the one it swallowed before, or one put there so that
    // the text after the comment keeps its own.
    if (node.breakAfter || StartsWithLineFeed(lexer, node.next)) PrintLineEnd(sink, indent);
}

void PrintDoctype(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    const ScopedValue plainQuotes(OptQuoteMarks, false);
    SetWrapPointOutsidePre(mode, indent);
    FlushLineOutsidePre(sink, mode, indent);
    PutLineString("<!DOCTYPE ");
    SetWrapPointOutsidePre(mode, indent);
    PrintTextRange(sink, PrintModeNormal, indent, TextOf(lexer, node));
    SetWrapPointOutsidePre(mode, 0);
    PutLineChar('>');
    FlushLineOutsidePre(sink, mode, indent);
}

void PrintProcInstr(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    const std::string_view text = TextOf(lexer, node);
    SetWrapPointOutsidePre(mode, indent);
    PrintDelimited(sink, mode, indent, "<?", text, text.ends_with('?') ? ">" : "?>", true);
    FlushLineOutsidePre(sink, mode, indent);
}

void PrintAsp(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    PrintDelimited(sink, mode, indent, "<%", TextOf(lexer, node), "%>", OptWrapAsp);
}

void PrintJste(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    PrintDelimited(sink, mode, indent, "<#", TextOf(lexer, node), "#>", OptWrapJste);
}

void PrintPhp(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    PrintDelimited(sink, mode, indent, "<?", TextOf(lexer, node), "?>", OptWrapPhp);
}

void PrintSection(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    PrintDelimited(sink, mode, indent, "<![", TextOf(lexer, node), "]>", OptWrapSections);
}

void PrintCData(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    FlushLineOutsidePre(sink, mode, indent);
    PrintDelimited(sink, mode, indent, "<![CDATA[", TextOf(lexer, node), "]]>", false);
    FlushLineOutsidePre(sink, mode, indent);
}

void PrintAside(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    switch (node.kind) {
        case NodeComment: return PrintComment(sink, mode, indent, lexer, node);
        case NodeDoctype: return PrintDoctype(sink, mode, indent, lexer, node);
        case NodeProcInstr: return PrintProcInstr(sink, mode, indent, lexer, node);
        case NodeAsp: return PrintAsp(sink, mode, indent, lexer, node);
        case NodeJste: return PrintJste(sink, mode, indent, lexer, node);
        case NodePhp: return PrintPhp(sink, mode, indent, lexer, node);
        case NodeSection: return PrintSection(sink, mode, indent, lexer, node);
        case NodeCData: return PrintCData(sink, mode, indent, lexer, node);
        default: return;
    }
}

}  // namespace html2qim
