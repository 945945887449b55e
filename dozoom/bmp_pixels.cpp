#include "dozoom/bmp_pixels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>

#include "dozoom/pic.h"
#include "image/byte_order.h"

namespace html2qim {
namespace {

using Rgba = std::array<uint8_t, kRgba>;

constexpr uint8_t kOpaque = 255;
constexpr unsigned kNarrowChannelBits = 5;
constexpr unsigned kNarrowChannelMax = (1U << kNarrowChannelBits) - 1;

// Widens a channel of a 16-bit pixel, to the nearest byte.
constexpr auto kWidened = [] {
    std::array<uint8_t, kNarrowChannelMax + 1> table{};
    for (unsigned k = 0; k < table.size(); ++k) {
        table[k] = static_cast<uint8_t>((k * UINT8_MAX + kNarrowChannelMax / 2) / kNarrowChannelMax);
    }
    return table;
}();

// Sets the pixels of `rgba` from index `first` on to what `pixelAt` gives for their index.
template <typename PixelAt>
void Fill(std::span<uint8_t> rgba, size_t first, PixelAt pixelAt) {
    for (size_t i = first; i < rgba.size() / kRgba; ++i) {
        const auto pixel = pixelAt(i);
        std::memcpy(&rgba[i * kRgba], &pixel, kRgba);
    }
}

template <size_t bits>
void UnpackIndexes(std::span<const uint8_t> row, const BmpPalette& palette, size_t x0, std::span<uint8_t> rgba) {
    std::array<Rgba, BmpPaletteSize(bits)> colours;
    for (size_t i = 0; i < colours.size(); ++i) {
        colours[i] = {palette[i].red, palette[i].green, palette[i].blue, kOpaque};
    }
    constexpr size_t kPerByte = CHAR_BIT / bits;
    Fill(rgba, 0, [&](size_t i) {
        const size_t pixelsAfter = kPerByte - 1 - (x0 + i) % kPerByte;
        return colours[(size_t{row[(x0 + i) / kPerByte]} >> (pixelsAfter * bits)) % colours.size()];
    });
}

void UnpackNarrowChannels(std::span<const uint8_t> stored, std::span<uint8_t> rgba) {
    Fill(rgba, 0, [stored](size_t i) {
        const uint32_t value = LowByteFirst(stored.subspan(i * sizeof(uint16_t), sizeof(uint16_t)));
        const auto channel = [value](unsigned n) {
            return kWidened[value >> (n * kNarrowChannelBits) & kNarrowChannelMax];
        };
        return Rgba{channel(2), channel(1), channel(0), kOpaque};
    });
}

// Photographs spend their time here, so a pixel moves as one word: the byte before it and its blue, green and red,
// reversed, are red, green, blue and a byte to overwrite. Only the first pixel has no byte before it.
void UnpackByteChannels(std::span<const uint8_t> stored, size_t storedBytes, std::span<uint8_t> rgba) {
    Fill(rgba.first(std::min(rgba.size(), kRgba)), 0, [stored](size_t) {
        return Rgba{stored[2], stored[1], stored[0], kOpaque};
    });
    Fill(rgba, 1, [stored, storedBytes](size_t i) {
        uint32_t word = 0;
        std::memcpy(&word, &stored[i * storedBytes - 1], sizeof word);
        return __builtin_bswap32(word) | std::bit_cast<uint32_t>(Rgba{0, 0, 0, kOpaque});
    });
}

}  // namespace

void UnpackBmpPixels(std::span<const uint8_t> row, size_t bits, const BmpPalette& palette, size_t x0,
                     std::span<uint8_t> rgba) {
    const size_t storedBytes = bits / CHAR_BIT;
    switch (bits) {
        case 1: return UnpackIndexes<1>(row, palette, x0, rgba);
        case 2: return UnpackIndexes<2>(row, palette, x0, rgba);
        case 4: return UnpackIndexes<4>(row, palette, x0, rgba);
        case 8: return UnpackIndexes<8>(row, palette, x0, rgba);
        case 16: return UnpackNarrowChannels(row.subspan(x0 * storedBytes), rgba);
        default: return UnpackByteChannels(row.subspan(x0 * storedBytes), storedBytes, rgba);
    }
}

void PackBmpPixels(std::span<const uint8_t> pixels, size_t pixelBytes, size_t x0, std::span<uint8_t> row) {
    constexpr size_t kStoredBytes = kWrittenBmpBits / CHAR_BIT;
    for (size_t i = 0; i < pixels.size() / pixelBytes; ++i) {
        const std::span pixel = pixels.subspan(i * pixelBytes, pixelBytes);
        const std::span stored = row.subspan((x0 + i) * kStoredBytes, kStoredBytes);
        for (size_t channel = 0; channel < kStoredBytes; ++channel) {
            stored[kStoredBytes - 1 - channel] = pixel[pixelBytes == kRgba ? channel : 0];
        }
    }
}

}  // namespace html2qim
