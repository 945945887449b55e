#include "image/gif_blocks.h"

#include "image/warnings.h"

namespace html2qim {
namespace {

constexpr int kPlainTextLabel = 0x01;
constexpr int kGraphicControlLabel = 0xF9;
constexpr int kCommentLabel = 0xFE;
constexpr int kApplicationLabel = 0xFF;

void AnnounceExtension(int label) {
    if (label == kGraphicControlLabel || label == kCommentLabel) return;
    std::array<char, sizeof "UNKNOWN (0xff)"> unknown{};
    std::snprintf(unknown.data(), unknown.size(), "UNKNOWN (0x%02x)", static_cast<uint8_t>(label));
    const char* name = unknown.data();
    if (label == kApplicationLabel) name = "Application Extension";
    if (label == kPlainTextLabel) name = "Plain Text Extension";
    std::fprintf(stderr, "got a '%s' extension\n", name);
}

void ShowComment(const GifSubBlock& block, size_t length) {
    std::fprintf(stderr, "gif comment: %.*s\n", static_cast<int>(length), reinterpret_cast<const char*>(block.data()));
}

void ShowApplication(const GifSubBlock& block) {
    std::fprintf(stderr, "Application Extension: %c%c%c%c%c%c%c%c ", block[0], block[1], block[2], block[3], block[4],
                 block[5], block[6], block[7]);
    std::fprintf(stderr, " Authentication Code=)%02x %02x %02x\n", block[8], block[9], block[10]);
}

}  // namespace

std::optional<size_t> gif_read_sub_block(std::FILE* gif, GifSubBlock& block) {
    const int lengthByte = std::fgetc(gif);
    if (lengthByte == EOF) {
        print_warning("error in getting DataBlock size");
        return std::nullopt;
    }
    const auto length = static_cast<size_t>(lengthByte);
    if (std::fread(block.data(), 1, length, gif) != length) {
        print_warning("error in reading DataBlock");
        return std::nullopt;
    }
    return length;
}

bool SkipGifSubBlocks(std::FILE* gif) {
    GifSubBlock block;
    while (const std::optional<size_t> length = gif_read_sub_block(gif, block)) {
        if (*length == 0) return true;
    }
    return false;
}

void gif_handle_extension(std::FILE* gif, int label, bool gif_show_comments) {
    AnnounceExtension(label);
    GifSubBlock block{};
    bool first = true;
    while (const size_t length = gif_read_sub_block(gif, block).value_or(0)) {
        if (gif_show_comments && label == kCommentLabel) ShowComment(block, length);
        if (gif_show_comments && label == kApplicationLabel && first) ShowApplication(block);
        first = false;
    }
}

}  // namespace html2qim
