// A book made of several HTML files: the frames of a frameset, or the items of a package.
#pragma once

#include <string>
#include <vector>

#include "converter/book_state.h"

namespace html2qim {

inline constexpr size_t kMaxFileSlots = 50;

struct LinkedFiles {
    // In a frameset the slots are whole paths, and pictures lie relative to the file that names them. In a package
    // both are relative to `InputDirectory`, and a link can lead to a file.
    bool MultiFileMode = false;
    std::string InputDirectory{};
    std::vector<std::string> FileSlots{};
    // For each slot, the name by which a link names that file, up to its first '.': a package's item as the
    // manifest writes it, or a frame's source as its frame element does. A frameset's own file has none.
    std::vector<std::string> FileStems{};

    std::vector<std::string> TextChunks{};  // The body text of each file that could be opened.
};

// Throws `ConversionFailure` when a book cannot be made of that many files.
void CheckFileCount(size_t count);

// Reads the files, in order, into the book's records and text, and releases them. One that cannot be opened is
// skipped, with a warning for a package's chapter; when none can, throws `ConversionFailure`.
void ParseLinkedFiles(BookState& book, LinkedFiles& files);

void FreeLinkedFiles(LinkedFiles& files);

}  // namespace html2qim
