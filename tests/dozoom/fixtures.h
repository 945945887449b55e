// Pictures for the scaler's tests, in files and in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dozoom/pic.h"

namespace html2qim {

using Bytes = std::vector<uint8_t>;

// `body` is the palette followed by the stored rows.
std::string BmpFile(int width, int height, int bits, const Bytes& body, int paletteEntries = 0);

// A picture whose rows can be read and written in any order, which no file allows.
struct MemoryPicture {
    int nchan = kOneChannel;
    std::vector<Bytes> rows;
    std::vector<int> rowsRead{};
};

// The handle borrows the picture.
Pic Open(MemoryPicture& picture);

// What the action writes to each of the library's streams. The diagnostics end in "<failed>" when the action ends in a
// `ZoomFailure`.
struct Written {
    std::string diagnostics;
    std::string traces;
};

Written WrittenBy(const std::function<void()>& action);

// The diagnostics alone.
std::string MessagesOf(const std::function<void()>& action);

}  // namespace html2qim
