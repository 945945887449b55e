/*
 * Tests the reduction of BMP pictures to few colours at three levels. Whole conversions go through
 * Mono or DitherBmp and are compared as drawings, bytes or colours. ReadRow builds a file by hand
 * and reads a single row back, which shows how masks and palettes are interpreted before any
 * dithering. The DitherTables tests look straight into what dither_init computes.
 */
#include <gmock/gmock.h>

#include "image/dither.h"
#include "image/dither_input.h"
#include "tests/image/conversion_fixture.h"
#include "tests/image/picture_test_support.h"

namespace html2qim {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Two headers of 14 and 40 bytes and a palette of two 4-byte entries come before the rows.
constexpr size_t kMonoRowsOffset = 62;

// Each channel stays within its byte up to x = 19 and y = 7, where red is 247 and green is 3.
// Larger pictures would spill into the neighbouring channel.
uint32_t Colourful(int x, int y) {
    return static_cast<uint32_t>(x * 13 << 16 | (255 - y * 36) << 8 | x * y * 29 % 256);
}

std::vector<std::string> Drawing(const std::string& bmp) {
    std::vector<std::string> lines;
    for (const std::vector<uint32_t>& row : DecodeBmp(bmp)) {
        std::string& line = lines.emplace_back();
        // Anything but pure white is drawn as a dot, so a wrong colour in the palette shows up as
        // well.
        for (const uint32_t colour : row) line += colour == kWhitePixel ? '.' : '#';
    }
    return lines;
}

class Dither : public ConversionFixture {
protected:
    std::string Mono(const TestPicture& picture) { return Convert(dither_bmp_to_mono, MakeBmp(picture)).value(); }

