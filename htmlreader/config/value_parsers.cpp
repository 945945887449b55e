/*
 * Turns the characters behind an option's colon into a typed value and stores it through the
 * option's target. A few private readers collect a word, a flag or a longer text from the shared
 * ConfigChar cursor, and the parsers convert what they get. Each parser asks the target variant
 * for one fixed type, and std::get throws if the option was bound to another. The indent and
 * doctype parsers write a second, global option besides their target.
 */
#include "htmlreader/config/value_parsers.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "htmlreader/char_classes.h"
#include "htmlreader/config/config_input.h"
#include "htmlreader/diagnostics.h"
#include "htmlreader/string_functions.h"

namespace html2qim {
namespace {

constexpr size_t kMaxKeywordLength = 62;
constexpr size_t kMaxWordLength = 254;
constexpr size_t kMaxTagNameLength = 1022;
constexpr size_t kMaxTextLength = 8190;

// In the order of `Encoding`.
constexpr auto kEncodingNames = std::to_array<std::string_view>({"raw", "ascii", "latin1", "utf8", "iso2022", "mac"});

// A run longer than maxLength is cut there, and the first character that did not fit stays current
// for the caller to skip or read.
template <typename Belongs>
std::string ReadWhile(size_t maxLength, Belongs belongs) {
    std::string text;
    for (; text.size() < maxLength && ConfigChar != EOF && belongs(ConfigChar); NextConfigChar()) {
        text += static_cast<char>(ConfigChar);
    }
    return text;
}

// Reads the value's first word and passes the rest.
std::string ReadWordValue(size_t maxLength) {
    SkipConfigSpaces();
    std::string word = ReadWhile(maxLength, [](int c) { return !IsSpaceChar(c); });
    SkipToNextOption();
    return word;
}

std::string ReadKeywordValue() { return LowerCased(ReadWordValue(kMaxKeywordLength)); }

// Only the first character counts; one that means neither yes nor no is reported, and means no.
bool ReadFlagValue(std::string_view option, std::string_view yes, std::string_view no) {
    const std::string first = ReadWordValue(1);
    // On an empty word both searches give npos, so a missing value is reported and counts as no,
    // just like an unknown letter.
    if (first.find_first_of(yes) == 0) return true;
    if (first.find_first_of(no) != 0) SayBadOptionValue(option);
    return false;
}

std::string ReadTextValue() {
    SkipConfigSpaces();
    const bool quoted = IsQuoteMark(ConfigChar);
    // Remembered because only the same mark closes the text: an apostrophe inside double quotes is
    // an ordinary character.
    const int quote = ConfigChar;
    if (quoted) NextConfigChar();

    std::string text;
    while (ConfigChar != EOF && text.size() < kMaxTextLength) {
        // A line end adds nothing itself. The text goes on only if the next line begins with white
        // space, which then supplies the gap: "a", a line feed and " b" give "a b". Otherwise the
        // next option's first character is already current.
        if (SkipConfigLineEnd()) {
            if (!IsSpaceChar(ConfigChar)) break;
        } else if (quoted && ConfigChar == quote) {
            SkipToNextOption();
            break;
        } else {
            // White space becomes one plain space per character, but is dropped while the text is
            // still empty.
            if (!IsSpaceChar(ConfigChar)) text += static_cast<char>(ConfigChar);
            else if (!text.empty()) text += ' ';
            NextConfigChar();
        }
    }
    return text;
}

// Expects the keyword in lower case, as ReadKeywordValue returns it, since the comparisons are
// exact.
DoctypeMode DoctypeModeOf(std::string_view keyword) {
    if (keyword == "omit") return DoctypeMode::Omit;
    if (keyword == "strict") return DoctypeMode::Strict;
    return keyword == "loose" || keyword == "transitional" ? DoctypeMode::Loose : DoctypeMode::Auto;
}

bool IsTagNameChar(int c) { return c != ',' && !IsSpaceChar(c); }

}  // namespace

void ParseIntOption(const OptionTarget& target, std::string_view option) {
    SkipConfigSpaces();
    const std::string digits = ReadWhile(std::string::npos, IsDigitChar);
    int number = 0;
    // Fails when there are no digits, as in "-5" where the sign stops the reading, and when the
    // number exceeds an int. The number is still 0 then, and that is what gets stored after the
    // report. "80px" gives 80, and the rest is skipped.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc()) {
        SayBadOptionValue(option);
    }
    *std::get<int*>(target) = number;
    SkipToNextOption();
}

void ParseBoolOption(const OptionTarget& target, std::string_view option) {
    *std::get<bool*>(target) = ReadFlagValue(option, "tTyY1", "fFnN0");
}

void ParseInvertedBoolOption(const OptionTarget& target, std::string_view option) {
    *std::get<bool*>(target) = !ReadFlagValue(option, "tTyY", "fFnN");
}

void ParseNameOption(const OptionTarget& target, std::string_view option) {
    const std::string word = ReadWordValue(kMaxWordLength);
    if (word.empty()) SayBadOptionValue(option);
    *std::get<std::optional<std::string>*>(target) = word;
}

void ParseTagListOption(const OptionTarget& target, std::string_view /*option*/) {
    const TagDeclarer declare = std::get<TagDeclarer>(target);
    while (ConfigChar != EOF) {
        // Tested before the separators, or the list would run on into the next option's line.
        // "Foo, bar" declares "foo" and then "bar"; commas and white space both separate, in any
        // number.
        if (SkipConfigLineEnd()) {
            if (!IsSpaceChar(ConfigChar)) return;
        } else if (IsTagNameChar(ConfigChar)) {
            declare(LowerCased(ReadWhile(kMaxTagNameLength, IsTagNameChar)));
        } else {
            NextConfigChar();
        }
    }
}

void ParseStringOption(const OptionTarget& target, std::string_view /*option*/) {
    *std::get<std::optional<std::string>*>(target) = ReadTextValue();
}

void ParseEncodingOption(const OptionTarget& target, std::string_view option) {
    const auto name = std::ranges::find(kEncodingNames, ReadKeywordValue());
    // An unknown name leaves the encoding as it was.
    if (name == kEncodingNames.end()) return SayBadOptionValue(option);
    *std::get<Encoding*>(target) = static_cast<Encoding>(name - kEncodingNames.begin());
}

void ParseIndentOption(const OptionTarget& target, std::string_view option) {
    const std::string keyword = ReadKeywordValue();
    const bool smart = keyword == "auto";
    const bool indent = smart || keyword == "yes" || keyword == "true";
    // Returns before either variable is written, so a bad keyword leaves OptIndent and
    // OptSmartIndent as a matching pair.
    if (!indent && keyword != "no" && keyword != "false") return SayBadOptionValue(option);
    *std::get<bool*>(target) = indent;
    OptSmartIndent = smart;
}

void ParseDoctypeOption(const OptionTarget& target, std::string_view option) {
    // SkipConfigSpaces leaves the quote mark current, so ParseStringOption still sees it and reads
    // up to its partner. In the keyword case the target's text is left alone and only the mode
    // changes.
    if (SkipConfigSpaces() == '"') {
        ParseStringOption(target, option);
        OptDoctypeMode = DoctypeMode::UserText;
        return;
    }
    const std::string keyword = ReadKeywordValue();
    if (keyword.empty()) SayBadOptionValue(option);
    OptDoctypeMode = DoctypeModeOf(keyword);
}

}  // namespace html2qim
