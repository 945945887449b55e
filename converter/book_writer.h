// The book's tables and resource blocks, each written at the file's position. See docs/book-format.md.
#pragma once

#include <cstdint>

#include "converter/book_file.h"
#include "converter/book_state.h"

namespace html2qim {

void WriteTypeTable(BookFile& file);
void WriteResourceTable(BookFile& file, const BlockLengths& lengths, uint16_t fontMode);
void WriteImages(BookFile& file, const BookState& book);
void WriteStyles(BookFile& file);
void WriteLayoutHeader(BookFile& file, const BookState& book);
void WriteLayoutPages(BookFile& file, const BookState& book);
void WriteLinks(BookFile& file, const BookState& book);

}  // namespace html2qim
