#include "htmlreader/string_functions.h"

#include <algorithm>
#include <cstring>

#include "htmlreader/char_classes.h"

namespace html2qim {
namespace {

bool SameNoCase(char a, char b) { return LowerChar(a) == LowerChar(b); }

// Past its end a string reads as its NUL.
signed char SignedCharAt(std::string_view text, std::string_view::iterator place) {
    return static_cast<signed char>(place == text.end() ? '\0' : *place);
}

template <typename Same>
int Compare(std::string_view a, std::string_view b, Same same) {
    const auto [inA, inB] = std::ranges::mismatch(a, b, same);
    if (inA == a.end() && inB == b.end()) return 0;
    return SignedCharAt(a, inA) > SignedCharAt(b, inB) ? 1 : -1;
}

CharBlock CopyToNewBlock(const char* string, size_t room) {
    CharBlock copy(static_cast<char*>(AllocMemory(room + 1)));
    ZeroMemoryBlock(copy.get(), room + 1);
    std::copy_n(string, strnlen(string, room), copy.get());
    return copy;
}

}  // namespace

CharBlock DupString(const char* string) { return string ? CopyToNewBlock(string, StringLength(string)) : nullptr; }

CharBlock DupStringN(const char* string, int count) {
    return string && count >= 0 ? CopyToNewBlock(string, static_cast<size_t>(count)) : nullptr;
}

void CopyStringN(char* destination, const char* source, int count) {
    if (!destination || !source) return;
    std::copy_n(source, count < 0 ? StringLength(source) + 1 : static_cast<size_t>(count), destination);
}

void CopyString(char* destination, const char* source) { CopyStringN(destination, source, -1); }

void ConcatString(char* destination, const char* source) {
    CopyString(destination + StringLength(destination), source);
}

size_t StringLength(const char* string) { return std::strlen(string); }

int CompareStrings(std::string_view a, std::string_view b) { return Compare(a, b, std::equal_to()); }

int CompareStringsN(std::string_view a, std::string_view b, size_t count) {
    return CompareStrings(a.substr(0, count), b.substr(0, count));
}

int CompareStringsNoCase(std::string_view a, std::string_view b) { return Compare(a, b, SameNoCase); }

int CompareStringsNoCaseN(std::string_view a, std::string_view b, size_t count) {
    return CompareStringsNoCase(a.substr(0, count), b.substr(0, count));
}

bool EqualNoCase(std::string_view a, std::string_view b) { return CompareStringsNoCase(a, b) == 0; }

bool IsOneOfNoCase(std::string_view text, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [text](std::string_view word) { return EqualNoCase(text, word); });
}

bool StartsWithNoCase(std::string_view text, std::string_view word) {
    return CompareStringsNoCaseN(text, word, word.size()) == 0;
}

size_t FindNoCase(std::string_view text, std::string_view word) {
    for (size_t start = 0; start + word.size() <= text.size(); ++start) {
        if (StartsWithNoCase(text.substr(start), word)) return start;
    }
    return std::string_view::npos;
}

bool ContainsNoCase(std::string_view text, std::string_view word) {
    return FindNoCase(text, word) != std::string_view::npos;
}

std::string LowerCased(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(LowerChar(c));
    return lower;
}

}  // namespace html2qim
