// The line that the printer is building. It gets its indentation only when it is written, from whoever ends it.
#pragma once

#include <cstddef>
#include <string_view>

#include "htmlreader/output/output_sink.h"

namespace html2qim {

// The indentation one step further in.
size_t Deeper(size_t indent);

bool LineIsFull(size_t indent);

void PutLineChar(int c);
void PutLineString(std::string_view ascii);

// The line may be broken where it now ends. A break inside a script's quoted string gets a backslash.
void SetWrapPoint(bool inStringLiteral = false);
void SetWrapPointUnlessFull(size_t indent);

// Each writes the line up to its wrap point, if it has one, and keeps the rest. The second is for the inside of an
// attribute's value, and always ends the part written with a space.
void WrapLine(OutputSink& sink, size_t indent);
void WrapPendingLine(OutputSink& sink, size_t indent);

void WrapIfFull(OutputSink& sink, size_t indent);

// Writes the line, unless it is empty.
void FlushLine(OutputSink& sink, size_t indent);

// Writes the line, even when it is empty.
void PrintLineEnd(OutputSink& sink, size_t indent);

// Ends a full line here; lets any other be broken here later.
void BreakOrSetWrapPoint(OutputSink& sink, size_t indent);

}  // namespace html2qim
