#include <gtest/gtest.h>

#include "htmlreader/lexer/input_stream.h"
#include "htmlreader/tree/outline.h"
#include "tests/htmlreader/reader_test_support.h"

namespace html2qim {
namespace {

std::u32string ReadAll(std::string_view bytes, std::string_view configuration) {
    const TestInput input(bytes, configuration);
    std::u32string characters;
    for (int c = 0; (c = ReadInputChar(*input.Lexer().source)) != kEndOfInput;) characters += static_cast<char32_t>(c);
    return characters;
}

TEST(InputStream, DecodesAndExpandsTabs) {
    EXPECT_EQ(ReadAll("\txy\t\tz\n\t", ""), U"    xy      z\n    ");
    EXPECT_EQ(ReadAll("x\t\ty", "tab-size: 0"), U"x  y");
    EXPECT_EQ(ReadAll("\t", "tab-size: 333333333").size(), 1000u);
    EXPECT_EQ(ReadAll("\x1B$B0!\x1B(Bx", "char-encoding: iso2022"), U"\x1B$B\xB0\xA1\x1B(Bx");
    EXPECT_EQ(ReadAll("\xC3\xA9\xE2\x82\xAC\x80\xFE\xF0\x9F\x98\x80\xE2\x82", "char-encoding: utf8"),
              U"\xE9\x20AC\x80\xFE\x1F600");
    EXPECT_EQ(ReadAll("\x8E\xA5\xBD\xDB\xF0\xFF", "char-encoding: mac"), U"\xE9\x2022\x3A9\x20AC\xF8FF\x2C7");
}

TEST(InputStream, TakesALineEndBack) {
    const TestInput input("x\n");
    SourceStream& stream = *input.Lexer().source;
    ReadInputChar(stream);
    UnreadInputChar(ReadInputChar(stream), stream);
    EXPECT_EQ(std::pair(stream.line, stream.column), std::pair(int64_t{1}, int64_t{2}));
    EXPECT_EQ(ReadInputChar(stream), '\n');
    EXPECT_EQ(std::pair(stream.line, stream.column), std::pair(int64_t{2}, int64_t{1}));
}

TEST(InputStream, HidesTheSeamsBetweenItsBlocks) {
    for (size_t before = SourceStream::kBlockSize - 12; before <= SourceStream::kBlockSize; ++before) {
        const std::string word(before, 'x');
        EXPECT_EQ(TestDocument(word + "  y\r\n&lt;<hr>").Body(), "'" + word + " y <' hr");
    }
}

TEST(InputStream, AFailedReadEndsTheInputAndShowsOnTheFile) {
    const TestInput started("");
    const Scratch scratch;
    const File directory(std::fopen(scratch.Root().c_str(), "rb"));
    EXPECT_EQ(ReadInputChar(*OpenInputStream(directory.get())), kEndOfInput);
    EXPECT_TRUE(std::ferror(directory.get()));
}

}  // namespace
}  // namespace html2qim
