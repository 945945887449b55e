// The picture that is dithered: a BMP file, read row by row as colours.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "image/bmp_header.h"
#include "platform/files.h"

namespace html2qim {

struct DitherInput {
    File file;
    BmpHeader header;
    BmpPalette palette{};
    BmpMasks bitfield_masks;  // For 16 bits a pixel and more.
    std::vector<uint8_t> storedRow;
};

// Stands at the first stored row. None unless the file is a sound BMP of 1, 4, 8, 16, 24 or 32 bits a pixel.
std::optional<DitherInput> dither_open_bmp(std::string_view path);

// Reads the next row into `pixels`, which is as long as the picture is wide.
[[nodiscard]] bool dither_read_row(DitherInput& input, std::span<RgbQuad> pixels);

}  // namespace html2qim
