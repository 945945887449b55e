/*
 * Tests how a filter is sampled into the integer weights for one destination pixel. Source pixel i
 * is sampled at i + 0.5, the weights are scaled to a sum of 16384, and the rounding error is put
 * on one tap. The expected tables cover the picture's edges, trimming of zero weights and a filter
 * that falls between the pixels.
 */
#include <gtest/gtest.h>

#include "dozoom/weighttab.h"
#include "dozoom/zoom_switches.h"
#include "tests/dozoom/fixtures.h"

namespace html2qim {
namespace {

TEST(Weighttab, HoldsTheTrianglesWeights) {
    const struct {
        double centre;
        Axis_filter geometry;
        int len;
        bool trim;
        int i0;
        std::vector<int16_t> weights;
    } cases[] = {
        {1.0, {2, 2}, 4, true, 0, {7022, 7021, 2341}}, {3.0, {2, 2}, 4, true, 1, {2341, 7022, 7021}},
        {0.75, {1.5, 1.5}, 3, true, 0, {10240, 6144}}, {2.5, {1, 1}, 9, false, 2, {16384, 0}},
        {3.5, {1, 1.5}, 9, false, 2, {0, 16384, 0}},   {3.5, {1, 1.5}, 9, true, 3, {16384}},
        {4.0, {0.1, 2}, 9, false, 4, {16384}},  // Every tap misses the filter.
    };
    // The table is reused from case to case, so weights left from a longer one would show.
    Weighttab table;
    for (const auto& test : cases) {
        make_weighttab(0, test.centre, *filt_by_name("triangle"), test.geometry, test.len, test.trim, table);
        EXPECT_EQ(table.wt, test.weights) << test.centre;
        EXPECT_EQ(table.i0, test.i0) << test.centre;
        EXPECT_EQ(table.i1, test.i0 + std::ssize(test.weights)) << test.centre;
    }
}

Written WrittenByTable(double centre, const Filt& filter) {
    Weighttab table;
    return WrittenBy([&] { make_weighttab(7, centre, filter, {2, 2}, 4, true, table); });
}

TEST(Weighttab, FailsWithoutTapsOrBeyondSixteenBits) {
    EXPECT_EQ(WrittenByTable(-2, *filt_by_name("triangle")).diagnostics, "make_weighttab: null filter at 7\n<failed>");
    // The samples at centre 2.125 are -0.8125, -0.3125, 0.1875 and 0.6875, with a sum of -0.25.
    // The first becomes -0.8125 * 16384 / -0.25 = 53248, more than 16 bits can hold.
    const Filt ramp{.name = "ramp", .func = [](double x, const FiltParams&) { return x; }};
    EXPECT_EQ(WrittenByTable(2.125, ramp).diagnostics, "tr=53248 at 7\n<failed>");
}

TEST(Weighttab, IsTracedOnRequest) {
    zoom_debug = 2;
    const Written written = WrittenByTable(1, *filt_by_name("triangle"));
    EXPECT_EQ(written.diagnostics, "");
    EXPECT_EQ(written.traces, "    b=7 cen=1 scale=2 [0..3) sc=9362.29:  [1]+=-1 \t 7022  7021  2341 \n");
    // The switch is global and would add traces to later tests.
    zoom_debug = 0;
}

}  // namespace
}  // namespace html2qim
