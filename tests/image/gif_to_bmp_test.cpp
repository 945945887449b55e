/*
 * Feeds GIF bytes, built by hand or encoded by FreeImage, to the reader and checks the BMP and the
 * messages that come out. A handmade file is kScreen, then extension and image blocks, then ";" as
 * the trailer. Data packs the LZW codes, so a test chooses each code itself. Raw stored rows are
 * compared where order and padding matter, and DecodeBmp is used where colours do. Parse serves
 * the tests that pick an image or change the settings.
 */
#include <bit>

#include <gmock/gmock.h>

#include "image/gif_to_bmp.h"
#include "platform/files.h"
#include "tests/image/conversion_fixture.h"
#include "tests/image/picture_test_support.h"

namespace html2qim {
namespace {

using namespace std::string_literals;

// With the code-size byte 2.
constexpr unsigned kClear = 4;
constexpr unsigned kEnd = 5;

constexpr char kHasTwoColours = '\x80';
constexpr char kInterlaced = 0x40;
// The 14-byte file header, the 40-byte info header and 256 palette entries of four bytes, so it
// holds for 8-bit output only.
constexpr size_t kRowsOffset = 1078;

// A screen of 1 by 2 pixels with four greys.
const std::string kScreen = "GIF89a\1\0\2\0\x81\0\0"s + "\x10\x10\x10\x20\x20\x20\x30\x30\x30\x40\x40\x40";

// The code-size byte and the sub-blocks that hold the codes.
std::string Data(const std::vector<unsigned>& codes, int rootSize = 2, size_t blockSize = 255) {
    const unsigned clear = 1U << rootSize;
    std::vector<bool> bits;
    unsigned sinceClear = 0;
    for (const unsigned code : codes) {
        // A reader gains a table entry with each code after the first since a clear, and the width
        // must grow in step. In kImage the codes up to 2 take 3 bits. When 3 is due, 4 + 1 + 3 = 8
        // needs 4 bits, and so does kEnd: 20 bits in all.
        const int width = std::max<int>(rootSize + 1, static_cast<int>(std::bit_width(clear + 1 + sinceClear)));
        for (int bit = 0; bit < std::min(width, 12); ++bit) bits.push_back(code >> bit & 1);
        // Counting starts at zero, so a list without a leading clear is packed as if one had come
        // first.
        sinceClear = code == clear ? 0 : sinceClear + 1;
    }
    std::string bytes((bits.size() + 7) / 8, '\0');
    for (size_t i = 0; i < bits.size(); ++i) bytes[i / 8] = static_cast<char>(bytes[i / 8] | bits[i] << i % 8);

    std::string data(1, static_cast<char>(rootSize));
    for (size_t start = 0; start < bytes.size(); start += blockSize) {
        const std::string block = bytes.substr(start, blockSize);
        data += static_cast<char>(block.size()) + block;
    }
    // An empty sub-block ends the chain.
    return data + '\0';
}

// The image sits at 7, 7, outside the 1 by 2 screen, so a reader that clipped it to the screen
// would fail these tests.
std::string Descriptor(uint32_t width, uint32_t height, char flags = 0) {
    return WithField(WithField(",\7\0\7\0wwhh"s + flags, 5, 2, width), 7, 2, height);
}

const std::string kImage = Descriptor(2, 2) + Data({kClear, 0, 1, 2, 3, kEnd});
// Bottom row first, each row padded to four bytes: 2 3 0 0, then 0 1 0 0.
const std::string kImageRows = "\2\3\0\0\0\1\0\0"s;

// Bit 0 of the flags marks the index transparent.
std::string GraphicControl(char flags, char index) { return "!\xF9\4"s + flags + "\0\0"s + index + '\0'; }

// A graphic of its own, with its grid, cells and colours, and then its text.
const std::string kPlainText = "!\1\x0C\0\0\0\0\2\0\1\0\1\1\0\1"s + "\2hi\0"s;
const std::string kApplication = "!\xFF\13EXAMPLE!1.0\1x\0"s;

class Gif : public ConversionFixture {
protected:
    std::optional<std::string> Parse(const std::string& gif, int wantedImage, GifSettings settings) {
        const auto parse = [&](const std::string& from, const std::string& to) {
            return gif_parse_stream(OpenForReading(from).get(), OpenForWriting(to).get(), wantedImage, settings);
        };
        return Convert(parse, gif);
    }
};

TEST_F(Gif, DecodesWhatAnotherEncoderWrote) {
    // Long runs for long strings, and enough noise to fill the table several times.
    const auto pixel = [](int x, int y) { return y % 16 < 3 ? 7 : (x * x * 31 + y * y * 17 + x * y) / 7 % 256; };
    const TestPicture picture{201, 150, pixel, 8};
    for (const bool interlaced : {false, true}) {
        EXPECT_EQ(DecodeBmp(Convert(gif_to_bmp_file, MakeGif(picture, interlaced)).value()), ColoursOf(picture));
    }
}

TEST_F(Gif, DecodesOddAndDamagedFiles) {
    // In "code that defines itself", entry 6 does not exist yet when code 6 arrives, so it means
    // the previous string plus that string's first index: 3, then 3 3, then 1. In "early end" the
    // half-filled row with the 3 does not reach the output, and the bottom row is zero. With two
    // rows, the second and third interlace passes would begin at rows 4 and 2, so they are empty.
    // The semicolons in "silent extensions" are data and must not pass for the trailer.
    const struct {
        const char* what;
        std::string blocks;
        std::string storedRows;
        // The 0x00 reported in "extra pixels" is the terminator of the sub-blocks, left over once
        // the image is full.
        std::string messages{};
    } cases[] = {
        {"repeated clears", Descriptor(2, 2) + Data({kClear, kClear, 0, 1, kClear, kClear, 2, 3, kEnd}), kImageRows},
        {"clear before the end", Descriptor(2, 2) + Data({0, 1, 2, 3, kClear, kEnd}), kImageRows},
        {"one-byte sub-blocks", Descriptor(2, 2) + Data({2048, 0, 1, 2, 3, 2049}, 11, 1), kImageRows},
        {"code that defines itself", Descriptor(4, 1) + Data({kClear, 3, 6, 1, kEnd}), "\3\3\3\1"},
        {"interlaced with empty passes", Descriptor(2, 2, kInterlaced) + Data({0, 1, 2, 3, kEnd}), kImageRows},
        {"second image", kImage + Descriptor(1, 1) + Data({kClear, 3, 6, 7, 8, 9, kEnd}), kImageRows},
        {"early end", Descriptor(2, 2) + Data({kClear, 1, 2, 3, kEnd}), "\0\0\0\0\1\2\0\0"s},
        {"no end", Descriptor(1, 3) + Data({3, 2}, 7), "\0\0\0\0\2\0\0\0\3\0\0\0"s, "ran off the end of my bits\n"},
        {"extra pixels", Descriptor(1, 1) + Data({kClear, 3, 2, kEnd}), "\3\0\0\0"s,
         "too much input data, ignoring extra...\nbogus character 0x00, ignoring\n"},
        {"silent extensions", "!\xF9\4;;;;\0!\xF9\0!\xFE\1;\1;\0"s + kImage, kImageRows},
        {"other extensions", "!\xFF\1;\0!\1\0!\x0A\0"s + kImage, kImageRows,
         "got a 'Application Extension' extension\ngot a 'Plain Text Extension' extension\n"
         "got a 'UNKNOWN (0x0a)' extension\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const std::optional<std::string> bmp = Convert(gif_to_bmp_file, kScreen + row.blocks + ";");
        EXPECT_EQ(bmp ? bmp->substr(kRowsOffset) : "refused", row.storedRows);
        EXPECT_EQ(messages, row.messages);
    }
}

TEST_F(Gif, RefusesWithItsReason) {
    // The cut at 12 bytes is one short of the signature and screen descriptor, and the cut at 20
    // falls inside the 12-byte colour table after them. Right after a clear, codes 6 and 7 refer
    // to entries that cannot exist yet. An empty text means a refusal without a message, as for a
    // 1 by 1 screen, a width of zero or 8001 by 8000 pixels.
    const std::pair<std::string, std::string> cases[] = {
        {"GIF8", "error reading magic number\n"},
        {"JIF89a", "not a GIF file\n"},
        {"GIF88a", "bad version number, not '87a' or '89a'\n"},
        {kScreen.substr(0, 12), "failed to read screen descriptor\n"},
        {WithField(kScreen, 8, 2, 1) + kImage + ";", ""},
        {kScreen.substr(0, 20), "bad colormap\nerror reading global colormap\n"},
        {kScreen + ";", "only 0 image found in file\n"},
        {kScreen + "!", "OF / read error on extention function code\n"},
        {kScreen + "!\xFE\7ab", "error in reading DataBlock\nEOF / read error on image data\n"},
        {kScreen + ",abc", "couldn't read left/top/width/height\n"},
        {kScreen + Descriptor(2, 2, kHasTwoColours), "bad colormap\nerror reading local colormap\n"},
        {kScreen + kImage, "EOF / read error on image data\n"},
        {kScreen + kImage.substr(0, kImage.size() - 1),
         "error in getting DataBlock size\nmissing EOD in data stream (common occurence)\n"
         "EOF / read error on image data\n"},
        {kScreen + Descriptor(2, 2) + Data({0}, 12) + ";", "error reading image\n"},
        {kScreen + Descriptor(9, 9) + Data({kClear, 6, 0, 6, kEnd}) + ";", "circular table entry BIG ERROR\n"},
        {kScreen + Descriptor(9, 9) + Data({kClear, 7, 6, 0, 6, kEnd}) + ";", "circular table entry BIG ERROR\n"},
        {kScreen + Descriptor(0, 2) + Data({kClear, 0, kEnd}) + ";", ""},
        {kScreen + Descriptor(8001, 8000) + Data({kClear, 0, kEnd}) + ";", ""},
    };
    for (const auto& [gif, expected] : cases) {
        EXPECT_FALSE(Convert(gif_to_bmp_file, gif)) << testing::PrintToString(gif);
        EXPECT_EQ(messages, expected);
    }
}

TEST_F(Gif, TransparentColourBecomesWhite) {
    const PixelRows greys = {{0x101010, 0x202020}, {0x303030, 0x404040}};
    const PixelRows thirdWhite = {{0x101010, 0x202020}, {kWhitePixel, 0x404040}};
    // A graphic control counts for the next graphic, and a later control replaces it. Plain text
    // is a graphic and uses it up; an application extension is not and leaves it in force. A
    // control block of 3 bytes instead of 4 has no effect.
    const std::pair<std::string, PixelRows> cases[] = {
        {GraphicControl(1, 2) + kImage, thirdWhite},
        {GraphicControl(0, 2) + kImage, greys},
        {GraphicControl(1, 1) + "!\xFE\1c\0"s + GraphicControl(1, 2) + kImage, thirdWhite},
        {GraphicControl(1, 2) + GraphicControl(0, 2) + kImage, greys},
        {GraphicControl(1, 2) + kPlainText + kImage, greys},
        {GraphicControl(1, 2) + kPlainText + GraphicControl(1, 2) + kImage, thirdWhite},
        {GraphicControl(1, 2) + kApplication + kImage, thirdWhite},
        {"!\xF9\3\1\0\0\0"s + kImage, greys},
        {kImage + GraphicControl(1, 2), greys},
    };
    for (const auto& [blocks, colours] : cases) {
        EXPECT_EQ(DecodeBmp(Convert(gif_to_bmp_file, kScreen + blocks + ";").value()), colours)
            << testing::PrintToString(blocks);
    }
    // The control belongs to the first image, so the second keeps its colours.
    EXPECT_EQ(DecodeBmp(Parse(kScreen + GraphicControl(1, 2) + kImage + kImage + ";", 2, {}).value()), greys);
}

TEST_F(Gif, LocalTableReplacesTheGlobalOneWhole) {
    // The local table has two entries, but code size 2 still allows index 2. It must come out
    // black and not as the global table's 0x303030.
    const std::string image = Descriptor(3, 1, kHasTwoColours) + "\1\2\3\4\5\6" + Data({kClear, 0, 1, 2, kEnd});
    EXPECT_EQ(DecodeBmp(Convert(gif_to_bmp_file, kScreen + image + ";").value()), (PixelRows{{0x010203, 0x040506, 0}}));
}

TEST_F(Gif, DepthFollowsTheColourTableWhenNotForced) {
    for (const int bits : {1, 4, 8}) {
        // A row of 11 pixels ends partway through a byte at 1 and 4 bits.
        const TestPicture picture{11, 3, [bits](int x, int y) { return (x * x / 2 + y) % (1 << bits); }, bits};
        const std::string bmp = Parse(MakeGif(picture), 1, {.gif_force_8bit = false}).value();
        // Offset 28 is the low byte of the header's bits per pixel.
        EXPECT_EQ(bmp[28], bits);
        EXPECT_EQ(DecodeBmp(bmp), ColoursOf(picture));
    }
}

TEST_F(Gif, TellsWhatItReadsWhenAsked) {
    const std::string gif = kScreen + "!\xFE\2ab\1c\0"s + kApplication + kImage + Descriptor(1, 1, kInterlaced) +
                            Data({kClear, 3, kEnd}) + ";";
    EXPECT_EQ(Parse(gif, 2, {.gif_verbose = true, .gif_show_comments = true}).value().substr(kRowsOffset), "\3\0\0\0"s);
    EXPECT_EQ(messages,
              "gif comment: ab\ngif comment: c\ngot a 'Application Extension' extension\n"
              "Application Extension: EXAMPLE!  Authentication Code=)31 2e 30\n"
              "skipping image...\nreading 1 by 1 interlaced GIF image\n");
    EXPECT_FALSE(Parse(gif, 3, {}));
    EXPECT_THAT(messages, testing::EndsWith("only 2 images found in file\n"));
}

}  // namespace
}  // namespace html2qim
