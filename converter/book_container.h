// What stands before and after a book's tables and resources: the device's container and the book's own header.
// See docs/book-format.md.
#pragma once

#include <cstdint>

#include "converter/book_file.h"
#include "converter/book_state.h"
#include "converter/device.h"

namespace html2qim {

// Where the fields are that stay open until the book is complete, and the offsets that go into two of them.
struct BookHeader {
    uint32_t fileLengthPos = 0;
    uint32_t contentLengthPos = 0;
    uint32_t tableOffsetsPos = 0;
    uint32_t resTableOffset = 0;
    uint32_t resDataOffset = 0;
};

// Writes everything that comes before the resource data.
BookHeader BeginBook(BookFile& file, const Device& device);

// Writes the trailer and fills in the lengths, the offsets, the resource table and the checksum.
void FinishBook(BookFile& file, const BookHeader& header, const BlockLengths& lengths, uint16_t fontMode);

}  // namespace html2qim
