/*
 * Opens a BMP for dithering and turns its rows into colours. `dither_open_bmp` seeks to the first
 * row last, since reading the headers, masks and palette moves the file's position.
 * `dither_read_row` just reads on from there, so nothing else may move the file in between.
 */
#include "image/dither_input.h"

#include <bit>
#include <cerrno>

#include "image/byte_order.h"
#include "image/indexed_row.h"
#include "image/warnings.h"

namespace html2qim {
namespace {

constexpr BmpMasks kFiveBitMasks = {0x7C00, 0x03E0, 0x001F};
constexpr BmpMasks kByteMasks = {0xFF0000, 0x00FF00, 0x0000FF};

bool BeginsAsBmp(std::FILE* file) {
    BmpHeader header;
    // The result can be ignored: in an empty file the signature reads as 0 and does not match. The
    // rewind is needed because `ReadSoundBmpFields` expects the file's start.
    ReadBmpFields(file, header);
    std::rewind(file);
    return header.bfType == kBmpSignature;
}

std::optional<BmpMasks> MasksOf(std::FILE* file, const BmpHeader& header) {
    if (header.biCompression == kBmpBitFields) return ReadBmpMasks(file);
    // Pictures with a palette get the byte masks too, but `PixelAt` returns before it would use
    // them.
    return header.biBitCount == 16 ? kFiveBitMasks : kByteMasks;
}

// The mask's highest bit becomes bit 7. A narrow channel is not stretched: five bits reach 248.
uint8_t ChannelOf(uint32_t pixel, uint32_t mask) {
    // With the mask 0x03E0, which is 10 bits wide, a full channel is 992, and 992 * 256 / 1024
    // gives 248. The shift is done in 64 bits so that a high mask loses nothing.
    return static_cast<uint8_t>(uint64_t{pixel & mask} << 8 >> std::bit_width(mask));
}

RgbQuad PixelAt(const DitherInput& input, size_t x) {
    const size_t bits = input.header.biBitCount;
    if (bits <= kMaxPaletteBits) return input.palette[PackedIndexAt(input.storedRow, bits, x)];
    const uint32_t pixel = LowByteFirst(std::span(input.storedRow).subspan(x * bits / 8, bits / 8));
    const BmpMasks& masks = input.bitfield_masks;
    return {ChannelOf(pixel, masks.blue), ChannelOf(pixel, masks.green), ChannelOf(pixel, masks.red)};
}

}  // namespace

std::optional<DitherInput> dither_open_bmp(std::string_view path) {
    File file = OpenForReading(path);
    if (!file) {
        PrintFileError(path, errno);
        return std::nullopt;
    }
    if (!BeginsAsBmp(file.get())) {
        print_warning("Image not a .bmp");
        return std::nullopt;
    }
    const std::optional<BmpHeader> header = ReadSoundBmpFields(file.get());
    // `ReadSoundBmpFields` accepts 2 bits a pixel, so that depth is refused here.
    if (!header || header->biBitCount == 2) return std::nullopt;

    const std::optional<BmpMasks> masks = MasksOf(file.get(), *header);
    const BmpPalette palette = ReadBmpPalette(file.get(), *header);
    if (!masks || !SeekBmpRow(file.get(), *header, 0)) return std::nullopt;
    const size_t rowBytes = bmp_row_bytes(header->biBitCount, header->biWidth);
    return DitherInput{std::move(file), *header, palette, *masks,
                       AllocateRow(rowBytes, "Not enough room for the scanline")};
}

bool dither_read_row(DitherInput& input, std::span<RgbQuad> pixels) {
    // Read as one item, so a row that is cut short counts as a failure.
    if (std::fread(input.storedRow.data(), input.storedRow.size(), 1, input.file.get()) != 1) return false;
    for (size_t x = 0; x < pixels.size(); ++x) pixels[x] = PixelAt(input, x);
    return true;
}

}  // namespace html2qim
