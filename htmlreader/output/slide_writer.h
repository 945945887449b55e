// Cuts a document's body at its h2 elements into a series of linked files.
#pragma once

#include <cstddef>

#include "htmlreader/lexer/lexer.h"
#include "htmlreader/output/output_sink.h"
#include "htmlreader/output/text_printer.h"

namespace html2qim {

// Writes slide1.html, slide2.html and so on in the current directory, and deletes the further ones that an earlier
// run has left. The caller sets "split", or each file holds the whole body. False when the document has no body, or
// when a file could not be written; the other files are written all the same.
bool WriteSlides(MarkupLexer& lexer, DocNode& root);

int CountSlides(const DocNode& body);

// Transitions 0 to 23 reveal the page in their numbered ways; any other blends it in.
void AddTransitionMeta(MarkupLexer& lexer, DocNode& root, int transition, double duration);

// True only for the body, and only while `WriteSlides` runs. The printer then calls `PrintSlide` for its content.
bool IsBeingCutIntoSlides(const DocNode& node);

void PrintSlide(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer);
void PrintSlideNavigation(OutputSink& sink, size_t indent);

}  // namespace html2qim
