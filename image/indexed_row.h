// Rows of palette indices as a BMP file stores them: 1, 2, 4 or 8 bits each, the leftmost in a byte's highest bits.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>

namespace html2qim {

constexpr uint8_t PackedIndexAt(std::span<const uint8_t> row, size_t bits, size_t x) {
    const size_t position = x * bits;
    return static_cast<uint8_t>((row[position / 8] >> (8 - bits - position % 8)) & ((1 << bits) - 1));
}

// Packs the indices, which overwrites them, and writes them as one padded row. An index keeps only the low bits that
// fit. A failure shows when the file is closed.
void WriteIndexedRow(std::FILE* file, std::span<uint8_t> indices, uint16_t bits);

}  // namespace html2qim
