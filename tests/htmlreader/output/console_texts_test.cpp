/*
 * Compares what the diagnostics write to stderr, word for word, with the text that a user is to
 * see. Options come from a configuration text, and Output() gives back what has been written up to
 * then, so each check has to follow the calls it judges and sees their texts joined.
 */
#include <gmock/gmock.h>

#include "htmlreader/diagnostics.h"
#include "htmlreader/output/console_texts.h"
#include "htmlreader/output/scoped_value.h"
#include "htmlreader/tree/outline.h"
#include "tests/htmlreader/output/output_test_support.h"

namespace html2qim {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

TEST(ConsoleTexts, SumUpADocument) {
    const MarkupCase cases[] = {
        {"<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 3.2//EN\" \"x\"><title>T</title>", "",
         "\nf%s: Doctype given is \"-//W3C//DTD HTML 3.2//EN\"\nf%s: Document content looks like HTML 3.2\n"
         "no warnings or errors were found\n\n"},
        {"<!DOCTYPE html><title>T</title>", "",
         "\nf%s: Doctype given is \"\"\nf%s: Document content looks like HTML 2.0\n"
         "no warnings or errors were found\n\n"},
        {"<blink>a</blink>", "show-warnings: no",
         "\nf%s: Document content looks like HTML proprietary\n1 warnings/errors were found!\n\n"},
    };
    for (const MarkupCase& each : cases) {
        const TestDocument document(each.input, each.configuration);
        // The name holds a "%s" that must come out letter for letter, which would fail if it were
        // used as a format. The blink input has no doctype, so that line is missing from its text.
        SayDoctypeReport(stderr, document.Lexer(), "f%s", FindDoctypeNode(document.Root()));
        // The count takes in the warning that "show-warnings: no" keeps from being printed.
        SayErrorCount(stderr, document.Lexer());
        EXPECT_EQ(document.Output(), each.expected);
    }
}

TEST(ConsoleTexts, NameTheInputForLaterReports) {
    const TestInput input("", "gnu-emacs: yes");
    const ScopedValue name(InputFileName, InputFileName);
    SayParsing(stderr, "stdin");
    EXPECT_THAT(input.Output(), HasSubstr("console input"));
    SayParsing(stderr, "page.htm");
    // The position is given no name, so this shows that SayParsing left "page.htm" in shared
    // state.
    PrintPosition(input.Lexer());
    EXPECT_THAT(input.Output(), EndsWith("\"page.htm\"\npage.htm:1:1: "));
}

}  // namespace
}  // namespace html2qim
