/*
 * Reads, checks and writes the headers, palette and masks of BMP files. One list of fields in
 * `ForEachField` serves both reading and writing, so the two cannot differ in order. Numbers pass
 * byte by byte, low byte first, whatever the machine's own order. `ReadSoundBmpFields` comes first
 * for a reader, since `SeekBmpRow` relies on the sizes that it checks.
 */
#include "image/bmp_header.h"

#include <algorithm>
#include <cstdlib>

#include "image/byte_order.h"
#include "platform/files.h"

namespace html2qim {
namespace {

constexpr uint32_t kPaletteEntrySize = 4;
constexpr std::array kBmpDepths = {1, 2, 4, 8, 16, 24, 32};

// Hands every field to `visit`, in the order of the file.
template <typename Header, typename Visit>
void ForEachField(Header& header, Visit visit) {
    // The comma fold visits from left to right, which keeps the file's order. Taking the fields
    // singly also keeps out any padding that the struct has after `bfType`.
    const auto each = [&visit](auto&... fields) { (visit(fields), ...); };
    each(header.bfType, header.bfSize, header.bfReserved1, header.bfReserved2, header.bfOffBits);
    each(header.biSize, header.biWidth, header.biHeight, header.biPlanes, header.biBitCount, header.biCompression,
         header.biSizeImage, header.biXPelsPerMeter, header.biYPelsPerMeter, header.biClrUsed, header.biClrImportant);
}

template <typename Field>
bool ReadField(std::FILE* file, Field& field) {
    std::array<uint8_t, sizeof(Field)> bytes{};
    const bool whole = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    field = static_cast<Field>(LowByteFirst(bytes));
    return whole;
}

template <typename Field>
void WriteField(std::FILE* file, Field field) {
    for (size_t i = 0; i < sizeof(Field); ++i) std::fputc(static_cast<uint8_t>(field >> (8 * i)), file);
}

bool SeekTo(std::FILE* file, uint64_t offset) { return std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0; }

bool HasPlainRows(const BmpHeader& header) {
    if (header.biCompression == kBmpBitFields) return header.biBitCount == 16 || header.biBitCount == 32;
    return header.biCompression == kBmpUncompressed && IsBmpDepth(header.biBitCount);
}

}  // namespace

BmpHeader MakeBmpHeader(int32_t width, int32_t height, uint16_t bits) {
    const uint32_t colours = BmpPaletteSize(bits);
    // At 8 bits the rows start at 54 + 256 * 4 = 1078. For 10 by 2 pixels a row takes 12 bytes
    // with padding, so the rows take 24 and the file 1102.
    const uint32_t rowsOffset = kBmpHeadersSize + colours * kPaletteEntrySize;
    const auto rowsSize = static_cast<uint32_t>(bmp_row_bytes(bits, width) * static_cast<size_t>(height));
    return {.bfType = kBmpSignature,
            .bfSize = rowsOffset + rowsSize,
            .bfOffBits = rowsOffset,
            .biSize = kBmpInfoHeaderSize,
            .biWidth = width,
            .biHeight = height,
            .biPlanes = 1,
            .biBitCount = bits,
            .biCompression = kBmpUncompressed,
            .biSizeImage = rowsSize,
            .biClrUsed = colours,
            .biClrImportant = colours};
}

bool ReadBmpFields(std::FILE* file, BmpHeader& header) {
    bool whole = true;
    // `ReadField` stands before `whole`, so that the fields after a failure are still visited and
    // become 0.
    ForEachField(header, [&](auto& field) { whole = ReadField(file, field) && whole; });
    return whole;
}

void WriteBmpFields(std::FILE* file, const BmpHeader& header, std::span<const RgbQuad> palette) {
    ForEachField(header, [file](auto field) { WriteField(file, field); });
    for (const RgbQuad& colour : palette) {
        for (const uint8_t byte : {colour.blue, colour.green, colour.red, colour.reserved}) WriteField(file, byte);
    }
}

bool IsBmpDepth(int bits) { return std::ranges::find(kBmpDepths, bits) != kBmpDepths.end(); }

bool HoldsAllBmpRows(const BmpHeader& header, uint64_t fileSize) {
    // Both tests come first because `bmp_row_bytes` takes no negative width and the subtraction
    // below must not wrap.
    if (header.biWidth < 0 || header.bfOffBits > fileSize) return false;
    // Widened before `abs`, as the lowest 32-bit height has no positive counterpart.
    const auto rows = static_cast<uint64_t>(std::abs(int64_t{header.biHeight}));
    // Dividing avoids a product that could overflow. With 36 bytes left for 3 rows, rows of 12
    // fit; with 35 the quotient is 11 and they do not.
    return rows == 0 || bmp_row_bytes(header.biBitCount, header.biWidth) <= (fileSize - header.bfOffBits) / rows;
}

std::optional<BmpHeader> ReadSoundBmpFields(std::FILE* file) {
    BmpHeader header;
    // An unknown file size counts as 0, which fails the last test, because an accepted width makes
    // a row at least 4 bytes long.
    const bool sound = ReadBmpFields(file, header) && header.bfType == kBmpSignature &&
                       header.biSize >= kBmpInfoHeaderSize && IsAcceptedPictureSize(header.biWidth, header.biHeight) &&
                       HasPlainRows(header) && HoldsAllBmpRows(header, RegularFileSize(file).value_or(0));
    return sound ? std::optional(header) : std::nullopt;
}

std::optional<BmpMasks> ReadBmpMasks(std::FILE* file) {
    BmpMasks masks;
    const bool whole = SeekTo(file, kBmpHeadersSize) && ReadField(file, masks.red) && ReadField(file, masks.green) &&
                       ReadField(file, masks.blue);
    return whole ? std::optional(masks) : std::nullopt;
}

void ReadBmpColours(std::FILE* file, std::span<RgbQuad> colours) {
    for (RgbQuad& colour : colours) {
        for (uint8_t* byte : {&colour.blue, &colour.green, &colour.red, &colour.reserved}) ReadField(file, *byte);
    }
}

BmpPalette ReadBmpPalette(std::FILE* file, const BmpHeader& header) {
    BmpPalette palette{};
    const uint64_t start = uint64_t{kBmpFileHeaderSize} + header.biSize;
    if (header.bfOffBits <= start || !SeekTo(file, start)) return palette;
    // The gap before the rows sets the count, and `biClrUsed` is not consulted: rows at 118 after
    // a 40-byte header leave 64 bytes, or 16 entries. A wider gap is cut to the 256 that the
    // palette holds.
    const uint64_t count = std::min<uint64_t>((header.bfOffBits - start) / kPaletteEntrySize, palette.size());
    ReadBmpColours(file, std::span(palette).first(count));
    return palette;
}

bool SeekBmpRow(std::FILE* file, const BmpHeader& header, int32_t row) {
    const uint64_t rowBytes = bmp_row_bytes(header.biBitCount, header.biWidth);
    return SeekTo(file, header.bfOffBits + rowBytes * static_cast<uint64_t>(row));
}

}  // namespace html2qim
