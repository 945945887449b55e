/*
 * Checks the pass that replaces presentational markup with styles, and the helpers it is built
 * from. ExpectCleaned parses each input as written, runs CleanDocument and compares the tree in a
 * short notation, then checks the links, because cleaning unwraps, merges and replaces nodes.
 * Later tests call the style merge, the font size conversion and the relinking directly, with edge
 * cases that are hard to reach through markup.
 */
#include <gtest/gtest.h>

#include "htmlreader/output/cleaner.h"
#include "htmlreader/output/presentation_styles.h"
#include "htmlreader/output/style_classes.h"
#include "htmlreader/output/style_text.h"
#include "htmlreader/output/unwrapping.h"
#include "htmlreader/tree/tree_editing.h"
#include "tests/htmlreader/output/output_test_support.h"

namespace html2qim {
namespace {

constexpr std::string_view kDropFonts = "drop-font-tags: yes";

void ExpectCleaned(MarkupCases cases) {
    for (const MarkupCase& each : cases) {
        const TestDocument document(each.input, each.configuration, ParseAsWritten);
        // The counter is shared by all documents and would carry on from the previous case, so it
        // is reset before cleaning to make the class names predictable.
        ClassCounter = 1;
        CleanDocument(document.Lexer(), document.Root());
        EXPECT_EQ(document.Tree(), each.expected) << each.input;
        EXPECT_TRUE(CheckTreeLinks(document.Root())) << each.input;
    }
}

TEST(Cleaner, SimplifiesLists) {
    // A list that is the only content of the only item of a list of its own kind replaces the
    // outer one; a different kind, or text beside it, prevents that. A list that merely wraps
    // another moves into the last item of the list before it, and if that list has no items it
    // stays where it is.
    ExpectCleaned({
        {"<dir><li implied>a<br/></li></dir>", "", "div[style=margin-left: 2em]('a' br/)"},
        {"<ul><li>a</li></ul>", "", "ul(li('a'))"},
        {"<ol><li><ol id=i><li>a</li></ol></li></ol>", "", "ol[id=i](li('a'))"},
        {"<ul><li><ol><li>a</li></ol></li></ul>", "", "ul(li(ol(li('a'))))"},
        {"<ul><li><ul><li>a</li></ul>kept</li></ul>", "", "ul(li(ul(li('a')) 'kept'))"},
        {"<ol><li>a</li></ol><ul><li><ul><li>b</li></ul></li></ul>", "", "ol(li('a' ul(li('b'))))"},
        {"<ol></ol><ul><li><ul><li>b</li></ul></li></ul>", "", "ol ul(li('b'))"},
    });
}

TEST(Cleaner, SimplifiesCentersAndDivs) {
    // When fonts are dropped, a center element is unwrapped and leaves a line break behind, even
    // if it was empty. Nested divs merge only where the inner one is the sole child; the outer
    // value wins, so b stays 1, and a is added from the inner style.
    ExpectCleaned({
        {"<center>a</center>", "", "div[style=text-align: center]('a')"},
        {"<div>a<center>b<hr/></center>c<center></center></div>", kDropFonts, "div('a' 'b' hr/ br 'c' br)"},
        {"<div style='b:1'><div style='b:2;a:3'><div>x</div></div></div>", "", "div[style=a: 3; b: 1]('x')"},
        {"<div><div>a</div>b</div>", "", "div(div('a') 'b')"},
        {"<p align=RIGHT>a</p><p align>b</p>", "", "p[style=text-align: right]('a') p('b')"},
        {"<caption align=top><b>a</b></caption>", "", "caption[style=font-weight: bold align=top]('a')"},
        {"<li align=left><b>a</b></li><tr align=left></tr>", "", "li[align=left](b('a')) tr[align=left]"},
    });
}

TEST(Cleaner, FoldsEmphasisAndFontsIntoStyles) {
    // A style already on the b element beats the weight that the element implies, so 900 stays. A
    // font of size 6 that fills a paragraph makes it an h1 and size 4 an h3, but in a div the same
    // size becomes a percentage. When the size is given twice, the first counts.
    ExpectCleaned({
        {"<p><b style='font-weight: 900'><i>a</i></b></p>", "", "p[style=font-style: italic; font-weight: 900]('a')"},
        {"<a><b>x</b></a>", "", "a(b('x'))"},
        {"<td><b>x</b></td>", "logical-emphasis: yes", "td[style=font-weight: bold]('x')"},
        {"<a><font face=F size=+1 color=red>x</font></a>", "",
         "a[style=color: red; font-family: F; font-size: 120%]('x')"},
        {"<p><font size=6>a</font></p><p><font size=4>b</font></p>", "", "h1('a') h3('b')"},
        {"<p><font size=6 size=3>a</font></p>", "", "h1('a')"},
        {"<div><font size=6 face color>a</font></div>", "", "div[style=font-size: 200%]('a')"},
        {"<p>a<font id=i style='x:y' color=red>b</font></p>", "", "p('a' span[style=color: red; x: y]('b'))"},
        {"<li><font color=red>a</font></li>", "", "li(font[color=red]('a'))"},
        {"<p><font color=red>a<font>b</font></font></p>", kDropFonts, "p('a' 'b')"},
    });
}

TEST(Cleaner, DoesNotSkipTheNodeAfterARemovedOne) {
    // Each input has a node to be changed right after one that is removed. A walk that moved on
    // from the wrong place would leave the center or the middle font untouched.
    ExpectCleaned({
        {"<ul><li><ul></ul></li></ul><li><center>a</center></li>", "", "ul li(div[style=text-align: center]('a'))"},
        {"<p><font></font><font>a</font><font></font></p>", kDropFonts, "p('a')"},
    });
}

TEST(Cleaner, TurnsStylesIntoClassesAndRules) {
    // Children are numbered before their parent, so q gets c1 and p gets c2, and the newest rule
    // is printed first. The second paragraph has the same tag and style as the first, so it shares
    // c2, which is added to the class it already had.
    ExpectCleaned({
        {"<html><head></head><body><p style=a:1>x<q style=a:1></q></p><p class=k style=a:1></p></body></html>",
         "clean: yes",
         "html(head(style[type=text/css](' p.c2 {a:1}\n q.c1 {a:1}\n')) "
         "body(p[class=c2]('x' q[class=c1]) p[class=k c2]))"},
        {"<html><head></head><body alink=a text=t id=i bgcolor=c vlink link=l background=b></body></html>",
         "clean: yes",
         "html(head(style[type=text/css](' body {\n  background-image: url(b);\n  background-color: c;\n  color: t;\n"
         " }\n :link { color: l }\n :active { color: a }\n')) body[id=i])"},
        {"<html><head></head><body>x</body></html>", "clean: yes", "html(head body('x'))"},
        {"<p style></p>", "clean: yes", "p[class=c1]"},
    });
}

TEST(Cleaner, KeepsRulesAndCountsOnAcrossCalls) {
    ClassCounter = 7;
    const TestDocument document("<p style=a></p><p style=a></p><p style=b></p>", "", ParseAsWritten);
    // Each paragraph is a separate call, so the second can reuse c7 only if the rule found by the
    // first call was kept in the lexer.
    for (DocNode* node = document.Root().firstChild; node; node = node->next) {
        StyleAttrsToClassesTree(document.Lexer(), *node);
    }
    EXPECT_EQ(document.Tree(), "p[class=c7] p[class=c7] p[class=c8]");
}

TEST(Cleaner, NotesBodyColoursForTheAdvice) {
    const TestDocument document("<body link=red>x", "clean: yes");
    CleanDocument(document.Lexer(), document.Root());
    // Compares the whole field, so any other layout flag fails the test too.
    EXPECT_EQ(document.Lexer().layoutFlags, kUsesBodyColours);
}

TEST(Cleaner, TakesValuesOfAnyLength) {
    const std::string face(5000, 'f');
    ExpectCleaned({{"<p><font face=" + face + ">a</font></p>", "", "p[style=font-family: " + face + "]('a')"}});
}

TEST(StyleText, MergesSortedWithTheFirstTextWinning) {
    // For a property that both texts set, the first text's value stays.
    EXPECT_EQ(MergeStyleText("color: red; font-size: 80%", "color: blue; text-align: center"),
              "color: red; font-size: 80%; text-align: center");
    // Names are compared with their case and sorted as signed bytes, so 0xE9 comes first and B
    // before a. A value begins after the first colon and may contain others, and a piece without a
    // colon is dropped.
    EXPECT_EQ(MergeStyleText("  b :  x:y ;a:;rest", "B:1;\xE9:2"), "\xE9: 2; B: 1; a: ; b : x:y ");
    EXPECT_EQ(MergeStyleText("", "none"), "");
}

TEST(FontSize, BecomesAPercentageOrAWord) {
    // A signed size is a power of 1.2 or 0.8, cut to a whole percentage: +6 gives 2.985 and so
    // 298%, and -3 gives 0.512 and so 51%. Size 3 needs no style. Text after the digit is ignored,
    // while sizes out of range or without a digit become a word.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"0", "60%"},   {"3", std::nullopt}, {"5pt", "150%"}, {"7", "larger"}, {"", "larger"},    {"+2", "144%"},
        {"+6", "298%"}, {"+7", "larger"},    {"-0", "100%"},  {"-3", "51%"},   {"-x", "smaller"}, {"-", "smaller"},
    };
    for (const auto& [size, expected] : cases) EXPECT_EQ(FontSizeValue(size), expected) << size;
}

TEST(RelinkNode, PutsANodeInThePlaceThatItPointsTo) {
    // In the first input the node is its parent's only child, in the second it has a neighbour on
    // both sides, so links from the parent and from siblings are both covered.
    for (const char* input : {"<p><b>x</b></p>", "<p>a<b>x</b>c</p>"}) {
        const TestDocument document(input, "", ParseAsWritten);
        DocNode& paragraph = *document.Root().firstChild;
        DocNode* bold = paragraph.firstChild->next ? paragraph.firstChild->next : paragraph.firstChild;
        DocNode* moved = CreateNode().release();
        // The new node takes over the content and links of the old one, but parent, neighbours and
        // child still point to the old address.
        std::swap(*moved, *bold);
        // After the swap this holds only the blank content of the new node, so no part of the
        // document is freed with it. Until the relinking below, the tree contains dangling
        // pointers and must not be walked.
        FreeNodeTree(bold);
        RelinkNode(*moved);
        EXPECT_TRUE(CheckTreeLinks(document.Root())) << input;
    }
}

}  // namespace
}  // namespace html2qim
