// Typed line buffers, and the fixed-point arithmetic on them. Every operation throws `ZoomFailure` for a type, or a
// pair of types, that it does not handle.
#pragma once

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "dozoom/pic.h"
#include "dozoom/weighttab.h"

namespace html2qim {

// A line's type is one of the three depths, with or without `kLineRgba`.
inline constexpr int kLine8 = 0;
inline constexpr int kLine16 = 1;
inline constexpr int kLine32 = 2;
inline constexpr int kLineRgba = 4;

// The low bits that a line's first weighted sum loses, so that the second one is a product of 16-bit numbers.
inline constexpr int kNarrowingShift = 8;

// Move a line, never copy it: libstdc++ 12 crashes when the copy of a variant of vectors runs out of memory.
struct Scanline {
    int type = kLine8;
    int len = 0;  // In pixels.
    int y = -1;   // The picture row that the line holds, for its owner's use.
    std::variant<std::vector<uint8_t>, std::vector<int16_t>, std::vector<int32_t>> buf{};
};

void scanline_alloc(Scanline& line, int type, int len);

// Releases the buffer before the line's own end does.
void scanline_free(Scanline& line);

// For 32-bit lines.
void scanline_zero(Scanline& line);

// For 8-bit lines.
void scanline_read(const Pic& pic, int x0, int y, Scanline& line);
void scanline_write(const Pic& pic, int x0, int y, const Scanline& line);

// Makes each target pixel from the source pixels that its table names: from 8 to 16 bits, or from 32 to 8 bits.
void scanline_filter(int shift, std::span<const Weighttab> tables, const Scanline& source, Scanline& target);

// Adds `weight` times an 8-bit or 16-bit line to a 32-bit line that is no longer.
void scanline_accum(int16_t weight, const Scanline& source, Scanline& sums);

// Rounds, shifts and clamps a 32-bit line into an 8-bit line that is no longer.
void scanline_shift(int shift, const Scanline& sums, Scanline& target);

}  // namespace html2qim
