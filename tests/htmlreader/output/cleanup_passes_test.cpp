/*
 * Checks the single passes that tidy a finished tree: nested emphasis, lists and quotes used for
 * indenting, and the markup that word processors leave behind. Each pass runs alone on a tree
 * parsed as written, so a difference can be traced to that pass and not to repairs by the parser.
 * The result is compared in the short tree notation and its links are checked, since the passes
 * remove and move nodes as they walk.
 */
#include <functional>

#include <gtest/gtest.h>

#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/output/tag_passes.h"
#include "htmlreader/output/word_cleaner.h"
#include "htmlreader/tree/tree_editing.h"
#include "tests/htmlreader/output/output_test_support.h"
#include "tests/support/repeated.h"

namespace html2qim {
namespace {

using Cases = std::initializer_list<std::pair<std::string, std::string>>;

void ExpectAfter(const std::function<void(MarkupLexer&, DocNode*)>& pass, Cases cases) {
    for (const auto& [input, expected] : cases) {
        const TestDocument document(input, "", ParseAsWritten);
        pass(document.Lexer(), &document.Root());
        EXPECT_EQ(document.Tree(), expected) << input;
        EXPECT_TRUE(CheckTreeLinks(document.Root())) << input;
    }
}

// Lets passes that need no lexer share the check above by wrapping them in a function that ignores
// it.
void ExpectAfter(void (*pass)(DocNode*), Cases cases) {
    ExpectAfter([&](MarkupLexer& /*lexer*/, DocNode* root) { pass(root); }, cases);
}

TEST(TagPasses, DropNestedEmphasis) {
    // A b directly inside a b is unwrapped, and an empty one disappears. With an i between them
    // both stay, and the u element is left alone.
    const Cases cases = {
        {"<b>a<b><b>c</b><i><i>d</i></i></b><b></b></b>", "b('a' 'c' i('d'))"},
        {"<b><i><b>a</b></i></b><u><u>b</u></u>", "b(i(b('a'))) u(u('b'))"},
    };
    ExpectAfter(DropNestedEmphasis, cases);
}

TEST(TagPasses, MakeEmphasisLogical) {
    ExpectAfter(EmphasisToLogical, {{"<p><b>a<i>b</i></b></p><i>c</i>", "p(strong('a' em('b'))) em('c')"}});
}

TEST(TagPasses, TurnListsThatOnlyIndentIntoBlockquotes) {
    // Only a list with a single item, and that one implied, becomes a blockquote. An explicit
    // item, a second item or a definition list keeps its form.
    const Cases cases = {
        {"<menu><li implied><ol><li implied>a</li></ol></li></menu>", "blockquote(blockquote('a'))"},
        {"<ul><li>a</li></ul><dl><dd implied>b</dd></dl>", "ul(li('a')) dl(dd('b'))"},
        {"<ul><li implied>a</li><li>b</li></ul>", "ul(li('a') li('b'))"},
    };
    ExpectAfter(ImpliedListToBlockquote, cases);
}

TEST(TagPasses, TurnImpliedBlockquotesIntoMargins) {
    // Quotes merge only when one is the sole content of the other. Text beside the inner quote
    // keeps two divs of 2em each, and an explicit blockquote inside is not converted.
    const Cases cases = {
        {"<blockquote implied>a<blockquote implied>b</blockquote></blockquote>",
         "div[style=margin-left: 2em]('a' div[style=margin-left: 2em]('b'))"},
        {"<blockquote implied><blockquote>a</blockquote></blockquote>", "div[style=margin-left: 2em](blockquote('a'))"},
        {"<blockquote implied style=z:1>a</blockquote>", "div[style=margin-left: 2em; z: 1]('a')"},
    };
    ExpectAfter(BlockquotesToIndentedDiv, cases);

    const TestDocument document("<ul><ul><ul>a</ul></ul></ul>");
    // This pass has to run first, as it makes the blockquotes that the next one turns into
    // margins. Three nested lists become three quotes, which fold into one div of 3 times 2em.
    ImpliedListToBlockquote(&document.Root());
    BlockquotesToIndentedDiv(&document.Root());
    EXPECT_EQ(document.Body(), "div[style=margin-left: 6em]('a')");
}

TEST(WordCleaner, DropsConditionalSections) {
    const std::string open = "<section>if x</section>";
    const std::string close = "<section>endif</section>";
    // Sections nest, so the first endif closes only the inner one and c goes as well. An unclosed
    // section ends with its parent, which saves the c in the div. Upper-case IF opens nothing,
    // though its own node is removed. The last case would exhaust the stack if each opening took
    // another level of recursion.
    const Cases cases = {
        {"<p>a" + open + "b" + open + "c" + close + close + "d</p>", "p('a' 'd')"},
        {"<div><p>a" + open + "b</p>c</div>", "div(p('a') 'c')"},
        {"<p><section>IF</section>a" + close + "b</p>", "p('a' 'b')"},
        {"<p>a" + Repeated(open, 20000) + "</p>", "p('a')"},
    };
    ExpectAfter(DropConditionalSections, cases);
}

TEST(WordCleaner, DropsTheWordProcessorsMarkup) {
    // The prefixed namespace on the html element costs it its attributes and its meta, style and
    // comment children; without it, the id and the meta stay. Spans are unwrapped and empty ones
    // vanish. The table cell loses its class, its size and the prefixed attribute but keeps its
    // id, while the anchor keeps its class and width.
    const Cases cases = {
        {"<html xmlns:o=o id=i><meta/><style></style><!--c--><link rel=File-List /><link rel=x /><p></p></html>",
         "html(link/[rel=x])"},
        {"<html id=i><meta/></html>", "html[id=i](meta/)"},
        {"<div><html/><meta/></div><b lang=x>a</b>", "div(html/ meta/) b[lang=x]('a')"},
        {"<p>a<span><span lang=x>b</span><b style=s>c</b></span><span></span></p>", "p('a' 'b' b('c'))"},
        {"<td class=k x:num width=1 height=2 id=i><a class=Code lang=l width=1 <%s%>></a></td>",
         "td[id=i](a[#asp's' width=1 class=Code])"},
    };
    ExpectAfter(CleanWordMarkup, cases);
}

TEST(WordCleaner, GathersBulletAndCodeParagraphs) {
    const std::string bullet = "<p class=MsoListBullet><span>b</span></p>";
    const std::string code = "<p class=Code>c\x85</p>";  // read as the byte 0xA0
    // An empty paragraph between two bullets is removed and does not end the list; a paragraph
    // with text, or bare text, starts a new one. Each code paragraph adds its text and a line end
    // to the pre before it, until another kind of paragraph comes between.
    const Cases cases = {
        {bullet + bullet + "<p></p>" + bullet, "ul(li('b') li('b') li('b'))"},
        {bullet + "<p>x</p>" + bullet, "ul(li('b')) p('x') ul(li('b'))"},
        {bullet + "<span>x</span>" + bullet, "ul(li('b')) 'x' ul(li('b'))"},
        {code + code + bullet + code, "pre('c ' '\n' 'c ' '\n') ul(li('b')) pre('c ' '\n')"},
        {"<p>a\x85</p>" + code + "<p>z\x85</p>", "p('a\xA0') pre('c ' '\n') p('z ')"},
    };
    ExpectAfter(CleanWordMarkup, cases);
}

TEST(WordCleaner, ReplacesNoBreakSpacesAndNoOtherByte) {
    const TestDocument document("", "", ParseAsWritten);
    MarkupLexer& lexer = document.Lexer();
    // In the first text the bytes 0xC2 0xA0 become a single space; in the second a lone 0xA0
    // becomes one. In the third 0xA0 is the last byte of a longer character and must stay. Its
    // final 0xC2 comes before the 0xA0 that begins the fourth text, but the two belong to
    // different nodes and must not be read as one character.
    for (const char* text : {"a\u00A0z", "\xE9t\xE9\xA0", "\u20A0\xC2", "\xA0next"}) {
        StartSpan(lexer);
        AppendBytes(lexer, text);
        // Closes the span behind the bytes just added, so that the new node covers this text and
        // no more.
        lexer.textEnd = lexer.textLength;
        AppendChild(document.Root(), MakeTextNode(lexer));
    }
    NbspToSpaceInText(lexer, &document.Root());
    EXPECT_EQ(document.Tree(), "'a z' '\xE9t\xE9 ' '\u20A0\xC2' ' next'");
}

TEST(WordCleaner, KnowsItsDocumentsByTheirNamespace) {
    // Only a namespace declared with a prefix counts; the plain xmlns attribute is not enough, and
    // an empty document gives false.
    EXPECT_TRUE(IsWordDocument(TestDocument("<html xmlns:o=o>").Root()));
    EXPECT_FALSE(IsWordDocument(TestDocument("<html xmlns=o>").Root()));
    EXPECT_FALSE(IsWordDocument(TestDocument("").Root()));
}

}  // namespace
}  // namespace html2qim
