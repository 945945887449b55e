/*
 * Tests windows and the picture layer: finding a file's device, opening, moving blocks of pixels,
 * saving and loading. Block moves run on pictures in memory, while saving and loading go through
 * files in a scratch directory and are compared byte for byte with BmpFile. Failures show as false
 * results together with a message, so those calls run inside MessagesOf.
 */
#include <gtest/gtest.h>

#include "dozoom/pic_all.h"
#include "dozoom/pic_copy.h"
#include "dozoom/pic_file.h"
#include "html2qim_platform.h"
#include "tests/dozoom/fixtures.h"
#include "tests/support/captured_output.h"
#include "tests/support/scratch.h"

namespace html2qim {
namespace {

TEST(Windows, OverlapWhenTheyShareAnEdge) {
    Window window = window_set(0, 0, 9, 9);
    // Corners are inclusive: a window that ends at column 9 and one that begins at column 10 touch
    // but have no pixel in common.
    EXPECT_FALSE(window_overlap(window, {10, 0, 20, 9}));
    // Clipping changes the window in place and leaves column 9 and rows 8 to 9, hence the 1x2
    // printed below.
    EXPECT_TRUE(window_clip(window, {9, 8, 20, 20}));
    EXPECT_EQ(WrittenBy([&] { window_print(GetTraceStream(), "left", window); }).traces, "left{9,8,9,9}1x2");
}

TEST(PictureLayer, TypesAFileByItsFirstBytesAndThenByItsSuffix) {
    const struct {
        const char* name;
        const char* bytes;
        const char* device;
    } cases[] = {
        {"photo.jpg", "BM..", "bmp"},   {"short.jpeg", "BM.", "jpg"},    {"x.bmp.png", "\x89PNG", "png"},
        {"a.bmp", "\x52\xCC..", "rle"}, {"b.bmp", "\x50\x88..", "dump"}, {"packed.bmp", "\x9D\x1F..", "bmp"},
        {"PHOTO.BMP", "", nullptr},     {"v1.2/photo", "BM..", "bmp"},
    };
    const Scratch scratch;
    for (const auto& test : cases) {
        EXPECT_STREQ(pic_device_for_file(scratch.Write(test.name, test.bytes)), test.device) << test.name;
    }
    // A file that cannot be read is typed by name alone, and a name without a dot serves as its
    // own suffix.
    EXPECT_STREQ(pic_device_for_file("missing/bmp"), "bmp");
}

TEST(PictureLayer, KnowsOnlyTheBmpDevice) {
    // The device is looked up before the file is opened, so the message is about the device
    // although the file does not exist either.
    EXPECT_EQ(MessagesOf([] { EXPECT_FALSE(pic_open("missing.gif", "rb")); }), "unknown pic device: gif\n");
    EXPECT_EQ(MessagesOf([] { EXPECT_FALSE(pic_open("missing", "rb")); }), "unknown pic device on missing\n");
    const CapturedOutput output(stdout);
    pic_list_devices();
    EXPECT_EQ(output.Text(), "picture devices/file formats known: bmp\n");
}

TEST(PictureLayer, MovesBlocksOfRows) {
    MemoryPicture picture{.rows = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};
    Bytes block(4);
    // The block is packed row by row without gaps: 5, 6, 8, 9.
    pic_read_block(Open(picture), BoxAt(1, 1, 2, 2), block);
    pic_write_block(Open(picture), BoxAt(0, 0, 2, 2), block);
    EXPECT_EQ(picture.rows, (std::vector<Bytes>{{5, 6, 3}, {8, 9, 6}, {7, 8, 9}}));
}

TEST(PictureLayer, SavesAndLoadsPictures) {
    const Scratch scratch;
    const std::string saved = scratch.PathOf("saved.bmp");
    MemoryPicture picture{.rows = {{10}, {20}}};
    EXPECT_TRUE(pic_save(Open(picture), saved));
    // A grey value is stored three times, and the 3 bytes of a row are padded to 4. Row 0 is
    // stored first.
    EXPECT_EQ(ReadFile(saved), BmpFile(1, 2, 24, {10, 10, 10, 0, 20, 20, 20, 0}));
    // The loaded picture has to be closed before its file is compared.
    EXPECT_TRUE(pic_close(pic_load(saved, scratch.PathOf("loaded.bmp")).value()));
    EXPECT_EQ(ReadFile(scratch.PathOf("loaded.bmp")), ReadFile(saved));

    const std::string messages = MessagesOf([&] {
        EXPECT_FALSE(pic_load("missing/a.bmp", saved));
        EXPECT_FALSE(pic_load(saved, "missing/b.bmp"));
        EXPECT_FALSE(pic_save(Open(picture), "missing/c.bmp"));
        // Two channels are neither grey nor colour, so the copy fails after the file has been
        // opened.
        picture.nchan = 2;
        EXPECT_FALSE(pic_save(Open(picture), saved));
    });
    EXPECT_EQ(messages,
              "pic_load: can't open missing/a.bmp\npic_load: can't open missing/b.bmp\n"
              "pic_save: can't create missing/c.bmp\npic_copy: can't handle nchan=2\n");
}

}  // namespace
}  // namespace html2qim
