/*
 * Runs one conversion for the fuzz targets and throws through Require when the book or the failure
 * is not acceptable. One front end, built at the first call, serves each input of the process, so
 * its directory keeps the files of earlier inputs. A target therefore writes its own files first
 * and then calls ConvertAndCheck.
 */
#include "tests/fuzz/fuzz_conversion.h"

#include <algorithm>
#include <array>

#include "tests/converter/front_end.h"
#include "tests/converter/line_widths.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/image/picture_test_support.h"

namespace html2qim {
namespace {

constexpr std::array<uint16_t, 3> kDevices = {DEVICE_89, DEVICE_92, DEVICE_200};
constexpr std::array<uint16_t, 3> kFontModes = {FONT_SMALL, FONT_LARGE, FONT_BOTH};
// A failed conversion passes if at least one of its notices contains one of these pieces of text.
constexpr std::array kFairReasons = {"has no body", "more than the limit", "names no HTML file", "none of the book's"};

struct FuzzFrontEnd : FrontEnd {
    FuzzFrontEnd() {
        scratch.Write("other.htm", "<h1 id=other>Other</h1><a href=page.htm>back</a><img src=picture.bmp>");
        scratch.Write("picture.bmp",
                      MakeBmp({8, 30, [](int x, int y) { return static_cast<uint32_t>(x + y) % 2; }, 1}));
    }
};

FrontEnd& TheFrontEnd() {
    static FuzzFrontEnd frontEnd;
    return frontEnd;
}

bool IsFair(const std::string& notice) {
    return std::ranges::any_of(kFairReasons,
                               [&](const char* reason) { return notice.find(reason) != std::string::npos; });
}

}  // namespace

const Scratch& ConversionDirectory() { return TheFrontEnd().scratch; }

void ConvertAndCheck(std::string_view name, size_t variant) {
    FrontEnd& frontEnd = TheFrontEnd();
    frontEnd.deviceCode = kDevices[variant % kDevices.size()];
    // The quotient moves on once in three variants, so all nine pairs can come up: variant 5 gives
    // DEVICE_200 and, as 5 / 3 is 1, FONT_LARGE.
    frontEnd.fontMode = kFontModes[variant / kDevices.size() % kFontModes.size()];
    if (frontEnd.Convert(name) == 1) {
        Require(LineWiderThanItsPage(ReadBook(ReadFile(frontEnd.output)), frontEnd.deviceCode).empty(),
                "a line is wider than its page");
    } else Require(std::ranges::any_of(frontEnd.notices, IsFair), "the conversion has failed for no fair reason");
}

}  // namespace html2qim
