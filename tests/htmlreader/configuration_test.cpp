/*
 * Starts the reader on small configuration files and checks the global options and the notices
 * that result. A test input takes the markup and the configuration's lines, and its output
 * collects what the reader tells. Because the options are globals, they are checked after the
 * start and while that input is still the current one. The later tests stop and restart the reader
 * by hand, or set options singly, to show what lasts and what reconciling changes.
 */
#include <cstdlib>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "htmlreader/config/config_file.h"
#include "htmlreader/tables/tags.h"
#include "tests/htmlreader/reader_test_support.h"

namespace html2qim {
namespace {

// What the notice on a line of the configuration says after the file's name.
std::string BadValue(const std::string& option) {
    return "has a missing or malformed value for the option \"" + option + "\"";
}

// The name is given as the line spells it, with its spaces and letter case, since "tab-size " and
// "Tab-size" are unknown for just those reasons. A control character in it is shown as a question
// mark.
std::string NoOption(const std::string& name) { return "has a line for \"" + name + "\", which is no option"; }

// Each line that the reader has told about the configuration file, after the file's name.
std::vector<std::string> ToldAboutTheFile(const std::string& output) {
    // HTML2QIM_CONFIG must be set here and still name the file that the notices were about, as a
    // string can't be made from a null pointer and another name would match no prefix.
    const std::string prefix =
        "html2qim: warning: the configuration \"" + std::string(std::getenv("HTML2QIM_CONFIG")) + "\" ";
    std::vector<std::string> told;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // A line without the prefix is kept whole, so unexpected output fails the comparison
        // instead of vanishing.
        told.push_back(line.starts_with(prefix) ? line.substr(prefix.size()) : line);
    }
    return told;
}

// The cases expect the defaults, 68 for wrap and 4 for tab-size, wherever their lines set nothing,
// though an earlier case may have set these globals.
TEST(Configuration, ReadsEveryKindOfValue) {
    struct Case {
        // An indented line continues the one before it, even a comment that starts with a slash or
        // a line with an unknown name, and is then skipped with it. An empty text value takes the
        // next line whole: "alt-text:" followed by "wrap: 40" makes the text "wrap: 40" and leaves
        // wrap at 68.
        std::string lines;
        // A function and not a value, because the options have to be read after the case's own
        // start. A malformed value can still change an option: "tab-size: x" leaves 0, and so does
        // "wrap: 4294967336", which is 2^32 + 40 and would pass for 40 if it wrapped round in 32
        // bits.
        std::function<bool()> holds;
        // Left empty, it asserts that the reader accepts the lines without a notice.
        std::vector<std::string> told = {};
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"tab-size: 8 wide\r\nwrap:\n 40", [] { return OptTabSize == 8 && OptWrap == 40; }},
        {" tab-size: 8\nTab-size: 8\ntab-size : 8\n/ c\n tab-size: 8\nwrap: 9",
         [] { return OptTabSize == 4 && OptWrap == 9; },
         {NoOption(" tab-size"), NoOption("Tab-size"), NoOption("tab-size ")}},
        {"# a comment\nindent: auto\n# b\r\n wrap: 9\ntab-size\r\n8\n",
         [] { return OptIndent && OptSmartIndent && OptWrap == 68 && OptTabSize == 4; },
         {NoOption("# a comment"), NoOption("# b"), BadValue("tab-size"), NoOption("8")}},
        {"\n \n tab-size: 8\nwrap: 9\nwrap\n", [] { return OptTabSize == 4 && OptWrap == 9; },
         {NoOption(" tab-size"), BadValue("wrap")}},
        {"char-encodng: utf8\n\x1B[2Jwrap: 9", [] { return OptWrap == 68; },
         {NoOption("char-encodng"), NoOption("?[2Jwrap")}},
        {"wrap: 9\n/ the end", [] { return OptWrap == 9; }},
        {"\n\n \n", [] { return OptWrap == 68; }},
        {"wrap: 9\nwrap", [] { return OptWrap == 9; }, {BadValue("wrap")}},
        {"tab-size: x", [] { return OptTabSize == 0; }, {BadValue("tab-size")}},
        {"wrap: 4294967336", [] { return OptWrap == 0; }, {BadValue("wrap")}},
        {"clean: Yes please\nwrap-asp: 0\nadd-xml-decl: 1", [] { return OptClean && !OptWrapAsp && OptAddXmlPi; }},
        {"show-warnings: maybe", [] { return !OptShowWarnings; }, {BadValue("show-warnings")}},
        {"markup: 1", [] { return OptSuppressMarkup; }, {BadValue("markup")}},
        {"markup: yes", [] { return !OptSuppressMarkup; }},
        {"char-encoding: UTF8\nchar-encoding: utf-8",
         [] { return OptCharEncoding == Encoding::Utf8; }, {BadValue("char-encoding")}},
        {"indent: Auto\nindent: 2", [] { return OptIndent && OptSmartIndent; }, {BadValue("indent")}},
        {"indent: auto\nindent: true", [] { return OptIndent && !OptSmartIndent; }},
        {"alt-text: a\n  b\n\nwrap: 9", [] { return OptAltText == "a  b" && OptWrap == 9; }},
        {"alt-text: 'a \"b' c\n d\nwrap: 9", [] { return OptAltText == "a \"b" && OptWrap == 9; }},
        {"alt-text:\nwrap: 40", [] { return OptAltText == "wrap: 40" && OptWrap == 68; }},
        {"slide-style: a.css b", [] { return OptSlideStyle == "a.css"; }},
        {"doctype: \"a b\"", [] { return OptDoctype == "a b" && OptDoctypeMode == DoctypeMode::UserText; }},
        {"doctype: Transitional", [] { return OptDoctypeMode == DoctypeMode::Loose; }},
        {"doctype: omit\ndoctype:", [] { return OptDoctypeMode == DoctypeMode::Auto; }, {BadValue("doctype")}},
        {"new-inline-tags: Foo, bar\n baz\nnew-pre-tags:\nwrap: 9",
         [] { return LookupTagDef("foo") && LookupTagDef("bar") && LookupTagDef("baz") && OptWrap == 9; }},
    };
    // clang-format on
    for (const Case& each : cases) {
        const TestInput input("", each.lines);
        EXPECT_TRUE(each.holds()) << each.lines;
        EXPECT_EQ(ToldAboutTheFile(input.Output()), each.told) << each.lines;
    }
}

