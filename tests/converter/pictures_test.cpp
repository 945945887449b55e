// Pictures on their whole way from an img element into the book.

#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/converter/front_end.h"
#include "tests/image/picture_test_support.h"
#include "tests/support/repeated.h"

namespace html2qim {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Byte offsets from the start of the file, for WithField. The file header takes 14 bytes, so the
// height, 8 bytes into the next header, is at 22 and the compression, 16 bytes in, is at 30.
constexpr size_t kBmpFileSizeAt = 2;
constexpr size_t kBmpHeightAt = 22;
constexpr size_t kBmpCompressionAt = 30;

// White with a black top left quarter, which tells a picture that is flipped or negative.
TestPicture Corner(int width, int height, int bits = 24) {
    // Up to 8 bits a pixel is a palette index, and white is the highest one: 1 for 1 bit, 15 for 4
    // bits, 255 for 8 bits.
    const uint32_t white = bits > 8 ? kWhitePixel : (1U << bits) - 1;
    // The halves round down, so a 13x7 picture is black in columns 0 to 5 and rows 0 to 2. White
    // is captured by value because the function outlives this call.
    return {width, height, [=](int x, int y) { return x < width / 2 && y < height / 2 ? 0 : white; }, bits};
}

TestPicture CornerWithWhiteFirst(int width, int height) {
    TestPicture picture = Corner(width, height, 1);
    // The indexes and the palette are both swapped, so the picture looks the same as Corner's, and
    // a reader that ignores the palette shows it negative. The old function is copied into the new
    // one; a reference to picture.pixel would make it call itself.
    picture.pixel = [plain = picture.pixel](int x, int y) { return 1 - plain(x, y); };
    picture.palette = {kWhitePixel, kBlackPixel};
    return picture;
}

// A negative fails at the top left, a mirrored picture at the top right and one upside down at the
// bottom left.
bool ShowsCorner(const StoredPicture& picture) {
    const uint32_t right = picture.width - 1;
    const uint32_t bottom = picture.height - 1;
    return picture.IsBlack(0, 0) && !picture.IsBlack(right, 0) && !picture.IsBlack(0, bottom);
}

class Pictures : public testing::Test, public FrontEnd {
protected:
    // The name goes into the tag without quotes, so it must hold no space and no ">".
    StoredBook BookWith(const std::string& name, const std::string& bytes) {
        scratch.Write(name, bytes);
        return BookOfHtml("<img src=" + name + ">");
    }
};

TEST_F(Pictures, OfEveryKindAreFittedToThePageUpright) {
    struct Case {
        const char* name;
        std::string bytes;
        uint16_t device;
        const char* shown;
    };
    // The shrunk pictures have widths that are multiples of 8: 300x200 at half size is 150x100 and
    // is shown as 144x100. One that fits keeps its size, even an odd one such as 13x7. The
    // 2040x257 bitmap takes 255 bytes a row, 65535 in all, the most that 16 bits can count. The
    // last row claims a huge file size in its header and must still be read.
    for (const Case& expected : {
             Case{"a.bmp", MakeBmp(Corner(220, 100)), DEVICE_92, "[220x100]"},
             Case{"a.bmp", MakeBmp(Corner(221, 100, 8)), DEVICE_92, "[216x99]"},
             Case{"a.jpg", MakeJpeg(Corner(640, 480)), DEVICE_92, "[128x99]"},
             Case{"a.jpeg", MakeJpeg(Corner(640, 480)), DEVICE_89, "[96x74]"},
             Case{"a.gif", MakeGif(Corner(300, 200, 4)), DEVICE_200, "[144x100]"},
             Case{"a.gif", MakeGif(Corner(13, 7, 1)), DEVICE_92, "[13x7]"},
             Case{"a.png", MakePng(Corner(13, 7, 48)), DEVICE_92, "[13x7]"},
             Case{"a.png", MakePng(Corner(300, 200, 1)), DEVICE_92, "[144x100]"},
             Case{"a.png", MakePng(CornerWithWhiteFirst(13, 7)), DEVICE_92, "[13x7]"},
             // A black-and-white BMP is cut, not scaled.
             Case{"a.bmp", MakeBmp(Corner(230, 100, 1)), DEVICE_92, "[230x100]"},
             Case{"a.bmp", MakeBmp(Corner(300, 150, 1)), DEVICE_92, "[224x100]"},
             Case{"a.bmp", MakeBmp(CornerWithWhiteFirst(151, 77)), DEVICE_89, "[144x76]"},
             Case{"a.bmp", MakeBmp(Corner(2040, 257, 1)), DEVICE_200, "[2040x257]"},
             Case{"a.bmp", WithField(MakeBmp(Corner(13, 7, 1)), kBmpFileSizeAt, 4, 0x7FFFFFFF), DEVICE_92, "[13x7]"},
         }) {
        SCOPED_TRACE(std::string(expected.name) + expected.shown);
        deviceCode = expected.device;
        const StoredBook book = BookWith(expected.name, expected.bytes);
        // It has to be an ASSERT: when the picture was left out, the next line would index an
        // empty list.
        ASSERT_EQ(ShownLines(book), expected.shown);
        EXPECT_TRUE(ShowsCorner(book.pictures[0]));
    }
}

TEST_F(Pictures, ThatCannotBeUsedAreLeftOutAndNoOtherTakesTheirPlace) {
    const std::string large = MakeBmp(Corner(300, 200, 8));
    const std::string mono = MakeBmp(Corner(13, 7, 1));
    scratch.Write("good.png", MakePng(Corner(300, 200)));
    deviceCode = DEVICE_200;
    // The rows damage one thing each: the content, the case of the extension, the signature, the
    // last byte, the compression or the sign of the height. The last two are well formed but have
    // impossible sizes: 20x400 brought down to a height of 100 would be just 5 wide, and 2048x256
    // at one bit a pixel takes 65536 bytes, one more than 16 bits can count.
    for (const auto& [name, bytes] : {
             std::pair("a.png", std::string("text")),
             {"a.gif", "GIF89a"},
             {"a.jpg", ""},
             {"a.BMP", mono},
             {"a.bmp", "XX" + mono.substr(2)},
             {"a.bmp", mono.substr(0, mono.size() - 1)},
             {"a.bmp", WithField(mono, kBmpCompressionAt, 4, 3)},
             {"a.bmp", WithField(large, kBmpCompressionAt, 4, 1)},
             {"a.bmp", WithField(large, kBmpHeightAt, 4, static_cast<uint32_t>(-200))},
             {"a.bmp", MakeBmp(Corner(20, 400))},
             {"a.bmp", MakeBmp(Corner(2048, 256, 1))},
         }) {
        scratch.Write(name, bytes);
        // The good picture comes first, so a failed one that reused earlier data would show up as
        // a second picture before "end".
        const StoredBook book =
            BookOfHtml(std::string("<img src=good.png><img src=") + name + "><img src><img src=gone.gif><img>end");
        EXPECT_EQ(ShownLines(book), "[144x100]/end") << name << ' ' << bytes.size();
        EXPECT_THAT(notices, IsEmpty());
    }
}

TEST_F(Pictures, AreSoughtBesideTheFrameOrTheManifest) {
    // The two pictures share a name but differ in width, so the shown size tells which directory
    // was searched. The directory's name really contains "%20", whereas the "%20" in the img
    // element stands for the space in the file's name. Of the two src attributes the first counts.
    scratch.Write("50%20/a b.png", MakePng(Corner(8, 8)));
    scratch.Write("a b.png", MakePng(Corner(16, 8)));
    scratch.Write("50%20/page.htm", "<img src=a%20b.png src=other.png>");
    scratch.Write("frames.htm", "<frameset><frame src=50%20/page.htm>");
    scratch.Write("book.opf", Manifest({"50%20/page.htm"}));
    EXPECT_EQ(ShownLines(BookOf("50%20/page.htm")), "[8x8]");
    EXPECT_EQ(ShownLines(BookOf("frames.htm")), "[8x8]");
    EXPECT_EQ(ShownLines(BookOf("book.opf")), "[16x8]");
}

TEST_F(Pictures, AfterTheTwoHundredthAreLeftOutWithOneWarning) {
    scratch.Write("early.bmp", MakeBmp(Corner(8, 2, 1)));
    scratch.Write("late.bmp", MakeBmp(Corner(16, 2, 1)));
    fontMode = FONT_BOTH;
    // The widths differ, 8 against 16, so the check of each width below proves that the 200 kept
    // are the first ones.
    const StoredBook book = BookOfHtml(Repeated("<img src=early.bmp>", 200) + Repeated("<img src=late.bmp>", 3));
    EXPECT_THAT(book.pictures,
                testing::AllOf(testing::SizeIs(200), testing::Each(testing::Field(&StoredPicture::width, 8))));
    EXPECT_EQ(ShownLines(book, 1), ShownLines(book, 0));
    // The count is 3 although there are two layouts, so a picture isn't counted once for each
    // font.
    EXPECT_THAT(notices, ElementsAre("warning: a book holds 200 pictures; the last 3 are left out"));
}

TEST_F(Pictures, AreNoLongerFetchedOnceTheRunIsCancelled) {
    scratch.Write("a.gif", "not what its name says");
    scratch.Write("page.htm", "text<img src=a.gif>");
    // This run shows that the broken picture does get read and reported, and that the page
    // converts all the same. Without it, the missing message after the cancel would prove nothing.
    EXPECT_EQ(Convert("page.htm"), 1);
    EXPECT_THAT(errors, HasSubstr("not a GIF file"));

    onProgress = [](uintptr_t) { HtmlConvertCancel(); };
    EXPECT_EQ(Convert("page.htm"), 0);
    EXPECT_THAT(errors, testing::Not(HasSubstr("not a GIF file")));
}

TEST_F(Pictures, PassThroughAPrivateDirectoryThatDoesNotStay) {
    const std::string own = MakeBmp(Corner(300, 200));
    // These files lie in the current directory during the conversion, so one that wrote its
    // working files there under these names would change them, which the comparison below would
    // catch.
    for (const char* name : {"temp.bmp", "zoom.bmp", "dorvi.bmp"}) scratch.Write(name, own);
    scratch.Write("small.gif", MakeGif(Corner(8, 8, 4)));
    const std::string html = "<img src=small.gif><img src=temp.bmp>end";
    const CurrentDirectory inScratch(scratch.Root());
    const Scratch temporaries;

    setenv("TMPDIR", temporaries.Root().c_str(), 1);
    EXPECT_EQ(BookOfHtml(html).pictures.size(), 2U);
    EXPECT_THAT(temporaries.Names(), IsEmpty());
    for (const char* name : {"temp.bmp", "zoom.bmp", "dorvi.bmp"}) EXPECT_EQ(ReadFile(name), own);

    // With nowhere to put temporary files both pictures are left out, but the text still converts,
    // and one notice covers the two.
    setenv("TMPDIR", temporaries.PathOf("missing").c_str(), 1);
    EXPECT_EQ(ShownLines(BookOfHtml(html)), "end");
    EXPECT_THAT(notices, ElementsAre(HasSubstr("temporary directory")));
    // The environment belongs to the whole process, so later tests would otherwise inherit the
    // missing directory.
    unsetenv("TMPDIR");
}

}  // namespace
}  // namespace html2qim
