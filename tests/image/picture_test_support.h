// Picture files for tests, encoded and decoded by FreeImage and so independent of our own readers and writers.
// Every function throws when FreeImage refuses.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace html2qim {

// 0xRRGGBB, or an index for a picture with a palette. Row 0 is the top one.
using PixelFunction = std::function<uint32_t(int x, int y)>;

inline constexpr uint32_t kBlackPixel = 0x000000;
inline constexpr uint32_t kWhitePixel = 0xFFFFFF;

constexpr uint32_t GreyPixel(int grey) { return static_cast<uint32_t>(grey) * 0x010101; }

struct TestPicture {
    int width = 0;
    int height = 0;
    PixelFunction pixel;
    int bits = 24;                    // 1, 4, 8, 24, 32 or, for a PNG only, 16 (grey) and 48.
    std::vector<uint32_t> palette{};  // For up to 8 bits. When empty, even greys from black to white.
};

std::string MakeBmp(const TestPicture& picture);
std::string MakePng(const TestPicture& picture);

// At most 8 bits.
std::string MakeGif(const TestPicture& picture, bool interlaced = false);

// 24 bits, or 8 with the grey palette.
std::string MakeJpeg(const TestPicture& picture, bool progressive = false);

// The colours as 0xRRGGBB, top row first.
using PixelRows = std::vector<std::vector<uint32_t>>;

PixelRows ColoursOf(const TestPicture& picture);
PixelRows DecodeBmp(std::string_view bytes);

// The bytes with a field of `size` bytes overwritten, low byte first.
std::string WithField(std::string bytes, size_t offset, size_t size, uint32_t value);

}  // namespace html2qim
