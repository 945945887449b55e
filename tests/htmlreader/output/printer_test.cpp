/*
 * Compares the printed form of small trees, byte for byte, with the expected text: layout,
 * wrapping, attributes, declarations and server code, first for HTML and then for XML. Each case
 * is parsed under its own configuration and printed while that document still exists, because the
 * options it sets are shared state that the printer reads too. Most trees are read as written, so
 * that a case shows the printer's work and not the repairs of the HTML parsers; the tests that
 * need those repairs use the HTML parser.
 */
#include <gmock/gmock.h>

#include "htmlreader/output/output_line.h"
#include "htmlreader/output/xml_parser.h"
#include "htmlreader/output/xml_printer.h"
#include "tests/htmlreader/output/output_test_support.h"

namespace html2qim {
namespace {

using testing::HasSubstr;

// The parser and the printer can be replaced, but have to suit each other: whole pages need the
// HTML parser, which adds the missing elements, and the XML cases need both the XML parser and the
// XML printer.
void ExpectPrinted(MarkupCases cases, TestDocument::Parser parse = ParseAsWritten,
                   decltype(&PrintTree) print = PrintTree) {
    for (const MarkupCase& each : cases) {
        // A new document for each case, so that the options of one do not reach the next.
        const TestDocument document(each.input, each.configuration, parse);
        EXPECT_EQ(Printed(document.Lexer(), &document.Root(), print), each.expected)
            << each.input << " with " << each.configuration;
    }
}

TEST(HtmlPrinter, LaysOutADocument) {
    // Has no html, head or body tags. The parser adds these elements as implied ones, which are
    // printed by default and left out with "hide-endtags: yes".
    constexpr std::string_view kPage = "<title>T</title><h1>a</h1><p>b";
    // "indent: auto" keeps a short title or paragraph on one line, where "indent: yes" gives the
    // content lines of its own. The line with the textarea starts at the margin even so, and the
    // second line of its value keeps just its own two spaces, since more would become part of the
    // value. The html element with xmlns makes the empty hr close itself as in XML.
    ExpectPrinted(
        {
            {kPage, "",
             "<html>\n<head>\n<title>T</title>\n</head>\n<body>\n<h1>a</h1>\n\n<p>b</p>\n</body>\n</html>\n"},
            {kPage, "indent: auto",
             "<html>\n  <head>\n    <title>T</title>\n  </head>\n\n"
             "  <body>\n    <h1>a</h1>\n\n    <p>b</p>\n  </body>\n</html>\n"},
            {kPage, "indent: yes\nindent-spaces: 1",
             "<html>\n <head>\n  <title>\n   T\n  </title>\n </head>\n"
             " <body>\n  <h1>\n   a\n  </h1>\n  <p>\n   b\n  </p>\n </body>\n</html>\n"},
            {kPage, "hide-endtags: yes", "<title>T</title>\n\n<h1>a</h1>\n<p>b\n\n\n"},
            {"<html xmlns=x><title>T</title><hr>", "",
             "<html xmlns=\"x\">\n<head>\n<title>T</title>\n</head>\n<body>\n<hr />\n</body>\n</html>\n"},
            {"<title>T</title><p>a<textarea>b\n  c</textarea>", "indent: yes",
             "<html>\n  <head>\n    <title>\n      T\n    </title>\n  </head>\n  <body>\n    <p>\n"
             "a<textarea>b\n  c</textarea>\n    </p>\n  </body>\n</html>\n"},
            {"<title>T</title><textarea>  b  </textarea>", "",
             "<html>\n<head>\n<title>T</title>\n</head>\n<body>\n<textarea>  b  </textarea>\n</body>\n</html>\n"},
            {"<title>T</title><xmp><script>a<b</script></xmp>", "",
             "<html>\n<head>\n<title>T</title>\n</head>\n<body>\n<pre>\n"
             "<script type=\"text/javascript\">a<b</script></pre>\n</body>\n</html>\n"},
            {"<script/><body>a", "",
             "<html>\n<head>\n<script type=\"text/javascript\"></script>\n<title></title>\n</head>\n"
             "<body>\na\n</body>\n</html>\n"},
        },
        ParseHtmlDocument);
}

TEST(HtmlPrinter, LaysOutEachKindOfElement) {
    // With the comment's 8 characters and "yyy" this makes 74 characters in a row, which must stay
    // on one line inside pre, where a break would show.
    const std::string fullLine(63, 'x');
    // An element written as empty still gets an end tag in HTML, where "<textarea/>" would leave
    // the field open; XML output writes "<textarea />". The HTML parsers take a space from the
    // edge of a field's value, so " a" is printed with two spaces, but with one in XML output
    // where white space is kept. "clean: yes" drops nobr, wbr and font, and keeps their effect as
    // "&nbsp;" and a space. The body with an id keeps its start tag under "hide-endtags: yes",
    // since the attribute would be lost.
    ExpectPrinted({
        {"<div>a<p>b</p>c</div>", "", "<div>a\n\n<p>b</p>\n\nc</div>\n"},
        {"<dl><dt>a</dt><dd><p>b</p></dd></dl>", "indent: auto",
         "<dl>\n  <dt>a</dt>\n\n  <dd>\n    <p>b</p>\n  </dd>\n</dl>\n"},
        {"<p>a<br/><br/>b<hr/></p>", "", "<p>a<br>\n<br>\nb\n\n<hr>\n</p>\n"},
        {"<p>a<br/><br/>b</p>", "break-before-br: yes\noutput-xml: yes", "<p>a\n<br />\n<br />\nb</p>\n"},
        {"<p><object><param/>a</object></p>", "indent: auto", "<p><object>\n  <param>\n  a\n</object></p>\n"},
        {"<p><nobr>a b</nobr><wbr/><font size=1>c</font></p>", "clean: yes", "<p>a&nbsp;b c</p>\n"},
        {"<div><pre>a  &lt;\n\nb</pre>c</div>", "wrap: 9", "<div>\n<pre>\na  &lt;\n\nb</pre>\n\nc</div>\n"},
        {"<pre>" + fullLine + "<!--c-->yyy</pre>", "", "<pre>\n" + fullLine + "<!--c-->yyy</pre>\n"},
        {"<pre id=aaaaaaaa>b</pre>", "wrap: 8", "<pre\nid=\n\"aaaaaaaa\">\nb</pre>\n"},
        {"<pre>a<?p?><cdata>b</cdata><br/><div>c</div><!--d-->\nd</pre>", "break-before-br: yes",
         "<pre>\na<?p?><![CDATA[b]]><br><div>c</div><!--d-->\nd</pre>\n"},
        {"<div><div><script>a &lt; b</script></div></div>", "indent: yes",
         "<div>\n  <div>\n<script>\na < b\n</script>\n  </div>\n</div>\n"},
        {"<pre>a<style>b &amp; c</style></pre>", "", "<pre>\na<style>b & c</style></pre>\n"},
        {"<p id=a>b</p>", "uppercase-tags: yes", "<P id=\"a\">b</P>\n"},
        {"<p><textarea/></p>", "output-xml: yes", "<p><textarea /></p>\n"},
        {"<p><textarea/>a</p>", "", "<p><textarea></textarea>a</p>\n"},
        {"<p><script/>a<b/>b<br/></p>", "", "<p><script></script>a<b></b>b<br>\n</p>\n"},
        {"<pre><style/>a<i/>b</pre>", "", "<pre>\n<style></style>a<i></i>b</pre>\n"},
        {"<div><p/>a<b/></div>", "hide-endtags: yes", "<div>\n<p>a<b></b></div>\n"},
        {"<pre><textarea> a</textarea></pre>", "", "<pre>\n<textarea>  a</textarea></pre>\n"},
        {"<pre><textarea> a</textarea></pre>", "output-xml: yes", "<pre>\n<textarea> a</textarea></pre>\n"},
        {"<p xml:space='preserve'><textarea> a</textarea></p>", "output-xml: yes",
         "<p xml:space='preserve'><textarea> a</textarea></p>\n"},
        {"<body>a<h2>b</h2></body>", "split: yes", "<body>\na\n\n<h2>b</h2>\n</body>\n"},
        {"<body id=a><p>b</p></body>", "hide-endtags: yes", "<body id=\"a\">\n<p>b\n\n"},
    });
}

TEST(HtmlPrinter, KeepsWhatARepairPutIntoAnEmptyTag) {
    // The repair moves the heading into the div, which was written as an empty tag. If the printer
    // went by how the tag was written and not by its children, the heading would be lost.
    const TestDocument document("<h1><div/>kept</h1>");
    EXPECT_THAT(Printed(document.Lexer(), &document.Root()), HasSubstr("<div>\n<h1>kept</h1>\n</div>"));
}

TEST(HtmlPrinter, WrapsOnlyWhereThereIsSpace) {
    // With "wrap: 12", "<p>aaa bbb" takes 10 characters and " ccc" would make it 14, so the line
    // breaks at that space. "ccc ddd eee" would fit with 11, but the end tag hangs on the last
    // word and makes it 15. A word longer than the limit stands whole on its own line, and
    // indentation counts towards the width.
    ExpectPrinted({
        {"<p>aaa bbb ccc ddd eee</p>", "wrap: 12", "<p>aaa bbb\nccc ddd\neee</p>\n"},
        {"<p>a bbbbbbbbbbbbbbbb c</p>", "wrap: 12", "<p>a\nbbbbbbbbbbbbbbbb\nc</p>\n"},
        {"<p>aaaaaaaaaa</p>", "wrap: 12", "<p>\naaaaaaaaaa</p>\n"},
        {"<div>aaa bbb ccc</div>", "wrap: 12\nindent: yes\nindent-spaces: 4", "<div>\n    aaa bbb\n    ccc\n</div>\n"},
        {"<p>a <b>bbbbbbbb</b></p>", "wrap: 12", "<p>a\n<b>bbbbbbbb</b></p>\n"},
        {"<p>a <a><img></img></a>bbbbbb</p>", "wrap: 20", "<p>a <a><img>\n</a>bbbbbb</p>\n"},
    });
}

TEST(HtmlPrinter, PrintsAttributes) {
    // A value with a double quote is put in single quotes, and the single quotes in it are then
    // escaped; "quote-marks: yes" escapes both kinds. C0 A2 decodes to 22, the double quote, and
    // has to be escaped like one, or it would end the value early. An attribute without a value
    // stays bare if it is a switch like "checked" or if the element is unknown, and otherwise gets
    // an empty value; XML output repeats the name as the value.
    ExpectPrinted({
        {"<a href=x title='a\"b&#39;' id=\"'&lt;\"></a>", "", "<a href=\"x\" title='a\"b&#39;' id=\"'&lt;\"></a>\n"},
        {"<a id=\"'&quot;\"></a>", "quote-marks: yes\nuppercase-attributes: yes", "<a ID=\"&#39;&quot;\"></a>\n"},
        {"<a id=\"\xC0\xA2\"></a>", "", "<a id=\"&quot;\"></a>\n"},
        {"<a checked id></a><u1 id></u1>", "", "<a checked id=\"\"></a>\n<u1 id></u1>\n"},
        {"<a checked></a>", "output-xml: yes", "<a checked=\"checked\"></a>\n"},
        {"<a id=\"<%=a%>\" <%b%> <?php c?>></a>", "", "<a id=\"<%=a%>\" <%b%> <?php c?>></a>\n"},
        {"<p id=a lang=b>c</p>", "indent-attributes: yes", "<p\n  id=\"a\"\n  lang=\"b\">c</p>\n"},
        {"<pre id=a lang=b>c</pre>", "output-xml: yes\nadd-xml-space: yes",
         "<pre id=\"a\" lang=\"b\" xml:space=\"preserve\">\nc</pre>\n"},
    });
}

TEST(HtmlPrinter, WrapsValuesOnlyWhenAsked) {
    // Without this option the one break allowed is the one between the equals sign and the value.
    // With it a title breaks at a space, which stays at the end of the line, but an alt text still
    // does not.
    constexpr std::string_view kWrapValues = "wrap: 24\nwrap-attributes: yes";
    // Inside a string literal the break needs a backslash before it, because a bare line end there
    // is an error in JavaScript. Between statements a plain break will do.
    constexpr std::string_view kWrapScripts = "wrap: 24\nwrap-script-literals: yes";
    ExpectPrinted({
        {"<a title=\"it's aaaa bbbb cccc\"></a>", "wrap: 24", "<a title=\n\"it's aaaa bbbb cccc\"></a>\n"},
        {"<a title=\"it's aaaa bbbb cccc\"></a>", kWrapValues, "<a title=\"it's aaaa \nbbbb cccc\"></a>\n"},
        {"<a alt=\"aaaa bbbb cccc ddd\"></a>", kWrapValues, "<a alt=\n\"aaaa bbbb cccc ddd\"></a>\n"},
        {"<a onclick=\"f('aaaa bbbbbbb')\"></a>", kWrapScripts, "<a onclick=\"f('aaaa \\\nbbbbbbb')\"></a>\n"},
        {"<a onclick=\"f('aaa bb')\"></a>", kWrapScripts, "<a onclick=\"f('aaa \\\nbb')\"></a>\n"},
        {"<a onclick=\"f('a'); ggggggg()\"></a>", kWrapScripts, "<a onclick=\"f('a'); \nggggggg()\"></a>\n"},
    });
}

TEST(HtmlPrinter, PrintsDeclarationsAndServerCode) {
    // A comment that is not closed runs to the end of the input and takes the "</p>" with it; the
    // printer closes the comment and then the paragraph. Hyphens already at the end of such a
    // comment are not written twice. A line end after a comment is kept. Server code and sections
    // wrap like text unless the option for their own kind forbids it: "<b><%aaaa" takes 9
    // characters, and the next word would make it 16.
    ExpectPrinted({
        {"<!DOCTYPE a \"b\"><p>c</p>", "quote-marks: yes", "<!DOCTYPE a \"b\">\n<p>c</p>\n"},
        {"<p><!--<a>-->\n<!--b-->c</p>", "", "<p><!--<a>-->\n<!--b-->c</p>\n"},
        {"<p>a<!--b</p>", "", "<p>a<!--b</p>--></p>\n"},
        {"<p>a<!--b--", "", "<p>a<!--b--></p>\n"},
        {"<p><?a><?b?></p>", "", "<p><?a?>\n<?b?>\n</p>\n"},
        {"<p><#a<b#><section>if</section><cdata>&lt; c</cdata></p>", "", "<p><#a<b#><![if]>\n<![CDATA[< c]]>\n</p>\n"},
        {"<b><%aaaa bbbbbb%></b>", "wrap: 12", "<b><%aaaa\nbbbbbb%></b>\n"},
        {"<b><%aaaa bbbbbb%></b>", "wrap: 12\nwrap-asp: no", "<b><%aaaa bbbbbb%></b>\n"},
        {"<b><#aaaa bbbbbb#></b>", "wrap: 12\nwrap-jste: no", "<b><#aaaa bbbbbb#></b>\n"},
        {"<b><?php aaaa bbbbbb?></b>", "wrap: 12\nwrap-php: no", "<b><?php aaaa bbbbbb?></b>\n"},
        {"<b><section>aaaa bbbbbb</section></b>", "wrap: 12\nwrap-sections: no", "<b><![aaaa bbbbbb]></b>\n"},
    });
}

TEST(HtmlPrinter, ForgetsAPendingLineWhenTheReaderIsReleased) {
    {
        const TestInput interrupted("");
        // Goes into the pending line, which is shared and not tied to a sink. It is never flushed,
        // so the end of this block has to clear it, together with the wrap point set next.
        PutLineString("abandoned");
        SetWrapPoint();
    }
    // Text left over would be printed before the "<b>", and with "wrap: 1" a wrap point left over
    // would break the line in the wrong place.
    ExpectPrinted({{"<b>a</b>", "wrap: 1", "<b>\na</b>\n"}});
}

TEST(XmlPrinter, LaysOutByTheShapeOfTheTree) {
    // An element that holds just elements has them indented on lines of their own. Text among the
    // children, or a br, keeps the content together, since added white space would change it. Of
    // two spaces in a row one is written as "&#32;", and a line end in such text as "&#10;", so
    // that a reader that folds white space gives them back. Character data and processing
    // instructions with a line end start at the margin, and are not wrapped.
    ExpectPrinted(
        {
            {"<A><b C='1'>x</b><e/><f><g/></f></A>", "output-xml: yes",
             "<A>\n  <b C='1'>x</b>\n\n  <e />\n\n  <f>\n    <g />\n  </f>\n</A>\n"},
            {"<a>x<b>y</b>z</a>", "", "<a>x<b>y</b>z</a>\n"},
            {"<r><a>x<p xml:space='preserve'>1\n2</p>y<!--c--></a></r>", "",
             "<r>\n<a>x<p xml:space='preserve'>1\n2</p>y<!--c--></a>\n</r>\n"},
            {"<r><a xml:space='preserve'> x <b> y </b></a><e><![CDATA[ x < y ]]></e></r>", "",
             "<r>\n<a xml:space='preserve'>\n x <b> y </b></a>\n\n  <e>\n    <![CDATA[ x < y ]]>\n  </e>\n</r>\n"},
            {"<r><a>x</a><br/><e/><a>y</a></r>", "output-xml: yes", "<r><a>x</a><br /><e /><a>y</a></r>\n"},
            {"<r><e><![CDATA[a\nb]]><?p c\nd?><?p eeee ffff?></e></r>", "wrap: 8",
             "<r>\n  <e>\n<![CDATA[a\nb]]>\n<?p c\nd?>\n    <?p eeee ffff?>\n  </e>\n</r>\n"},
            {"<r>&#32;&#32;a &nbsp; b&#10;<b>c&#32;&#32;</b> </r>", "", "<r>&#32; a &#32;b&#10;<b>c &#32;</b></r>\n"},
            {"<!DOCTYPE a><a><!--c--><?p?></a>", "add-xml-pi: yes",
             "<?xml version=\"1.0\"?>\n<!DOCTYPE a>\n<a>\n<!--c-->\n  <?p?>\n</a>\n"},
            {"<a><pre> aaaa bbbb cccc</pre></a>", "wrap: 12", "<a>\n<pre>\n aaaa bbbb cccc</pre>\n</a>\n"},
        },
        ParseXmlInput, PrintXmlTree);
}

}  // namespace
}  // namespace html2qim
