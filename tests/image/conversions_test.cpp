// The steps that go through FreeImage, and what all steps have in common.

#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include <gmock/gmock.h>

#include "image/dither.h"
#include "image/free_image.h"
#include "image/gif_to_bmp.h"
#include "image/grey_bmp.h"
#include "image/jpeg_to_bmp.h"
#include "image/png_to_bmp.h"
#include "tests/image/conversion_fixture.h"
#include "tests/image/picture_test_support.h"

namespace html2qim {
namespace {

using namespace std::string_literals;
using Conversions = ConversionFixture;

// The bit count lies 14 bytes into the information header, which follows 14 bytes of file header.
// Its low byte is enough for the depths used here.
constexpr size_t kBitCountOffset = 28;
// The signature takes 8 bytes and the IHDR chunk 25: length, type, 13 bytes of data and checksum.
// Further chunks may be inserted from here on.
constexpr size_t kPngHeaderEnd = 33;

// Light at the top left only, so that any flip shows.
const TestPicture kCorner{32, 32, [](int x, int y) { return x < 16 && y < 16 ? 0xF0E0C0 : 0x203060; }};
// The values run from 0 to 31 * 7 + 31 = 248 and so fit into 8 bits.
const TestPicture kGreys{32, 32, [](int x, int y) { return x * 7 + y; }, 8};

// WithField writes the low byte first, so its result is turned round: 300 in two bytes becomes 2C
// 01 and then 01 2C.
std::string HighFirst(size_t value, size_t size) {
    const std::string bytes = WithField(std::string(size, '\0'), 0, size, static_cast<uint32_t>(value));
    return {bytes.rbegin(), bytes.rend()};
}

// The length of a JPEG segment counts its own two bytes but not the marker. With 16 bits for it,
// data can have at most 65533 bytes.
std::string Segment(char marker, const std::string& data) {
    return "\xFF"s + marker + HighFirst(data.size() + 2, 2) + data;
}

BYTE* BytesOf(std::string& text) { return reinterpret_cast<BYTE*>(text.data()); }
DWORD SizeOf(const std::string& text) { return static_cast<DWORD>(text.size()); }

std::string Deflated(std::string text) {
    std::string packed(text.size() + text.size() / 100 + 32, '\0');  // Data that do not compress grow a little.
    // The buffer is larger than needed; cutting it to the returned size keeps the unused zeros out
    // of the chunk.
    packed.resize(FreeImage_ZLibCompress(BytesOf(packed), SizeOf(packed), BytesOf(text), SizeOf(text)));
    return packed;
}

// The length counts the data alone, while the checksum covers the type and the data. That is why
// the two are joined first.
std::string Chunk(const std::string& type, const std::string& data) {
    std::string body = type + data;
    return HighFirst(data.size(), 4) + body + HighFirst(FreeImage_ZLibCRC32(0, BytesOf(body), SizeOf(body)), 4);
}

// Colour types of a PNG.
constexpr char kGreyPng = 0;
constexpr char kPalettePng = 3;
constexpr char kAlphaPng = 6;

// For what the encoder in the tests does not write. Each pixel is the bytes that `pixel` gives, and `chunks` stand
// between the header and the pixels.
std::string HandMadePng(int width, int height, char depth, char type, const std::string& chunks,
                        const std::function<std::string(int x, int y)>& pixel) {
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += '\0';  // The filter type: none.
        // A pixel must be as many whole bytes as depth and type ask for: four with an 8-bit alpha
        // channel, two for 16-bit grey. Depths below 8 cannot be made this way.
        for (int x = 0; x < width; ++x) rows += pixel(x, y);
    }
    // The three zeros are the compression method, the filter method and no interlacing, and they
    // complete the 13 bytes of IHDR.
    const std::string header =
        HighFirst(static_cast<size_t>(width), 4) + HighFirst(static_cast<size_t>(height), 4) + depth + type + "\0\0\0"s;
    return "\x89PNG\r\n\x1A\n"s + Chunk("IHDR", header) + chunks + Chunk("IDAT", Deflated(rows)) + Chunk("IEND", "");
}

// The picture must be progressive, since FF C2 marks that kind of frame. Marker, length and sample
// precision take five bytes; the height follows, and then the width.
std::string WithFrameSize(std::string jpeg, size_t width, size_t height) {
    return jpeg.replace(jpeg.find("\xFF\xC2") + 5, 4, HighFirst(height, 2) + HighFirst(width, 2));
}

// Linux counts this figure in kilobytes, and it is a peak that does not fall again. The difference
// of two readings is therefore the growth beyond the earlier peak, not the memory in use.
long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

TEST_F(Conversions, PngKeepsItsColoursAtEveryDepth) {
    // The number beside each picture is the depth expected of the BMP: 16-bit grey comes down to 8
    // bits and 48-bit colour to 24. Nine pixels of one bit spill into a second byte of the row.
    const std::pair<TestPicture, int> cases[] = {
        {{9, 3, [](int x, int y) { return x > y; }, 1, {0xFFEE00, 0x000080}}, 1},
        {kGreys, 8},
        {kCorner, 24},
        {{9, 3, [](int x, int y) { return GreyPixel(x * 28 + y); }, 16}, 8},
        {{32, 32, kCorner.pixel, 48}, 24},
    };
    for (const auto& [picture, bmpBits] : cases) {
        const std::string bmp = Convert(png_to_bmp_file, MakePng(picture)).value();
        EXPECT_EQ(bmp[kBitCountOffset], bmpBits);
        EXPECT_EQ(DecodeBmp(bmp), ColoursOf(picture)) << picture.bits;
    }
}

TEST_F(Conversions, PngTransparencyIsLaidOnWhite) {
    const auto inSquare = [](int x, int y) { return x >= 10 && x < 30 && y >= 10 && y < 30; };
    const auto byIndex = [](int x, int) { return std::string(1, static_cast<char>(x)); };
    // A transparent pixel must turn white whatever colour it carries, which is why the hidden
    // pixels here are black or grey. The one-byte tRNS makes palette entry 0 transparent and
    // leaves the others opaque. In 16-bit grey, 0x8001 is transparent and 0x8002 is not; both
    // shorten to 0x80, so they must be compared before the depth is reduced.
    const struct {
        const char* what;
        std::string png;
        PixelRows colours;
    } cases[] = {
        {"alpha channel",
         HandMadePng(40, 40, 8, kAlphaPng, "",
                     [&](int x, int y) { return inSquare(x, y) ? "\xFF\0\0\xFF"s : "\0\0\0\0"s; }),
         ColoursOf({40, 40, [&](int x, int y) { return inSquare(x, y) ? 0xFF0000 : kWhitePixel; }})},
        {"palette with tRNS",
         HandMadePng(3, 1, 8, kPalettePng, Chunk("PLTE", "\0\0\0\0\0\xFF\x80\x80\x80"s) + Chunk("tRNS", "\0"s),
                     byIndex),
         {{kWhitePixel, 0x0000FF, GreyPixel(0x80)}}},
        {"grey with tRNS",
         HandMadePng(2, 1, 8, kGreyPng, Chunk("tRNS", "\0\x80"s), [](int x, int) { return x ? "\x20"s : "\x80"s; }),
         {{kWhitePixel, GreyPixel(0x20)}}},
        {"16-bit grey with tRNS",
         HandMadePng(2, 1, 16, kGreyPng, Chunk("tRNS", "\x80\x01"s),
                     [](int x, int) { return x ? "\x80\x02"s : "\x80\x01"s; }),
         {{kWhitePixel, GreyPixel(0x80)}}},
    };
    for (const auto& [what, png, colours] : cases) {
        const std::string bmp = Convert(png_to_bmp_file, png).value();
        // The result has 24 bits even when the source is grey or has a palette.
        EXPECT_EQ(bmp[kBitCountOffset], 24) << what;
        EXPECT_EQ(DecodeBmp(bmp), colours) << what;
    }
}

TEST_F(Conversions, PngIsRefusedWhenDamagedOrOversized) {
    const std::string png = MakePng(kCorner);
    // The cuts leave nothing, the bare signature, part of the IHDR chunk, and half of the file.
    for (const size_t size : {size_t{0}, size_t{8}, size_t{18}, png.size() / 2}) {
        EXPECT_FALSE(Convert(png_to_bmp_file, png.substr(0, size))) << size;
    }
    EXPECT_FALSE(Convert(png_to_bmp_file, MakeJpeg(kCorner)));
    EXPECT_TRUE(Convert(png_to_bmp_file, MakePng({32767, 1, [](int, int) { return 0; }, 1})));
    EXPECT_FALSE(Convert(png_to_bmp_file, MakePng({32768, 1, [](int, int) { return 0; }, 1})));
}

TEST_F(Conversions, PngTextNeverReachesTheDecoder) {
    // A zTXt chunk begins with its keyword, a zero byte and the compression method 0.
    const std::string text = "k\0\0"s + Deflated(std::string(7'000'000, 'a'));
    std::string png = MakePng(kCorner);
    // Unpacked, the sixty texts would take 420 million bytes, far beyond the growth allowed below;
    // a single one would hardly show.
    for (int i = 0; i < 60; ++i) png.insert(kPngHeaderEnd, Chunk("zTXt", text));
    const long before = PeakMegabytes();
    EXPECT_EQ(DecodeBmp(Convert(png_to_bmp_file, png).value()), ColoursOf(kCorner));
    EXPECT_LT(PeakMegabytes() - before, 100);
}

TEST_F(Conversions, JpegComesOutUpright) {
    for (const bool progressive : {false, true}) {
        const PixelRows rows = DecodeBmp(Convert(jpeg_to_bmp_file, MakeJpeg(kCorner, progressive)).value());
        for (const int shift : {0, 8, 16}) {
            // JPEG loses detail, so each channel may be off by 3. The points lie well inside the
            // light corner and the dark area below it, and a flipped picture would swap them. Rows
            // are indexed by y first.
            EXPECT_NEAR(rows.at(4).at(4) >> shift & 0xFF, kCorner.pixel(4, 4) >> shift & 0xFF, 3);
            EXPECT_NEAR(rows.at(27).at(4) >> shift & 0xFF, kCorner.pixel(4, 27) >> shift & 0xFF, 3);
        }
    }
    EXPECT_FALSE(Convert(jpeg_to_bmp_file, MakePng(kCorner)));
    EXPECT_FALSE(Convert(jpeg_to_bmp_file, "\xFF\xD8\xFF\xC0\0"s));
}

TEST_F(Conversions, JpegFrameHeaderCannotBeHidden) {
    const std::string jpeg = MakeJpeg(kCorner, true);
    const std::string oversized = WithFrameSize(jpeg, 32768, 8);
    const std::string expected = Convert(jpeg_to_bmp_file, jpeg).value();
    // Each disguise goes in right after the two-byte start marker, ahead of the real frame header.
    // The sound picture must still give the same BMP, and the oversized one must still be refused.
    // Where 7F 7F follows a marker, taking it for a length would skip 32639 bytes and the real
    // header with them.
    const std::pair<const char*, std::string> disguises[] = {
        {"none", ""},
        {"junk", "\xFF\0junk"s},
        {"fill bytes", "\xFF\xFF\xFF"},
        {"a small thumbnail", Segment('\xE1', jpeg)},
        {"a large thumbnail", Segment('\xE1', oversized)},
        {"a marker that stands alone", "\xFF\xD0\x7F\x7F"},
        {"an unknown marker", "\xFF\xF0\x7F\x7F"},
        {"a length of 0", "\xFF\xFE\0\0"s},
    };
    for (const auto& [what, disguise] : disguises) {
        EXPECT_EQ(Convert(jpeg_to_bmp_file, std::string(jpeg).insert(2, disguise)), expected) << what;
        EXPECT_FALSE(Convert(jpeg_to_bmp_file, std::string(oversized).insert(2, disguise))) << what;
    }
}

TEST_F(Conversions, JpegThumbnailIsNotDecoded) {
    std::string jpeg = MakeJpeg(kCorner, true);
    // In a JFXX segment the byte 0x10 announces a thumbnail that is itself a JPEG. Decoded at
    // 10000 by 10000 pixels with three bytes each, it would need 300 million bytes.
    jpeg.insert(2, Segment('\xE0', "JFXX\0\x10"s + WithFrameSize(jpeg, 10000, 10000)));
    const long before = PeakMegabytes();
    EXPECT_TRUE(Convert(jpeg_to_bmp_file, jpeg));
    EXPECT_LT(PeakMegabytes() - before, 100);
}

TEST_F(Conversions, JpegWithEndlessScansIsRefused) {
    std::string jpeg = MakeJpeg(kCorner, true);
    const size_t lastScan = jpeg.rfind("\xFF\xDA");
    // The last scan reaches up to the two-byte end marker. Copies are inserted at its start, so
    // the offset stays good for the second round: 50 extra scans pass, 100 do not.
    const std::string scan = jpeg.substr(lastScan, jpeg.size() - 2 - lastScan);
    for (int i = 0; i < 50; ++i) jpeg.insert(lastScan, scan);
    EXPECT_TRUE(Convert(jpeg_to_bmp_file, jpeg));
    for (int i = 0; i < 50; ++i) jpeg.insert(lastScan, scan);
    EXPECT_FALSE(Convert(jpeg_to_bmp_file, jpeg));
}

TEST_F(Conversions, ReductionMakesGreysInPlace) {
    const std::string path =
        scratch.Write("a.bmp", MakeBmp({2, 1, [](int x, int) { return x ? 0xFFFFFF : 0xFF0000; }}));
    ASSERT_TRUE(ReduceBmpTo8Bits(path));
    EXPECT_EQ(ReadFile(path)[kBitCountOffset], 8);
    EXPECT_EQ(DecodeBmp(ReadFile(path)), (PixelRows{{GreyPixel(54), kWhitePixel}}));

    // The limit holds until the end of the test; the tiny file written below stays under it.
    const FileSizeLimit fullDisk(1000);
    EXPECT_EQ(ReduceBmpTo8Bits(path).error, EFBIG);
    // A file that is no complete BMP is left as it is, and that counts as success. It has the same
    // name as before, so path refers to it.
    EXPECT_TRUE(ReduceBmpTo8Bits(scratch.Write("a.bmp", "BM, but no more")));
    EXPECT_EQ(ReadFile(path), "BM, but no more");
}

TEST_F(Conversions, EveryStepNoticesAFullDiskAndOnlyReadsRegularSources) {
    const std::pair<WriteResult (*)(std::string_view, std::string_view), std::string> steps[] = {
        {gif_to_bmp_file, MakeGif(kGreys)},
        {png_to_bmp_file, MakePng(kCorner)},
        {jpeg_to_bmp_file, MakeJpeg(kCorner)},
        {dither_bmp_to_mono, MakeBmp(kCorner)},
    };
    // Opening a pipe that has no writer would normally block, so a step that did not look at the
    // kind of its source would hang here.
    const std::string pipe = scratch.PathOf("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const CapturedOutput errors(stderr);
    for (const auto& [step, bytes] : steps) {
        EXPECT_FALSE(step(pipe, target));
        const std::string source = scratch.Write(std::to_string(bytes.size()), bytes);
        // A step must manage with read permission on its source.
        ASSERT_EQ(chmod(source.c_str(), 0400), 0);
        ASSERT_TRUE(step(source, target));
        const size_t size = ReadFile(target).size();
        // One byte less than the complete file makes sure that the failure comes at the very end
        // of writing, where it is easiest to miss. The limit is declared inside the loop and lasts
        // for one round.
        const FileSizeLimit fullDisk(size - 1);
        const WriteResult written = step(source, target);
        EXPECT_FALSE(written) << size;
        EXPECT_EQ(written.error, EFBIG) << size;
    }
}

}  // namespace
}  // namespace html2qim
