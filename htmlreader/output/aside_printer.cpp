#include "htmlreader/output/aside_printer.h"

#include <string_view>

#include "htmlreader/output/output_line.h"
#include "htmlreader/output/scoped_value.h"
#include "htmlreader/output/text_printer.h"

namespace html2qim {
namespace {

constexpr int NoWrapLimit = 0xFFFFFF;

void PrintDelimited(OutputSink& sink, size_t indent, std::string_view opening, std::string_view text,
                    std::string_view closing, bool mayWrap) {
    const ScopedValue wrap(OptWrap, mayWrap ? OptWrap : NoWrapLimit);
    PutLineString(opening);
    PrintTextRange(sink, mayWrap ? PrintModeCData : PrintModeComment, indent, text);
    PutLineString(closing);
}

}  // namespace

void PrintComment(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    SetWrapPointUnlessFull(indent);
    PutLineString("<!--");
    PrintTextRange(sink, PrintModeComment, indent, TextOf(lexer, node));
    PutLineChar('>');  // the text holds the closing hyphens
    if (node.breakAfter) PrintLineEnd(sink, indent);
}

void PrintDoctype(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    const ScopedValue plainQuotes(OptQuoteMarks, false);
    SetWrapPointUnlessFull(indent);
    FlushLine(sink, indent);
    PutLineString("<!DOCTYPE ");
    SetWrapPointUnlessFull(indent);
    PrintTextRange(sink, PrintModeNormal, indent, TextOf(lexer, node));
    SetWrapPointUnlessFull(0);
    PutLineChar('>');
    FlushLine(sink, indent);
}

void PrintProcInstr(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    const std::string_view text = TextOf(lexer, node);
    SetWrapPointUnlessFull(indent);
    PrintDelimited(sink, indent, "<?", text, text.ends_with('?') ? ">" : "?>", true);
    FlushLine(sink, indent);
}

void PrintAsp(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    PrintDelimited(sink, indent, "<%", TextOf(lexer, node), "%>", OptWrapAsp);
}

void PrintJste(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    PrintDelimited(sink, indent, "<#", TextOf(lexer, node), "#>", OptWrapJste);
}

void PrintPhp(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    PrintDelimited(sink, indent, "<?", TextOf(lexer, node), "?>", OptWrapPhp);
}

void PrintSection(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    PrintDelimited(sink, indent, "<![", TextOf(lexer, node), "]>", OptWrapSections);
}

void PrintCData(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    FlushLine(sink, indent);
    PrintDelimited(sink, indent, "<![CDATA[", TextOf(lexer, node), "]]>", false);
    FlushLine(sink, indent);
}

void PrintAside(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    switch (node.kind) {
        case NodeComment: return PrintComment(sink, indent, lexer, node);
        case NodeDoctype: return PrintDoctype(sink, indent, lexer, node);
        case NodeProcInstr: return PrintProcInstr(sink, indent, lexer, node);
        case NodeAsp: return PrintAsp(sink, indent, lexer, node);
        case NodeJste: return PrintJste(sink, indent, lexer, node);
        case NodePhp: return PrintPhp(sink, indent, lexer, node);
        case NodeSection: return PrintSection(sink, indent, lexer, node);
        case NodeCData: return PrintCData(sink, indent, lexer, node);
        default: return;
    }
}

}  // namespace html2qim
