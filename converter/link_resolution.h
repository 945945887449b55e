// From the current layout's link sources and anchors to its link records. The first anchor of a name wins.
#pragma once

#include <string_view>

#include "converter/book_state.h"

namespace html2qim {

void ResolveLinks(BookState& book);

// For a book of several files: a link to "notes.html" leads to the anchor "notes".
void ResolveLinksAcrossFiles(BookState& book);

// The target up to its first ".htm".
std::string_view StripHtmSuffix(std::string_view target);

}  // namespace html2qim
