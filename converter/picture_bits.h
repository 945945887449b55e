// What the layout needs to know of a BMP file. A file whose rows cannot be read as they stand counts as missing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "converter/book_state.h"
#include "converter/device.h"

namespace html2qim {

std::optional<PixelSize> ReadBmpSize(std::string_view path);

// 0 for a missing file.
int ReadBmpBitCount(std::string_view path);

// The size that a one-bit picture has once it is cut to the device's limits. None also when the book could not tell
// that many bytes.
std::optional<ImageHeader> ReadBmpHeader(std::string_view path, const Device& device);

// The top left part of a one-bit picture, as large as `ReadBmpHeader` has said and packed for an `ImageBitmap`.
std::optional<std::vector<uint8_t>> ReadBmpBits(std::string_view path, const ImageHeader& header);

}  // namespace html2qim
