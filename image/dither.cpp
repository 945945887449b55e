/*
 * Turns a BMP into one with a palette, passing the error of each pixel on to its neighbours.
 * `DitherBmp` opens the source, gets the tables and writes the headers; `dither_rows` then reads,
 * dithers and writes one row at a time. Source and target both store the bottom row first, so rows
 * are written as they come. The shares for the next row live in a single buffer that `DitherPixel`
 * reads and refills in place.
 */
#include "image/dither.h"

#include <algorithm>
#include <random>
#include <span>
#include <vector>

#include "image/dither_input.h"
#include "image/indexed_row.h"
#include "image/warnings.h"

namespace html2qim {
namespace {

constexpr size_t kCubeSide = 6;
constexpr int serpentine_mask = 1;
constexpr unsigned kNoiseSeed = 12345;

using ErrorIndices = std::array<size_t, kChannelCount>;

// Shifts an error so that negative ones can be looked up in the tables too. Errors beyond either
// end count as that end.
size_t ErrorIndex(int error) { return static_cast<size_t>(std::clamp(error + kNoError, 0, kMaxErrorIndex)); }

int NoiseAmplitude(int bits) {
    switch (bits) {
        case 1: return 511;
        case 4: return 255;
        default: return 128;
    }
}

void FillWithNoise(std::span<Levels> errors, int amplitude) {
    std::minstd_rand random(kNoiseSeed);
    for (Levels& slot : errors) {
        // With an amplitude of 511 the mask leaves 0 to 511, which becomes an odd number from -511
        // to 511.
        for (int& error : slot) error = (static_cast<int>(random()) & amplitude) * 2 - amplitude;
    }
}

// `previous` holds the error indices of the pixel visited last, also when that ended a row. `here` holds this pixel's
// shares from the row before, and is left holding those for the next row.
uint8_t DitherPixel(const DitherSettings& settings, const DitherTables& tables, RgbQuad colour, ErrorIndices& previous,
                    Levels& here, Levels& behind) {
    const ShareTables& shares = tables.share_tables;
    Levels wanted = LevelsOf(tables, colour);
    for (size_t c = 0; c < kChannelCount; ++c) wanted[c] += shares.ahead[previous[c]] + here[c];

    const uint8_t entry = settings.dither_pick(wanted[kRed], wanted[kGreen], wanted[kBlue]);
    for (size_t c = 0; c < kChannelCount; ++c) {
        const size_t error = ErrorIndex(wanted[c] - tables.level_table[entry][c]);
        behind[c] += shares.nextRowBehind[error];
        // The slot's old content went into `wanted`, so it can now take shares for the next row.
        // The pixel visited before could not leave its own share here while the slot was in use;
        // it is added now, before `previous` is overwritten.
        here[c] = shares.nextRow[error] + shares.nextRowAhead[previous[c]];
        previous[c] = error;
    }
    return entry;
}

bool dither_rows(DitherInput& input, std::FILE* output, const DitherSettings& settings, const DitherTables& tables) {
    const auto width = static_cast<size_t>(input.header.biWidth);
    std::vector<RgbQuad> pixels(width);
    std::vector<uint8_t> entries(width);
    // Column x has slot x + 1; the slots at both ends take the shares that fall off the picture.
    std::vector<Levels> error_row(width + 2);
    ErrorIndices previous{};
    if (settings.dither_noise) FillWithNoise(error_row, NoiseAmplitude(settings.dither_out_bits));

    for (int32_t y = 0; y < input.header.biHeight; ++y) {
        if (!dither_read_row(input, pixels)) return false;
        const bool leftwards = (y & serpentine_mask) != 0;
        for (size_t step = 0; step < width; ++step) {
            const size_t x = leftwards ? width - 1 - step : step;
            // For a width of 3, a row to the right starts with x = 0 and slot 0 behind it, a row
            // to the left with x = 2 and slot 4.
            Levels& behind = error_row[leftwards ? x + 2 : x];
            entries[x] = DitherPixel(settings, tables, pixels[x], previous, error_row[x + 1], behind);
        }
        WriteIndexedRow(output, entries, settings.dither_out_bits);
    }
    return true;
}

void dither_write_header(std::FILE* output, const BmpHeader& source, uint16_t bits, const BmpPalette& palette) {
    const BmpHeader header = MakeBmpHeader(source.biWidth, source.biHeight, bits);
    // At 1 bit the file gets 2 entries and at 4 bits 16, to match the row offset in the header.
    WriteBmpFields(output, header, std::span(palette).first(header.biClrUsed));
}

}  // namespace

WriteResult DitherBmp(std::string_view source, std::string_view target, const DitherSettings& settings) {
    std::optional<DitherInput> input = dither_open_bmp(source);
    const std::optional<DitherTables> tables = dither_init(settings.dither_mode, kCubeSide, kCubeSide, kCubeSide);
    if (!input || !tables) return kWriteGivenUp;
    File output = OpenForWriting(target);
    if (!output) {
        const WriteResult refused = OpenRefused();
        PrintFileError(target, refused.error);
        return refused;
    }
    dither_write_header(output.get(), input->header, settings.dither_out_bits, tables->palette);
    // False when the source ends early. The target has been begun by then, so `FinishFile` is
    // told.
    const bool dithered = dither_rows(*input, output.get(), settings, *tables);
    return FinishFile(std::move(output), dithered);
}

WriteResult dither_bmp_to_mono(std::string_view source, std::string_view target) {
    return DitherBmp(source, target, {});
}

}  // namespace html2qim
