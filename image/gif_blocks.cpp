/*
 * Reads the chains of sub-blocks in a GIF file, each a length byte and that many bytes, up to an
 * empty one. Skipping and extension handling both loop over gif_read_sub_block and share the
 * file's position, so a call must start at a length byte. From extensions come the transparent
 * index and, on request, printed comments and application names.
 */
#include "image/gif_blocks.h"

#include "html2qim_platform.h"
#include "image/warnings.h"

namespace html2qim {
namespace {

constexpr int kPlainTextLabel = 0x01;
constexpr int kGraphicControlLabel = 0xF9;
constexpr int kCommentLabel = 0xFE;
constexpr int kApplicationLabel = 0xFF;

// The first sub-block of a graphic control extension: flags, a delay of two bytes, the transparent index.
constexpr size_t kGraphicControlSize = 4;
constexpr size_t kTransparentIndexByte = 3;
constexpr uint8_t kHasTransparentIndex = 0x01;

void AnnounceExtension(int label) {
    if (label == kGraphicControlLabel || label == kCommentLabel) return;
    std::array<char, sizeof "UNKNOWN (0xff)"> unknown{};
    // The cast keeps the number to two hex digits, which is what the buffer has room for.
    std::snprintf(unknown.data(), unknown.size(), "UNKNOWN (0x%02x)", static_cast<uint8_t>(label));
    const char* name = unknown.data();
    if (label == kApplicationLabel) name = "Application Extension";
    if (label == kPlainTextLabel) name = "Plain Text Extension";
    std::fprintf(GetDiagnosticStream(), "got a '%s' extension\n", name);
}

// The bytes have no terminating null, so the length limits what is printed.
void ShowComment(const GifSubBlock& block, size_t length) {
    std::fprintf(GetDiagnosticStream(), "gif comment: %.*s\n", static_cast<int>(length),
                 reinterpret_cast<const char*>(block.data()));
}

// A sub-block too short to hold the index marks nothing transparent.
GifGraphicControl ReadGraphicControl(const GifSubBlock& block, size_t length) {
    if (length < kGraphicControlSize || !(block[0] & kHasTransparentIndex)) return {};
    return {block[kTransparentIndexByte]};
}

void ShowApplication(const GifSubBlock& block) {
    std::fprintf(GetDiagnosticStream(), "Application Extension: %c%c%c%c%c%c%c%c ", block[0], block[1], block[2],
                 block[3], block[4], block[5], block[6], block[7]);
    std::fprintf(GetDiagnosticStream(), " Authentication Code=)%02x %02x %02x\n", block[8], block[9], block[10]);
}

}  // namespace

std::optional<size_t> gif_read_sub_block(std::FILE* gif, GifSubBlock& block) {
    const int lengthByte = std::fgetc(gif);
    if (lengthByte == EOF) {
        print_warning("error in getting DataBlock size");
        return std::nullopt;
    }
    const auto length = static_cast<size_t>(lengthByte);
    // The length comes from one byte, so it cannot exceed the block's 255. For the terminator,
    // fread returns 0, which equals the length and counts as success.
    if (std::fread(block.data(), 1, length, gif) != length) {
        print_warning("error in reading DataBlock");
        return std::nullopt;
    }
    return length;
}

bool SkipGifSubBlocks(std::FILE* gif) {
    GifSubBlock block;
    // The condition tests whether there is a length, not whether it is zero, so the terminator
    // needs its own test.
    while (const std::optional<size_t> length = gif_read_sub_block(gif, block)) {
        if (*length == 0) return true;
    }
    return false;
}

std::optional<GifGraphicControl> gif_handle_extension(std::FILE* gif, int label, bool gif_show_comments) {
    AnnounceExtension(label);
    GifGraphicControl control;
    // Zeroed because ShowApplication prints eleven bytes however short the first sub-block is.
    GifSubBlock block{};
    bool first = true;
    // A failed read ends the loop just as the terminator does. At the end of the file,
    // gif_parse_stream then meets EOF at its next introducer.
    while (const size_t length = gif_read_sub_block(gif, block).value_or(0)) {
        if (gif_show_comments && label == kCommentLabel) ShowComment(block, length);
        if (gif_show_comments && label == kApplicationLabel && first) ShowApplication(block);
        if (label == kGraphicControlLabel && first) control = ReadGraphicControl(block, length);
        first = false;
    }
    // An empty control is still a result, unlike nullopt: it makes the caller drop the control it
    // holds.
    if (label == kPlainTextLabel) return GifGraphicControl{};
    return label == kGraphicControlLabel ? std::optional(control) : std::nullopt;
}

}  // namespace html2qim
