// The measures of the device's fonts, in pixels.
#pragma once

#include <array>
#include <cstdint>

namespace html2qim {

// How far each byte of text moves the cursor.
using Advances = std::array<uint8_t, 256>;

struct FontMetrics {
    bool proportionalBody;  // Body text goes by `ProportionalWidths` instead of `bodyCharWidth`.
    uint8_t bodyCharWidth;
    uint8_t headCharWidth;
    uint32_t bodyLineHeight;
    uint32_t headLineHeight;
};

inline constexpr FontMetrics kSmallFont{true, 4, 6, 6, 8};
inline constexpr FontMetrics kLargeFont{false, 6, 8, 8, 12};

Advances BodyAdvances(const FontMetrics& font);
Advances HeadingAdvances(const FontMetrics& font);

}  // namespace html2qim
