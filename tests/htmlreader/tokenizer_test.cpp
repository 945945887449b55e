/*
 * Feeds short inputs to the tokenizer and compares the tokens, written out as one line, and the
 * reports with what is expected. Most tests list cases for ExpectTokens, which asks NextToken for
 * tokens in one content mode until none is left. Scripts and document types need the parser as
 * well, so those tests build a TestDocument and look at its body or its lexer. Inputs that contain
 * a zero byte carry the s suffix, because a plain literal would end there.
 */
#include <gtest/gtest.h>

#include "htmlreader/lexer/tokenizer.h"
#include "tests/htmlreader/reader_test_support.h"

namespace html2qim {
namespace {

using namespace std::string_literals;

struct Case {
    std::string input;
    std::string tokens;
    std::vector<std::string> messages = {};
    std::string configuration = {};
};

// Every case gets a TestInput of its own, so reports and configuration do not pass from one case
// to the next.
void ExpectTokens(ContentMode mode, const std::vector<Case>& cases) {
    for (const Case& each : cases) {
        SCOPED_TRACE(each.input);
        const TestInput input(each.input, each.configuration);
        std::string tokens;
        while (const NodePtr token = NextToken(input.Lexer(), mode)) {
            tokens.append(tokens.empty() ? "" : " ").append(DescribeNode(input.Lexer(), *token));
        }
        EXPECT_EQ(tokens, each.tokens);
        EXPECT_EQ(input.Messages(), each.messages);
        // The end must be stable: asking again after the last token gives none once more, rather
        // than starting over or repeating a token.
        EXPECT_FALSE(NextToken(input.Lexer(), mode));
    }
}

TEST(Tokenizer, TreatsWhiteSpaceByMode) {
    // Leading space vanishes and each later run, line breaks included, becomes one space. The
    // space between the two tags gives no token at all, unlike in mixed mode below.
    ExpectTokens(ModeSkipSpace, {{" \n a  \tb c\r\nd <p> </p>", "'a b c d ' p /p"}});
    ExpectTokens(ModeMixed, {{" \n a  \tb <p> </p>c ", "' a b ' p ' ' /p 'c'"}});
    // The tab stands at column 4 and is filled up to column 8 with four spaces. CR LF and a lone
    // CR each count as one line break. A single break right after <p> is dropped, a second one
    // stays, and the one after <hr> stays too.
    ExpectTokens(ModePre,
                 {{" a  \tb\r\n\rc", "' a      b\n\nc'"}, {"<p>\r\na<p>\n\nb<hr>\nc", "p 'a' p '\nb' hr '\nc'"}});
    // Neither the entity, the start tag nor the comment opening is interpreted; the text runs on
    // until the end tag.
    ExpectTokens(ModeRawText, {{"a  &amp;<b><!--</b>", "'a  &amp;<b><!--' /b"}});
}

TEST(Tokenizer, TellsTagsFromText) {
    // A < that no letter follows stays text, and so does an unfinished </ at the end. With a name
    // begun, as in </p, the unfinished tag yields no token. Names are folded to lower case unless
    // the input is XML, an unknown tag is reported but still delivered, and zero bytes disappear
    // even inside a tag.
    ExpectTokens(ModeMixed, {
                                {"x< y</ z", "'x< y</ z'"},
                                {"x<BR/></P id=1>y", "'x' br/ /p 'y'"},
                                {"<P ID=A>", "P[ID=A]", {}, "input-xml: yes"},
                                {"x<y", "'x' y", {"Error: <y> is not recognized!"}},
                                {"<nobr>", "nobr", {"<nobr> is not approved by W3C"}},
                                {"text<", "'text<'"},
                                {"text</", "'text</'"},
                                {"text</p", "'text'"},
                                {"a\0b<\0p\0>"s, "'ab' p"},
                            });
}

TEST(Tokenizer, ReadsAsides) {
    const std::string hyphens = "adjacent hyphens within comment";
    // Adjacent hyphens in a comment turn into equals signs unless fix-bad-comments is off. Other
    // declarations are skipped without splitting the text around them, so five pieces arrive as
    // 'acefg'. A processing instruction ends at the first >, but at ?> for PHP or under
    // assume-xml-procins.
    ExpectTokens(ModeMixed,
                 {
                     {"a<!-- b-c -->\nd", "'a' #comment' b-c --' 'd'"},
                     {"<!--a--b-->", "#comment'a==b--'", {hyphens}},
                     {"<!--a--b--->", "#comment'a-=b---'", {hyphens}, "fix-bad-comments: no"},
                     {"<!--a-\0b--\0c"s, "#comment'a-b==c'", {hyphens}},
                     {"a<!ELEMENT b>c<!-d>e<!>f<!->g", "'acefg'", {hyphens, hyphens}},
                     {"<!doctype  a \n b>", "#doctype'a b'"},
                     {"<?a?b><?php c > d ?><% e % %><# f #>", "#pi'a?b' #php'php c > d ' #asp' e % ' #jste' f '"},
                     {"<?xml a>b?><?c?", "#pi'xml a>b?'", {"unexpected end of file"}, "assume-xml-procins: yes"},
                     {"<![if a]><![CDATA[b]]>c<%d", "#section'' #section']' 'c'"},
                 });
}

TEST(Tokenizer, ReadsAttributesInReverseOrder) {
    const std::string quote = "<a> unexpected or duplicate quote mark";
    const std::string endOfFile = "end of file while parsing attributes";
    // The list shows the attribute read last in front. A slash ends the tag after id=x but belongs
    // to the value after href=x, as it may be part of a URL. A line break in a quoted value
    // becomes a space, together with a backslash before it, unless literal-attributes is on. Many
    // angle brackets in a value suggest a lost quote mark and are reported, except in a script
    // attribute such as onclick, where they are ordinary.
    ExpectTokens(ModeMixed,
                 {
                     {"<a A=1 b = '2\"' c d=\"\" e=>", "a[e d= c b=2\" a=1]"},
                     {"<a id=x/><a href=x/>", "a/[id=x] a[href=x/]"},
                     {"<a b=\"1\r\n 2\\\n3&eacute;\x93\">", "a[b=1  2 3\xE9\x93]"},
                     {"<a b=\"1\n2\">", "a[b=1\n2]", {}, "literal-attributes: yes"},
                     {"<a 1b=c =d>", "a", {"<a> unknown attribute value \"c\"", "<a> unknown attribute value \"d\""}},
                     {"<a \"b=c\"d>", "a[d b=c]", {quote, quote}},
                     {"<a b <p>", "a[b] 'p>'", {"Error: <a> missing '>' for end of tag"}},
                     {"<a b='c", "a[b=c]", {endOfFile}},
                     {"<a <%b%> c=<%=\"d>\" %> <?e?>>x", "a[#php'e' c=<%=\"d>\" %> #asp'b'] 'x'"},
                     {"<a <%b", "a[#asp'b']"},
                     {"<a b=<%'c", "a[b=<%'c]"},
                     {"<a b='<<<<<<>>>>>'>", "a[b=<<<<<<>>>>>]", {"Error: missing quotemark for attribute value"}},
                     {"<a onclick='<<<<<<>>>>>'>", "a[onclick=<<<<<<>>>>>]"},
                 });
}

TEST(Tokenizer, ReadsScriptsRaw) {
    const std::string inner = "'<' + '/' + letter not allowed here";
    // For JavaScript the </b> inside is rewritten as <\/b>, while another script type keeps its
    // text as it stands.
    const std::vector<Case> cases = {
        {"<script type=javascript>a</b>&amp;\r\n</SCRIPT>",
         "script[type=javascript]('a<\\/b>&amp;\n')",
         {inner, inner}},
        {"<script type=other>a</b></script>", "script[type=other]('a</b>')", {inner, inner}},
        {"<script type=javascript>a</b</script>", "script[type=javascript]('a</b')", {inner}},
        {"<script type=other>a\0b</script\n>c"s, "script[type=other]('ab') 'c'"},
        {"<script type=other>", "script[type=other]", {"missing </script>"}},
    };
    for (const Case& each : cases) {
        const TestDocument document("<title></title><body>" + each.input);
        EXPECT_EQ(document.Body(), each.tokens);
        EXPECT_EQ(document.Messages(), each.messages) << each.input;
    }
}

TEST(Doctype, NamesAVersion) {
    // A version is recognised just when the whole identifier fits: another owner, a word such as
    // Final, a missing language, SYSTEM or another root name gives 0.
    const std::vector<std::pair<std::string, VersionBits>> cases = {
        {"HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"", VersionHtml40Strict},
        {"html PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\"", VersionHtml40Transitional},
        {"html \"-//W3C//DTD HTML 3.2//EN\"", VersionHtml32},
        {"html PUBLIC \"-//IETF//DTD HTML 2.0//EN\"", VersionHtml20},
        {"html PUBLIC \"-//W3C//DTD HTML 2.0//EN\"", 0},
        {"html PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\"", 0},
        {"html PUBLIC \"-//W3C//DTD HTML 3.2\"", 0},
        {"html SYSTEM \"-//W3C//DTD HTML 3.2//EN\"", 0},
        {"book public \"-//W3C//DTD HTML 3.2//EN\"", 0},
    };
    for (const auto& [doctype, version] : cases) {
        const TestDocument document("<!DOCTYPE " + doctype + ">");
        EXPECT_EQ(document.Lexer().givenVersion, version) << doctype;
        // Without the word PUBLIC the version is still found, but the declaration is marked as
        // bad.
        EXPECT_EQ(document.Lexer().badDoctype, doctype.starts_with("html \"")) << doctype;
        EXPECT_EQ(document.Output(), "") << doctype;
    }
    ExpectTokens(
        ModeMixed,
        {{"<!DOCTYPE html public x>", "#doctype'html PUBLIC x'", {"SYSTEM, PUBLIC, W3C, DTD, EN must be upper case"}}});
}

}  // namespace
}  // namespace html2qim
