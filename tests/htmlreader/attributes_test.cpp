/*
 * Feeds short pieces of HTML to the lexer and compares tokens, messages, version bits and reopened
 * inline elements with what is expected. The attribute cases stop at the first token, so they see
 * a tag just as the checks leave it, while the version cases parse a whole document. The inline
 * stack test keeps one lexer throughout, so its steps depend on their order: what one step pops is
 * gone for the next.
 */
#include <gtest/gtest.h>

#include "htmlreader/lexer/inline_stack.h"
#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/lexer/tokenizer.h"
#include "tests/htmlreader/reader_test_support.h"

namespace html2qim {
namespace {

std::string Lacks(const std::string& tag, const std::string& name) {
    return "<" + tag + "> lacks \"" + name + "\" attribute";
}

// The described node lists attributes in the reverse of their order in the tag, with any that a
// repair adds at the end: an img with only src=a\b, alt-text none and fix-backslash off gives
// src=a\b, then alt=none.
TEST(AttrChecks, ReportAndRepair) {
    struct Case {
        std::string tag;
        std::string checked;
        // Compared in full and in order, so an empty list asserts that the tag brings no message.
        std::vector<std::string> messages = {};
        std::string configuration = {};
    };
    const std::string repeated = "<a> repeated attribute \"id\"";
    // clang-format off
    const std::vector<Case> cases = {
        {"<img src=a\\b>", "img[src=a/b]", {Lacks("img", "alt")}},
        {"<img src=a\\b>", "img[src=a\\b alt=none]", {Lacks("img", "alt")}, "alt-text: none\nfix-backslash: no"},
        {"<img alt ismap align=texttop>", "img[align=texttop ismap alt]",
         {"<img> proprietary attribute value \"texttop\"", Lacks("img", "src"),
          "<img> should use client-side image map"}},
        {"<p foo align=top valign=left cite xml:lang=en>", "p[xml:lang=en cite valign=left align=top foo]",
         {"<p> has XML attribute \"xml:lang\"", "<p> attribute \"cite\" lacks value",
          "<p> unknown attribute value \"left\"", "<p> unknown attribute value \"top\"", "unknown attribute \"foo\""}},
        {"<blink foo align=CENTER>", "blink[align=CENTER foo]"},
        {"<p id=1 ID=2>", "p[id=2 id=1]", {"<p> repeated attribute \"id\""}},
        {"<a id=1 id=2 name=1>", "a[name=1 id=2 id=1]",
         {repeated, repeated, "<a> id and name attribute value mismatch"}},
        {"<map name=n>", "map[name=n id=n]", {}, "output-xml: yes"},
        {"<link rel=stylesheet>", "link[rel=stylesheet type=text/css]", {Lacks("link", "type")}},
        {"<link rel=Stylesheet>", "link[rel=Stylesheet]"},
        {"<style>", "style[type=text/css]", {Lacks("style", "type")}},
        {"<script language=JScript1>", "script[language=JScript1 type=text/javascript]", {Lacks("script", "type")}},
        {"<script language>", "script[language]", {Lacks("script", "type")}},
        {"<table border>", "table[border=1]", {Lacks("table", "summary")}, "output-xml: yes"},
        {"<hr src=a foo>", "hr[foo src=a]", {"<hr> proprietary attribute value \"src\""}},
        {"<caption align=middle>", "caption[align=middle]", {"<caption> unknown attribute value \"middle\""}},
        {"<area>", "area", {Lacks("area", "alt"), Lacks("area", "href")}},
        {"<frame>", "frame", {Lacks("frame", "src")}},
    };
    // clang-format on
    for (const Case& each : cases) {
        const TestInput input(each.tag, each.configuration);
        // The token has to be read before the messages are compared, because the checks run while
        // the tag is tokenized.
        EXPECT_EQ(DescribeNode(input.Lexer(), *NextToken(input.Lexer(), ModeMixed)), each.checked);
        EXPECT_EQ(input.Messages(), each.messages) << each.tag;
    }
}

// The expected masks show which bits a construct rules out: a title on p turns 0x1F into 0x1C,
// losing the two lowest bits, and layer leaves 0x40, which shares no bit with 0x1F.
TEST(AttrChecks, NarrowThePossibleVersions) {
    const std::vector<std::pair<std::string, VersionBits>> cases = {
        {"<p>x", 0x1F},
        {"x", 0x1DA},
        {"<p title=t>", 0x1C},
        {"<div>x", 0x1A},
        {"<img width=1>", 0x1A},
        {"<table><td height=1>", 0x1A},
        {"<table><caption align=left>", 0x18},
        {"<layer>", 0x40},
    };
    for (const auto& [markup, versions] : cases) {
        // The temporary document lives until the comparison is done, so the mask is read while its
        // lexer still exists.
        EXPECT_EQ(TestDocument(markup).Lexer().versionMask, versions) << markup;
    }
}

// Uses up the pending tokens, so a second call gives an empty string unless a reopen has been
// scheduled in between.
std::string Reopened(MarkupLexer& lexer) {
    std::string names;
    while (IsReopenPending(lexer)) names += NextToken(lexer, ModeMixed)->name + " ";
    return names;
}

TEST(InlineStack, ReopensOnlyWhatIsStillOnIt) {
    const TestInput input("<b><font><b><font><object><a><i>");
    MarkupLexer& lexer = input.Lexer();
    while (const NodePtr tag = NextToken(lexer, ModeMixed)) PushInlineElement(lexer, *tag);
    NodePtr deferred = MakeImpliedElement(lexer, "br");
    // Seven tags were pushed but five count: the second b and the object are not kept, while the
    // second font is. The deferred br is not in the count and comes out after the reopened
    // elements.
    EXPECT_EQ(ScheduleInlineReopen(lexer, deferred), 5u);
    EXPECT_EQ(Reopened(lexer), "b font font a i br ");

    ScheduleInlineReopen(lexer);
    for (int taken = 0; taken < 3; ++taken) NextToken(lexer, ModeMixed);
    // With b, font and font already taken, a and i are still pending. Popping a takes i above it
    // as well, so nothing is left to reopen.
    PopInlineElement(lexer, MakeImpliedElement(lexer, "a").get());
    EXPECT_EQ(Reopened(lexer), "");

    // The stack now holds b, font, font. Popping b removes the topmost font and not the b itself,
    // hence "b font ".
    PopInlineElement(lexer, MakeImpliedElement(lexer, "b").get());
    ScheduleInlineReopen(lexer);
    EXPECT_EQ(Reopened(lexer), "b font ");
}

}  // namespace
}  // namespace html2qim
