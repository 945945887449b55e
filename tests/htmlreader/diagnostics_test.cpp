/*
 * Pins the exact messages the reader prints, their positions and their counts, and the advice that
 * may follow them. Most tests parse a piece of broken markup into a TestDocument and compare its
 * whole output, so an extra or a missing message fails too. The advice tests print the summary
 * after parsing and look only at the text that this call added.
 */
#include <gmock/gmock.h>

#include "htmlreader/advice.h"
#include "htmlreader/diagnostics.h"
#include "tests/htmlreader/reader_test_support.h"

namespace html2qim {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(Diagnostics, PointAtTheirCause) {
    const TestDocument document("<title></title><p>\n<b>some words</b> &amp &no; & x\n<a b=");
    EXPECT_EQ(document.Output(),
              "line 2 column 1 - Warning: discarding unexpected <b>\n"
              "line 2 column 14 - Warning: discarding unexpected </b>\n"
              "line 2 column 19 - Warning: entity \"&amp\" doesn't end in ';'\n"
              "line 2 column 24 - Warning: unescaped & or unknown entity \"&no\"\n"
              "line 2 column 29 - Warning: unescaped & which should be written as &amp;\n"
              "line 3 column 7 - Warning: end of file while parsing attributes\n"
              "line 3 column 6 - Warning: missing </a>\n");
}

TEST(Diagnostics, ErrorsPrintWithoutWarningsInEitherForm) {
    const TestDocument document("\n\n    <a <&", "show-warnings: no\ngnu-emacs: yes");
    EXPECT_EQ(document.Output(), "html2qim:3:5: Error: <a> missing '>' for end of tag\n");
    EXPECT_EQ(document.Lexer().errorCount, 1);
    // Warnings that the configuration silences are still counted.
    EXPECT_EQ(document.Lexer().warningCount, 4);
}

TEST(Diagnostics, OnlyEntityWarningsFollowTheSeventhError) {
    // The input holds more x tags than the seven that are reported, and the warnings for the p tag
    // fall silent with them. The bare ampersand comes last to show that entity warnings still get
    // through.
    const std::vector<std::string> messages =
        TestDocument("<table summary><x><x><x><x><x><x><x><x><p foo>&").Messages();
    std::vector<std::string> expected = {"inserting missing 'title' element"};
    expected.insert(expected.end(), 7, "Error: <x> is not recognized!");
    expected.emplace_back("unescaped & which should be written as &amp;");
    EXPECT_EQ(messages, expected);
}

TEST(Diagnostics, ReportABadCharacterCode) {
    const TestInput input("");
    ReportBadCharCode(input.Lexer(), BadCharKind::WindowsCode, 153);
    EXPECT_EQ(input.Output(), "line 1 column 1 - Warning: replacing illegal character code 153\n");
    EXPECT_EQ(input.Lexer().charFlags, kWindowsCodes);
}

std::string AdviceOn(std::string_view markup) {
    const TestDocument document(markup);
    // Measured before the summary is printed, so that the warnings from parsing are cut off the
    // result.
    const size_t reports = document.Output().size();
    PrintAdviceSummary(document.Lexer());
    return document.Output().substr(reports);
}

TEST(Advice, FollowsWhatTheDocumentUses) {
    EXPECT_EQ(AdviceOn("<p>x"), "");
    EXPECT_EQ(AdviceOn("<frameset><noframes>"), "");
    EXPECT_EQ(AdviceOn("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 3.2//EN\"><table>"), "");
    EXPECT_THAT(AdviceOn("<frameset>"), AllOf(HasSubstr("NOFRAMES"), HasSubstr("Guidelines")));
    // The pattern fixes the order of the pieces of advice as well as their presence.
    EXPECT_THAT(AdviceOn("<img ismap><table>"), testing::ContainsRegex("summary.*longdesc.*server-side.*Guidelines"));
    EXPECT_THAT(AdviceOn("<nobr><ul></form>"),
                AllOf(HasSubstr("NOBR"), HasSubstr("form"), Not(HasSubstr("Guidelines"))));
}

}  // namespace
}  // namespace html2qim
