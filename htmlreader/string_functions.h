// The reader's string functions. They know no locale, and only A to Z have a lower case.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "htmlreader/memory.h"

namespace html2qim {

// None for no string, and for a negative count.
CharBlock DupString(const char* string);
CharBlock DupStringN(const char* string, int count);

// Copies exactly `count` bytes and adds no NUL; a negative count copies the whole source with its NUL.
void CopyStringN(char* destination, const char* source, int count);
void CopyString(char* destination, const char* source);
void ConcatString(char* destination, const char* source);
size_t StringLength(const char* string);

// Each gives 0, 1 or -1. Bytes are signed, and the sign comes from the differing characters as they stand, so the
// two that ignore case are no ordering to sort by.
int CompareStrings(std::string_view a, std::string_view b);
int CompareStringsN(std::string_view a, std::string_view b, size_t count);
int CompareStringsNoCase(std::string_view a, std::string_view b);
int CompareStringsNoCaseN(std::string_view a, std::string_view b, size_t count);

bool EqualNoCase(std::string_view a, std::string_view b);
bool IsOneOfNoCase(std::string_view text, std::initializer_list<std::string_view> words);
bool StartsWithNoCase(std::string_view text, std::string_view word);

// The word's first position in the text, or `npos`.
size_t FindNoCase(std::string_view text, std::string_view word);
bool ContainsNoCase(std::string_view text, std::string_view word);

std::string LowerCased(std::string_view text);

}  // namespace html2qim
