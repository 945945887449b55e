#pragma once

#include <cstddef>
#include <string_view>

namespace html2qim {

inline constexpr size_t kLongestEncodedSequence = 5;

// Reads the first character of the bytes, of which there must be one, and returns how many more bytes it took. The
// reader's text is mostly single-byte, so a byte that begins no whole sequence is the character itself.
size_t DecodeUtf8Sequence(std::string_view bytes, int& c);

// Removes the first character from the bytes and returns it.
int TakeCharacter(std::string_view& bytes);

// Returns the position behind the bytes written.
char* EncodeUtf8Sequence(char* buffer, int c);

}  // namespace html2qim
