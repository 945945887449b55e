// From the current layout's link sources and anchors to its link records. The first anchor of a name wins.
#pragma once

#include <string_view>

#include "converter/book_state.h"

namespace html2qim {

void ResolveLinks(BookState& book);

// For a book of several files, where a link's key is its target up to its first ".htm": a link to "notes.html" leads
// to the file whose stem is "notes". A link whose href names a file of the book, with a '#', leads to the first
// anchor of its key that an element of that file makes, else to that file's own name; only when the file has
// neither does it look through the whole book.
void ResolveLinksAcrossFiles(BookState& book);

// The target up to its first ".htm".
std::string_view StripHtmSuffix(std::string_view target);

// What a link names a file by: its name up to the first '.'.
std::string_view FileStem(std::string_view name);

}  // namespace html2qim
