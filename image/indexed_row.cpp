/*
 * Packs a row of palette indices within its own buffer, then writes it with zeros up to the BMP
 * row size.
 */
#include "image/indexed_row.h"

#include "image/bmp_header.h"

namespace html2qim {
namespace {

std::span<const uint8_t> PackInPlace(std::span<uint8_t> indices, size_t bits) {
    if (bits == kMaxPaletteBits) return indices;
    const unsigned mask = (1U << bits) - 1;
    size_t size = 0;
    for (size_t x = 0; x < indices.size();) {
        unsigned byte = 0;
        for (size_t filled = 0; filled < 8; filled += bits) {
            // With 4 bits, indices 1, 2, 3 become 0x12, 0x30; pixels missing from the last byte
            // count as 0.
            byte = byte << bits | (x < indices.size() ? indices[x++] & mask : 0);
        }
        // Each byte has used at least one index, so `size` cannot overtake `x` and overwrite an
        // unread one.
        indices[size++] = static_cast<uint8_t>(byte);
    }
    return indices.first(size);
}

}  // namespace

void WriteIndexedRow(std::FILE* file, std::span<uint8_t> indices, uint16_t bits) {
    const std::span<const uint8_t> packed = PackInPlace(indices, bits);
    std::fwrite(packed.data(), 1, packed.size(), file);
    // Three 4-bit pixels pack into 2 bytes, and 2 zeros fill the row to 4.
    const size_t rowBytes = bmp_row_bytes(bits, static_cast<int32_t>(indices.size()));
    for (size_t written = packed.size(); written < rowBytes; ++written) std::fputc(0, file);
}

}  // namespace html2qim
