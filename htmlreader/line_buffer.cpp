/*
 * Resets both globals together, so that no wrap point outlives its line.
 */
#include "htmlreader/line_buffer.h"

namespace html2qim {

std::vector<int> LineBuffer;
size_t WrapPoint = 0;

void FreeLineBuffer() {
    // A new vector gives the storage back, which `clear` need not do.
    LineBuffer = std::vector<int>();
    WrapPoint = 0;
}

}  // namespace html2qim
