// Between the pixels of a BMP file's stored row and those of the picture layer.
#pragma once

#include <cstdint>
#include <span>

#include "image/bmp_header.h"

namespace html2qim {

inline constexpr uint16_t kWrittenBmpBits = 24;

// Fills `rgba` from the stored pixels from `x0` on, which the row must hold. `bits` is a BMP depth.
void UnpackBmpPixels(std::span<const uint8_t> row, size_t bits, const BmpPalette& palette, size_t x0,
                     std::span<uint8_t> rgba);

// Stores the pixels from `x0` on in a 24-bit row, which must have room. A single value becomes a grey.
void PackBmpPixels(std::span<const uint8_t> pixels, size_t pixelBytes, size_t x0, std::span<uint8_t> row);

}  // namespace html2qim
