// One image of a GIF file as an uncompressed BMP file. Its place on the screen is not used; its transparent colour
// becomes white.
#pragma once

#include <cstdio>
#include <string_view>

#include "platform/files.h"

namespace html2qim {

struct GifSettings {
    bool gif_force_8bit = true;  // Otherwise a small colour table gives 1 or 4 bits a pixel.
    bool gif_verbose = false;
    bool gif_show_comments = false;
};

// Reads the whole file and decodes the wanted image, counted from 1, into the empty file `gif_out`. True when that
// image was decoded and the trailer reached; rows that its data do not fill have palette entry 0. A failed write may
// show only when `gif_out` is closed.
[[nodiscard]] bool gif_parse_stream(std::FILE* gif, std::FILE* gif_out, int wantedImage, const GifSettings& settings);

// The first image, with 8 bits a pixel.
[[nodiscard]] WriteResult gif_to_bmp_file(std::string_view source, std::string_view target);

}  // namespace html2qim