// The reader reads the file at every start, and tells its mistakes at the first in a run. The input's fresh run flags
// begin a run after its own start.
TEST(Configuration, TellsItsMistakesOnceARun) {
    const TestInput input("", "char-encoding: utf-8\nchar-encodng: utf8");
    const std::vector<std::string> told = {BadValue("char-encoding"), NoOption("char-encodng")};
    EXPECT_EQ(ToldAboutTheFile(input.Output()), told);
    // Three starts give two tellings: the input's own start tells both mistakes, the first restart
    // tells them again as the first of a new run, and the second restart is silent. That makes
    // four lines.
    for (int start = 0; start < 2; ++start) {
        FreeHtmlReader();
        InitHtmlReader();
    }
    std::vector<std::string> twice = told;
    twice.insert(twice.end(), told.begin(), told.end());
    EXPECT_EQ(ToldAboutTheFile(input.Output()), twice);
}

TEST(Configuration, MostValuesOutliveTheReaderButDeclarationsDont) {
    const TestInput input("", "tab-size: 8\nclean: yes\nalt-text: a\nslide-style: b\nnew-inline-tags: p foo");
    // Declaring the built-in p as an inline tag adds 0x140010 to its model of 0x8008. The last
    // check of this test finds 0x8008 again, so a declaration must not leave its mark on the
    // built-in table.
    EXPECT_EQ(TagP->model, 0x148018u);
    FreeHtmlReader();
    // Has to come before the restart, which looks up the name anew. With no file to open, no line
    // can set an option, so what is still set afterwards has survived from the first start.
    setenv("HTML2QIM_CONFIG", "no/such.conf", 1);
    InitHtmlReader();
    EXPECT_EQ(input.Output(), "Can't open \"no/such.conf\"\n");
    EXPECT_TRUE(OptTabSize == 8 && OptAltText == "a");
    // These don't survive: clean is off again, the slide style is null and the declared tag is
    // unknown.
    EXPECT_FALSE(OptClean || OptSlideStyle || LookupTagDef("foo"));
    EXPECT_EQ(TagP->model, 0x8008u);
}

TEST(Configuration, OptionsCanBeSetSinglyAndReconciled) {
    const TestInput input("", "uppercase-tags: yes\nhide-endtags: yes\nword-2000: yes");
    EXPECT_TRUE(SetOptionFromString("wrap", "0"));
    EXPECT_TRUE(SetOptionFromString("output-xhtml", "yes"));
    EXPECT_FALSE(SetOptionFromString("Wrap", "1"));
    // The whole output is this one warning, so the two accepted options wrote nothing. Names are
    // matched with their letter case here too.
    EXPECT_EQ(input.Output(), "Warning - unknown option: Wrap\n");
    ReconcileOptions();
    // A wrap of 0 becomes the largest int, so that no line reaches the margin.
    EXPECT_EQ(OptWrap, 2147483647);
    EXPECT_TRUE(OptOutputXml && LookupTagDef("o:p"));
    // Both were switched on by the configuration, and XHTML output overrides them.
    EXPECT_FALSE(OptUppercaseTags || OptHideEndtags);
}

}  // namespace
}  // namespace html2qim
