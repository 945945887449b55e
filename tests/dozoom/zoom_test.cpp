/*
 * Tests the scaler itself on pictures in memory: the choice of pass order, shortcuts for aligned
 * axes, clipping, scale rules, messages, and zooming a picture onto itself. Most tests open one or
 * two MemoryPictures, zoom between windows of them, then compare the rows, the traces and the log
 * of rows read. In-place zooms depend on the order in which rows are written, so that order is
 * tested alone first and then through its effect on the pixels. The debugging switches are global
 * and are reset by the test that sets them.
 */
#include <numeric>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dozoom/row_order.h"
#include "dozoom/zoom.h"
#include "dozoom/zoom_switches.h"
#include "tests/dozoom/fixtures.h"

namespace html2qim {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

const Filt& Triangle() { return *filt_by_name("triangle"); }

// The width counts bytes, so a colour picture made from these rows has a quarter as many pixels.
MemoryPicture Flat(size_t width, size_t height, uint8_t value = 0) { return {.rows = {height, Bytes(width, value)}}; }

Written ZoomWhole(MemoryPicture& source, MemoryPicture& target) {
    const Pic from = Open(source);
    const Pic to = Open(target);
    return WrittenBy([&] { zoom(from, pic_get_window(from), to, pic_get_window(to), Triangle(), Triangle()); });
}

TEST(Zoom, TakesTheCheaperOrderAndReadsEveryRowOnce) {
    const struct {
        size_t width, height, newWidth, newHeight;
        const char* trace;
    } cases[] = {
        {300, 200, 200, 133,
         "src=memory:picture{0,0,299,199}300x200\ndst=memory:picture{0,0,199,132}200x133\n"
         "-xy -map 0.666667 0.665 -0.166667 -0.1675\n"
         "X: filt=triangle support=1,  scale=1.5 scaledsupport=1.5 width=3\n"
         "Y: filt=triangle support=1,  scale=1.50376 scaledsupport=1.50376 width=4\n"},
        {100, 100, 50, 50,
         "-yx -map 0.5 0.5 -0.25 -0.25\nX: filt=triangle supp=1  scale=2 scaledsupp=2 wid=4\n"
         "Y: filt=triangle supp=1  scale=2 scaledsupp=2 wid=4\n"},
        {200, 300, 133, 200, "-yx"},
        {2, 5550, 1, 74, "wid=150\n"},  // Rounding gives a table 151 taps.
    };
    for (const auto& test : cases) {
        MemoryPicture source = Flat(test.width, test.height, 201);
        MemoryPicture target = Flat(test.newWidth, test.newHeight);
        const Written written = ZoomWhole(source, target);
        EXPECT_THAT(written.traces, HasSubstr(test.trace));
        EXPECT_EQ(written.diagnostics, "");
        // A flat picture must stay flat, which holds only if the weights of each pixel add up to
        // exactly one.
        EXPECT_EQ(target.rows, Flat(test.newWidth, test.newHeight, 201).rows);
        std::vector<int> everyRow(test.height);
        std::iota(everyRow.begin(), everyRow.end(), 0);
        // Rows shared by several destination rows must be kept, as none may be read twice or out
        // of order.
        EXPECT_EQ(source.rowsRead, everyRow);
    }
}

TEST(Zoom, LetsThePointFilterStandInOnAnAlignedAxis) {
    // One row maps to one row, so filtering along y would change nothing. Along x both pixels
    // count equally: 127.5 rounds to 128.
    MemoryPicture source{.rows = {{0, 255}}};
    MemoryPicture half = Flat(1, 1);
    EXPECT_THAT(ZoomWhole(source, half).traces, HasSubstr("1x1\ncoercing yfilter=triangle to point\n-xy"));
    EXPECT_EQ(half.rows[0], Bytes{128});

    MemoryPicture copy = Flat(2, 1);
    EXPECT_THAT(ZoomWhole(source, copy).traces,
                EndsWith("coercing xfilter=triangle to point\ncoercing yfilter=triangle to point\n-map 1 1 0 0\n"));
    // With both axes aligned the trace ends at the map, without filter lines, and the pixels are
    // copied as they are.
    EXPECT_EQ(copy.rows, source.rows);
}

TEST(Zoom, RepeatsPixelsUnfiltered) {
    MemoryPicture source{.nchan = kColourChannels, .rows = {{1, 2, 3, 4}, {5, 6, 7, 8}}};
    MemoryPicture target{.nchan = kColourChannels, .rows = Flat(8, 4).rows};
    const Filt& point = *filt_by_name("point");
    // Run through MessagesOf only to keep the traces out of the test output.
    MessagesOf([&] { zoom(Open(source), {0, 0, 0, 1}, Open(target), {0, 0, 1, 3}, point, point); });
    const Bytes low = {1, 2, 3, 4, 1, 2, 3, 4};
    const Bytes high = {5, 6, 7, 8, 5, 6, 7, 8};
    EXPECT_EQ(target.rows, (std::vector{low, low, high, high}));
    // Each source row serves two destination rows but is read once.
    EXPECT_EQ(source.rowsRead, (std::vector{0, 1}));
}

TEST(Zoom, ClipsToTheSourcesReachAndReadsNothingBeyondItsEdge) {
    MemoryPicture source{.rows = {{1, 2}}};
    MemoryPicture target = Flat(6, 1);
    const Window area = {0, 0, 7, 0};
    EXPECT_THAT(
        WrittenBy([&] { zoom(Open(source), area, Open(target), area, *filt_by_name("catrom"), Triangle()); }).traces,
        HasSubstr("    clipping odst={0,0,5,0}6x1 to {-1,0,2,0}4x1\nsrc=memory:picture{0,0,1,0}2x1\n"));
    // Pixels 3 to 5 lie outside the clipped window and keep their zeros. Pixel 2 is inside it but
    // past the source, and takes the value 2 of the last source pixel.
    EXPECT_EQ(target.rows[0], (Bytes{1, 2, 2, 0, 0, 0}));
}

TEST(Zoom, ShrinksTheDestinationByTheScaleRules) {
    const struct {
        Window from, to;
        ScaleRules rules;
        Window result;
    } cases[] = {
        {{0, 0, 99, 49}, {0, 0, 59, 59}, {.square = true}, {0, 0, 59, 29}},
        {{0, 0, 49, 99}, {0, 0, 59, 59}, {.square = true}, {0, 0, 29, 59}},
        {{0, 0, 9, 9}, {1, 1, 25, 5}, {.integer = true}, {1, 1, 20, 5}},
    };
    MemoryPicture source = Flat(100, 100);
    MemoryPicture target = Flat(60, 60);
    for (const auto& test : cases) {
        Window_box to{test.to};
        // The box is changed in place, and the caller reads the result from it.
        MessagesOf([&] { zoom_opt(Open(source), test.from, Open(target), to, Triangle(), Triangle(), test.rules); });
        EXPECT_EQ(to, test.result);
    }
}

TEST(Zoom, SaysWhyItWritesNothing) {
    MemoryPicture grey = Flat(4, 1);
    MemoryPicture colour{.nchan = kColourChannels, .rows = grey.rows};
    EXPECT_EQ(ZoomWhole(grey, colour).diagnostics, "zoom_continuous: source has 1 channels, dest has 3 channels\n");
    const auto zoomArea = [&](const Window& from, const Window& to) {
        return MessagesOf([&] { zoom(Open(grey), from, Open(grey), to, Triangle(), Triangle()); });
    };
    // An empty source is no error: the zoom returns without a word.
    EXPECT_EQ(zoomArea({0, 0, -1, 0}, {0, 0, 0, 0}), "");
    // A default window holds the undefined mark in each corner, and this failure is thrown rather
    // than only reported.
    EXPECT_EQ(zoomArea({0, 0, 0, 0}, {}),
              "zoom: undefined window for dest picture: {-239,-239,-239,-239}1x1\n<failed>");
}

TEST(Zoom, TracesRowsOnRequest) {
    MemoryPicture source = Flat(1, 4);
    MemoryPicture target = Flat(1, 2);
    zoom_quiet = true;
    zoom_debug = 1;
    // Quiet mode drops the usual description and leaves the row trace. The second output row needs
    // rows 1 to 3, but 1 and 2 are still held from the first, so only row 3 is read.
    EXPECT_EQ(ZoomWhole(source, target).traces, "by=0: ay=0-2, reading: 0 1 2 \nby=1: ay=1-3, reading: 3 \n");
    zoom_quiet = false;
    zoom_debug = 0;
}

TEST(ZoomInPlace, OrdersRowsAroundASplit) {
    const struct {
        double s, t, supp;
        int ay0, by0;
        std::vector<int> order;
        const char* trace;
    } cases[] = {
        {1, 5, 1, 0, 5, {3, 2, 1, 0}, ""},
        {1, -5, 1, 5, 0, {0, 1, 2, 3}, ""},
        {0.5, -0.25, 2, 0, 0, {1, 0, 2, 3}, "split at y=2\n"},
        {2, 0.5, 1, 0, 0, {3, 2, 1, 0}, "split at y=0\n"},
        {2, -3.5, 1, 2, 0, {0, 1, 2, 4, 3}, "split at y=3\n"},
    };
    for (const auto& test : cases) {
        const auto n = static_cast<int>(test.order.size());
        std::vector<int> order;
        const Written written =
            WrittenBy([&] { order = zoom_row_order(test.s, test.t, test.supp, test.ay0, test.by0, n, true); });
        EXPECT_EQ(written.traces, test.trace);
        EXPECT_EQ(written.diagnostics, "");
        EXPECT_EQ(order, test.order);
    }
}

TEST(ZoomInPlace, GivesWhatAZoomIntoACopyGives) {
    MemoryPicture original;
    for (int y = 0; y < 40; ++y) original.rows.emplace_back(1, static_cast<uint8_t>(y * y));
    const Window whole = {0, 0, 0, 39};
    const Window part = {0, 10, 0, 29};
    // The first pair shrinks 40 rows to 20 and the second enlarges 20 to 40, so both directions
    // around the split are covered.
    for (const auto& areas : {std::pair{whole, part}, std::pair{part, whole}}) {
        const auto zoomAreas = [&](const Pic& source, const Pic& target) {
            return MessagesOf([&] { zoom(source, areas.first, target, areas.second, Triangle(), Triangle()); });
        };
        // Starts equal to the original, so that rows outside the destination area match as well.
        MemoryPicture copy = original;
        MemoryPicture inPlace = original;
        zoomAreas(Open(original), Open(copy));
        // Both handles refer to the same picture, so each row written may be one that is still to
        // be read.
        EXPECT_THAT(zoomAreas(Open(inPlace), Open(inPlace)), Not(HasSubstr("FEEDBACK")));
        EXPECT_EQ(inPlace.rows, copy.rows);
    }
}

TEST(ZoomInPlace, ReportsRowsThatAreReadTooLate) {
    MemoryPicture picture = Flat(1, 6);
    const Pic pic = Open(picture);
    // With this offset, output row y reads row y + 1.
    Zoom_map map{.ty = -1};
    const Written written = WrittenBy([&] {
        zoom_continuous(pic, {0, 0, 0, 5}, pic, {0, 1, 0, 3}, map, Triangle(), Triangle());
    });
    EXPECT_THAT(written.traces, EndsWith("-map 1 1 0 -1\n"));
    // The messages name the rows read too late. Writing runs from row 3 down, so row 2 reads row 3
    // and row 1 reads row 2 after they have been replaced. The zoom reports this but still
    // finishes.
    EXPECT_EQ(written.diagnostics, "FEEDBACK ON LINE 3\nFEEDBACK ON LINE 2\n");
}

}  // namespace
}  // namespace html2qim
