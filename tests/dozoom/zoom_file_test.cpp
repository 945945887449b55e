/*
 * Tests zooming from one BMP file to another, and the checks on command arguments. The fixture
 * writes a small noisy picture into a scratch directory, and its Zoom method runs zoom_file on the
 * current source and target, keeping the messages and the error number. Tests change those two
 * paths to reach a failure. The zooms that succeed are compared with whole expected files, so
 * header, padding and rounding all count.
 */
#include <cerrno>
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dozoom/zoom_arguments.h"
#include "dozoom/zoom_file.h"
#include "dozoom/zoom_switches.h"
#include "tests/dozoom/fixtures.h"
#include "tests/support/scratch.h"

namespace html2qim {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// A picture on which the two pass orders round one value differently.
std::string NoisyFile() {
    Bytes rows;
    // A row of 4 pixels takes 12 bytes, a multiple of 4, so no padding is needed. The cast keeps
    // the value modulo 256.
    for (int i = 0; i < 4 * 5 * 3; ++i) rows.push_back(static_cast<uint8_t>(18 * i * i + 7));
    return BmpFile(4, 5, 24, rows);
}

class ZoomFile : public testing::Test {
protected:
    // What is written, the diagnostics followed by "<false>" for a result that is not complete.
    Written Zoom(const Window_box& to, const ZoomSettings& settings = {}) {
        // Stays as it is if the action throws. The tests expect "<false>" without "<failed>"
        // before it, so zoom_file has to turn its failures into a result.
        WriteResult result;
        Written written = WrittenBy([&] { result = zoom_file(source, target, to.x0, to.y0, to.nx, to.ny, settings); });
        if (!result) written.diagnostics += "<false>";
        error = result.error;
        return written;
    }

