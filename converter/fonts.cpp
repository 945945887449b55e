/*
 * Turns a font's metrics into a table of 256 advances, one for each byte value, either from the
 * fixed proportional table or by filling in one width.
 */
#include "converter/fonts.h"

namespace html2qim {
namespace {

// The row is the byte's high half and the column its low half: 'W' is 0x57, the eighth entry of
// row 0x50, and takes 6 pixels.
constexpr Advances ProportionalWidths = {
    4, 7, 7, 7, 7, 6, 6, 6, 5, 7, 6, 6, 6, 6, 5, 6,  // 0x00
    4, 4, 4, 4, 4, 5, 5, 4, 4, 4, 4, 6, 5, 5, 5, 5,  // 0x10
    2, 2, 4, 6, 6, 4, 5, 2, 3, 3, 6, 4, 3, 4, 2, 4,  // 0x20
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 3, 4, 4, 4, 4,  // 0x30
    6, 4, 4, 4, 4, 4, 4, 5, 4, 2, 4, 5, 4, 6, 5, 4,  // 0x40
    4, 5, 4, 4, 4, 4, 4, 6, 4, 4, 4, 3, 4, 3, 4, 4,  // 0x50
    3, 4, 4, 4, 4, 4, 3, 4, 4, 2, 4, 4, 3, 6, 4, 4,  // 0x60
    4, 4, 4, 3, 3, 4, 4, 6, 4, 4, 5, 4, 2, 4, 5, 6,  // 0x70
    5, 4, 4, 5, 6, 4, 4, 5, 4, 4, 6, 6, 6, 5, 5, 5,  // 0x80
    5, 6, 6, 6, 6, 4, 5, 3, 5, 4, 4, 4, 4, 6, 4, 4,  // 0x90
    6, 2, 5, 5, 6, 4, 3, 4, 4, 6, 4, 6, 4, 3, 8, 4,  // 0xA0
    5, 4, 4, 4, 6, 5, 5, 2, 4, 3, 4, 6, 5, 4, 6, 4,  // 0xB0
    4, 4, 2, 4, 4, 4, 6, 4, 4, 4, 4, 4, 2, 2, 2, 2,  // 0xC0
    6, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5,  // 0xD0
    4, 4, 4, 4, 4, 4, 6, 4, 4, 4, 4, 4, 2, 2, 2, 2,  // 0xE0
    6, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4,  // 0xF0
};

Advances FixedWidths(uint8_t width) {
    Advances advances;
    advances.fill(width);
    return advances;
}

}  // namespace

// A proportional font's `bodyCharWidth` is not used here, while `kLargeFont` gives 6 for every
// byte.
Advances BodyAdvances(const FontMetrics& font) {
    return font.proportionalBody ? ProportionalWidths : FixedWidths(font.bodyCharWidth);
}

Advances HeadingAdvances(const FontMetrics& font) { return FixedWidths(font.headCharWidth); }

}  // namespace html2qim
