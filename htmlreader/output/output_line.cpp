/*
 * Builds output one line at a time in the shared `LineBuffer` and passes finished lines to the
 * sink. `WrapPoint` is an index into that buffer, where the line may be broken, and zero means
 * that there is none. Removing characters from the front of the buffer makes the index stale, so
 * each function that writes the line resets it.
 */
#include "htmlreader/output/output_line.h"

#include <span>

#include "htmlreader/line_buffer.h"

namespace html2qim {
namespace {

// Describes the wrap point and not the line's end: the string may have closed by the time the line is broken.
bool InStringLiteral = false;

// Writes the line's first characters as a line of their own.
void WriteLineStart(OutputSink& sink, size_t indent, size_t length, std::string_view ending) {
    for (size_t column = 0; column < indent; ++column) WriteOutputChar(' ', sink);
    for (const int c : std::span(LineBuffer).first(length)) WriteOutputChar(c, sink);
    for (const char c : ending) WriteOutputChar(c, sink);
    WriteOutputChar('\n', sink);
}

// With `alpha beta` pending and a wrap point of 5, `alpha` is written, the space after it is
// dropped and `beta` remains. Inside a script's string the written part ends in a backslash, which
// continues the string on the next line.
void BreakAtWrapPoint(OutputSink& sink, size_t indent, std::string_view endingOutsideString) {
    if (WrapPoint == 0) return;
    WriteLineStart(sink, indent, WrapPoint, InStringLiteral ? " \\" : endingOutsideString);
    auto rest = LineBuffer.begin() + static_cast<ptrdiff_t>(WrapPoint);
    if (rest != LineBuffer.end() && *rest == ' ') ++rest;
    LineBuffer.erase(LineBuffer.begin(), rest);
    WrapPoint = 0;
}

}  // namespace

size_t Deeper(size_t indent) { return indent + static_cast<size_t>(OptIndentSpaces); }

// The indentation counts too: with a wrap column of 68 and an indentation of 4, the line is full
// at 64 characters.
bool LineIsFull(size_t indent) { return indent + LineBuffer.size() >= static_cast<size_t>(OptWrap); }

void PutLineChar(int c) { LineBuffer.push_back(c); }

void PutLineString(std::string_view ascii) { LineBuffer.insert(LineBuffer.end(), ascii.begin(), ascii.end()); }

void SetWrapPoint(bool inStringLiteral) {
    WrapPoint = LineBuffer.size();
    InStringLiteral = inStringLiteral;
}

// On a full line the earlier wrap point is kept, as a new one would lie beyond the wrap column.
void SetWrapPointUnlessFull(size_t indent) {
    if (!LineIsFull(indent)) SetWrapPoint();
}

void WrapLine(OutputSink& sink, size_t indent) { BreakAtWrapPoint(sink, indent, ""); }

void WrapPendingLine(OutputSink& sink, size_t indent) { BreakAtWrapPoint(sink, indent, " "); }

void WrapIfFull(OutputSink& sink, size_t indent) {
    if (LineIsFull(indent)) WrapLine(sink, indent);
}

void FlushLine(OutputSink& sink, size_t indent) {
    if (LineBuffer.empty()) return;
    // Breaks at most once; the rest is written whole, even if it is still too long.
    WrapIfFull(sink, indent);
    WriteLineStart(sink, indent, LineBuffer.size(), "");
    LineBuffer.clear();
    WrapPoint = 0;
}

void PrintLineEnd(OutputSink& sink, size_t indent) {
    if (LineBuffer.empty()) WriteOutputChar('\n', sink);
    else FlushLine(sink, indent);
}

void BreakOrSetWrapPoint(OutputSink& sink, size_t indent) {
    if (LineIsFull(indent)) FlushLine(sink, indent);
    else SetWrapPoint();
}

}  // namespace html2qim
