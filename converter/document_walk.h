// From the tree of one file to the book's text records and picture entries. A walk throws `ConversionFailure` when
// the book cannot hold the records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "converter/book_state.h"
#include "converter/parsed_file.h"

namespace html2qim {

// What a file of a frameset or a package needs to know of its place in the book.
struct LinkedPlace {
    size_t offset = 0;  // Where its `BodyText` will stand in the book's text.
    std::string_view pictureDirectory;
    std::optional<std::string_view> fileKey{};  // An anchor for its first text.
    size_t fileIndex = 0;
};

// For a book whose text is this file's `BodyText`.
void WalkDocument(BookState& book, const ParsedFile& file, std::string_view pictureDirectory);

// Unlike `WalkDocument`, it takes an a element for a link or for an anchor but never for both.
void WalkLinkedDocument(BookState& book, const ParsedFile& file, const LinkedPlace& place);

// What follows the first `c`; the whole text when it holds none.
std::string_view SkipPastChar(std::string_view text, char c);

}  // namespace html2qim
