/*
 * Reads the size, depth and one-bit pixels of a BMP file. Each public function opens the file anew
 * by its path and closes it on return, so nothing is kept between calls. `ReadBmpHeader` settles
 * the cut size first, and `ReadBmpBits` then fills exactly that many bytes.
 */
#include "converter/picture_bits.h"

#include <climits>

#include "image/bmp_header.h"
#include "platform/files.h"

namespace html2qim {
namespace {

struct BmpFile {
    File file;
    BmpHeader fields;
};

std::optional<BmpFile> OpenBmp(std::string_view path) {
    File file = OpenForReading(path);
    const std::optional<BmpHeader> fields = file ? ReadSoundBmpFields(file.get()) : std::nullopt;
    if (!fields) return std::nullopt;
    return BmpFile{std::move(file), *fields};
}

uint32_t CutSide(uint32_t side, SideLimit limit) { return side > limit.longest ? limit.cutTo : side; }

// Rows end at whole bytes, without the padding of a BMP file: 9 pixels take (9 + 7) / 8 = 2 bytes.
uint32_t PackedRowSize(uint32_t width) { return (width + CHAR_BIT - 1) / CHAR_BIT; }

bool SetBitsAreDark(const BmpFile& bmp) {
    const BmpPalette palette = ReadBmpPalette(bmp.file.get(), bmp.fields);
    return Lightness(palette[0]) > Lightness(palette[1]);
}

}  // namespace

std::optional<PixelSize> ReadBmpSize(std::string_view path) {
    const std::optional<BmpFile> bmp = OpenBmp(path);
    if (!bmp) return std::nullopt;
    return PixelSize{static_cast<uint32_t>(bmp->fields.biWidth), static_cast<uint32_t>(bmp->fields.biHeight)};
}

int ReadBmpBitCount(std::string_view path) {
    const std::optional<BmpFile> bmp = OpenBmp(path);
    return bmp ? bmp->fields.biBitCount : 0;
}

std::optional<ImageHeader> ReadBmpHeader(std::string_view path, const Device& device) {
    const std::optional<PixelSize> whole = ReadBmpSize(path);
    if (!whole) return std::nullopt;
    const uint32_t width = CutSide(whole->width, device.pictureWidth);
    const uint32_t height = CutSide(whole->height, device.pictureHeight);
    const uint32_t size = PackedRowSize(width) * height;
    // A cut size of 800 by 700 needs 100 * 700 = 70000 bytes, above 65535, and gives no header.
    if (size > UINT16_MAX) return std::nullopt;
    return ImageHeader{size, height, width};
}

std::optional<std::vector<uint8_t>> ReadBmpBits(std::string_view path, const ImageHeader& header) {
    const std::optional<BmpFile> bmp = OpenBmp(path);
    if (!bmp) return std::nullopt;

    std::vector<uint8_t> bits(header.size);
    const size_t rowSize = PackedRowSize(header.width);
    // The bottom row is stored first, so counting down from the height gives the rows from the
    // top. Seeking before each row also passes over its padding and what was cut off at the right.
    int32_t storedRow = bmp->fields.biHeight;
    for (size_t offset = 0; offset < bits.size(); offset += rowSize) {
        if (!SeekBmpRow(bmp->file.get(), bmp->fields, --storedRow)) return std::nullopt;
        if (std::fread(&bits[offset], 1, rowSize, bmp->file.get()) != rowSize) return std::nullopt;
    }
    // Makes a set bit stand for the lighter colour, whichever way round the palette is.
    if (SetBitsAreDark(*bmp)) {
        for (uint8_t& byte : bits) byte = static_cast<uint8_t>(~byte);
    }
    return bits;
}

}  // namespace html2qim
