// The sub-blocks in which a GIF file holds all data of variable length, and the extensions that consist of them.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace html2qim {

using GifSubBlock = std::array<uint8_t, 255>;

// The sub-block's length, which is 0 for the terminator. None, after a message, when it cannot be read.
std::optional<size_t> gif_read_sub_block(std::FILE* gif, GifSubBlock& block);

// False when the file ends before the terminator.
bool SkipGifSubBlocks(std::FILE* gif);

// What a graphic control extension says of the graphic after it: an image, or a plain-text extension.
struct GifGraphicControl {
    std::optional<uint8_t> transparentIndex;
};

// Reads past the extension whose label has just been read. A result replaces the control that the next image heeds: a
// graphic control extension gives its own, and a plain-text extension an empty one, since the control before it was
// for its text. Other extensions give no result.
std::optional<GifGraphicControl> gif_handle_extension(std::FILE* gif, int label, bool gif_show_comments);

}  // namespace html2qim
