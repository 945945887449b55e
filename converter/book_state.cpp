#include "converter/book_state.h"

namespace html2qim {

// Room that is never used costs nothing, whereas growing these two tables step by step shows in a long book's time.
void ResetBookState(BookState& book) {
    book = {};
    book.TextRecords.reserve(kMaxTextRecords);
    book.LayoutLines.reserve(kMaxLines);
}

uint32_t ImagesLength(const BookState& book) {
    uint32_t length = 0;
    for (const std::optional<ImageBitmap>& bitmap : book.ImageBitmaps) {
        if (bitmap) length += StoredSize(bitmap->header);
    }
    return length;
}

}  // namespace html2qim
