/*
 * Computes the lookup tables of the dithering: levels of linear light, shares of an error, and a
 * palette with ways to index it. The order in dither_init matters: level_table is derived from the
 * gamma table and the palette, and the inverse map is a search through level_table. A cube that
 * does not fit is refused in all three modes, even where the palette is fixed.
 */
#include "image/dither_tables.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace html2qim {
namespace {

// The derivation of mono_threshold uses the same 1.85, so the two must change together.
constexpr double kGamma = 1.85;
constexpr int kMaxByte = 255;
constexpr size_t kByteValues = 256;
// The last of the 16 steps is 15 * 34 = 510, just inside kMaxLevel.
constexpr int kInverseMapStep = 34;

// Blue, green, red.
// clang-format off
constexpr std::array<RgbQuad, 2> mono_palette = {{
    {  0,   0,   0},  // black
    {255, 255, 255},  // white
}};

constexpr std::array<RgbQuad, 16> vga16_palette = {{
    {  0,   0,   0},  // black
    {  0,   0, 128},  // dark red
    {  0, 128,   0},  // dark green
    {  0, 128, 128},  // dark yellow
    {128,   0,   0},  // dark blue
    {128,   0, 128},  // dark magenta
    {128, 128,   0},  // dark cyan
    {192, 192, 192},  // light grey
    {128, 128, 128},  // dark grey
    {  0,   0, 255},  // red
    {  0, 255,   0},  // green
    {  0, 255, 255},  // yellow
    {255,   0,   0},  // blue
    {255,   0, 255},  // magenta
    {255, 255,   0},  // cyan
    {255, 255, 255},  // white
}};
// clang-format on

ByteTable<int> MakeGammaTable() {
    ByteTable<int> table{};
    for (size_t value = 0; value < table.size(); ++value) {
        // Byte 128 gives (128 / 255) ^ 1.85 = 0.2794, and times 511 that rounds to level 143.
        const double light = std::pow(static_cast<double>(value) / kMaxByte, kGamma);
        table[value] = static_cast<int>(std::lround(light * kMaxLevel));
    }
    return table;
}

// Entry 0, where all errors below -511 end up, stays 0.
ShareTable MakeShareTable(int sixteenths) {
    ShareTable table{};
    for (size_t error = 0; error <= kMaxLevel; ++error) {
        // Adding 8 rounds to the nearest: 7 sixteenths of 10 are (70 + 8) / 16 = 4. The negative
        // half is mirrored, because integer division truncates towards zero and would round it
        // differently.
        const int share = (sixteenths * static_cast<int>(error) + 8) / 16;
        table[kNoError + error] = share;
        table[kNoError - error] = -share;
    }
    return table;
}

// The test for 2 comes first: it keeps zeros out of the divisions here and in BuildColourCube,
// which divides by steps - 1. Dividing 256 down cannot overflow, as a product could. For 6, 6 and
// 6 the limit is 256 / 6 / 6 = 7, so the cube fits.
bool IsUsableCube(size_t nr, size_t ng, size_t nb) {
    return std::min({nr, ng, nb}) >= 2 && nr <= kByteValues / ng / nb;
}

// Blue runs fastest and red slowest, in the palette as in cubeIndex. In a 6 by 6 by 6 cube, red
// 255, green 128 and blue 0 add up to 180 + 18 + 0 = 198, and entry 198 holds red 255, green 153,
// blue 0.
void BuildColourCube(DitherTables& tables, size_t nr, size_t ng, size_t nb) {
    const auto shade = [](size_t step, size_t steps) { return static_cast<uint8_t>(step * kMaxByte / (steps - 1)); };
    for (size_t entry = 0; entry < nr * ng * nb; ++entry) {
        tables.palette[entry] = {shade(entry % nb, nb), shade(entry / nb % ng, ng), shade(entry / nb / ng, nr)};
    }
    for (size_t value = 0; value < kByteValues; ++value) {
        tables.cubeIndex[kRed][value] = ng * nb * (value * nr / kByteValues);
        tables.cubeIndex[kGreen][value] = nb * (value * ng / kByteValues);
        tables.cubeIndex[kBlue][value] = value * nb / kByteValues;
    }
}

int SquaredDistance(const Levels& first, const Levels& second) {
    int sum = 0;
    for (size_t channel = 0; channel < kChannelCount; ++channel) {
        const int difference = first[channel] - second[channel];
        sum += difference * difference;
    }
    return sum;
}

// Compares each of the 4096 grid points with all entries; on a tie the lower index wins, as
// min_element returns the first. Point 3840 is red 510 without green or blue, and among the 16
// colours it gets entry 9, red.
InverseMap dither_inverse_map(std::span<const Levels> entries) {
    const auto level = [](size_t step) { return static_cast<int>(step % kInverseMapSteps) * kInverseMapStep; };
    InverseMap map{};
    for (size_t i = 0; i < map.size(); ++i) {
        const Levels wanted = {level(i), level(i / kInverseMapSteps), level(i / kInverseMapSteps / kInverseMapSteps)};
        const auto distance = [&wanted](const Levels& entry) { return SquaredDistance(entry, wanted); };
        map[i] = static_cast<uint8_t>(std::ranges::min_element(entries, {}, distance) - entries.begin());
    }
    return map;
}

}  // namespace

std::optional<DitherTables> dither_init(DitherMode dither_mode, size_t nr, size_t ng, size_t nb) {
    if (!IsUsableCube(nr, ng, nb)) return std::nullopt;
    DitherTables tables;
    tables.gamma_table = MakeGammaTable();
    tables.share_tables = {.ahead = MakeShareTable(7),
                           .nextRow = MakeShareTable(5),
                           .nextRowBehind = MakeShareTable(3),
                           .nextRowAhead = MakeShareTable(1)};
    switch (dither_mode) {
        case DitherMode::ColourCube: BuildColourCube(tables, nr, ng, nb); break;
        case DitherMode::SixteenColours: std::ranges::copy(vga16_palette, tables.palette.begin()); break;
        case DitherMode::BlackAndWhite: std::ranges::copy(mono_palette, tables.palette.begin()); break;
    }
    std::ranges::transform(tables.palette, tables.level_table.begin(),
                           [&tables](RgbQuad colour) { return LevelsOf(tables, colour); });
    if (dither_mode == DitherMode::SixteenColours) {
        tables.inverseMap = dither_inverse_map(std::span(tables.level_table).first(vga16_palette.size()));
    }
    return tables;
}

// A lightness equal to the threshold counts as white. The result is also an index into
// mono_palette.
uint8_t dither_pick_mono(int red, int green, int blue) { return Lightness(red, green, blue) >= mono_threshold ? 1 : 0; }

}  // namespace html2qim
