/*
 * Empties the book in memory and sizes its image block, in which left-out pictures take no bytes.
 */
#include "converter/book_state.h"

namespace html2qim {

void ResetBookState(BookState& book) { book = {}; }

uint32_t ImagesLength(const BookState& book) {
    uint32_t length = 0;
    for (const std::optional<ImageBitmap>& bitmap : book.ImageBitmaps) {
        if (bitmap) length += StoredSize(bitmap->header);
    }
    return length;
}

}  // namespace html2qim
