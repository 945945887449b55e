// The tables of the dithering, which works on levels of linear light from 0 to 511.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "image/bmp_header.h"

namespace html2qim {

inline constexpr int kMaxLevel = 511;

// An error is kept as an index into the share tables: its value plus `kNoError`.
inline constexpr int kNoError = 512;
inline constexpr int kMaxErrorIndex = 1023;

// Mid-grey on the scale of `Lightness`: 0.5 ^ (1 / 1.85) * 7 * 511, rounded.
inline constexpr int mono_threshold = 2459;

// The inverse map knows this many levels of each channel: 0, 34, ... 510.
inline constexpr size_t kInverseMapSteps = 16;

enum class DitherMode { ColourCube, SixteenColours, BlackAndWhite };

// The channels of a colour, in the order of a stored pixel.
enum Channel : size_t { kBlue, kGreen, kRed, kChannelCount };

using Levels = std::array<int, kChannelCount>;

template <typename Value>
using ByteTable = std::array<Value, 256>;

// So many sixteenths of every error, rounded.
using ShareTable = std::array<int, kMaxErrorIndex + 1>;

struct ShareTables {
    ShareTable ahead;
    ShareTable nextRow;
    ShareTable nextRowBehind;
    ShareTable nextRowAhead;
};

// The nearest palette entry for each step of red (outermost), green and blue.
using InverseMap = std::array<uint8_t, kInverseMapSteps * kInverseMapSteps * kInverseMapSteps>;

struct DitherTables {
    ByteTable<int> gamma_table{};
    ShareTables share_tables{};
    BmpPalette palette{};
    ByteTable<Levels> level_table{};  // The levels of each palette entry.
    std::array<ByteTable<size_t>, kChannelCount>
        cubeIndex{};          // Colour cube: the three values add up to a palette index.
    InverseMap inverseMap{};  // Sixteen colours only.
};

// `nr`, `ng` and `nb` are the colour cube's numbers of reds, greens and blues. None unless each is at least 2 and the
// cube fits a palette.
std::optional<DitherTables> dither_init(DitherMode dither_mode, size_t nr, size_t ng, size_t nb);

inline Levels LevelsOf(const DitherTables& tables, RgbQuad colour) {
    return {tables.gamma_table[colour.blue], tables.gamma_table[colour.green], tables.gamma_table[colour.red]};
}

// 1 for white, 0 for black.
uint8_t dither_pick_mono(int red, int green, int blue);

}  // namespace html2qim
