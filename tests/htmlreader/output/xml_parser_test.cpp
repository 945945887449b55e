#include <gmock/gmock.h>

#include "htmlreader/output/xml_parser.h"
#include "htmlreader/parser/depth_limit.h"
#include "tests/htmlreader/output/output_test_support.h"
#include "tests/support/repeated.h"

namespace html2qim {
namespace {

using testing::ElementsAre;

TEST(XmlParser, BuildsTheTreeAsWritten) {
    const MarkupCase cases[] = {
        {"<A b='1'><p><p>x</p></p><C/></A>", "", "A[b=1](p(p('x')) C/)"},
        {"lost<?xml version='1.0'?><!--c--><e/><a>x</a>lost", "", "#pi'xml version='1.0'?' #comment'c--' a('x')"},
        {"<a>x <b>y</b> z<c/> <c/></a>", "", "a('x ' b('y') ' z' c/ ' ' c/)"},
        {"<a>\n <b>x</b>\n <c/>\n</a>", "", "a(b('x') c/)"},
        {"<p>\n<a>one</a> <a>two</a>\n<c/> <br/>\n</p>", "", "p(a('one') ' ' a('two') c/ br/)"},
        {"<s><![CDATA[ x < y ]]></s><s><![CDATA[ x ]></s>", "", "s(#cdata' x < y ') s"},
        {"<a><!--c--><?p?><%s%></a>", "", "a(#comment'c--' #pi'p?' #asp's')"},
        {"<a xml:space='preserve'> x <b> y </b></a>", "", "a[xml:space=preserve](' x ' b(' y '))"},
        {"<pre xml:space='default'> x </pre>", "", "pre[xml:space=default]('x')"},
        {"<SCRIPT xml:space> x </SCRIPT><xmp> y </xmp>", "", "SCRIPT[xml:space](' x ') xmp(' y ')"},
        {"<m> y </m>", "new-pre-tags: m", "m(' y ')"},
        {"<a>&#32;x&#32;<b>&#32;</b>y </a>", "", "a('x ' b 'y')"},
        {"<a><XSL:text>x</a>", "", "a(XSL:text 'x')"},
        {"<a>x</a>", "add-xml-decl: yes", "#pi'xml version=\"1.0\"' a('x')"},
    };
    for (const MarkupCase& each : cases) {
        EXPECT_EQ(TestDocument(each.input, each.configuration, ParseXmlInput).Tree(), each.expected) << each.input;
    }
}

TEST(XmlParser, ReportsAndDropsWhatDoesNotNest) {
    const TestDocument document("<!DOCTYPE a system 'x'><!DOCTYPE b></z><a><b>x</a></B></b>y", "", ParseXmlInput);
    EXPECT_EQ(document.Tree(), "#doctype'a system 'x'' a(b('x') 'y')");
    EXPECT_THAT(document.Messages(),
                ElementsAre("discarding unexpected <!DOCTYPE>", "unexpected </z>", "unexpected </a> in <b>",
                            "unexpected </B> in <b>", "SYSTEM, PUBLIC, W3C, DTD, EN must be upper case"));
    EXPECT_EQ(document.Lexer().errorCount, 2);
    const DocNode& outer = *document.Root().lastChild;
    EXPECT_FALSE(outer.closed);
    EXPECT_TRUE(outer.firstChild->closed);
}

TEST(XmlParser, KeepsTheContentOfElementsBeyondTheDepthLimit) {
    const TestDocument document(Repeated("<a>", kMaxOpenElements + 1) + "x", "", ParseXmlInput);
    EXPECT_EQ(document.Tree(), Repeated("a(", kMaxOpenElements) + "'x'" + Repeated(")", kMaxOpenElements));
    EXPECT_THAT(document.Messages(), ElementsAre("discarding unexpected <a>"));
}

}  // namespace
}  // namespace html2qim