    // Reads a picture of one row. `between` stands between its headers and the row.
    std::vector<RgbQuad> ReadRow(BmpHeader header, const std::string& between, const std::string& row) {
        // The offset of the rows covers whatever stands between, be it masks, a palette or filler.
        // The row has to bring its own padding.
        header.bfOffBits = static_cast<uint32_t>(kBmpHeadersSize + between.size());
        File file = OpenForWriting(target);
        WriteBmpFields(file.get(), header);
        std::fwrite((between + row).data(), 1, between.size() + row.size(), file.get());
        // The file must be closed before it is opened again below, or buffered bytes could be
        // missing from it.
        EXPECT_TRUE(CloseFile(std::move(file)));

        DitherInput input = dither_open_bmp(target).value();
        std::vector<RgbQuad> pixels(static_cast<size_t>(header.biWidth));
        EXPECT_TRUE(dither_read_row(input, pixels));
        return pixels;
    }
};

TEST_F(Dither, ThresholdLiesBetweenGreys208And209) {
    // A picture of one pixel receives no error from neighbours, so the bare threshold decides.
    EXPECT_THAT(Drawing(Mono({1, 1, [](int, int) { return GreyPixel(208); }})), ElementsAre("#"));
    EXPECT_THAT(Drawing(Mono({1, 1, [](int, int) { return GreyPixel(209); }})), ElementsAre("."));
}

TEST_F(Dither, RowsArePaddedWithZeroBits) {
    // White is a set bit: 20 pixels fill two bytes and the upper half of a third, and the fourth
    // brings the row to a multiple of four.
    EXPECT_EQ(Mono({20, 2, [](int, int) { return kWhitePixel; }}).substr(kMonoRowsOffset),
              "\xFF\xFF\xF0\0\xFF\xFF\xF0\0"s);
}

// Worked out by a separate calculation; any change of a share, a direction or the clamping moves some dots.
TEST_F(Dither, SpreadsErrorsToTheBit) {
    const std::vector<std::string> expected = {
        "...#...#.....#......", "#....#...#.#..#..#.#", ".##.#.##.#.#.#.#..#.", "#.####.###.###.###.#",
        "####.###.###.####.##", "##########.###.####.", "################.###", "####################",
    };
    EXPECT_EQ(Drawing(Mono({20, 8, Colourful})), expected);
}

TEST_F(Dither, EveryDepthGivesWhatItsColoursGive) {
    for (const int bits : {1, 4, 8, 32}) {
        TestPicture picture{19, 7, Colourful, bits, {0xE0C020, 0x2060F0, 0x80FF80, 0xFF0000, 0x909090}};
        // Up to 8 bits a pixel is a palette index and must stay below both the five colours given
        // and the number the depth allows: below 2 at one bit, below 5 otherwise. The odd width
        // leaves a byte partly used at 1 and 4 bits.
        if (bits <= 8) picture.pixel = [bits](int x, int y) { return (x * x / 3 + y) % std::min(5, 1 << bits); };
        const PixelRows colours = ColoursOf(picture);
        const auto colourAt = [&](size_t x, size_t y) { return colours[y][x]; };
        // The same colours stored without a palette must give the same dots.
        EXPECT_EQ(Mono(picture), Mono({19, 7, colourAt})) << bits;
    }
}

TEST_F(Dither, MasksPutTheirHighestBitAtBit7) {
    BmpHeader header = MakeBmpHeader(3, 1, 16);
    const std::string row = "\xFF\x7F\x00\x84\x21\x00\xEE\xEE"s;
    // Without masks a pixel has five bits per channel, and the top bit is ignored. 0x7FFF gives 31
    // * 8 = 248 in all three, 0x8400 the lowest bit of red, and 0x0021 the lowest bits of blue and
    // green. The last two bytes are padding. RgbQuad lists blue first.
    EXPECT_THAT(ReadRow(header, "", row), ElementsAre(RgbQuad{248, 248, 248}, RgbQuad{0, 0, 8}, RgbQuad{8, 8, 0}));

    header.biCompression = kBmpBitFields;
    const std::string masks565 = "\x00\xF8\0\0\xE0\x07\0\0\x1F\0\0\0"s;
    // Read as 5-6-5, the same 0x8400 has the highest bits of red and green set, hence 128 in both.
    EXPECT_THAT(ReadRow(header, masks565, row),
                ElementsAre(RgbQuad{248, 252, 120}, RgbQuad{0, 128, 128}, RgbQuad{8, 4, 0}));

    header.biBitCount = 32;
    header.biWidth = 1;
    // The red mask has ten bits, of which the top eight, 0xA5, are kept. Blue has two, which land
    // in bits 7 and 6 and give 192. An empty mask gives 0.
    const std::string wideRedNoGreen = "\0\0\xC0\xFF\0\0\0\0\x03\0\0\0"s;
    EXPECT_THAT(ReadRow(header, wideRedNoGreen, "\xFF\xFF\xFF\xA5"), ElementsAre(RgbQuad{192, 0, 0xA5}));
}

TEST_F(Dither, PaletteLiesBetweenHeaderAndRowsAndIsBlackBeyond) {
    BmpHeader header = MakeBmpHeader(3, 1, 8);
    const std::string row = "\1\2\xFF\0"s;
    // The filler would make 275 entries, more than 8 bits can address; the rest is skipped by
    // means of the row offset.
    EXPECT_THAT(ReadRow(header, std::string(1100, '\7'), row), testing::Each(RgbQuad{7, 7, 7, 7}));
    // A longer information header moves the palette back by the four bytes of "more". Two entries
    // remain, so index 1 finds the second, and 2 and 255 lie beyond the end.
    header.biSize += 4;
    EXPECT_THAT(ReadRow(header, "more\1\2\3\0\4\5\6\0"s, row), ElementsAre(RgbQuad{4, 5, 6}, RgbQuad{}, RgbQuad{}));
}

TEST_F(Dither, RefusesWhatItCannotRead) {
    const std::string bmp = MakeBmp({4, 4, Colourful});
    EXPECT_FALSE(Convert(dither_bmp_to_mono, WithField(bmp, 28, 2, 2)));
    EXPECT_FALSE(Convert(dither_bmp_to_mono, bmp.substr(0, bmp.size() - 1)));
    EXPECT_FALSE(Convert(dither_bmp_to_mono, WithField(bmp, 0, 1, 'X')));
    // Convert replaces the messages each time, so this is what the last call reported.
    EXPECT_EQ(messages, "Image not a .bmp\n");
    // Failed conversions leave no target and no temporary file behind.
    EXPECT_THAT(scratch.Names(), ElementsAre("source"));
}

TEST_F(Dither, NamesTheFileThatDoesNotOpen) {
    // The directory does not exist, so the path fails for reading and for writing alike.
    const std::string missing = scratch.PathOf("no/such.bmp");
    const CapturedOutput errors(stderr);
    EXPECT_FALSE(dither_bmp_to_mono(missing, target));
    EXPECT_FALSE(dither_bmp_to_mono(scratch.Write("a.bmp", MakeBmp({4, 4, Colourful})), missing));
    const std::string line = missing + ": No such file or directory\n";
    EXPECT_EQ(errors.Text(), line + line);
}

TEST_F(Dither, OtherPalettesAreWrittenAtTheirDepths) {
    // Picks entry 9 for strong red and entry 0 otherwise, whatever the palette holds there.
    const auto redOrBlack = [](int red, int, int) -> uint8_t { return red > 255 ? 9 : 0; };
    const auto dithered = [&](DitherMode mode, uint16_t bits) {
        const auto step = [&](auto from, auto to) { return DitherBmp(from, to, {mode, redOrBlack, bits}); };
        return DecodeBmp(Convert(step, MakeBmp({3, 1, [](int x, int) { return x == 0 ? 0 : 0xFF0000; }})).value());
    };
    EXPECT_EQ(dithered(DitherMode::SixteenColours, 4), (PixelRows{{0, 0xFF0000, 0xFF0000}}));
    // With six levels per channel, entry 9 is 0 * 36 + 1 * 6 + 3: no red, a fifth of green and
    // three fifths of blue, that is 0x003399.
    EXPECT_EQ(dithered(DitherMode::ColourCube, 8), (PixelRows{{0, 0x003399, 0x003399}}));
}

TEST_F(Dither, NoiseChangesTheDotsRepeatably) {
    const auto noisy = [](auto from, auto to) { return DitherBmp(from, to, {.dither_noise = true}); };
    const TestPicture picture{20, 8, Colourful};
    const std::string first = Convert(noisy, MakeBmp(picture)).value();
    EXPECT_EQ(Convert(noisy, MakeBmp(picture)), first);
    EXPECT_NE(Mono(picture), first);
}

TEST(DitherTables, GammaAndSharesAreRoundedToNearest) {
    const DitherTables tables = dither_init(DitherMode::BlackAndWhite, 6, 6, 6).value();
    const std::pair<size_t, int> levels[] = {{7, 1}, {16, 3}, {64, 40}, {128, 143}, {200, 326}, {255, 511}};
    for (const auto& [value, level] : levels) EXPECT_EQ(tables.gamma_table[value], level);
    const ShareTables& shares = tables.share_tables;
    // The index is the error plus 512. Of 511, 7/16 is 223.6 and becomes 224; of -511, 5/16
    // becomes -160; of -8, 1/16 is -0.5 and becomes -1. Entry 0 holds 0.
    EXPECT_THAT((std::array{shares.ahead[1023], shares.nextRow[1], shares.nextRowBehind[1023], shares.nextRowAhead[504],
                            shares.ahead[0]}),
                ElementsAre(224, -160, 96, -1, 0));
}

TEST(DitherTables, CubeIndicesLeadToTheNearbyEntry) {
    const DitherTables tables = dither_init(DitherMode::ColourCube, 4, 8, 2).value();
    // The per-channel values are already multiplied by their strides, so a sum is enough. Red 130
    // is nearest to level 2 of 0 to 3, green 100 to level 3 of 0 to 7, and blue 200 to level 1.
    const size_t entry = tables.cubeIndex[kRed][130] + tables.cubeIndex[kGreen][100] + tables.cubeIndex[kBlue][200];
    EXPECT_EQ(entry, 2U * 16 + 3 * 2 + 1);
    EXPECT_EQ(tables.palette[entry], (RgbQuad{255, 109, 170}));
    EXPECT_TRUE(dither_init(DitherMode::ColourCube, 8, 8, 4));
    // A cube may have at most 256 entries: 8 * 8 * 4 just fits, 7 * 7 * 6 = 294 does not. One
    // level in a channel is refused although 36 entries would fit.
    EXPECT_FALSE(dither_init(DitherMode::ColourCube, 7, 7, 6));
    EXPECT_FALSE(dither_init(DitherMode::ColourCube, 6, 1, 6));
}

TEST(DitherTables, InverseMapFindsTheNearestOfSixteen) {
    const InverseMap map = dither_init(DitherMode::SixteenColours, 6, 6, 6).value().inverseMap;
    // The index has one hexadecimal digit per channel, so the map knows colours in 16 steps each.
    EXPECT_THAT((std::array{map[0x000], map[0x400], map[0x004], map[0x999], map[0x444], map[0xFF0], map[0xFFF]}),
                ElementsAre(0, 1, 4, 7, 8, 11, 15));
}

}  // namespace
}  // namespace html2qim
