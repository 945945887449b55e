// Conversions on a heap that fails and on a disk that is full. The leak checker has the last word on both.

#include <cstdlib>
#include <filesystem>
#include <new>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/converter/front_end.h"
#include "tests/image/picture_test_support.h"

namespace html2qim {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Counts down to the allocation that fails; none does while it is 0.
size_t AllocationsToFault = 0;

bool AllocationFails() { return AllocationsToFault > 0 && --AllocationsToFault == 0; }

ptrdiff_t OpenFileCount() { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); }

uint32_t Stripes(int x, int /*y*/) { return static_cast<uint32_t>(x) % 16; }

class Faults : public testing::TestWithParam<const char*>, public FrontEnd {
protected:
    Faults() {
        scratch.Write("in/a.htm",
                      "<!DOCTYPE html><title>A title of some length</title><h1 id=top>Heading</h1><!-- c -->"
                      "<ol><li><tt>one<li>two &eacute;</ol><img src=wide.gif alt='a picture that is scaled'>"
                      "<img src=a.png><img src=a.jpg><own><a href='a-page-with-a-long-name.htm#top'>up</a>");
        scratch.Write("in/frames.htm", "<frameset><frame src=a.htm></frameset>");
        scratch.Write("in/book.opf", Manifest({"a.htm"}));
        scratch.Write("in/wide.gif", MakeGif({230, 2, Stripes, 4}));
        scratch.Write("in/a.png", MakePng({8, 2, Stripes, 4}));
        scratch.Write("in/a.jpg", MakeJpeg({8, 2, Stripes}));
        scratch.Write("html2qim.conf",
                      "new-blocklevel-tags: own\nalt-text: a text that is too long to be held inline\n");
        setenv("TMPDIR", temporaries.Root().c_str(), 1);
        fontMode = FONT_BOTH;
        EXPECT_EQ(BookOf(GetParam()).pictures.size(), 3U);
        faultless = WithoutIdentifier(ReadFile(output));
    }

    ~Faults() override { unsetenv("TMPDIR"); }

    // Pictures may have been left out before, for the same reason.
    void ExpectFailure(const char* reason) const {
        EXPECT_THAT(notices, AllOf(Not(IsEmpty()), Each(HasSubstr(reason))));
        EXPECT_THAT(boxes, testing::Contains(HasSubstr("convert failed.")));
        EXPECT_EQ(ReadFile(output), "earlier");
    }

    void ExpectNothingLeftBehind() const {
        EXPECT_THAT(scratch.Names(), ElementsAre("book.qim", "html2qim.conf", "in"));
        EXPECT_THAT(temporaries.Names(), IsEmpty());
        EXPECT_EQ(OpenFileCount(), openFiles);
    }

    void ExpectTheNextConversionToWork() {
        ASSERT_EQ(Convert(GetParam()), 1);
        EXPECT_EQ(WithoutIdentifier(ReadFile(output)), faultless);
    }

    const Scratch temporaries;
    const ptrdiff_t openFiles = OpenFileCount();
    std::string faultless;
};

TEST_P(Faults, AnyAllocationMayFail) {
    size_t fault = 0;
    bool occurred = true;
    aroundCall = [&](bool starting) { occurred = std::exchange(AllocationsToFault, starting ? fault : 0) == 0; };
    for (size_t n = 1; !HasFailure(); ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n));
        scratch.Write("book.qim", "earlier");
        fault = n;
        const int result = Convert(GetParam());
        if (!occurred) break;
        if (result == 1) EXPECT_EQ(WithoutIdentifier(ReadFile(output)), faultless);
        else ExpectFailure("out of memory");
        ExpectNothingLeftBehind();
        fault = 0;
        ExpectTheNextConversionToWork();
    }
    EXPECT_GT(fault, 100U);
    RecordProperty("allocations", std::to_string(fault - 1));
}

// The limit also holds for the temporary bitmaps, so a book can come out sound but without some pictures, each of
// which a warning names.
TEST_P(Faults, TheDiskMayFillUpAtAnyByte) {
    size_t size = 0;
    for (size_t pictures = 0; pictures < 3 && !HasFailure(); ++size) {
        SCOPED_TRACE("at most " + std::to_string(size) + " bytes");
        scratch.Write("book.qim", "earlier");
        const int result = [&] {
            const FileSizeLimit limit(size);
            return Convert(GetParam());
        }();
        if (result == 1) {
            pictures = ReadBook(ReadFile(output)).pictures.size();
            EXPECT_THAT(notices, SizeIs(3 - pictures));
            EXPECT_THAT(notices, Each(AllOf(HasSubstr("left out the picture"), HasSubstr("File too large"))));
        } else {
            ExpectFailure("File too large");
        }
        ExpectNothingLeftBehind();
    }
    ExpectTheNextConversionToWork();
    RecordProperty("sizes", std::to_string(size));
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, Faults, testing::Values("in/a.htm", "in/frames.htm", "in/book.opf"));

class FullDisk : public testing::Test, public FrontEnd {};

// A BMP source is used as it stands, so the first file that the disk cannot hold is its scaled copy, and the reason
// must come from that step.
TEST_F(FullDisk, NamesALargeBmpSourceThatCannotBeScaled) {
    constexpr size_t kLimit = 8 * 1024;
    scratch.Write("large.bmp", MakeBmp({2000, 2000, Stripes}));
    const FileSizeLimit limit(kLimit);
    EXPECT_THAT(BookOfHtml("<p>before<img src=large.bmp>").pictures, IsEmpty());
    EXPECT_THAT(notices, ElementsAre(AllOf(HasSubstr("left out the picture \"" + scratch.PathOf("large.bmp")),
                                           HasSubstr("File too large"))));
}

}  // namespace
}  // namespace html2qim

// NOLINTBEGIN(bugprone-reserved-identifier): the linker chooses these names.
#pragma GCC visibility push(default)
extern "C" {

void* __real_malloc(size_t size);
void* __real_realloc(void* block, size_t size);
void* __real__Znwm(size_t size);
void* __real__Znam(size_t size);

void* __wrap_malloc(size_t size) { return html2qim::AllocationFails() ? nullptr : __real_malloc(size); }
void* __wrap_realloc(void* block, size_t size) {
    return html2qim::AllocationFails() ? nullptr : __real_realloc(block, size);
}

// operator new and operator new[]
void* __wrap__Znwm(size_t size) { return html2qim::AllocationFails() ? throw std::bad_alloc() : __real__Znwm(size); }
void* __wrap__Znam(size_t size) { return html2qim::AllocationFails() ? throw std::bad_alloc() : __real__Znam(size); }
}
#pragma GCC visibility pop
// NOLINTEND(bugprone-reserved-identifier)
