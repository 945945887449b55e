#pragma once

#include "converter/book_state.h"
#include "converter/device.h"
#include "converter/fonts.h"
#include "converter/picture_fetch.h"

namespace html2qim {

// Replaces the book's lines, pages, link sources and anchors by a layout of its records, of at least one page, and
// reports progress up to 95 percent. Throws `ConversionFailure` when the book cannot hold the lines or pages.
//
// The records keep what the layout does to them (paragraphs lose their leading spaces and can pass their start on
// to the next run), and line feeds on a line become spaces in the text.
void LayoutBook(BookState& book, const FontMetrics& font, PixelSize page, PictureWorkspace& pictures);

}  // namespace html2qim
