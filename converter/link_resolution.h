// From the current layout's link sources and anchors to its link records. The first anchor of a name wins.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "converter/book_state.h"

namespace html2qim {

void ResolveLinks(BookState& book);

// For a book of several files: a link to "notes.html" leads to the anchor "notes", and one that names a file of the
// book leads to the first anchor of its name in that file, if it has one.
void ResolveLinksAcrossFiles(BookState& book);

// The target up to its first ".htm".
std::string_view StripHtmSuffix(std::string_view target);

// What a link names a file by: its name up to the first '.'.
std::string_view FileStem(std::string_view name);

// The file among those of `stems` that an href names, if it names one: only an href with a '#' does, and one that
// begins with it names the file that holds the link.
std::optional<size_t> FileNamedBy(std::string_view href, size_t ownFile, std::span<const std::string> stems);

}  // namespace html2qim
