/*
 * Covers the bytes of a BMP header in both directions, and the limits on picture size. Headers are
 * written to a scratch file and compared byte by byte; for reading, one good picture is damaged a
 * field at a time and must then be refused.
 */
#include <gtest/gtest.h>

#include "image/bmp_header.h"
#include "image/byte_order.h"
#include "platform/files.h"
#include "tests/image/picture_test_support.h"
#include "tests/support/scratch.h"

namespace html2qim {
namespace {

using namespace std::string_literals;

bool IsSound(std::string_view bytes) {
    const Scratch scratch;
    return ReadSoundBmpFields(OpenForReading(scratch.Write("a.bmp", bytes)).get()).has_value();
}

TEST(ByteOrder, ReadsUpToFourBytesEitherWay) {
    struct Case {
        std::string_view bytes;
        uint32_t lowFirst;
        uint32_t highFirst;
    };
    // The first element names its type, from which the type of the whole list is deduced.
    for (const auto& [bytes, lowFirst, highFirst] : {
             Case{"", 0, 0},
             {"\xFE", 0xFE, 0xFE},
             {"\x01\x80", 0x8001, 0x0180},
             {"\x01\x02\xFF", 0xFF0201, 0x0102FF},
             {"\x89PNG", 0x474E5089, 0x89504E47},
         }) {
        EXPECT_EQ(LowByteFirst(bytes), lowFirst) << bytes;
        EXPECT_EQ(HighByteFirst(bytes), highFirst) << bytes;
        // The same bytes go in unsigned as well; in a signed char, 0xFE must not spread its sign
        // into the higher bytes.
        const std::vector<uint8_t> asBytes(bytes.begin(), bytes.end());
        EXPECT_EQ(LowByteFirst(std::span(asBytes)), lowFirst) << bytes;
    }
}

TEST(BmpHeader, IsWrittenLowByteFirst) {
    const Scratch scratch;
    File file = OpenForWriting(scratch.PathOf("a.bmp"));
    // A row of 300 bits needs 38 bytes and is padded to 40. The rows start at 62, after 14 + 40
    // bytes of headers and two palette entries of 4, so the size field says 62 + 280 = 342
    // although no rows are written.
    WriteBmpFields(file.get(), MakeBmpHeader(300, 7, 1), std::array<RgbQuad, 2>{{{1, 2, 3}, {4, 5, 6}}});
    ASSERT_TRUE(CloseFile(std::move(file)));
    // Seven rows of 40 bytes.
    EXPECT_EQ(ReadFile(scratch.PathOf("a.bmp")),
              "BM\x56\1\0\0\0\0\0\0\x3E\0\0\0"
              "\x28\0\0\0\x2C\1\0\0\7\0\0\0\1\0\1\0\0\0\0\0\x18\1\0\0\0\0\0\0\0\0\0\0\2\0\0\0\2\0\0\0"
              "\1\2\3\0\4\5\6\0"s);
}

TEST(BmpHeader, OnlyFilesWithPlainWholeRowsAreSound) {
    const std::string bmp = MakeBmp({5, 3, [](int, int) { return 0; }, 8});
    EXPECT_TRUE(IsSound(bmp));
    EXPECT_TRUE(IsSound(WithField(bmp, 2, 4, 0xFFFFFFFF))) << "the file-size field is not believed";
    // The numbers are a field's offset in the file, its size and its new value. Height 0xFFFFFFFD
    // is -3, which marks rows stored from the top.
    const std::pair<const char*, std::string> unsound[] = {
        {"signature", WithField(bmp, 1, 1, 'A')},
        {"cut in the headers", bmp.substr(0, 53)},
        {"cut in the last row", bmp.substr(0, bmp.size() - 1)},
        {"rows beyond the file", WithField(bmp, 10, 4, 0xFFFFFFFF)},
        {"short information header", WithField(bmp, 14, 4, 12)},
        {"no width", WithField(bmp, 18, 4, 0)},
        {"top-down", WithField(bmp, 22, 4, 0xFFFFFFFD)},
        {"unknown depth", WithField(bmp, 28, 2, 3)},
        {"run lengths", WithField(bmp, 30, 4, 1)},
        {"bit fields at 8 bits", WithField(bmp, 30, 4, 3)},
    };
    for (const auto& [what, bytes] : unsound) EXPECT_FALSE(IsSound(bytes)) << what;
}

TEST(BmpHeader, SizeLimitsAreInclusive) {
    EXPECT_TRUE(IsAcceptedPictureSize(32767, 1));
    // Besides the limit of 32767 on each side there is one on the area: 64,000,000 pixels pass,
    // 64,008,000 do not.
    EXPECT_TRUE(IsAcceptedPictureSize(8000, 8000));
    EXPECT_FALSE(IsAcceptedPictureSize(32768, 1));
    EXPECT_FALSE(IsAcceptedPictureSize(1, 32768));
    EXPECT_FALSE(IsAcceptedPictureSize(8000, 8001));
}

}  // namespace
}  // namespace html2qim
