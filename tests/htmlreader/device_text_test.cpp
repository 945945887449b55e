#include <gtest/gtest.h>

#include "htmlreader/run_flags.h"
#include "tests/htmlreader/reader_test_support.h"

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
        {"x\x8E\xA5", "x\xE9\x10", "char-encoding: mac"},
        {"<meta name=n content='x; charset=big5'>x\xA4\x40y", "xy"},
        {"<meta content='x; charset=big5' name=n>x\xA4\x40y", "x\xA4@y"},
        {"<meta content='charset=gB2312'>x\xA4\x40y", "x\xA4@y"},
    });
}

TEST(DeviceText, ReadsReferences) {
    ExpectTexts({
        {"&eacute;&#233;&#xe9;&trade;&ldquo;&pi;&#146;&amp;", "\xE9\xE9\xE9\x10\"\x8C'&"},
        {"&#65535;&#4294967361;&#x100000041;", "\x10\x10\x10"},
        {"&#65x &apos; &#X41; &#0; & &", "A &apos; &#X41; &#0; & &"},
        {"<p>&nbsp;x&nbsp;y &nbsp;z<br>&nbsp;&nbsp;w&nbsp;v", " x y zw v"},
        {"<xmp>x &nbsp;y", "x  y"},
        {"&amp;", "&amp;", "quote-ampersand: no"},
    });
}

TEST(DeviceText, LeavesTheExactBytesOfDroppedMarkup) {
    ExpectTexts({
        {"<p>x<!--c-->y </p><div>z<!--c--></div>", "xyzc--"},
        {"<div>x <table>dropped</table></div>y", "x droppey"},
    });
}

TEST(DeviceText, RewritesTheSpaceBeforeACopyrightPair) {
    EXPECT_EQ(TestDocument("ab \xC2\xA9 c").Body(), "'ab\xC2\xA9 c'");
    EXPECT_EQ(TestDocument("ab <b>\xC2\xA9").Body(), "'ab\xC2' '\xA9'");
    EXPECT_EQ(TestDocument("<p>ab <!--\xC2\xA9-->c").Body(), "p('ab ' 'c')");
}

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
    for (int item = 0; item < 27; ++item) items += "<li>-";
    EXPECT_TRUE(TextOf(TestDocument("<ol type=a>" + items).Lexer()).ends_with("z. -. -"));
    EXPECT_TRUE(TextOf(TestDocument("<ol>" + items).Lexer()).ends_with("26. -27. -"));

    std::string opening, closing, text;
    for (size_t level = 1; level <= 60; ++level) {
        opening += "<ol><li>-";
        closing += level < 60 ? "</ol>" : "<li>last</ol>";
        text += level < kListLevels ? "1. -" : "-";
    }
    EXPECT_EQ(TextOf(TestDocument(opening + closing).Lexer()), text + "2. last");
    EXPECT_EQ(ListLevel, 0u);
}

TEST(RunFlags, OnlyThoseOfTheConversionOutlastAFile) {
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
