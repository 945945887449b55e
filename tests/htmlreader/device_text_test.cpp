/*
 * Parses pages and compares the bytes left in the lexer's buffer with the device's text, across
 * encodings, character references, dropped markup and list markers. Most tests pass tables of
 * input and expected text to one helper, which parses a new document for each row. One test
 * instead builds a page from a table of characters and writes it in several ways that must agree.
 * List depth and the other run flags are globals that outlive a document, and the last test fixes
 * which reset clears which.
 */
#include <algorithm>
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "htmlreader/run_flags.h"
#include "tests/htmlreader/reader_test_support.h"
#include "tests/support/utf8_of.h"

namespace html2qim {
namespace {

using namespace std::string_literals;

struct Case {
    std::string input;
    std::string text;
    std::string configuration = {};
};

// The text is the whole buffer, as it would go into a book.
void ExpectTexts(const std::vector<Case>& cases) {
    for (const Case& each : cases) {
        const TestDocument document(each.input, each.configuration);
        EXPECT_EQ(TextOf(document.Lexer()), each.text) << each.input;
    }
}

// Inputs with zero bytes need the s suffix, or the string would end at the first of them. An
// incomplete byte order mark is dropped, and so is the odd last byte of a UTF-16 page. For big5
// the place of the attribute counts: with content after name the pair A4 40 disappears, with
// content before name both bytes stay.
TEST(DeviceText, MapsCharactersByTheInputsEncoding) {
    ExpectTexts({
        {"x\x93y\xA0 z\x01\x85\xE9", "x\"y  z\x10\xA0\xE9"},
        {"\xFF\xFEx\0\x26\x20\xC7\x03\xA0\0\xAF\0\xD7\0\3\0y"s, "x\xA0\xA0\xAD\x10"},
        {"\xFE\xFF\0<\0p\0>\0x\x03\xC0"s, "x\x8C"},
        {"\xEF\xBB\xBFx\xC3\xA9y\x93", "x\xE9y\""},
        {"\xFFx", "x"},
        {"\xEF\xBBx", "x"},
        {"\xEF\xBB", ""},
        {"\xEF\xBB\xBFx\xC3\xA9\xE2\x82\xAC", "x\xE9\x10", "char-encoding: utf8"},
        // U+12019 is no U+2019.
        {"x\xF0\x9F\x98\x80\xF0\x92\x80\x99", "x\x10\x10", "char-encoding: utf8"},
        {"x\x8E\xA5", "x\xE9\x10", "char-encoding: mac"},
        {"<meta name=n content='x; charset=big5'>x\xA4\x40y", "xy"},
        {"<meta content='x; charset=big5' name=n>x\xA4\x40y", "x\xA4@y"},
        {"<meta content='charset=gB2312'>x\xA4\x40y", "x\xA4@y"},
    });
}

// A character above U+00FF, its byte in Mac Roman and what the device shows for it: the marks that it shows in a plain
// form, characters that it has, one whose row gives no device code and one without a row.
struct WideChar {
    char32_t code;
    char macRoman;
    // Empty where the device has no such character; the expected text then takes what the road
    // gives for a missing one.
    std::string_view device;
};

constexpr auto kWideChars = std::to_array<WideChar>({
    {U'\x2018', '\xD4', "'"},
    {U'\x2019', '\xD5', "'"},
    {U'\x201A', '\xE2', "'"},
    {U'\x201C', '\xD2', "\""},
    {U'\x201D', '\xD3', "\""},
    {U'\x201E', '\xE3', "\""},
    {U'\x2013', '\xD0', "_"},
    {U'\x2014', '\xD1', "-"},
    {U'\x02C6', '\xF6', "^"},
    {U'\x02DC', '\xF7', "~"},
    {U'\x03C0', '\xB9', "\x8C"},
    {U'\x2264', '\xB2', "\x9C"},
    {U'\x2022', '\xA5', ""},
    {U'\x20AC', '\xDB', ""},
});

// U+2018 becomes "&#8216;", while the separating bar is written as it is.
std::string AsReference(char32_t c) {
    return c < kAsciiCodes ? std::string(1, static_cast<char>(c)) : "&#" + std::to_string(c) + ";";
}

std::string AsMacRoman(char32_t c) {
    if (c < kAsciiCodes) return std::string(1, static_cast<char>(c));
    // The search result is used without a check, so a character from outside ASCII must have a row
    // in the table.
    return std::string(1, std::ranges::find(kWideChars, c, &WideChar::code)->macRoman);
}

// Holds for codes that fit in 16 bits, as those in the table do: U+2018 gives the bytes 18 20. The
// bar gives 7C 00, and the two-character list keeps that zero.
std::string AsUtf16LowFirst(char32_t c) {
    return {static_cast<char>(c % kByteCodes), static_cast<char>(c / kByteCodes)};
}
std::string AsUtf16HighFirst(char32_t c) {
    return {static_cast<char>(c / kByteCodes), static_cast<char>(c % kByteCodes)};
}

// The device's form of each of them, whichever way a page writes it. What it lacks is the missing glyph, except in the
// roads that drop it.
TEST(DeviceText, ShowsWhatTheDeviceHasWhicheverWayThePageWritesIt) {
    struct Road {
        std::string_view mark;
        std::string (*write)(char32_t);
        std::string_view configuration;
        // The roads that start with a byte order mark drop what the device lacks, so this is empty
        // for them.
        std::string_view missing;
    };
    for (const Road& road : std::initializer_list<Road>{
             {"", AsReference, "", "\x10"},
             {"", AsReference, "char-encoding: utf8", "\x10"},
             {"", Utf8Of, "char-encoding: utf8", "\x10"},
             {"", AsMacRoman, "char-encoding: mac", "\x10"},
             {"\xFF\xFE", AsUtf16LowFirst, "", ""},
             {"\xFE\xFF", AsUtf16HighFirst, "", ""},
             {"\xEF\xBB\xBF", Utf8Of, "", ""},
         }) {
        std::string page(road.mark), text;
        for (const WideChar& each : kWideChars) {
            // The bar goes through the same writer, so that it too has the page's encoding. It
            // keeps neighbours apart: a dropped character shows as two bars in a row and can't be
            // mistaken for a shift in the text.
            for (const char32_t c : {U'|', each.code}) page += road.write(c);
            text.append("|").append(each.device.empty() ? road.missing : each.device);
        }
        const TestDocument document(page, road.configuration);
        EXPECT_EQ(TextOf(document.Lexer()), text) << page << "\n" << road.configuration;
    }
}

// Numbers too large must not wrap round to a known character: 4294967361 is 2^32 + 65, which would
// become "A", and 73753 is 0x12019, whose low 16 bits are a quotation mark. References that aren't
// recognised, such as one with a capital X, stay as written.
TEST(DeviceText, ReadsReferences) {
    ExpectTexts({
        {"&eacute;&#233;&#xe9;&trade;&ldquo;&pi;&#146;&amp;", "\xE9\xE9\xE9\x10\"\x8C'&"},
        {"&lsquo;a&rsquo; &ldquo;b&rdquo; 1&ndash;2 &circ;&tilde; &pi; &mdash; &bull;", "'a' \"b\" 1_2 ^~ \x8C - \x10"},
        {"&#65535;&#4294967361;&#x100000041;&#73753;", "\x10\x10\x10\x10"},
        {"&#65x &apos; &#X41; &#0; & &", "A &apos; &#X41; &#0; & &"},
        {"<p>&nbsp;x&nbsp;y &nbsp;z<br>&nbsp;&nbsp;w&nbsp;v", " x y zw v"},
        {"<xmp>x &nbsp;y", "x  y"},
        {"&amp;", "&amp;", "quote-ampersand: no"},
    });
}

// Dropped markup can leave bytes behind, and they count as text. In the second case "dropped"
// loses its last letter and the y after the div takes that place, giving "x droppey".
TEST(DeviceText, LeavesTheExactBytesOfDroppedMarkup) {
    ExpectTexts({
        {"<p>x<!--c-->y </p><div>z<!--c--></div>", "xyzc--"},
        {"<div>x <table>dropped</table></div>y", "x droppey"},
    });
}

TEST(DeviceText, RewritesTheSpaceBeforeACopyrightPair) {
    EXPECT_EQ(TestDocument("ab \xC2\xA9 c").Body(), "'ab\xC2\xA9 c'");
    // The pair's first byte takes the place of the space in the text before the tag, and only the
    // second is left inside the b. The flat buffer couldn't show this split, so the body is
    // compared.
    EXPECT_EQ(TestDocument("ab <b>\xC2\xA9").Body(), "'ab\xC2' '\xA9'");
    EXPECT_EQ(TestDocument("<p>ab <!--\xC2\xA9-->c").Body(), "p('ab ' 'c')");
}

// A nested ol counts from 1 and the list around it goes on afterwards. A dir differs: the item
// after it gets 2 again, not 3. A start attribute written after type=A brings digits back.
TEST(ListMarkers, StandBeforeEachItemsText) {
    ExpectTexts({
        {"<ol><li>x<li> <tt>y</tt></ol>z", "1. x2. yz"},
        {"<ol type=A><li>x</ol><ol type=a><li>y</ol><ol type=A start=1><li>z</ol>", "A. xa. y1. z"},
        {"<ul><li>x<ol><li>y</ol><li>z</ul>", "\x10 x1. y\x10 z"},
        {"<ol><li>w<li>x<dir><li>y</dir><li>z</ol>", "1. w2. x1. y2. z"},
    });
}

TEST(ListMarkers, RunOutOfLettersAndOfLevels) {
    std::string items;
    // One item more than there are letters: the 27th keeps the point but has no letter, while a
    // numbered list goes on to 27.
    for (int item = 0; item < 27; ++item) items += "<li>-";
    EXPECT_TRUE(TextOf(TestDocument("<ol type=a>" + items).Lexer()).ends_with("z. -. -"));
    EXPECT_TRUE(TextOf(TestDocument("<ol>" + items).Lexer()).ends_with("26. -27. -"));

    std::string opening, closing, text;
    for (size_t level = 1; level <= 60; ++level) {
        opening += "<ol><li>-";
        // The first 59 closings leave just the outermost list open, so its second item must be
        // numbered 2 even after levels too deep for a marker.
        closing += level < 60 ? "</ol>" : "<li>last</ol>";
        // Levels from kListLevels on get no marker, which the test reaches only while that limit
        // is at most 60.
        text += level < kListLevels ? "1. -" : "-";
    }
    EXPECT_EQ(TextOf(TestDocument(opening + closing).Lexer()), text + "2. last");
    EXPECT_EQ(ListLevel, 0u);
}

TEST(RunFlags, OnlyThoseOfTheConversionOutlastAFile) {
    // The ol is never closed, so the list level stays at 1 after parsing. The charset, the br and
    // the frame's src, though empty, set the other three flags.
    const TestDocument document("<meta content=charset=GBK><ol><li><p><br><table><frame src=''>");
    EXPECT_TRUE(FrameSourceSeen && AfterLineBreak);
    ResetFileFlags();
    EXPECT_FALSE(FrameSourceSeen || AfterLineBreak);
    EXPECT_TRUE(DoubleByteCharset);
    EXPECT_EQ(ListLevel, 1u);
    ResetConversionFlags();
    EXPECT_FALSE(DoubleByteCharset);
    EXPECT_EQ(ListLevel, 0u);
}

}  // namespace
}  // namespace html2qim
