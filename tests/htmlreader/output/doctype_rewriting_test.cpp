/*
 * Runs the functions that choose a document's doctype, namespace, version name and XML declaration
 * on small parsed inputs. They work on the tree in place, given the lexer and mostly the root as
 * well, and the checks then read the return value, the first node or the messages gathered on the
 * way. Both doctype functions go through one table-driven check, which takes the function as a
 * pointer.
 */
#include <gmock/gmock.h>

#include "htmlreader/output/doctype_rewriting.h"
#include "htmlreader/tree/node_attrs.h"
#include "htmlreader/tree/outline.h"
#include "tests/htmlreader/output/output_test_support.h"

namespace html2qim {
namespace {

using testing::Contains;
using testing::IsEmpty;

// Fits even HTML 2.0, which is the doctype it gets when neither a doctype nor an option says
// otherwise.
const std::string kAnyVersion = "<title>T</title><p>a";
// The center element rules out the strict versions: a strict doctype before it gives way to HTML
// 3.2, or to XHTML 1.0 Transitional.
const std::string kNotStrict = "<title>T</title><center>a";
const std::string kOnlyFrames = "<title>T</title><frameset>";
// The blink element fits no version, so a doctype comes about here only through an option.
const std::string kNoVersion = "<title>T</title><blink>a";
const std::string kStrictDoctype = "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.0//EN\">";

struct DoctypeCase {
    std::string input;
    std::string_view configuration;
    // What the function returns, which does not tell whether a doctype was written:
    // SetXhtmlDoctype returns false in the cases where it writes one and true for "doctype: omit".
    bool result = false;
    std::string doctype;
};

using DoctypeCases = std::initializer_list<DoctypeCase>;

void ExpectDoctypes(bool (*rewrite)(MarkupLexer&, DocNode&), DoctypeCases cases) {
    for (const DoctypeCase& each : cases) {
        SCOPED_TRACE(each.input + " with " + std::string(each.configuration));
        const TestDocument document(each.input, each.configuration);
        EXPECT_EQ(rewrite(document.Lexer(), document.Root()), each.result);
        // Looked up after the rewriting, since that may put a new node first or take the old one
        // away. The tree must not be empty, which the title in each input sees to.
        const DocNode& first = *document.Root().firstChild;
        // A tree that does not begin with a doctype counts as the empty text, so "" in a table
        // stands for a doctype left out or removed.
        EXPECT_EQ(first.kind == NodeDoctype ? TextOf(document.Lexer(), first) : "", each.doctype);
    }
}

std::string Public(const std::string& name) { return "html PUBLIC \"-//W3C//DTD " + name + "//EN\""; }

std::string Dtd(const std::string& name) { return "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-" + name + ".dtd\""; }

TEST(Doctype, IsRewrittenToFitTheContentOrTheOption) {
    // Without an option a doctype that fits the content stays, as HTML 4.0 does, and one that does
    // not is replaced. An unknown one stays too, with the result false. An option overrules the
    // content: "strict" gives HTML 4.01 even with a center element. XML output and an xmlns
    // attribute both leave the document without a doctype.
    const DoctypeCases cases = {
        {kAnyVersion, "", true, "html PUBLIC \"-//IETF//DTD HTML 2.0//EN\""},
        {kStrictDoctype + kAnyVersion, "", true, Public("HTML 4.0")},
        {kStrictDoctype + kNotStrict, "", true, Public("HTML 3.2")},
        {"<!DOCTYPE other>" + kAnyVersion, "", false, "other"},
        {kNoVersion, "", false, ""},
        {kStrictDoctype + kNotStrict, "doctype: strict", true, Public("HTML 4.01")},
        {kNoVersion, "doctype: loose", true, Public("HTML 4.01 Transitional")},
        {kStrictDoctype + kAnyVersion, "doctype: omit", true, ""},
        {kAnyVersion, "doctype: \"-//own//EN\"", true, "html PUBLIC \"-//own//EN\""},
        {kNoVersion, "doctype: \"\"", true, "html PUBLIC \"\""},
        {kAnyVersion, "output-xml: yes", true, ""},
        {kStrictDoctype + "<html xmlns=x>" + kNotStrict, "", true, ""},
    };
    ExpectDoctypes(RewriteDoctype, cases);
}

TEST(Doctype, IsSetForXhtml) {
    // The system identifier follows on a line of its own, indented by four spaces, which "wrap:
    // 55" takes away. A public identifier from the options gets an empty system identifier, while
    // an empty option counts as none, so that the content decides; RewriteDoctype writes the empty
    // one instead.
    const DoctypeCases cases = {
        {kAnyVersion, "", false, Public("XHTML 1.0 Strict") + "\n    " + Dtd("strict")},
        {kStrictDoctype + kNotStrict, "", false, Public("XHTML 1.0 Transitional") + "\n    " + Dtd("transitional")},
        {kOnlyFrames, "", false, Public("XHTML 1.0 Frameset") + "\n    " + Dtd("frameset")},
        {kNotStrict, "doctype: strict\nwrap: 55", false, Public("XHTML 1.0 Strict") + "\n" + Dtd("strict")},
        {kAnyVersion, "doctype: loose", false, Public("XHTML 1.0 Transitional") + "\n    " + Dtd("transitional")},
        {kAnyVersion, "doctype: \"own\"", false, "html PUBLIC \"own\"\n    \"\""},
        {kAnyVersion, "doctype: \"\"", false, Public("XHTML 1.0 Strict") + "\n    " + Dtd("strict")},
        {kStrictDoctype + kAnyVersion, "doctype: omit", true, ""},
    };
    ExpectDoctypes(SetXhtmlDoctype, cases);
}

TEST(Doctype, WithoutAKeywordIsReported) {
    const TestDocument document("<!DOCTYPE html other>" + kAnyVersion);
    RewriteDoctype(document.Lexer(), document.Root());
    EXPECT_THAT(document.Messages(), Contains("expected \"html PUBLIC\" or \"html SYSTEM\""));
}

TEST(Namespace, IsAddedSilentlyAndReplacedWithAReport) {
    const TestDocument document(kAnyVersion);
    const DocNode& html = *FindHtmlElement(document.Root());
    SetXhtmlDoctype(document.Lexer(), document.Root());
    // The second call finds the attribute that the first one added, with the value it wants, and
    // so must neither change nor report anything.
    SetXhtmlDoctype(document.Lexer(), document.Root());
    EXPECT_EQ(FindNodeAttr(html, "xmlns")->value, "http://www.w3.org/1999/xhtml");
    EXPECT_THAT(document.Messages(), IsEmpty());

    // Now the attribute is there with another value, which is the case that is reported.
    FixNamespaceAttr(document.Lexer(), document.Root(), "other");
    EXPECT_EQ(FindNodeAttr(html, "xmlns")->value, "other");
    EXPECT_THAT(document.Messages(), Contains("html namespace doesn't match content"));
}

TEST(VersionName, FollowsTheDoctypeWhileTheContentAllowsIt) {
    // The doctype says HTML 4.0, yet the name given is that of HTML 4.01.
    EXPECT_EQ(VersionName(TestDocument(kStrictDoctype + kAnyVersion).Lexer()), "HTML 4.01");
    EXPECT_EQ(VersionName(TestDocument("<html xmlns=x>" + kOnlyFrames).Lexer()), "XHTML 1.0 Frameset");
    EXPECT_EQ(VersionName(TestDocument(kNoVersion).Lexer()), std::nullopt);

    // Kept in a variable, unlike the documents above, because its messages are read after the
    // call.
    const TestDocument mismatched(kStrictDoctype + kNotStrict);
    EXPECT_EQ(VersionName(mismatched.Lexer()), "HTML 3.2");
    EXPECT_THAT(mismatched.Messages(), Contains("html doctype doesn't match content"));
}

TEST(XmlDeclaration, IsAddedOnce) {
    const TestDocument document("");
    EXPECT_FALSE(EnsureXmlDecl(document.Lexer(), document.Root()));
    // The result true tells that a declaration was there already; the printed tree then shows that
    // no second one was added.
    EXPECT_TRUE(EnsureXmlDecl(document.Lexer(), document.Root()));
    EXPECT_EQ(Printed(document.Lexer(), &document.Root()), "<?xml version=\"1.0\"?>\n");
}

}  // namespace
}  // namespace html2qim
