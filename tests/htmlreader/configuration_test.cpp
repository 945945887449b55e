#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "htmlreader/config/config_file.h"
#include "htmlreader/tables/tags.h"
#include "tests/htmlreader/reader_test_support.h"

namespace html2qim {
namespace {

TEST(Configuration, ReadsEveryKindOfValue) {
    struct Case {
        std::string lines;
        std::function<bool()> holds;
        std::string malformed = {};
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"tab-size: 8 wide\r\nwrap:\n 40", [] { return OptTabSize == 8 && OptWrap == 40; }},
        {" tab-size: 8\nTab-size: 8\ntab-size : 8\n/ c\n tab-size: 8\n# c\ntab-size: 8\nwrap: 9",
         [] { return OptTabSize == 4 && OptWrap == 9; }},
        {"tab-size: x", [] { return OptTabSize == 0; }, "tab-size"},
        {"wrap: 4294967336", [] { return OptWrap == 0; }, "wrap"},
        {"clean: Yes please\nwrap-asp: 0\nadd-xml-decl: 1", [] { return OptClean && !OptWrapAsp && OptAddXmlPi; }},
        {"show-warnings: maybe", [] { return !OptShowWarnings; }, "show-warnings"},
        {"markup: 1", [] { return OptSuppressMarkup; }, "markup"},
        {"markup: yes", [] { return !OptSuppressMarkup; }},
        {"char-encoding: UTF8\nchar-encoding: utf-8",
         [] { return OptCharEncoding == Encoding::Utf8; }, "char-encoding"},
        {"indent: Auto\nindent: 2", [] { return OptIndent && OptSmartIndent; }, "indent"},
        {"indent: auto\nindent: true", [] { return OptIndent && !OptSmartIndent; }},
        {"alt-text: a\n  b\n\nwrap: 9", [] { return OptAltText == "a  b" && OptWrap == 9; }},
        {"alt-text: 'a \"b' c\n d\nwrap: 9", [] { return OptAltText == "a \"b" && OptWrap == 9; }},
        {"alt-text:\nwrap: 40", [] { return OptAltText == "wrap: 40" && OptWrap == 68; }},
        {"slide-style: a.css b", [] { return OptSlideStyle == "a.css"; }},
        {"doctype: \"a b\"", [] { return OptDoctype == "a b" && OptDoctypeMode == DoctypeMode::UserText; }},
        {"doctype: Transitional", [] { return OptDoctypeMode == DoctypeMode::Loose; }},
        {"doctype: omit\ndoctype:", [] { return OptDoctypeMode == DoctypeMode::Auto; }, "doctype"},
        {"new-inline-tags: Foo, bar\n baz\nnew-pre-tags:\nwrap: 9",
         [] { return LookupTagDef("foo") && LookupTagDef("bar") && LookupTagDef("baz") && OptWrap == 9; }},
    };
    // clang-format on
    for (const Case& each : cases) {
        const TestInput input("", each.lines);
        EXPECT_TRUE(each.holds()) << each.lines;
        const std::string warning = "Warning - missing or malformed argument for option: " + each.malformed + "\n";
        EXPECT_EQ(input.Output(), each.malformed.empty() ? "" : warning) << each.lines;
    }
}

TEST(Configuration, MostValuesOutliveTheReaderButDeclarationsDont) {
    const TestInput input("", "tab-size: 8\nclean: yes\nalt-text: a\nslide-style: b\nnew-inline-tags: p foo");
    EXPECT_EQ(TagP->model, 0x148018u);
    FreeHtmlReader();
    setenv("HTML2QIM_CONFIG", "no/such.conf", 1);
    InitHtmlReader();
    EXPECT_EQ(input.Output(), "Can't open \"no/such.conf\"\n");
    EXPECT_TRUE(OptTabSize == 8 && OptAltText == "a");
    EXPECT_FALSE(OptClean || OptSlideStyle || LookupTagDef("foo"));
    EXPECT_EQ(TagP->model, 0x8008u);
}

TEST(Configuration, OptionsCanBeSetSinglyAndReconciled) {
    const TestInput input("", "uppercase-tags: yes\nhide-endtags: yes\nword-2000: yes");
    EXPECT_TRUE(SetOptionFromString("wrap", "0"));
    EXPECT_TRUE(SetOptionFromString("output-xhtml", "yes"));
    EXPECT_FALSE(SetOptionFromString("Wrap", "1"));
    EXPECT_EQ(input.Output(), "Warning - unknown option: Wrap\n");
    ReconcileOptions();
    EXPECT_EQ(OptWrap, 2147483647);
    EXPECT_TRUE(OptOutputXml && LookupTagDef("o:p"));
    EXPECT_FALSE(OptUppercaseTags || OptHideEndtags);
}

}  // namespace
}  // namespace html2qim
