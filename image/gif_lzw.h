// The variable-length LZW code of a GIF image.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "image/gif_blocks.h"

namespace html2qim {

inline constexpr int kMaxLzwRootSize = 11;
inline constexpr size_t kLzwTableSize = 4096;

// Codes are packed lowest bit first and run on from one sub-block into the next.
struct LzwCodeReader {
    std::FILE* gif = nullptr;
    GifSubBlock block{};
    size_t blockLength = 0;
    size_t blockPosition = 0;
    uint32_t bits = 0;  // Taken from the block, but not handed out yet.
    int bitCount = 0;
};

// A string of pixels: that of an earlier code, and one more.
struct LzwEntry {
    uint16_t prefix = 0;
    uint8_t suffix = 0;
};

enum class LzwStatus { Running, Ended, Circular };

struct LzwDecoder {
    LzwCodeReader reader;
    LzwStatus status = LzwStatus::Running;
    int rootSize = 0;
    int codeSize = 0;
    uint16_t clearCode = 0;
    uint16_t nextCode = 0;
    std::optional<uint16_t> oldCode;  // None at the start and after a clear code.
    uint8_t firstPixel = 0;           // Of the old code's string.
    std::array<LzwEntry, kLzwTableSize> table{};
    std::array<uint8_t, 2 * kLzwTableSize> stack{};  // What is left of the old code's string, last pixel lowest.
    size_t stackSize = 0;
};

// The file stands behind the image's code-size byte, `rootSize`, which is at most `kMaxLzwRootSize`.
LzwDecoder StartLzw(std::FILE* gif, int rootSize);

// None once the status is no longer `Running`; nothing more is read from the file then.
std::optional<uint8_t> lzw_next_pixel(LzwDecoder& decoder);

// Reads to the end of the image's data without expanding the codes, each of which can stand for thousands of pixels.
void SkipLzwCodes(LzwDecoder& decoder);

}  // namespace html2qim
