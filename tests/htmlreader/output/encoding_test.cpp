/*
 * Checks how characters are written under each encoding, option and print mode, and how UTF-8
 * sequences are coded and decoded. The text cases go straight to PrintTextRange, with no tree in
 * between: the configuration sets the options, the text is put into the pending line, and flushing
 * that line makes it readable from the captured stdout.
 */
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "htmlreader/output/output_line.h"
#include "htmlreader/output/utf8.h"
#include "tests/htmlreader/output/output_test_support.h"

namespace html2qim {
namespace {

void ExpectText(PrintMode mode, MarkupCases cases) {
    for (const MarkupCase& each : cases) {
        const TestInput reader("", each.configuration);
        // A copy without a terminating zero, so that the text has to be read by its length.
        const std::vector<char> unterminated(each.input.begin(), each.input.end());
        std::string written;
        {
            const CapturedOutput output(stdout);
            OutputSink sink{.file = stdout};
            PrintTextRange(sink, mode, 0, {unterminated.data(), unterminated.size()});
            // The text waits in the pending line until this call, which also writes the line end
            // that the comparison adds to the expected text.
            FlushLine(sink, 0);
            written = output.Text();
        }
        // Compared after the capture has ended, so that the message of a failure is not captured
        // as well.
        EXPECT_EQ(written, std::string(each.expected) + '\n') << each.input << " with " << each.configuration;
    }
}

TEST(Encoding, EscapesMarkup) {
    const MarkupCases cases = {
        {"a<b>&\"'", "", "a&lt;b&gt;&amp;\"'"},
        {"&\"'", "quote-ampersand: no\nquote-marks: yes", "&&quot;&#39;"},
        {"\u00A0", "char-encoding: utf8", "&nbsp;"},
        {"\u00A0", "numeric-entities: yes", "&#160;"},
        {"\u00A0", "quote-nbsp: no", "\xA0"},
        {"\u00A0", "char-encoding: raw", "\xA0"},
        {"\u2013\u2014\u2018\u201A\u201C\u201E\u201B", "clean: yes", "--''\"\"&#8219;"},
    };
    ExpectText(PrintModeNormal, cases);
}

TEST(Encoding, WritesWhatTheEncodingCannotHoldAsAReference) {
    // In the iso2022 case the bytes between the two escape sequences lose their high bit: B0 A1
    // becomes 30 21, which is "0!". After the second escape sequence B0 stays as it is.
    const MarkupCases cases = {
        {"\u00E9\u20AC\u4E00\x10\t\x7F", "", "&eacute;&euro;&#19968;&#16;\t&#127;"},
        {"\u00E9\u20AC", "numeric-entities: yes", "&#233;&#8364;"},
        {"\u00E9\x10", "input-xml: yes", "&#233;\x10"},
        {"\u00E9", "char-encoding: mac", "&eacute;"},
        {"\u00E9", "char-encoding: mac\ninput-xml: yes", "\xE9"},
        {"\x96\u00E9\u20AC", "char-encoding: latin1", "&#150;\xE9&euro;"},
        {"\xE9\u20AC\U0001F600", "char-encoding: utf8", "\u00E9\u20AC\U0001F600"},
        {"\x1B$B\xB0\xA1\x1B(B\xB0", "char-encoding: iso2022", "\x1B$B0!\x1B(B\xB0"},
        {"\u013C", "char-encoding: raw", "&#316;"},  // its low byte is "<"
    };
    ExpectText(PrintModeNormal, cases);
}

TEST(Encoding, TakesAByteThatBeginsNoWholeSequenceAsItself) {
    // E9 announces a sequence of three bytes. Where "t" or the end of the text follows too early,
    // E9 is taken as the character with that code, and so is an A9 after it.
    const MarkupCases cases = {
        {"caf\xE9", "", "caf&eacute;"},
        {"\xE9t\xE9 ok", "", "&eacute;t&eacute; ok"},
        {"\xE9\xA9", "", "&eacute;&copy;"},
        {"\xE9\xA9x\xFF", "", "&eacute;&copy;x&yuml;"},
    };
    ExpectText(PrintModeNormal, cases);
}

TEST(Encoding, FollowsTheMode) {
    // Without wrapping, a space is written as a non-breaking one, by number for XML, which does
    // not know the name "nbsp".
    ExpectText(PrintModeNoWrap, {{"a b", "", "a&nbsp;b"}, {"a b", "input-xml: yes", "a&#160;b"}});
    // A comment takes E9 as a plain byte, but U+013E needs a reference: its low byte is 3E, which
    // is ">".
    ExpectText(PrintModeComment, {{"<& \u00E9\u013E", "", "<& \xE9&#318;"}});
    ExpectText(PrintModeCData | PrintModePre | PrintModeNoWrap, {{"<& \u00A0\u00E9", "", "<&  &eacute;"}});
}

TEST(Utf8, CodesTheEdgesOfEveryLength) {
    // The last code of one length stands next to the first code of the next, up to a code of five
    // bytes.
    const std::pair<int, std::string_view> cases[] = {
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x1FFFFF, "\xF7\xBF\xBF\xBF"},
        {0x200000, "\xF8\x88\x80\x80\x80"},
    };
    for (const auto& [code, bytes] : cases) {
        std::array<char, kLongestEncodedSequence> buffer{};
        EXPECT_EQ(std::string_view(buffer.data(), EncodeUtf8Sequence(buffer.data(), code)), bytes);
        int decoded = 0;
        // The decoder returns the number of bytes after the first, whereas the encoder returns the
        // whole length.
        EXPECT_EQ(DecodeUtf8Sequence(bytes, decoded), bytes.size() - 1);
        EXPECT_EQ(decoded, code);
    }
}

}  // namespace
}  // namespace html2qim
