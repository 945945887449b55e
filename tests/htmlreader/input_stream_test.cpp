/*
 * Checks how the reader turns bytes into characters: the expansion of tabs, the character
 * encodings, byte-order marks and UTF-8 sequences that are cut short. ReadAll drains a stream the
 * way the tokenizer does, and the position tests call the stream directly to watch line and column
 * after each read. The last tests place the edge of a block inside the interesting bytes, and make
 * a read fail.
 */
#include <gtest/gtest.h>

#include "htmlreader/lexer/device_text.h"
#include "htmlreader/lexer/input_stream.h"
#include "htmlreader/tree/outline.h"
#include "tests/htmlreader/reader_test_support.h"

namespace html2qim {
namespace {

using namespace std::string_literals;

constexpr std::string_view kUtf8 = "char-encoding: utf8";
constexpr std::string_view kMark = "\xEF\xBB\xBF";

// A byte-order mark at the start is taken as the tokenizer takes it.
std::u32string ReadAll(std::string_view bytes, std::string_view configuration) {
    const TestInput input(bytes, configuration);
    std::u32string characters;
    // Only the first character goes through the check for a mark, which hands back the character
    // to begin with. The end is tested before anything is appended, so empty input gives an empty
    // string.
    for (int c = SkipByteOrderMark(input.Lexer(), ReadInputChar(*input.Lexer().source)); c != kEndOfInput;
         c = ReadInputChar(*input.Lexer().source)) {
        characters += static_cast<char32_t>(c);
    }
    return characters;
}

TEST(InputStream, DecodesAndExpandsTabs) {
    // Tabs stop at every fourth column by default. The first gives four spaces; after xy the next
    // gives two and the one behind it four, hence six before the z.
    EXPECT_EQ(ReadAll("\txy\t\tz\n\t", ""), U"    xy      z\n    ");
    // A width of 0 still gives one space for each tab, and a huge width is cut to 1000.
    EXPECT_EQ(ReadAll("x\t\ty", "tab-size: 0"), U"x  y");
    EXPECT_EQ(ReadAll("\t", "tab-size: 333333333").size(), 1000u);
    // Between the two escape sequences the high bit is set on each byte: 0x30 becomes 0xB0 and
    // 0x21 becomes 0xA1. The x after the second escape stays as it is.
    EXPECT_EQ(ReadAll("\x1B$B0!\x1B(Bx", "char-encoding: iso2022"), U"\x1B$B\xB0\xA1\x1B(Bx");
    EXPECT_EQ(ReadAll("\xC3\xA9\xE2\x82\xAC\x80\xFE\xF0\x9F\x98\x80\xE2\x82", "char-encoding: utf8"),
              U"\xE9\x20AC\x80\xFE\x1F600");
    EXPECT_EQ(ReadAll("\x8E\xA5\xBD\xDB\xF0\xFF", "char-encoding: mac"), U"\xE9\x2022\x3A9\x20AC\xF8FF\x2C7");
}

// A byte that cannot go on a sequence ends it, and begins the next character. With the option a cut sequence is one
// character that the device lacks; after a mark, which makes the page UTF-8 whatever the option says, it is dropped.
TEST(InputStream, ReadsTheByteThatCutsAUtf8SequenceAgain) {
    struct Case {
        // Owns its bytes, since some cases contain zero bytes and others are joined to the mark at
        // run time.
        std::string bytes;
        std::string_view configuration;
        std::u32string characters;
    };
    for (const Case& each : std::initializer_list<Case>{
             {"caf\xC3</p><p>Next", kUtf8, U"caf\xFFFD</p><p>Next"},
             {"caf\xE2\x82<script>", kUtf8, U"caf\xFFFD<script>"},
             {"gr\xFC\xDFt K\xF6ln caf\xE9</p>", kUtf8, U"gr\xFFFD\xFFFDt K\xFFFDln caf\xFFFD</p>"},
             {"\xC3\xC3\xA9\xF0\x9Fx\xFC\x80\x80\x80\x80y", kUtf8, U"\xFFFD\xE9\xFFFDx\xFFFDy"},
             {"\xC3\tx\xC3\0y"s, kUtf8, U"\xFFFD   x\xFFFD\0y"s},
             {"\x80\xBF\xFE\xFF\xC0\xBC\xE0\x80\xBC", kUtf8, U"\x80\xBF\xFE\xFF<<"},
             {"\xF8\x88\x80\x80\x80\xFD\xBF\xBF\xBF\xBF\xBF", kUtf8, U"\x200000\x7FFFFFFF"},
             {"x\xF0\x9F\x98", kUtf8, U"x"},
             {std::string(kMark) + "caf\xC3</p>", kUtf8, U"caf\xFFFD</p>"},
             {std::string(kMark) + "a\xC3\xA9z\x93\tc", "", U"a\xE9z\x22 c"},
             {std::string(kMark) + "\xCF\x80\xE2\x80\xA6\xE4\xB8\x80\xC2\xA8\xF0\x9F\x98\x80\xC2\xAF", "",
              U"\x8C\xA0\xAD"},
             // U+1F000, U+103C0 and U+12019 are no U+F000, U+03C0 and U+2019, which the device shows.
             {std::string(kMark) + "a\xF0\x9F\x80\x80\xF0\x90\x8F\x80\xF0\x92\x80\x99z", "", U"az"},
             {std::string(kMark) + "\x01\x10\x18\x80\xBF\xFE\xFF", "", U"\x10\x10\x18\x10\xBF\xFE\xFF"},
             {std::string(kMark) + "caf\xC3</p>\xC3\xC3\xA9\xF0\x9Fx\xE2\x82\nz", "", U"caf</p>\xE9x\nz"},
             {std::string(kMark) + "x\xE2\x82", "", U"x"},
             // Read with the option, the characters of the mark's three codes are a mark too.
             {"\xC3\xAF\xC2\xBB\xC2\xBFz\xC3\xA9\xCF\x80\xC3z", kUtf8, U"z\xE9\x8Cz"},
         }) {
        EXPECT_EQ(ReadAll(each.bytes, each.configuration), each.characters) << each.bytes;
    }
}

TEST(InputStream, CountsACutSequenceAsOneColumn) {
    const TestInput input("\xE2\x82\nx", kUtf8);
    SourceStream& stream = *input.Lexer().source;
    EXPECT_EQ(ReadInputChar(stream), kReplacementChar);
    EXPECT_EQ(std::pair(stream.line, stream.column), std::pair(int64_t{1}, int64_t{2}));
    EXPECT_EQ(ReadInputChar(stream), '\n');
    EXPECT_EQ(std::pair(stream.line, stream.column), std::pair(int64_t{2}, int64_t{1}));
}

TEST(InputStream, TakesALineEndBack) {
    const TestInput input("x\n");
    SourceStream& stream = *input.Lexer().source;
    ReadInputChar(stream);
    // Reading the newline resets the column to 1, so taking it back must restore the earlier
    // column as well as the line.
    UnreadInputChar(ReadInputChar(stream), stream);
    EXPECT_EQ(std::pair(stream.line, stream.column), std::pair(int64_t{1}, int64_t{2}));
    EXPECT_EQ(ReadInputChar(stream), '\n');
    EXPECT_EQ(std::pair(stream.line, stream.column), std::pair(int64_t{2}, int64_t{1}));
}

TEST(InputStream, HidesTheSeamsBetweenItsBlocks) {
    // The first tail below is 13 bytes long. Growing the word by one byte at a time moves the edge
    // of the block from just before the tail's last byte to just before its first, so each pair of
    // neighbouring bytes is split once.
    for (size_t before = SourceStream::kBlockSize - 12; before <= SourceStream::kBlockSize; ++before) {
        const std::string word(before, 'x');
        EXPECT_EQ(TestDocument(word + "  y\r\n&lt;<hr>").Body(), "'" + word + " y <' hr");
        EXPECT_EQ(TestDocument(word + "\xE2\x82<hr>", kUtf8).Body(), "'" + word + "\x10' hr");
        EXPECT_EQ(TestDocument(std::string(kMark) + word + "\xC3<hr>").Body(), "'" + word + "' hr");
    }
}

TEST(InputStream, AFailedReadEndsTheInputAndShowsOnTheFile) {
    const TestInput started("");
    const Scratch scratch;
    // On Linux a directory can be opened for reading, but reading from it fails, which gives a
    // read error without special hardware.
    const File directory(std::fopen(scratch.Root().c_str(), "rb"));
    EXPECT_EQ(ReadInputChar(*OpenInputStream(directory.get())), kEndOfInput);
    // The stream reports a failure and a true end alike, so only the file's error flag tells them
    // apart.
    EXPECT_TRUE(std::ferror(directory.get()));
}

}  // namespace
}  // namespace html2qim
