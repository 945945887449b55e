#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/lexer/tokenizer.h"
#include "htmlreader/parser/parsing.h"
#include "htmlreader/run_flags.h"
#include "htmlreader/tree/outline.h"
#include "htmlreader/tree/tree_editing.h"
#include "tests/htmlreader/reader_test_support.h"

namespace html2qim {
namespace {

using Messages = std::vector<std::string>;

struct Case {
    std::string markup;
    std::string tree;
    Messages messages = {};
    std::string configuration = {};
};

void ExpectBodies(const std::vector<Case>& cases) {
    for (const Case& each : cases) {
        SCOPED_TRACE(each.markup);
        const TestDocument document("<title></title><body>" + each.markup, each.configuration);
        EXPECT_EQ(document.Body(), each.tree);
        EXPECT_EQ(document.Messages(), each.messages);
        EXPECT_TRUE(CheckTreeLinks(document.Root()));
    }
}

void ExpectDocuments(const std::vector<Case>& cases, TestDocument::Parser parse = ParseHtmlDocument) {
    for (const Case& each : cases) {
        SCOPED_TRACE(each.markup);
        const TestDocument document(each.markup, each.configuration, parse);
        EXPECT_EQ(document.Tree(), each.tree);
        EXPECT_EQ(document.Messages(), each.messages);
    }
}

std::string Discarding(const std::string& label) { return "discarding unexpected " + label; }

const std::string kNoTitle = "inserting missing 'title' element";
const std::string kNoSummary = "<table> lacks \"summary\" attribute";

// clang-format off

TEST(DocumentParser, GivesEveryDocumentTheSameOutline) {
    ExpectDocuments({
        {"", ""},
        {"<title> a <b>b</b> </title>", "html(head(title('a ' 'b')))"},
        {"x", "html(head(title) body('x'))", {kNoTitle}},
        {"<!DOCTYPE a><!DOCTYPE b></p><html><head><title>t</title></head><body>x <!DOCTYPE c></body></html>",
         "#doctype'a' #doctype'c' html(head(title('t')) body('x'))",
         {Discarding("<!DOCTYPE>"), Discarding("</p>"), "<!DOCTYPE> isn't allowed after elements"}},
        {"<title>a</title><title>b</title><base><base>", "html(head(title('a') title('b') base base))",
         {"too many title elements in <head>", "too many base elements in <head>"}},
        {"<title></title>x<body id=a><body id=b>", "html(head(title) body[id=a]('x'))",
         {"<body> isn't allowed in <body> elements", "<body> isn't allowed in <body> elements"}},
        {"<title></title><body>a</body> b<p>c", "html(head(title) body('a' 'b' p('c')))",
         {"content occurs after end of body"}},
        {"<title></title><div>a <title>bc</title></div>d", "html(head(title title('bc')) body(div('a') 'd'))",
         {"missing </div> before <title>", "<title> isn't allowed in <div> elements"}},
        {"x<P>y", "html(head(title) body('x' p('y')))", {kNoTitle}, "input-xml: yes"},
        {"<head/><title>t</title>x", "html(head(title title('t')) body('x'))",
         {kNoTitle, "head isn't allowed in <body> elements", "<title> isn't allowed in <body> elements"}},
    });
}

TEST(DocumentParser, PutsWhatFollowsAFramesetIntoNoFrames) {
    ExpectDocuments({
        {"<title></title><frameset><frame src=a><frameset><frame src=\"b\"/></frameset>x<body>y</body></frameset>",
         "html(head(title) frameset(frame[src=a] frameset(frame/[src=b]) noframes(body('y'))))",
         {Discarding("plain text"), "inserting implicit <noframes>", "missing </noframes> before </frameset>"}},
        {"<title></title><frameset><noframes>a</noframes></frameset>b</noframes><frameset></frameset>",
         "html(head(title) frameset(noframes(body('a') body('b'))) frameset)",
         {"plain text not inside 'noframes' element", "Error: repeated FRAMESET element"}},
        {"<title></title><frameset></frameset><frame src=a>x", "html(head(title) frameset(noframes(body('x'))))",
         {"missing </noframes> before <frame>", Discarding("<frame>"), "plain text not inside 'noframes' element",
          "missing </noframes>"}},
        {"<title></title><noframes>x", "html(head(title) body('x'))", {Discarding("<noframes>")}},
    });
}

TEST(DocumentParser, NoTextOfTheBodyLiesBeforeTheBodysStart) {
    const TestDocument document("<object>a <option>b");
    const DocNode& body = *FindBodyElement(document.Root());
    EXPECT_EQ(TextOf(document.Lexer()).substr(body.textStart), "b");
}

TEST(BodyParser, PlacesOrDiscardsEveryTag) {
    ExpectBodies({
        {"<p>one</p></td></tr></frame><p>two</p>", "p('one') p('two')",
         {Discarding("</td>"), Discarding("</tr>"), Discarding("</frame>")}},
        {"a<td>b</table>c", "'a' 'c'", {"<td> isn't allowed in <body> elements", "inserting implicit <table>"}},
        {"a<frame src=f>b", "'a'", {"<frame> isn't allowed in <body> elements"}},
        {"a<foo>b", "'a' 'b'", {Discarding("<foo>")}, "new-empty-tags: foo"},
        {"<li>a<p>b", "ul[class=noindent](li('\x10 a')) p('b')",
         {"<li> isn't allowed in <body> elements", "inserting implicit <ul>", "missing </ul> before <p>"}},
        {"a</p>b</br>c", "'a' br br 'b' br 'c'", {"replacing element </p> by <br>", "inserting implicit <br>"}},
        {"a<noframes>b</noframes>", "'a' noframes('b')"},
        {"a<hr>b", "p('a') hr p('b')", {}, "enclose-text: yes"},
        {"a<table><tr><td>b<table></table>c</table>d<table>e", "'a' 'd'", {kNoSummary, kNoSummary, kNoSummary}},
    });
}

TEST(BlockParser, RepairsItsContent) {
    ExpectBodies({
        {"<div> a <b>b</b> <pre>c</pre> </div>", "div('a ' 'b' ' ' 'c')",
         {Discarding("<b>"), Discarding("</b>"), Discarding("<pre>"), Discarding("</pre>")}},
        {"<div><p></p></div>", "", {"trimming empty <p>", "trimming empty <div>"}},
        {"<div><p></p></div>", "div(br br)", {"replacing element <p> by <br>"}, "drop-empty-paras: no"},
        {"<div id=a></div><a href=b></a>", "div[id=a] a[href=b]"},
        {"<div><dd>a</dl></div>", "div(dl(dd('a')))", {"missing </div> before <dd>", "inserting implicit <dl>"}},
        {"<div>a<td>b</table>c</div>", "div('a' 'c')", {"missing </div> before <td>", "inserting implicit <table>"}},
        {"<center><div>a</center>b", "center(div('a')) 'b'", {"missing </div> before </center>"}},
        {"<form><form>a</form></form>", "form(form('a'))", {"<form> shouldn't be nested"}},
        {"<object><param><area alt=a href=b></object><map><area alt=a href=b><param></map>",
         "object(param) map(area[href=b alt=a])", {Discarding("<area>"), Discarding("<param>")}},
        {"<blockquote>a<hr></blockquote>", "blockquote(p('a') hr)", {}, "enclose-block-text: yes"},
        {"<div>a</p></div>", "div(p('a'))", {}, "enclose-block-text: yes\nnew-blocklevel-tags: p"},
    });
}

TEST(InlineParser, ClosesSplitsAndReopensElements) {
    ExpectBodies({
        {"<p>a<tt>b<p>c</tt>d", "p('a' tt('b')) p(tt('c') 'd')",
         {"missing </tt> before <p>", "inserting implicit <tt>"}},
        {"<tt>a<object>b</object></tt>", "tt('a' object('b'))"},
        {"<tt>a<tt>b", "tt('a') 'b'", {"<tt> is probably intended as </tt>"}},
        {"<tt><tt>a</tt></tt>", "tt(tt('a'))", {"nested emphasis <tt>"}},
        {"<tt>a</kbd>b", "tt('a') 'b'", {"replacing unexpected </kbd> by </tt>"}},
        {"<h1>a<h2>b<h2>c", "h1('a') h2('b') 'c'", {"missing </h1> before <h2>", "replacing unexpected <h2> by </h2>"}},
        {"<h1 id=x>a <div>b</div></h1>", "h1[id=x]('a') div(h1[id=x]('b'))",
         {"<div> isn't allowed in <h1> elements", Discarding("</div>")}},
        {"<h1><center><hr>a<hr>b</h1>", "center(hr h1('a') hr h1('b'))",
         {"<center> isn't allowed in <h1> elements", "<hr> isn't allowed in <h1> elements",
          "<hr> isn't allowed in <h1> elements"}},
        {"<dl><dt>a<p>b<hr>c</dl>", "dl(dt('a' br 'b') dd(hr) dt('c'))", {"<hr> isn't allowed in <dt> elements"}},
        {"<h1>a</p>b</h1>", "h1('a' br br 'b')", {"replacing element </p> by <br>", "inserting implicit <br>"}},
        {"<p>a<hr/>b", "p('a' 'b')", {Discarding("hr")}},
    });
}

TEST(InlineParser, KeepsAnchorsApartAndTheirTextInOneSpan) {
    ExpectBodies({
        {"<p><a href=1>a<a href=2>b</a>", "p(a[href=1]('a') a[href=2]('b'))"},
        {"<a href=1>a<a href=2>b", "a[href=1]('a') 'b'"},
        {"<p><a>a</a>", "p('a')", {Discarding("<a>"), Discarding("</a>")}},
        {"<a href=1>a <tt>b</tt><!-- c --> d</a>", "a[href=1]('a b d' tt('b'))"},
        {"<p><a href=1>a</p>b", "p(a[href=1]('a')) 'b'", {"missing </a> before </p>"}},
        {"<a name=n><h1>a</h1>", "h1('a')", {"missing </a> before <h1>"}},
        {"<a href=1>a<!DOCTYPE x>b</a>", "a[href=1]('ab')", {Discarding("<!DOCTYPE>")}},
        {"<a href=1>a <applet>b</applet>c</a>", "a[href=1]('a ' applet('b') 'c')"},
        {"<a href=1>a <title>b</title>c</a>", "a[href=1]('a ' 'c')",
         {"missing </a> before <title>", "<title> isn't allowed in <a> elements"}},
    });
}

TEST(Trimming, MovesEdgeSpacesOutOfInlineElements) {
    ExpectBodies({
        {"<p>a<tt> b </tt>c", "p('a ' tt('b') ' c')"},
        {"<p><br><tt> b</tt>", "p(br ' ' tt('b'))"},
        {"<p><tt>a </p>bc", "p(tt('a')) tt('bc')",
         {"missing </tt> before </p>", "inserting implicit <tt>", "missing </tt>"}},
        {"<p><a href=1>a </p>bc", "p(a[href=1]('a')) 'bc'", {"missing </a> before </p>"}},
        {"<textarea> a <label> bc <br>", "textarea('a') ' ' label('bc' br)",
         {"missing </textarea> before <label>", "missing </label>"}},
    });
}

TEST(Trimming, MovesASpaceWithoutTouchingTheTextOfAnotherNode) {
    ExpectDocuments({
        {"<p>a<title>t</title><tt> b</tt></p>", "html(head(title title('t')) body(p('a' ' ' tt('b'))))",
         {kNoTitle, "<title> isn't allowed in <p> elements"}},
        {"<p>a <title>t</title><tt> b</tt></p>", "html(head(title title('t')) body(p('a ' tt('b'))))",
         {kNoTitle, "<title> isn't allowed in <p> elements"}},
        {"<p>a<!--c--><tt> b</tt></p>", "html(head(title) body(p('a ' tt('b'))))", {kNoTitle}},
    });
}

TEST(ListParsers, ImplyWhatIsMissing) {
    ExpectBodies({
        {"<ul>a</ul>", "ul(li[style=list-style: none]('a'))", {"missing <li>"}},
        {"<menu><li>a</menu>", "ul(li('a'))", {"replacing obsolete element <menu> by <ul>"}},
        {"<div><ul></form></tt></div>", "",
         {Discarding("</form>"), Discarding("</tt>"), "missing </ul> before </div>", "trimming empty <ul>",
          "trimming empty <div>"}},
        {"<dl><script>s</script>x", "dl(dd dt('x'))",
         {"<script> lacks \"type\" attribute", "missing <dd>", Discarding("<script>"), "missing <dt>", "missing </dl>"},
         "new-empty-tags: dd"},
        {"<ul><option>x</ul>", "ul(li[style=list-style: none]('x'))",
         {"missing <li>", "trimming empty <li>", Discarding("<option>"), "missing <li>"}},
        {"<dl>a<dd>b</dd><p>c</dl>", "dl(dt('a') dd('b') dd(p('c')))", {"missing <dt>", "missing <dd>"}},
        {"<dl><dd>a</dd><center>b</center><dt>c</dl>", "dl(dd('a')) center('b') dl(dt('c'))"},
        {"a<dl><center></center><dt>x</dl>b", "'a' dl(dt('x')) 'b'", {"trimming empty <center>"}},
        {"<dl><dt>a<option>b", "dl(dt('a')) 'b'",
         {"<option> isn't allowed in <dl> elements", "<option> isn't allowed in <body> elements"}},
    });
}

// A marker goes before the first text of the item that a book shows.
TEST(ListParsers, MarkTheFirstShownTextOfAnItem) {
    for (const auto& [markup, body, head] : {
             std::tuple{"<ol><li><title>t</title>a<li>b", "ol(li('1. a') li('2. b'))", "head(title title('t'))"},
             {"<ul><li><title>t</title>a", "ul(li('\x10 a'))", "head(title title('t'))"},
             {"<ol><li><applet>s</applet>a", "ol(li(applet('s') '1. a'))", "head(title)"},
             {"<ol><li><script>s</script>a", "ol(li(script[type=text/javascript]('s') '1. a'))", "head(title)"},
         }) {
        const TestDocument document(markup);
        EXPECT_EQ(document.Body(), body) << markup;
        EXPECT_THAT(document.Tree(), testing::StartsWith("html(" + std::string(head))) << markup;
    }
}

TEST(PreformattedParser, KeepsWhiteSpaceAndFormatting) {
    const std::string replacing = "replacing obsolete element <xmp> by <pre>";
    ExpectBodies({
        {"<xmp>\n\n a  <b>b</b>\n</xmp><p>c", "pre(' a  ' b('b') '\n') p('c')", {replacing}},
        {"<xmp>a<p>b</xmp>", "pre('a' br 'b')",
         {replacing, "using <br> in place of <p>", "replacing element <p> by <br>"}},
        {"<xmp>a<div>b</div>c</pre>", "pre('a') div('b') pre('c')", {replacing, "missing </pre> before <div>"}},
        {"<xmp>a<td>b</table>c</pre>", "pre('a') pre('c')", {replacing, "missing </pre> before <td>"}},
        {"<xmp><font><a href=1>a</a></font></xmp>", "pre(a[href=1](font('a')))", {replacing}},
        {"<xmp>a<head><title>t</title>b<body>c</xmp>", "pre('a' 'b' 'c')",
         {replacing, Discarding("<head>"), "<title> isn't allowed in <pre> elements", Discarding("<body>")}},
        {"<foo> a  b</foo>", "foo('a  b')", {}, "new-pre-tags: foo"},
        {"<listing>a<hr>b</listing><p>c    d</p><p>e</p>", "pre('a') hr pre('b') p('c d') p('e')",
         {"replacing obsolete element <listing> by <pre>", "missing </pre> before <hr>"}},
        {"<foo>a<hr>b</foo>c", "foo('a') hr pre('b') 'c'", {"missing </foo> before <hr>"}, "new-pre-tags: foo"},
        {"<div><p>a</div><p>b", "div(p('a')) p('b')", {"missing </p> before </div>", "missing </p>"},
         "new-pre-tags: p"},
    });
}

// The element's end tag closes the block that split it, and then the pre that took its place.
TEST(PreformattedParser, ItsEndTagClosesTheBlockThatSplitIt) {
    for (const auto& [markup, block, message, configuration] : {
             std::tuple{"<listing>a<li>b</listing>", "pre('a') ul[class=noindent](li('\x10 b'))",
                        "missing </ul> before </listing>", ""},
             {"<listing>a<ul><li>b</listing>", "pre('a') ul(li('\x10 b'))", "missing </ul> before </listing>", ""},
             {"<listing>a<dd>b</listing>", "pre('a') dl(dd('b'))", "missing </dl> before </listing>", ""},
             {"<listing>a<div>b</listing>", "pre('a') div('b')", "missing </div> before </listing>", ""},
             {"<listing>a<h1>b</listing>", "pre('a') h1('b')", "missing </h1> before </listing>", ""},
             {"<xmp>a<div>b</xmp>", "pre('a') div('b')", "missing </div> before </xmp>", ""},
             {"<plaintext>a<div>b</plaintext>", "pre('a') div('b')", "missing </div> before </plaintext>", ""},
             {"<foo>a<div>b</foo>", "foo('a') div('b')", "missing </div> before </foo>", "new-pre-tags: foo"},
             {"<listing>a<div>b<ul><li>c</listing>", "pre('a') div('b') pre ul(li('\x10 c'))",
              "missing </ul> before </listing>", ""},
         }) {
        SCOPED_TRACE(markup);
        const TestDocument document("<title></title><body>" + std::string(markup) + "<p>c    d<br>e", configuration);
        EXPECT_EQ(document.Body(), block + std::string(" p('c d' br 'e')"));
        EXPECT_THAT(document.Messages(), testing::Contains(message));
        EXPECT_THAT(document.Messages(), testing::Not(testing::Contains(testing::HasSubstr("discarding"))));
        EXPECT_THAT(document.Messages(), testing::Not(testing::Contains("missing </pre>")));
    }
}

TEST(FormParsers, KeepOnlyWhatAFieldMayHold) {
    ExpectBodies({
        {"<select>a<option> b<font>c<option>d</select>", "select(option('b' 'c') option('d'))",
         {Discarding("plain text"), Discarding("<font>")}},
        {"<select><optgroup><option>a<optgroup><option>b</select>c",
         "select(optgroup(option('a') optgroup(option('b')))) 'c'", {"<optgroup> can't be nested"}},
        {"<textarea>a  b\n</textarea>", "textarea('a  b\n')"},
        {"<textarea> <!--c--> x</textarea>", "textarea(' x')"},
    });
}

// Reads the parts of a table as if tables were not skipped.
NodePtr ParseTableParts(MarkupLexer& lexer) {
    NodePtr root = CreateNode(NodeRoot);
    DocNode& table = AppendChild(*root, MakeImpliedElement(lexer, "table"));
    while (NodePtr part = NextToken(lexer, ModeSkipSpace)) {
        if (part->kind == NodeStartTag) ParseChild(lexer, table, std::move(part), ModeSkipSpace);
    }
    return root;
}

TEST(TablePartParsers, BuildRowsAndMoveOtherContentOut) {
    ExpectDocuments({
        {"<tr><td>a <td> <li>b</td><tr></tr>", "table(tr(td('a') td(ul[class=noindent](li('\x10 b')))) tr(td))",
         {"inserting implicit <ul>", "missing </ul> before </td>", "missing <td>"}},
        {"<tr>a<p>b</tr>", "'a' p('b') table(tr(td))",
         {"plain text isn't allowed in <tr> elements", "<p> isn't allowed in <tr> elements", "missing <td>"}},
        {"<tr><form>a</form></tr>", "table(tr(td(form('a'))))", {"missing <td>"}},
        {"<tr><meta><option></td><td>a", "table(tr(td('a')))",
         {"<meta> isn't allowed in <tr> elements", "<option> isn't allowed in <tr> elements", Discarding("</td>")}},
        {"<thead><td>a<tbody></tr><tr><th>b</table>", "table(thead(tr(td('a'))) tbody(tr(th('b'))))",
         {"missing <tr>", Discarding("</tr>")}},
        {"<colgroup><col></col><col><tr><td>a", "table(colgroup(col col) tr(td('a')))", {Discarding("</col>")}},
    }, ParseTableParts);
}

// clang-format on

}  // namespace
}  // namespace html2qim
