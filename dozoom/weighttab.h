// Which source pixels make one destination pixel along one axis, and how much each of them counts.
#pragma once

#include <cstdint>
#include <vector>

#include "dozoom/filt.h"

namespace html2qim {

inline constexpr int kWeightBits = 14;
inline constexpr int WEIGHT_ONE = 1 << kWeightBits;

// A filter's geometry on one axis, in source pixels. As it stands here it is the point filter's.
struct Axis_filter {
    double scale = 1;   // The length of one filter unit.
    double supp = 0.5;  // The half-width.
    int wid = 1;        // The most taps of a table in exact arithmetic; rounding can add one.
};

struct Weighttab {
    int i0 = 0;               // The first source pixel that contributes.
    int i1 = 0;               // One past the last.
    std::vector<int16_t> wt;  // One weight for each of them; together they make exactly `WEIGHT_ONE`.
};

// Fills the table for the destination pixel `b`, whose centre lies at `cen` in a source line of `len` pixels, where
// pixel i covers i to i + 1. Throws `ZoomFailure` when no pixel is within reach or a weight needs more than 16 bits.
void make_weighttab(int b, double cen, const Filt& filter, const Axis_filter& geometry, int len, bool trimZeros,
                    Weighttab& table);

}  // namespace html2qim
