/*
 * Opens small BMP files built in memory and compares the pixels, messages and saved bytes that the
 * picture functions give for them. The reading tests cover the bit depths, both row orders and
 * headers that must be refused. The writing tests close the picture before they look at the file
 * or the result, and the last test sends whole files through stdin and stdout.
 */
#include <utility>

#include <gtest/gtest.h>

#include "dozoom/bmp.h"
#include "dozoom/pic_all.h"
#include "dozoom/pic_copy.h"
#include "platform/files.h"
#include "tests/dozoom/fixtures.h"
#include "tests/image/picture_test_support.h"
#include "tests/support/captured_output.h"
#include "tests/support/scratch.h"

namespace html2qim {
namespace {

// Byte positions counted from the start of the file, for changing one header field of a file that
// is otherwise sound.
constexpr size_t kRowsOffsetField = 10;
constexpr size_t kHeaderSizeField = 14;
constexpr size_t kCompressionField = 30;

Bytes PixelsOf(const Pic& pic, const Window_box& block) {
    // Sized to the block exactly, as the reading function fills four channels for every pixel.
    Bytes pixels(static_cast<size_t>(block.nx * block.ny) * kRgba);
    pic_read_block_rgba(pic, block, pixels);
    return pixels;
}

// Entry 0 is red 3, green 2, blue 1; entry 1 is red 6, green 5, blue 4.
std::string IndexedFile(int width, int height, int bits, Bytes rows) {
    // A palette entry is stored as blue, green, red and an unused byte. The two entries go in
    // front of the rows, and the 2 passed below counts them.
    rows.insert(rows.begin(), {1, 2, 3, 0, 4, 5, 6, 0});
    return BmpFile(width, height, bits, rows, 2);
}

// The pixel of entry 1 and then that of entry 0, with the alpha filled in as 255.
const Bytes kEntriesOneAndZero = {6, 5, 4, 255, 3, 2, 1, 255};

TEST(BmpDevice, ReadsEveryLayout) {
    // The usual headers take 14 + 40 = 54 bytes. Another 84 bytes make the second header 124 long
    // and move the rows to 54 + 84 + 8 = 146, behind the palette.
    std::string longHeader = IndexedFile(2, 1, 8, {1, 0, 0, 0}).insert(54, 84, 'x');
    longHeader = WithField(WithField(longHeader, kHeaderSizeField, 4, 124), kRowsOffsetField, 4, 146);
    // Blocks of the packed depths begin inside a byte and cross into the next: at 1 bit, pixels 7
    // and 8 are the last bit of 0x01 and the first of 0x7F, giving 1 and 0. Row 0 is the bottom
    // one, so with the height -2 the row stored last comes first. At 16 bits, 0xFC61 holds red 31,
    // green 3 and blue 1, which scale to 255, 25 and 8; the top bit is ignored.
    const struct {
        std::string file;
        Window_box block;
        Bytes pixels;
    } cases[] = {
        {IndexedFile(10, 1, 1, {0x01, 0x7F, 0, 0}), BoxAt(7, 0, 2, 1), kEntriesOneAndZero},
        {IndexedFile(5, 1, 2, {0xFD, 0x3F, 0, 0}), BoxAt(3, 0, 2, 1), kEntriesOneAndZero},
        {IndexedFile(3, 1, 4, {0xF1, 0x0F, 0, 0}), BoxAt(1, 0, 2, 1), kEntriesOneAndZero},
        {IndexedFile(1, 3, 8, {9, 9, 9, 9, 1, 9, 9, 9, 0, 9, 9, 9}), BoxAt(0, 1, 1, 2), kEntriesOneAndZero},
        {IndexedFile(1, -2, 8, {0, 9, 9, 9, 1, 9, 9, 9}), BoxAt(0, 0, 1, 2), kEntriesOneAndZero},
        {longHeader, BoxAt(0, 0, 2, 1), kEntriesOneAndZero},
        {BmpFile(3, 1, 24, {9, 9, 9, 4, 5, 6, 1, 2, 3, 9, 9, 9}), BoxAt(1, 0, 2, 1), kEntriesOneAndZero},
        {BmpFile(2, 1, 32, {4, 5, 6, 9, 1, 2, 3, 9}), BoxAt(0, 0, 2, 1), kEntriesOneAndZero},
        {BmpFile(2, 1, 16, {0, 0, 0x61, 0xFC}), BoxAt(1, 0, 1, 1), {255, 25, 8, 255}},
    };
    const Scratch scratch;
    for (const auto& test : cases) {
        // The difference of the addresses is the index of the row in the table.
        EXPECT_EQ(PixelsOf(pic_open(scratch.Write("in.bmp", test.file), "rb").value(), test.block), test.pixels)
            << "case " << &test - cases;
    }
}

TEST(BmpDevice, HandsOutNoMoreStoredBytesThanARowHas) {
    const Scratch scratch;
    const Pic pic = pic_open(scratch.Write("in.bmp", IndexedFile(8, 1, 1, {1, 2, 3, 4})), "rb").value();
    pic_set_nchan(pic, kOneChannel);
    Bytes bytes(4, 9);
    pic_read_block(pic, BoxAt(2, 0, 4, 1), bytes);
    // With one channel the block counts stored bytes, not pixels. The row has four with its
    // padding, so bytes 2 and 3 are read and the two past the end become 0 instead of keeping
    // their 9.
    EXPECT_EQ(bytes, (Bytes{3, 4, 0, 0}));
}

TEST(BmpDevice, RefusesWhatItCannotRead) {
    const Scratch scratch;
    const std::string path = scratch.PathOf("in.bmp");
    // A row of one 24-bit pixel takes three bytes and one of padding, so two rows need exactly
    // eight.
    const std::string sound = BmpFile(1, 2, 24, Bytes(8));
    // An empty reason means that only the general message is expected. INT32_MIN is tried because
    // it has no positive counterpart as a height. The picture 32768 wide has all its 4096 bytes,
    // so it is refused for its width alone.
    const std::pair<std::string, std::string> cases[] = {
        {"", path + " doesn't begin with 'BM'.\n"},
        {WithField(sound, kCompressionField, 4, 3), path + " is compressed; only BI_RGB supported.\n"},
        {BmpFile(1, 1, 15, Bytes(4)), path + " has unsupported bit depth 15\n"},
        {WithField(sound, kHeaderSizeField, 4, 39), ""},
        {WithField(sound, kRowsOffsetField, 4, UINT32_MAX), ""},
        {sound.substr(0, sound.size() - 1), ""},
        {BmpFile(0, 1, 24, Bytes(4)), ""},
        {BmpFile(1, INT32_MIN, 24, Bytes(4)), ""},
        {BmpFile(32768, 1, 1, Bytes(4096)), ""},
    };
    for (const auto& [file, reason] : cases) {
        scratch.Write("in.bmp", file);
        EXPECT_EQ(MessagesOf([&] { EXPECT_FALSE(pic_open(path, "rb")); }), reason + path + ": read header failed.\n");
    }
}

Pic NewPicture(const std::string& name, const Window& window) {
    // The channels and the window are set before any pixel is written.
    Pic pic = pic_open(name, "wb").value();
    pic_set_nchan(pic, kColourChannels);
    pic_set_window(pic, window);
    return pic;
}

TEST(BmpDevice, WritesBlackWhereNoPixelWasGiven) {
    const Scratch scratch;
    Pic pic = NewPicture(scratch.PathOf("out.bmp"), {1, 1, 1, 1});
    EXPECT_EQ(pic_get_window(pic), (Window{-239, -239, -479, -479}));
    pic_write_block_rgba(pic, BoxAt(1, 1, 1, 1), Bytes{1, 2, 3, 4});
    // The window now reaches from the origin to the pixel written, not only around that pixel.
    EXPECT_EQ(pic_get_window(pic), (Window{0, 0, 1, 1}));
    EXPECT_TRUE(pic_close(std::move(pic)));
    // Each row has two pixels in six bytes and two of padding. The bottom row is black, and the
    // upper one holds a black pixel and then 3, 2, 1, with the alpha dropped.
    EXPECT_EQ(ReadFile(scratch.PathOf("out.bmp")), BmpFile(2, 2, 24, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 2, 1, 0, 0}));
}

TEST(BmpDevice, IsNotCompleteWhileARowIsMissing) {
    const Scratch scratch;
    Pic pic = NewPicture(scratch.PathOf("out.bmp"), {0, 0, 0, 1});
    // The window has rows 0 and 1, and only row 0 is given.
    pic_write_block_rgba(pic, BoxAt(0, 0, 1, 1), Bytes(4));
    EXPECT_FALSE(pic_close(std::move(pic)));
}

// Reads the file from `stdin` and gives the messages and what is saved to `stdout`.
std::pair<std::string, std::string> CopyThroughStreams(std::string file) {
    const File input(fmemopen(file.data(), file.size(), "rb"));
    // fmemopen reads from the buffer of `file`, and stdin is put back before `input` closes the
    // stream on return.
    std::FILE* const original = std::exchange(stdin, input.get());
    const CapturedOutput output(stdout);
    const std::string messages = MessagesOf([] {
        if (const std::optional<Pic> pic = pic_open("-.bmp", "rb")) pic_save(*pic, "-.bmp");
    });
    stdin = original;
    return {messages, output.Text()};
}

TEST(BmpDevice, UsesTheStandardStreams) {
    // The four nines fill the one palette entry declared below. They must be skipped by reading
    // on, as they are not part of the rows.
    const Bytes gapAndRows = {9, 9, 9, 9, 1, 2, 3, 0, 4, 5, 6, 0};
    EXPECT_EQ(CopyThroughStreams(BmpFile(1, 2, 24, gapAndRows, 1)).second, BmpFile(1, 2, 24, {1, 2, 3, 0, 4, 5, 6, 0}));
    // A file stored from the top down is saved from the bottom up, so its rows change places.
    EXPECT_EQ(CopyThroughStreams(BmpFile(1, -2, 24, gapAndRows, 1)).second,
              BmpFile(1, 2, 24, {4, 5, 6, 0, 1, 2, 3, 0}));
    // Two rows are there but three are declared. Stored from the bottom up, the picture opens and
    // fails only at the third row, number 2; stored from the top down, it is refused on opening.
    EXPECT_EQ(CopyThroughStreams(BmpFile(1, 3, 24, gapAndRows, 1)).first, "-.bmp: can't read row 2\n<failed>");
    EXPECT_EQ(CopyThroughStreams(BmpFile(1, -3, 24, gapAndRows, 1)).first, "-.bmp: read header failed.\n");
}

}  // namespace
}  // namespace html2qim
