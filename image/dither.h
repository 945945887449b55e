// Serpentine Floyd-Steinberg error diffusion from one BMP file into another.
#pragma once

#include <cstdint>
#include <string_view>

#include "image/dither_tables.h"
#include "platform/files.h"

namespace html2qim {

// The defaults give black and white.
struct DitherSettings {
    DitherMode dither_mode = DitherMode::BlackAndWhite;
    // Chooses the palette entry for three levels, which the carried errors may have pushed out of their range.
    uint8_t (*dither_pick)(int red, int green, int blue) = dither_pick_mono;
    uint16_t dither_out_bits = 1;  // 1, 4 or 8.
    bool dither_noise = false;     // The first row starts from random errors, the same for every picture.
};

// The target is not touched when the source is refused (see `dither_open_bmp`).
[[nodiscard]] WriteResult DitherBmp(std::string_view source, std::string_view target, const DitherSettings& settings);

// One bit a pixel; a set bit is white.
[[nodiscard]] WriteResult dither_bmp_to_mono(std::string_view source, std::string_view target);

}  // namespace html2qim
