/*
 * Tests the arithmetic on scanlines and the checks on their types. Line allocates a buffer of a
 * given type, and the operations under test fill it from scanlines built by hand. Bytes are the
 * final form and are clamped, whereas the 16-bit form keeps values that are negative or above 255
 * for a later pass.
 */
#include <gtest/gtest.h>

#include "dozoom/scanline.h"
#include "tests/dozoom/fixtures.h"

namespace html2qim {
namespace {

Scanline Line(int type, int len) {
    Scanline line;
    scanline_alloc(line, type, len);
    return line;
}

TEST(Scanline, RoundsAndClampsOnlyBytes) {
    // The shift by 20 rounds half up: just under 1 << 19 gives 0 and 1 << 19 itself gives 1. The
    // outer values, -5 and 300, are clamped.
    const Scanline sums{.type = kLine32, .len = 4, .buf = std::vector{-(5 << 20), (1 << 19) - 1, 1 << 19, 300 << 20}};
    Scanline bytes = Line(kLine8, 4);
    scanline_shift(20, sums, bytes);
    EXPECT_EQ(std::get<Bytes>(bytes.buf), (Bytes{0, 0, 1, 255}));

    // The weights stand for -0.5 and 1.5 in units of 1/16384. With a shift of 8, the sample 200
    // gives 200 * 24576 / 256 = 19200 and 200 * -8192 / 256 = -6400.
    const std::vector<Weighttab> tables = {{0, 2, {-8192, 24576}}, {0, 2, {24576, -8192}}};
    Scanline words = Line(kLine16, 2);
    scanline_filter(8, tables, {.type = kLine8, .len = 2, .buf = Bytes{0, 200}}, words);
    EXPECT_EQ(std::get<std::vector<int16_t>>(words.buf), (std::vector<int16_t>{19200, -6400}));

    bytes = Line(kLine8, 2);
    // The same weights now yield 300 and -100, which the byte result clamps to 255 and 0.
    scanline_filter(20, tables, {.type = kLine32, .len = 2, .buf = std::vector{0, 200 * WEIGHT_ONE}}, bytes);
    EXPECT_EQ(std::get<Bytes>(bytes.buf), (Bytes{255, 0}));
}

TEST(Scanline, RefusesTypesThatItDoesNotHandle) {
    Scanline bytes = Line(kLine8, 1);
    Scanline sums = Line(kLine32 | kLineRgba, 1);
    Scanline unknown{.type = 7};
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { Line(3, 1); }, "alloc: bad scanline type: 3"},
        {[] { Line(8, 1); }, "alloc: bad scanline type: 8"},
        {[&] { scanline_free(unknown); }, "free: bad scanline type: 7"},
        {[&] { scanline_zero(bytes); }, "zero: bad scanline type: 0"},
        {[&] { scanline_read({}, 0, 0, sums); }, "read: bad scanline type: 6"},
        {[&] { scanline_write({}, 0, 0, sums); }, "write: bad scanline type: 6"},
        {[&] { scanline_filter(8, {}, bytes, bytes); }, "filter: bad type combination: 0 & 0"},
        {[&] { scanline_accum(1, bytes, sums); }, "accum: bad type combination: 0 & 6"},
        {[&] { scanline_shift(20, sums, bytes); }, "shift: bad type combination: 6 & 0"},
    };
    for (const auto& [action, message] : cases) EXPECT_EQ(MessagesOf(action), "scanline_" + message + "\n<failed>");
    // A weight of zero returns before the types are compared, so the pair refused above passes
    // silently.
    EXPECT_EQ(MessagesOf([&] { scanline_accum(0, bytes, sums); }), "");
}

}  // namespace
}  // namespace html2qim