    const Window_box twoByTwo = BoxAt(0, 0, 2, 2);
    // Declared before the two paths, whose initialisers use it.
    const Scratch scratch;
    // Has no suffix, and the dot in the directory must not be taken for one, so the type comes
    // from the first bytes.
    std::string source = scratch.Write("v1.2/photo", NoisyFile());
    // The backslash has to work as a separator: the result is read back from v1.2/zoom.bmp.
    std::string target = scratch.PathOf("v1.2\\zoom.bmp");
    int error = 0;  // Of the last zoom.
};

// The first two cases force the pass order and differ only in the 119 and 118 of the second row.
// UNDEFINED_MARK leaves the choice to the scaler, and since it comes last, later tests start with
// it too. Each row of 6 bytes ends in 2 bytes of padding.
TEST_F(ZoomFile, IsExactInBothOrdersAndWithOtherFilters) {
    const struct {
        int order;
        ZoomSettings settings;
        Bytes rows;
    } cases[] = {
        {1, {}, {116, 100, 121, 132, 71, 77, 0, 0, 114, 119, 115, 95, 119, 86, 0, 0}},
        {0, {}, {116, 100, 121, 132, 71, 77, 0, 0, 114, 119, 115, 95, 118, 86, 0, 0}},
        {UNDEFINED_MARK, {.x = {"sinc"}}, {115, 101, 122, 140, 62, 69, 0, 0, 116, 122, 115, 92, 120, 79, 0, 0}},
        {UNDEFINED_MARK,
         {.x = {"mitchell", "kaiser"}, .y = {"bessel"}},
         {114, 98, 121, 129, 75, 74, 0, 0, 118, 122, 118, 91, 119, 84, 0, 0}},
    };
    for (const auto& test : cases) {
        zoom_pass_order = test.order;
        EXPECT_EQ(Zoom(twoByTwo, test.settings).diagnostics, "");
        EXPECT_EQ(ReadFile(scratch.PathOf("v1.2/zoom.bmp")), BmpFile(2, 2, 24, test.rows));
    }
}

TEST_F(ZoomFile, GivesTheYAxisTheSettingsThatItLacks) {
    // The y axis has only a blur and takes filter and support from x. Going from 4 columns to 2 is
    // a scale of 2, which the blur of 2 makes 4 and the support of 0.75 turns into 3. For y, 5 / 2
    // * 4 = 10 gives 7.5.
    const Written written = Zoom(twoByTwo, {.x = {.filter = "kaiser", .support = 0.75, .blur = 2}, .y = {.blur = 4}});
    EXPECT_EQ(written.diagnostics, "");
    EXPECT_THAT(written.traces, HasSubstr("xfilt: kaiser: a=6.5 i0a=0.00940797\nyfilt: kaiser: "));
    EXPECT_THAT(written.traces, EndsWith("X: filt=kaiser support=0.75,  scale=4 scaledsupport=3 width=6\n"
                                         "Y: filt=kaiser support=0.75,  scale=10 scaledsupport=7.5 width=15\n"));
    // A negative support counts as not given, so y again takes that of x.
    EXPECT_EQ(
        Zoom(twoByTwo, {.x = {.filter = "kaiser", .support = 0.75, .blur = 2}, .y = {.support = -1, .blur = 4}}).traces,
        written.traces);
    // Without an x axis to copy from, negative settings fall back to the defaults.
    EXPECT_EQ(Zoom(twoByTwo, {.x = {.support = -0.5, .blur = -1}}).traces, Zoom(twoByTwo).traces);
    EXPECT_EQ(Zoom(twoByTwo, {.y = {"lens"}}).diagnostics, "can't find filters triangle and lens\n<false>");
}

TEST_F(ZoomFile, FailsForABoxThatNoFileCanHold) {
    const std::pair<Window_box, std::string> cases[] = {
        {BoxAt(0, 0, 0, 2), "zoom_continuous: negative scales not allowed\n"},
        {BoxAt(-239, 0, 2, 2), "zoom_opt: undefined window for dest " + target + ": {-239,0,-238,1}2x2\n"},
        {BoxAt(-1, 0, 2, 2), ": 2 pixels at -1,0 lie outside the picture\n"},
        {BoxAt(40000, 0, 2, 2), ": can't write a picture of 40002x2\n"},
        {{{0, 2}, INT32_MAX, INT32_MAX}, "areas larger than 32767 pixels on a side not allowed\n"},
    };
    for (const auto& [to, message] : cases) EXPECT_THAT(Zoom(to).diagnostics, EndsWith(message + "<false>"));
}

TEST_F(ZoomFile, FailsWhenTheDiskIsFull) {
    // The result needs 54 bytes of header and 16 of pixels, so a limit of 69 stops it at the last
    // byte.
    const FileSizeLimit limit(69);
    EXPECT_THAT(Zoom(twoByTwo).diagnostics, EndsWith(target + ": write failed.\n<false>"));
    EXPECT_EQ(error, EFBIG);
}

TEST_F(ZoomFile, FailsForAFileThatItCannotGet) {
    target = scratch.PathOf("missing/zoom.bmp");
    EXPECT_EQ(Zoom(twoByTwo).diagnostics, "can't get " + target + "\n<false>");
    EXPECT_EQ(error, ENOENT);

    // Another spelling of the source's own path. Opening it for writing would destroy the input,
    // so it is refused without a system error and the source stays intact.
    target = scratch.PathOf("v1.2/./photo");
    EXPECT_EQ(Zoom(twoByTwo).diagnostics, "can't get " + target + "\n<false>");
    EXPECT_EQ(error, 0);
    EXPECT_EQ(ReadFile(source), NoisyFile());

    // The first bytes match no device here, so the suffix picks the BMP reader, which then fails
    // on the header.
    source = scratch.Write("picture.bmp", "GIF89a");
    EXPECT_THAT(Zoom(twoByTwo).diagnostics, EndsWith(": read header failed.\ncan't get " + source + "\n<false>"));
}

TEST_F(ZoomFile, NeverUsesAStandardStream) {
    const std::filesystem::path before = std::filesystem::current_path();
    // The name has to begin with the dash, so a path with a directory in front would not do. The
    // working directory belongs to the whole process and is put back before the results are read.
    std::filesystem::current_path(scratch.Root());
    target = "-.bmp";
    // A box of the source's own size makes the zoom an exact copy, so both files can be compared
    // with the original.
    Zoom(BoxAt(0, 0, 4, 5));
    source = target;
    target = "copy.bmp";
    Zoom(BoxAt(0, 0, 4, 5));
    std::filesystem::current_path(before);
    EXPECT_EQ(ReadFile(scratch.PathOf("-.bmp")), NoisyFile());
    EXPECT_EQ(ReadFile(scratch.PathOf("copy.bmp")), NoisyFile());
}

TEST(ZoomArguments, AreChecked) {
    // The whole argument must be a number: an exponent is accepted, trailing letters are not.
    EXPECT_EQ(zoom_get_number("-.5e1"), -5);
    EXPECT_EQ(MessagesOf([] { zoom_get_number("12px"); }), "expected numeric argument, not 12px\n<failed>");
    EXPECT_EQ(MessagesOf([] { zoom_check_args(1, "xfilt"); }), "");
    EXPECT_EQ(MessagesOf([] { zoom_check_args(0, "xfilt"); }), "insufficient args to xfilt\n<failed>");
}

}  // namespace
}  // namespace html2qim
