// The headers and the palette of a BMP file, the form in which pictures pass from one step to the next.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>

namespace html2qim {

inline constexpr uint16_t kBmpSignature = 0x4D42;  // "BM"
inline constexpr uint32_t kBmpFileHeaderSize = 14;
inline constexpr uint32_t kBmpInfoHeaderSize = 40;
inline constexpr uint32_t kBmpHeadersSize = kBmpFileHeaderSize + kBmpInfoHeaderSize;

// Values of `biCompression`.
inline constexpr uint32_t kBmpUncompressed = 0;
inline constexpr uint32_t kBmpBitFields = 3;

inline constexpr int kMaxPaletteBits = 8;
inline constexpr int64_t kMaxPictureSide = 32767;
inline constexpr int64_t kMaxPicturePixels = 64'000'000;

// The file header and the first 40 bytes of the information header.
struct BmpHeader {
    uint16_t bfType = 0;
    uint32_t bfSize = 0;
    uint16_t bfReserved1 = 0;
    uint16_t bfReserved2 = 0;
    uint32_t bfOffBits = 0;
    uint32_t biSize = 0;
    int32_t biWidth = 0;
    int32_t biHeight = 0;  // Negative when the top row is stored first.
    uint16_t biPlanes = 0;
    uint16_t biBitCount = 0;
    uint32_t biCompression = 0;
    uint32_t biSizeImage = 0;
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;
};

struct RgbQuad {
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
    uint8_t reserved = 0;

    bool operator==(const RgbQuad&) const = default;
};

using BmpPalette = std::array<RgbQuad, 1 << kMaxPaletteBits>;

// The bits of a 16-bit or 32-bit pixel that hold each channel.
struct BmpMasks {
    uint32_t red = 0;
    uint32_t green = 0;
    uint32_t blue = 0;
};

constexpr int Lightness(int red, int green, int blue) { return 2 * red + 4 * green + blue; }
constexpr int Lightness(RgbQuad colour) { return Lightness(colour.red, colour.green, colour.blue); }

// False for an empty picture and for one too large to decode, whatever its format.
constexpr bool IsAcceptedPictureSize(int64_t width, int64_t height) {
    return width > 0 && width <= kMaxPictureSide && height > 0 && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

// The size of a stored row with its padding. Neither argument may be negative.
constexpr size_t bmp_row_bytes(int bits, int32_t width) {
    return static_cast<size_t>((int64_t{width} * bits + 31) / 32 * 4);
}

// The entries of a full palette; 0 for a depth that has none.
constexpr uint32_t BmpPaletteSize(int bits) { return bits <= kMaxPaletteBits ? 1U << bits : 0; }

// For an uncompressed bottom-up picture of an accepted size, with a full palette.
BmpHeader MakeBmpHeader(int32_t width, int32_t height, uint16_t bits);

// Reads 54 bytes at the file's position, without seeking. False when the file ends first; the missing bytes then
// count as 0.
bool ReadBmpFields(std::FILE* file, BmpHeader& header);

// Writes the 54 bytes of the headers and then the palette. A failure shows when the file is closed.
void WriteBmpFields(std::FILE* file, const BmpHeader& header, std::span<const RgbQuad> palette = {});

// 1, 2, 4, 8, 16, 24 or 32 bits a pixel.
bool IsBmpDepth(int bits);

// Whether a file of that size reaches to the end of the last row, in either row order.
bool HoldsAllBmpRows(const BmpHeader& header, uint64_t fileSize);

// The headers of a regular file that is at its start, when its rows can be read as they stand: it begins with "BM",
// has a whole information header, a known depth and an accepted size, is stored bottom-up, is uncompressed (or has bit
// fields at 16 or 32 bits) and holds all its rows.
std::optional<BmpHeader> ReadSoundBmpFields(std::FILE* file);

// The masks of a file with bit fields, which stand right after the 54 bytes. None when the file ends first.
std::optional<BmpMasks> ReadBmpMasks(std::FILE* file);

// Fills the entries from the file's position, without seeking; those that the file lacks become black.
void ReadBmpColours(std::FILE* file, std::span<RgbQuad> colours);

// Seeks to the entries that lie between the information header and the rows, and reads them. All others are black.
BmpPalette ReadBmpPalette(std::FILE* file, const BmpHeader& header);

// Seeks to a stored row, counted from the first in the file.
[[nodiscard]] bool SeekBmpRow(std::FILE* file, const BmpHeader& header, int32_t row);

}  // namespace html2qim
