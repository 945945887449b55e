/*
 * Covers the handling of exhausted memory and the C-style string helpers, whose results for short
 * counts, null pointers and bytes above 127 the callers have to know.
 */
#include <array>

#include <gtest/gtest.h>

#include "htmlreader/memory.h"
#include "htmlreader/string_functions.h"
#include "htmlreader/strings_equal.h"
#include "htmlreader/tables/tags.h"
#include "tests/htmlreader/reader_test_support.h"

namespace html2qim {
namespace {

TEST(Memory, ExhaustionIsReportedOnceAndReleasesTheReader) {
    const TestInput input("");
    const auto failingContainer = [] { throw std::bad_alloc(); };
    // The exception passes through both guards and still reaches the caller, but only one message
    // is printed.
    EXPECT_THROW(ReportingExhaustion([&] { ReportingExhaustion(failingContainer); }), std::bad_alloc);
    EXPECT_EQ(input.Output(), "Fatal error: Out of memory!\n");
    // A known tag is no longer found, which shows that the tag table was released.
    EXPECT_FALSE(LookupTagDef("p"));
}

TEST(Strings, AreCopied) {
    EXPECT_STREQ(DupString("").get(), "");
    EXPECT_STREQ(DupStringN("abcdef", 3).get(), "abc");
    // A count beyond the end stops at the terminator; a null string or a negative count gives
    // null.
    EXPECT_STREQ(DupStringN("ab", 5).get(), "ab");
    EXPECT_FALSE(DupString(nullptr) || DupStringN("ab", -1));

    std::array<char, 8> buffer = {"-------"};
    CopyStringN(buffer.data(), "abcdef", 3);
    // The bounded copy writes no terminator here, so the dashes behind it remain.
    EXPECT_STREQ(buffer.data(), "abc----");
    CopyString(buffer.data(), "x");
    ConcatString(buffer.data(), "yz");
    EXPECT_STREQ(buffer.data(), "xyz");
}

TEST(Strings, AreComparedAsSignedBytes) {
    // As a signed byte 0xE9 is -23, which sorts before the a at 97.
    EXPECT_EQ(CompareStrings("a", "\xE9"), 1);
    EXPECT_EQ(CompareStrings("a", "ab"), -1);
    EXPECT_EQ(CompareStringsN("abc", "abd", 2), 0);
    EXPECT_EQ(CompareStringsN("abc", "abd", 3), -1);
    EXPECT_EQ(CompareStringsNoCase("Left", "left"), 0);
    // When letters differ in more than case, the raw bytes decide: 97 against 66.
    EXPECT_EQ(CompareStringsNoCase("a", "B"), 1);
    EXPECT_TRUE(ContainsNoCase("text/JavaScript", "javascript") && ContainsNoCase("", ""));
    EXPECT_FALSE(ContainsNoCase("js", "javascript"));
    EXPECT_TRUE(StringsEqual("href", "href"));
    EXPECT_FALSE(StringsEqual("", "") || StringsEqual("a", "ab") || StringsEqual("htm", "HTM"));
}

}  // namespace
}  // namespace html2qim
