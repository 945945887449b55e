/*
 * Checks the filter catalogue: the values of its curves at fixed positions, the printed listing,
 * the making of windowed filters and the insertion of new rows. Filters are found through
 * filt_by_name and evaluated through ValueAt, which hands a filter's own parameters to its
 * function. The catalogue is shared by the whole process, so the test that fills it does so in a
 * child process and leaves the other tests with the built-in rows.
 */
#include <array>
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dozoom/filt.h"
#include "tests/dozoom/fixtures.h"

namespace html2qim {
namespace {

double ValueAt(const Filt& filter, double x) { return filter.func(x, filter.params); }

TEST(Filters, HaveTheirCurves) {
    // Both signs of 0.5 are needed because point and box are half open: they give 1 at -0.5 and 0
    // at 0.5. The windows are sampled beyond their support of 1 as well, where they are not cut to
    // zero: hanning at -1.5 gives 0.5 + 0.5 cos(1.5 pi) = 0.5.
    const std::array positions = {-1.5, -0.5, 0.0, 0.5, 1.0};
    const std::pair<const char*, std::array<double, 5>> cases[] = {
        {"point", {0, 1, 1, 0, 0}},
        {"box", {0, 1, 1, 0, 0}},
        {"triangle", {0, 0.5, 1, 0.5, 0}},
        {"quadratic", {0, 0.5, 0.75, 0.5, 0.125}},
        {"cubic", {1.0 / 48, 23.0 / 48, 2.0 / 3, 23.0 / 48, 1.0 / 6}},
        {"catrom", {-0.0625, 0.5625, 1, 0.5625, 0}},
        {"mitchell", {-5.0 / 144, 77.0 / 144, 8.0 / 9, 77.0 / 144, 1.0 / 18}},
        {"gaussian", {0.00886, 0.48394, 0.79788, 0.48394, 0.10798}},
        {"sinc", {-0.21221, 0.63662, 1, 0.63662, 0}},
        {"bessel", {-0.09389, 0.56682, 0.78540, 0.56682, 0.14231}},
        {"hanning", {0.5, 0.5, 1, 0.5, 0}},
        {"hamming", {0.54, 0.54, 1, 0.54, 0.08}},
        {"blackman", {0.34, 0.34, 1, 0.34, 0}},
        {"kaiser", {0.00941, 0.45148, 1, 0.45148, 0.00941}},
    };
    for (const auto& [name, values] : cases) {
        for (size_t i = 0; i < positions.size(); ++i) {
            EXPECT_NEAR(ValueAt(*filt_by_name(name), positions[i]), values[i], 1e-5) << name << " at " << positions[i];
        }
    }
    // Called directly because the catalogue has no row for it.
    EXPECT_NEAR(filt_normal(1, {}), 0.24197, 1e-5);
    // Lookup is case-sensitive, and an unknown name gives null.
    EXPECT_EQ(filt_by_name("Triangle"), nullptr);
}

TEST(Filters, AreCatalogued) {
    EXPECT_EQ(WrittenBy(filt_catalog).traces,
              "point    \t0.00\nbox      \t0.50\ntriangle \t1.00\nquadratic\t1.50\ncubic    \t2.00\ncatrom   \t2.00\n"
              "mitchell \t2.00\n    mitchell: p0=0.888889 p2=-2 p3=1.16667 q0=1.77778 q1=-3.33333 q2=2 q3=-0.388889\n\n"
              "gaussian \t1.25\nsinc     \t4.00 (windowed by default)\nbessel   \t3.24 (windowed by default)\n"
              "hanning  \t1.00\nhamming  \t1.00\nblackman \t1.00\n"
              "kaiser   \t1.00\n    kaiser: a=6.5 i0a=0.00940797\n\n");
}

TEST(Filters, StretchAWindowOverTheirSupport) {
    const Filt& sinc = *filt_by_name("sinc");
    const Filt windowed = filt_make_windowed(sinc, "blackman");
    EXPECT_EQ(windowed.name, "sinc*blackman");
    // The window is stretched from its own support of 1 to the 4 of sinc, so position 2.5 reads
    // blackman at 2.5 / 4 = 0.625.
    EXPECT_EQ(ValueAt(windowed, 2.5), filt_sinc(2.5, {}) * filt_blackman(0.625, {}));
    EXPECT_EQ(windowed.print_params, nullptr);
    // A box window changes nothing, so the filter comes back under its plain name.
    EXPECT_EQ(filt_make_windowed(sinc, "box").name, "sinc");
    EXPECT_THAT(WrittenBy([] { filt_print_entry(filt_make_windowed(*filt_by_name("mitchell"), "kaiser")); }).traces,
                testing::MatchesRegex("mitchell\\*kaiser\t2.00\n    mitchell: .*\nkaiser: .*\n\n"));
    EXPECT_EQ(MessagesOf([&] { filt_make_windowed(sinc, "bay"); }), "can't find window bay\n<failed>");
}

// Rows once inserted stay for the life of the process, so the insertions run in a process of their own.
TEST(Filters, AreInsertedOnceAndWhileThereIsRoomAndKeptForGood) {
    const auto insert = [] {
        filt_insert({.name = "box"});
        // The 14 built-in rows and 16 of these make 30, which fills the table. The seventeenth is
        // refused, and the message counts it as filter 31.
        for (int i = 1; i <= 17; ++i) filt_insert({.name = std::to_string(i)});
        // A repeated setup must not drop the rows inserted so far.
        filt_table_setup();
        const bool kept = filt_by_name("1") && filt_by_name("16") && !filt_by_name("17") && filt_by_name("kaiser");
        std::exit(kept ? 0 : 1);
    };
    EXPECT_EXIT(insert(), testing::ExitedWithCode(0),
                "filt_insert: there's already a filter called box\nfilt_insert: too many filters: 31\n");
}

}  // namespace
}  // namespace html2qim
