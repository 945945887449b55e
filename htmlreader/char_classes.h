// The reader's own character classes: codes outside ASCII have none, whatever the locale says.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace html2qim {

// Each class is a bit of its own, so that one character can have several: 'A' is a letter, a name
// character and upper case, 2 + 4 + 64 = 70.
enum CharClass : unsigned {
    ChDigit = 1,
    ChLetter = 2,
    ChNameChar = 4,
    ChSpace = 8,
    ChNewline = 16,
    ChLower = 32,
    ChUpper = 64,
};

inline constexpr int kAsciiCodes = 128;
inline constexpr int kByteCodes = 256;
// Lies beyond the ASCII table, so `IsSpaceChar` is false for it and it has to be tested for by
// itself.
inline constexpr int kNoBreakSpace = 160;

using CharClasses = std::array<unsigned, kAsciiCodes>;

// Adds to the classes a character already has. The characters must be ASCII, since their codes
// index a table of 128 entries.
constexpr void MarkCharClass(CharClasses& table, std::string_view characters, unsigned classes) {
    for (const char c : characters) table[static_cast<size_t>(c)] |= classes;
}

constexpr CharClasses BuildCharClasses() {
    CharClasses table{};
    MarkCharClass(table, "\r\n\f", ChSpace | ChNewline);
    MarkCharClass(table, " \t", ChSpace);
    MarkCharClass(table, "-.:_", ChNameChar);
    MarkCharClass(table, "0123456789", ChDigit | ChNameChar);
    MarkCharClass(table, "abcdefghijklmnopqrstuvwxyz", ChLetter | ChNameChar | ChLower);
    MarkCharClass(table, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", ChLetter | ChNameChar | ChUpper);
    return table;
}

inline constexpr CharClasses CharClassTable = BuildCharClasses();

// The range is tested before the table is read, so a negative code such as EOF, or one from 128
// up, simply has no class.
constexpr bool HasCharClass(int c, CharClass wanted) {
    return c >= 0 && c < kAsciiCodes && (CharClassTable[static_cast<size_t>(c)] & wanted) != 0;
}

constexpr bool IsSpaceChar(int c) { return HasCharClass(c, ChSpace); }
constexpr bool IsDigitChar(int c) { return HasCharClass(c, ChDigit); }
constexpr bool IsLetterChar(int c) { return HasCharClass(c, ChLetter); }
constexpr bool IsNameChar(int c) { return HasCharClass(c, ChNameChar); }
// 'Q' is 81, and 81 - 65 + 97 gives 113, 'q'. Whatever is not an upper-case ASCII letter comes
// back unchanged.
constexpr int LowerChar(int c) { return HasCharClass(c, ChUpper) ? c - 'A' + 'a' : c; }
constexpr int UpperChar(int c) { return HasCharClass(c, ChLower) ? c - 'a' + 'A' : c; }

// XML names are case-sensitive, so nothing changes while "input-xml" is set.
int FoldCharCase(int c, bool toUpper);

constexpr bool IsQuoteMark(int c) { return c == '"' || c == '\''; }

}  // namespace html2qim
