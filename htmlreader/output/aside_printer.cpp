#include "htmlreader/output/aside_printer.h"

#include <algorithm>
#include <array>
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

// A server's block or a marked section: its text between delimiters, wrapped only while its option says so.
struct BlockKind {
    NodeKind kind;
    std::string_view opening;
    std::string_view closing;
    const bool* mayWrap;
};

constexpr std::array kBlockKinds = {
    BlockKind{NodeAsp, "<%", "%>", &OptWrapAsp},
    BlockKind{NodeJste, "<#", "#>", &OptWrapJste},
    BlockKind{NodePhp, "<?", "?>", &OptWrapPhp},
    BlockKind{NodeSection, "<![", "]>", &OptWrapSections},
};

const BlockKind* FindBlockKind(NodeKind kind) {
    const auto found = std::ranges::find(kBlockKinds, kind, &BlockKind::kind);
    return found == kBlockKinds.end() ? nullptr : &*found;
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

void PrintCData(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    FlushLineOutsidePre(sink, mode, indent);
    PrintDelimited(sink, mode, indent, "<![CDATA[", TextOf(lexer, node), "]]>", false);
    FlushLineOutsidePre(sink, mode, indent);
}

}  // namespace

void PrintComment(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    const std::string_view text = TextOf(lexer, node);
    SetWrapPointOutsidePre(mode, indent);
    PutLineString("<!--");
    PrintTextRange(sink, PrintModeComment, indent, text);
    // The text holds the closing hyphens, unless the end of the file cut the comment off. Closed, it cannot take in
    // what is printed after it when the output is read again.
    PutLineString(text.ends_with("--") ? ">" : "-->");
    // The reader swallows a line feed behind a comment: either the one it swallowed before, or one put there so that
    // the text after the comment keeps its own.
    if (node.breakAfter || StartsWithLineFeed(lexer, node.next)) PrintLineEnd(sink, indent);
}

void PrintAside(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    if (const BlockKind* block = FindBlockKind(node.kind)) {
        return PrintDelimited(sink, mode, indent, block->opening, TextOf(lexer, node), block->closing, *block->mayWrap);
    }
    switch (node.kind) {
        case NodeComment: return PrintComment(sink, mode, indent, lexer, node);
        case NodeDoctype: return PrintDoctype(sink, mode, indent, lexer, node);
        case NodeProcInstr: return PrintProcInstr(sink, mode, indent, lexer, node);
        case NodeCData: return PrintCData(sink, mode, indent, lexer, node);
        default: return;
    }
}

}  // namespace html2qim
